/*
 * Picks a rarity's colour from the settings list by enum value, or the caller's fallback when At()
 * returns null.
 */
#include "game/data/settings/equipment_settings.h"

#include "game/data/game_data_checks.h"

namespace game {

engine::Color EquipmentSettings::RarityColor(EquipmentRarity rarity, engine::Color fallback) {
    const engine::Color* colour =
        data_checks::At(EquipmentRarityColor(), static_cast<int>(rarity), "equipment rarity colour");
    return colour ? *colour : fallback;
}

}  // namespace game
