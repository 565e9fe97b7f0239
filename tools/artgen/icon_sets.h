#pragma once
// The icon sets of the "icons" and "equipment" atlases that have their own look per entry: equipment by
// tier, kind and rarity, and the hero stats.
#include <nlohmann/json.hpp>

#include <vector>

#include "tools/artgen/art_sets.h"

namespace artgen {

// From icons.json's "equipment" (tiers, each with its materials, a style per kind and the rarities it
// comes in) and the rarity colours: the "equipment" atlas of "icon_<kind>_t<tier>_<rarity name>" for
// every piece; into `icons` the battle drop icons "icon_<kind>_<rarity index>" and "equipment-default".
void BuildEquipmentIcons(const nlohmann::json& desc, const std::vector<Rgba>& rarity, Report& report,
                         AtlasBuilder& icons, ArtOutput& out);

// One icon per hero stat into `icons`, in the stats' order, named "icon_status_max_hp", ..., each on a
// badge of its colour from icons.json's "statuses".
void AddStatusIcons(const nlohmann::json& desc, Report& report, AtlasBuilder& icons);

}  // namespace artgen
