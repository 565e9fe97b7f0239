#pragma once
// Every equipment piece (one entry per EquipmentId, in id order) and the rules of the equipment system:
// inventory size, hero slot layout, upgrade prices, success rates and growth.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/settings_asset.h"
#include "game/data/bonus_status.h"
#include "game/data/settings/item_listing.h"
#include "game/data/types.h"

namespace game {

// The class has an accessor named EquipmentSlotType, so the enumeration is always written qualified here.
struct EquipmentSettings : engine::SettingsAsset<EquipmentSettings> {
    static constexpr std::string_view SettingsAssetName = "EquipmentSettings";

    // One stat's extra bonus of a piece; the stat is its position in bonusStatus. 0 means no bonus.
    using BonusStatus = game::BonusStatus;

    struct EquipmentDic : ItemListing {
        EquipmentDic() { priceBuy = 100; }  // a piece whose entry names no price costs 100
        int priceSell = 10;                 // always paid in coins
        EquipmentRarity rarity = EquipmentRarity::Common;
        game::EquipmentSlotType type = game::EquipmentSlotType::Armor;
        StatusType baseStatusType = StatusType::MaxHp;
        int baseStatusValue = 0;
        std::vector<BonusStatus> bonusStatus;  // one per StatusType

        template <class V>
        void Fields(V& v) {
            ListingFields(v);
            v("priceSell", priceSell);
            v("rarity", rarity);
            v("type", type);
            v("baseStatusType", baseStatusType);
            v("baseStatusValue", baseStatusValue);
            v("bonusStatus", bonusStatus);
        }
    };

    // How a piece's base stat grows with its upgrade level (chosen by the piece's baseStatusType).
    struct EquipmentUpgradeBonuus {
        UpgradeFormulaType formulaBonusType = UpgradeFormulaType::Fix;
        int formulaBonusValue = 0;
        std::vector<int> customBonus;  // amount added by each upgrade step, Custom only
        bool showCustomBonus = false;  // editor display only

        template <class V>
        void Fields(V& v) {
            v("formulaBonusType", formulaBonusType);
            v("formulaBonusValue", formulaBonusValue);
            v("customBonus", customBonus);
            v("showCustomBonus", showCustomBonus);
        }
    };

    // Success chance and failure penalty of the upgrade that starts at one level.
    struct EquipmentUpgradeRate {
        int rate = 0;
        bool punish = false;
        int punishRate = 0;

        template <class V>
        void Fields(V& v) {
            v("rate", rate);
            v("punish", punish);
            v("punishRate", punishRate);
        }
    };

    template <class V>
    void Fields(V& v) {
        v("equipmentDropIconName", equipmentDropIconName);
        v("equipmentRarityColor", equipmentRarityColor);
        v("inventorySlot", inventorySlot);
        v("equipmentSlot", equipmentSlot);
        v("equipmentSlotType", equipmentSlotType);
        v("maxUpgradeLevel", maxUpgradeLevel);
        v("upgradeBonus", upgradeBonus);
        v("upgradeRate", upgradeRate);
        v("upgradePriceType", upgradePriceType);
        v("upgradeFormulaPriceType", upgradeFormulaPriceType);
        v("upgradeUseCustomBasePrice", upgradeUseCustomBasePrice);
        v("upgradeBasePrice", upgradeBasePrice);
        v("upgradeFormulaPriceValue", upgradeFormulaPriceValue);
        v("upgradeCustomPrice", upgradeCustomPrice);
        v("equipment", equipment);
    }

    std::vector<std::string> equipmentDropIconName;   // by EquipmentSlotType; "null" means none
    std::vector<engine::Color> equipmentRarityColor;  // by EquipmentRarity
    int inventorySlot = 100;
    int equipmentSlot = 1;  // kept with the data; the slot count is the length of equipmentSlotType
    std::vector<game::EquipmentSlotType> equipmentSlotType;  // the kind each hero slot takes
    int maxUpgradeLevel = 10;
    std::vector<EquipmentUpgradeBonuus> upgradeBonus;  // one per StatusType
    std::vector<EquipmentUpgradeRate> upgradeRate;     // by upgrade level, 0 to maxUpgradeLevel - 1
    CurrencyType upgradePriceType = CurrencyType::Coin;
    UpgradeFormulaType upgradeFormulaPriceType = UpgradeFormulaType::Fix;
    bool upgradeUseCustomBasePrice = false;
    int upgradeBasePrice = 0;
    int upgradeFormulaPriceValue = 0;
    std::vector<int> upgradeCustomPrice;  // by upgrade level, Custom only
    std::vector<EquipmentDic> equipment;

    // Run once after the file is read: one "DATA :" line per broken rule (196 pieces of 11 bonuses each, 11
    // upgrade bonuses, upgrade rates and custom tables covering every level, rates within 0-100, 5 rarity
    // colours, 4 drop icons, no negative price). Returns their number.
    size_t Check() const;

    static const std::vector<EquipmentDic>& Id() { return Instance().equipment; }
    static const std::vector<std::string>& EquipmentDropIconName() {
        return Instance().equipmentDropIconName;
    }
    static const std::vector<engine::Color>& EquipmentRarityColor() {
        return Instance().equipmentRarityColor;
    }
    // The colour of a rarity, or `fallback` (with one "DATA :" log line) when the settings hold none.
    static engine::Color RarityColor(EquipmentRarity rarity, engine::Color fallback = engine::Color::White());
    static int InventorySlot() { return Instance().inventorySlot; }
    // The number of wear slots is the length of the slot-type list, whatever equipmentSlot says: every
    // reader of a slot looks its kind up in that list.
    static int EquipmentSlot() { return static_cast<int>(Instance().equipmentSlotType.size()); }
    static const std::vector<game::EquipmentSlotType>& EquipmentSlotType() {
        return Instance().equipmentSlotType;
    }
    static int MaxUpgradeLevel() { return Instance().maxUpgradeLevel; }
    static const std::vector<EquipmentUpgradeBonuus>& UpgradeBonus() { return Instance().upgradeBonus; }
    static const std::vector<EquipmentUpgradeRate>& UpgradeRate() { return Instance().upgradeRate; }
    static CurrencyType UpgradePriceType() { return Instance().upgradePriceType; }
    static UpgradeFormulaType UpgradeFormulaPriceType() { return Instance().upgradeFormulaPriceType; }
    static bool UpgradeUseCustomBasePrice() { return Instance().upgradeUseCustomBasePrice; }
    static int UpgradeBasePrice() { return Instance().upgradeBasePrice; }
    static int UpgradeFormulaPriceValue() { return Instance().upgradeFormulaPriceValue; }
    static const std::vector<int>& UpgradeCustomPrice() { return Instance().upgradeCustomPrice; }
};

}  // namespace game
