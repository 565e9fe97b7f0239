#pragma once
// The settings entry and the held amount of one consumable, read the same way by the shop, the
// inventory and the information view: an id outside the settings or the saved amounts is logged once
// and gives no entry, or nothing held.
#include "game/data/game_data.h"
#include "game/data/game_data_checks.h"
#include "game/data/settings/consumable_settings.h"

namespace game {

inline const ConsumableSettings::ConsumableDic* ConsumableEntry(int consumableId) {
    return data_checks::At(ConsumableSettings::Id(), consumableId, "consumable");
}

inline int HeldConsumable(int consumableId) {
    const GameData::ConsumableData* held =
        data_checks::At(GameData::consumables, consumableId, "saved consumable");
    return held ? held->amount : 0;
}

}  // namespace game
