#pragma once
// What a simple player buys between two battles, with the coins and diamonds the earlier battles paid,
// through the same save rules the shops call. The policy, in order:
//   1. Equipment: for each wear slot in the settings' order, the best piece (highest base stat) of the
//      slot's kind that the shop sells, the player's story progress unlocks and the wallet affords, when
//      it beats what the slot wears (or the slot is empty); the piece taken off stays in the inventory.
//   2. Status upgrades: the cheapest upgrade paid with money (statuses paid with points take the hero's
//      points), one level at a time, until nothing more is affordable or every status is at its top.
// Skills are not bought: the simulated player only strikes, so a skill level would change nothing.
#include <string>
#include <vector>

#include "game/data/game_data.h"
#include "game/data/settings/character_settings.h"
#include "game/data/settings/equipment_settings.h"
#include "game/data/settings/item_listing.h"
#include "game/data/settings/status_settings.h"

namespace game::balance {

// What one shopping trip bought.
struct Purchases {
    int pieces = 0;
    int statusLevels = 0;
    int coinsSpent = 0;
    int diamondsSpent = 0;
};

namespace shopper_detail {

inline void Pay(CurrencyType type, int price, Purchases& bought) {
    GameData::SpendCurrency(type, price);
    if (type == CurrencyType::Coin) bought.coinsSpent += price;
    if (type == CurrencyType::Diamond) bought.diamondsSpent += price;
}

inline bool Affords(CurrencyType type, int price) {
    return price >= 0 && GameData::GetCurrency(type) >= price;
}

// A piece's worth within its kind: its base stat before any upgrade.
inline int PieceValue(int equipmentId) {
    return GameData::EquipmentStatAtLevel(equipmentId, 0);
}

// The worth of what the chosen hero wears in a wear slot; -1 when the slot is empty.
inline int WornValue(int wearSlot) {
    const int held = GameData::FindEquippedItem(wearSlot, -1);
    if (held < 0) return -1;
    return PieceValue(GameData::equipments[static_cast<size_t>(held)].equipmentId);
}

// The best piece of a kind on sale and affordable that is worth more than `floor`; -1 for none.
inline int BestAffordablePiece(EquipmentSlotType kind, int floor) {
    const auto& pieces = EquipmentSettings::Id();
    int best = -1, bestValue = floor;
    for (size_t id = 0; id < pieces.size(); ++id) {
        const EquipmentSettings::EquipmentDic& piece = pieces[id];
        if (!piece.sellInShop || piece.type != kind || piece.IsLockedAt(GameData::storyStage)) continue;
        if (!Affords(piece.priceType, piece.priceBuy)) continue;
        const int value = PieceValue(static_cast<int>(id));
        if (value > bestValue) best = static_cast<int>(id), bestValue = value;
    }
    return best;
}

inline void BuyEquipment(Purchases& bought) {
    const auto& slots = EquipmentSettings::EquipmentSlotType();
    for (size_t wearSlot = 0; wearSlot < slots.size(); ++wearSlot) {
        const int slot = static_cast<int>(wearSlot);
        const int piece = BestAffordablePiece(slots[wearSlot], WornValue(slot));
        if (piece < 0 || GameData::IsInventoryFull()) continue;
        const EquipmentSettings::EquipmentDic& entry = EquipmentSettings::Id()[static_cast<size_t>(piece)];
        Pay(entry.priceType, entry.priceBuy, bought);
        GameData::SavePlayer();
        const int inventorySlot = GameData::FirstFreeInventorySlot();
        GameData::PutEquipmentInSlot(inventorySlot, piece);
        // The slot being improved is emptied first, so the new piece goes into it and no other.
        GameData::UnequipSlot(slot);
        GameData::PutOnEquipment(inventorySlot);
        GameData::SaveEquipment();
        ++bought.pieces;
    }
}

inline int ChosenHeroClassLevel() {
    const auto& heroes = CharacterSettings::Id();
    const auto hero = static_cast<size_t>(GameData::playerCharacter);
    return hero < heroes.size() ? heroes[hero].classLevel : 1;
}

// Raises the cheapest status the hero can pay for by one level; false when none can be raised.
inline bool RaiseCheapestStatus(Purchases& bought) {
    const auto heroIndex = static_cast<size_t>(GameData::playerCharacter);
    if (heroIndex >= GameData::characters.size()) return false;
    GameData::CharacterData& hero = GameData::characters[heroIndex];
    const auto& statuses = StatusSettings::Id();
    int cheapest = -1, cheapestPrice = 0;
    for (size_t type = 0; type < statuses.size() && type < hero.statusLevel.size(); ++type) {
        const auto& status = statuses[type];
        const int level = hero.statusLevel[type];
        if (!status.upgradeStatus || level >= status.maxLevel) continue;
        if (status.upgradeType == CostType::Point) {
            if (hero.statusPoint < 1) continue;
            hero.statusPoint -= 1;
            GameData::RaiseStatusLevel(static_cast<int>(type));
            GameData::SaveHeroes();
            ++bought.statusLevels;
            return true;
        }
        const int price = GameData::StatusUpgradePrice(static_cast<int>(type), level, ChosenHeroClassLevel());
        if (!Affords(status.priceType, price)) continue;
        if (cheapest < 0 || price < cheapestPrice) cheapest = static_cast<int>(type), cheapestPrice = price;
    }
    if (cheapest < 0) return false;
    Pay(statuses[static_cast<size_t>(cheapest)].priceType, cheapestPrice, bought);
    GameData::SavePlayer();
    GameData::RaiseStatusLevel(cheapest);
    GameData::SaveHeroes();
    ++bought.statusLevels;
    return true;
}

}  // namespace shopper_detail

// Spends the wallet by the policy above; the caller commits the store's frame.
inline Purchases GoShopping() {
    Purchases bought;
    shopper_detail::BuyEquipment(bought);
    while (shopper_detail::RaiseCheapestStatus(bought)) {
    }
    return bought;
}

// What the chosen hero wears, as the pieces' names in wear-slot order ("-" for an empty slot).
inline std::string WornPieces() {
    std::string names;
    for (int slot = 0; slot < EquipmentSettings::EquipmentSlot(); ++slot) {
        const int held = GameData::FindEquippedItem(slot, -1);
        const auto& pieces = EquipmentSettings::Id();
        const size_t id =
            held < 0 ? pieces.size()
                     : static_cast<size_t>(GameData::equipments[static_cast<size_t>(held)].equipmentId);
        if (!names.empty()) names += ", ";
        names += id < pieces.size() ? pieces[id].name : "-";
    }
    return names;
}

// The sum of the chosen hero's status levels.
inline int StatusLevelSum() {
    const auto hero = static_cast<size_t>(GameData::playerCharacter);
    if (hero >= GameData::characters.size()) return 0;
    int sum = 0;
    for (int level : GameData::characters[hero].statusLevel) sum += level;
    return sum;
}

}  // namespace game::balance
