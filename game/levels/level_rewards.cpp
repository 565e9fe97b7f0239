// What a cleared stage earns: the score from the time left and the first-clear rewards.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "game/data/game_data.h"
#include "game/data/settings/consumable_settings.h"
#include "game/data/settings/equipment_settings.h"
#include "game/levels/level.h"

namespace game {

namespace {

// Puts the item in the first free inventory slot; an id outside the settings table is logged and
// grants nothing.
void GrantEquipment(const LevelSettings::Bonus& bonus) {
    const int id = static_cast<int>(bonus.equipment);
    if (id < 0 || id >= static_cast<int>(EquipmentSettings::Id().size())) {
        engine::LogOnce(spdlog::level::warn,
                        "DATA : bonus equipment " + std::to_string(id) + " does not exist; nothing granted");
        return;
    }
    // A full inventory loses the item without a word.
    if (GameData::IsInventoryFull()) return;
    GameData::PutEquipmentInSlot(GameData::FirstFreeInventorySlot(), id);
}

void GrantConsumable(const LevelSettings::Bonus& bonus) {
    const int id = static_cast<int>(bonus.consumable);
    const auto& table = ConsumableSettings::Id();
    // The id indexes both the player's amounts and the settings table, so it must fit the shorter
    // of the two.
    if (id < 0 || id >= static_cast<int>(GameData::consumables.size()) ||
        id >= static_cast<int>(table.size())) {
        engine::LogOnce(spdlog::level::warn,
                        "DATA : bonus consumable " + std::to_string(id) + " does not exist; nothing granted");
        return;
    }
    int& amount = GameData::consumables[static_cast<size_t>(id)].amount;
    // Never above what a player may hold (and never below what is already held).
    const int cap = table[static_cast<size_t>(id)].maxAmount;
    // With a cap of 99, holding 95 and gaining 10 gives 99, while holding 120 stays at 120.
    amount = std::max(amount, std::min(amount + bonus.itemValue, cap));
}

}  // namespace

// Needs duration and levelTime to be final for this battle. With a limit, the score stays between
// 1000 and 10000 as long as the remaining time lies between 0 and the duration: 30 of 120 seconds
// left gives 0.25 * 9000 + 1000 = 3250.
void Level::ScoreFromTime(float remaining) {
    double fraction;
    if (duration > 0) {
        fraction = static_cast<double>(remaining) / duration;
    } else {
        // A timeless stage cleared after 150 seconds gets 450 / 600 = 0.75, a score of 7750. From
        // 600 seconds on the fraction is held at 0, which leaves the base of 1000.
        fraction = std::max(0.0, (kScoreTimeLimit - static_cast<double>(levelTime)) / kScoreTimeLimit);
    }
    // Rounding up means that even a sliver of time left earns a point above the base.
    score = static_cast<int>(std::ceil(fraction * kScoreRange)) + kScoreBase;
}

// Entries are applied one by one, so a kind listed twice is granted twice, with consumables still
// held to their cap.
void Level::GrantBonus(const std::vector<LevelSettings::Bonus>& bonuses) {
    for (const LevelSettings::Bonus& bonus : bonuses) {
        switch (bonus.itemType) {
            case RewardType::Coin:
                GameData::AddCurrency(CurrencyType::Coin, bonus.itemValue);
                break;
            case RewardType::Diamond:
                GameData::AddCurrency(CurrencyType::Diamond, bonus.itemValue);
                break;
            case RewardType::Ruby:
                GameData::AddCurrency(CurrencyType::Ruby, bonus.itemValue);
                break;
            case RewardType::Equipment:
                GrantEquipment(bonus);
                break;
            case RewardType::Consumable:
                GrantConsumable(bonus);
                break;
            // An unknown kind is passed over so that the rewards after it are still granted.
            default:
                engine::LogOnce(spdlog::level::warn, "DATA : a bonus of unknown kind " +
                                                         std::to_string(static_cast<int>(bonus.itemType)) +
                                                         " is skipped");
                break;
        }
    }
}

}  // namespace game
