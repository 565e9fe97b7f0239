#pragma once
// Builds every atlas and clip library from the descriptions in one folder.
#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

#include "tools/artgen/atlas.h"
#include "tools/artgen/description.h"

namespace artgen {

struct ArtOutput {
    std::vector<PackedAtlas> atlases;
    std::map<std::string, nlohmann::json> clipLibraries;  // by library name
};

// One atlas and one clip library per fighter form, both named after the form's library. With
// `withFigureSheet` also the form's figure sheet: an atlas and a clip library named FigureSheetName(library)
// holding only the idle clip, for the menus that show a figure standing (a sheet is a small part of the
// atlas, so every hero's can be held at once).
void BuildFighter(const FighterForm& form, ArtOutput& out, bool withFigureSheet = false);
std::string FigureSheetName(const std::string& library);

// The "hero_icons" atlas: one round portrait per hero, sprite HeroIconName(<hero's library>), from the base
// forms of the heroes.
constexpr const char* kHeroIconAtlas = "hero_icons";
std::string HeroIconName(const std::string& library);
void BuildHeroIcons(const std::vector<FighterForm>& heroes, ArtOutput& out);
// The "icons" atlas: currencies, equipment drop icons by kind and rarity, consumables, skills, hero stats
// and the two stand-ins "equipment-default" and "consumable-default"; and the "equipment" atlas of every
// piece by tier, kind and rarity.
void BuildIcons(const nlohmann::json& desc, Report& report, ArtOutput& out);
// The "effects" atlas and its clip library "effects".
void BuildEffects(const nlohmann::json& desc, Report& report, ArtOutput& out);
// The "ui" atlas: buttons, panel, bars, pad, arrows, toggles.
void BuildUi(const nlohmann::json& desc, Report& report, ArtOutput& out);
// The "bars" atlas: the troughs and fills of the health, stamina and layered boss bars.
void BuildBars(const nlohmann::json& desc, Report& report, ArtOutput& out);
// The "stage" atlas: ground, wall, background layers, platform.
void BuildStage(const nlohmann::json& desc, Report& report, ArtOutput& out);

}  // namespace artgen
