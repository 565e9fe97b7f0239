/*
 * Turns a list of bonuses into a row of pooled tiles under a parent. Each bonus is reduced to a
 * type, a value and an id, placed by its index in the list, and handed to the tile's StageInfoItem
 * with the claimed state.
 */
#include "game/ui/widgets/reward_row.h"

#include <algorithm>

#include "game/pool/pool.h"
#include "game/ui/widgets/list_layout.h"
#include "game/ui/widgets/stage_info_item.h"

namespace game {

std::vector<engine::GameObject*> RewardRow::Spawn(engine::GameObject& tile, engine::Transform& parent,
                                                  const std::vector<LevelSettings::Bonus>& bonuses,
                                                  bool claimed) const {
    const ListLayout layout = ListLayout::TileRow(itemWidth, itemSpace);
    std::vector<engine::GameObject*> tiles;
    for (size_t i = 0; i < bonuses.size(); ++i) {
        const LevelSettings::Bonus& bonus = bonuses[i];
        int value = bonus.itemValue;
        int id = 0;
        switch (bonus.itemType) {
            case RewardType::Coin:
            case RewardType::Diamond:
            case RewardType::Ruby:
                // Currencies need no id: the type says which one, and the value is the amount.
                break;
            case RewardType::Equipment:
                // Equipment is told apart by its id, so the bonus's own itemValue is not passed
                // on.
                value = 0;
                id = static_cast<int>(bonus.equipment);
                break;
            case RewardType::Consumable:
                id = static_cast<int>(bonus.consumable);
                break;
            default:
                continue;  // no tile; its place in the row stays empty
        }
        // Uses the bonus's index, not the number of tiles made: with a width of 100 and a gap of
        // 20 the third bonus stands at x = 240 even if the second was skipped.
        const engine::Vec3 at = parent.position() + layout.EntryOffset(static_cast<int>(i));
        engine::GameObject* copy = Pool::Spawn(&tile, &parent, at, 0);
        if (!copy) continue;
        if (StageInfoItem* item = copy->GetComponent<StageInfoItem>())
            item->Setup(bonus.itemType, value, id, claimed);
        // Skipped bonuses add nothing, so the result can be shorter than bonuses and its indices
        // need not match.
        tiles.push_back(copy);
    }
    return tiles;
}

int RewardRow::CountEquipment(const std::vector<LevelSettings::Bonus>& bonuses) {
    return static_cast<int>(std::count_if(bonuses.begin(), bonuses.end(), [](const LevelSettings::Bonus& b) {
        return b.itemType == RewardType::Equipment;
    }));
}

}  // namespace game
