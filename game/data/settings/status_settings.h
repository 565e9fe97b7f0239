#pragma once
// The eleven hero stats (one entry per StatusType, in value order): label, growth, bounds and upgrade price.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/settings_asset.h"
#include "game/data/types.h"

namespace game {

struct StatusSettings : engine::SettingsAsset<StatusSettings> {
    static constexpr std::string_view SettingsAssetName = "StatusSettings";

    struct StatusDic {
        std::string iconName;
        std::string name = "???";
        std::string shortName = "???";  // starts every stat text
        std::string description = "???";
        bool upgradeStatus = false;  // offered in the status shop and counted in the hero ratings
        bool bonusStatus = false;    // kept with the data; nothing reads it
        int maxLevel = 10;
        ValueUnit valueType = ValueUnit::Unit;
        int minStatus = 0;
        int maxStatus = 999;
        UpgradeFormulaType formulaStatusType = UpgradeFormulaType::Fix;
        int formulaStatusValue = 0;
        std::vector<int> customStatus;  // entry k is added by step k; entry 0 is never used
        CostType upgradeType = CostType::Money;
        CurrencyType priceType = CurrencyType::Coin;
        UpgradeFormulaType formulaPriceType = UpgradeFormulaType::Fix;
        int basePrice = 0;
        int formulaPriceValue = 0;
        std::vector<int> customPrice;  // entry L is the price of the upgrade from level L

        template <class V>
        void Fields(V& v) {
            v("iconName", iconName);
            v("name", name);
            v("shortName", shortName);
            v("description", description);
            v("upgradeStatus", upgradeStatus);
            v("bonusStatus", bonusStatus);
            v("maxLevel", maxLevel);
            v("valueType", valueType);
            v("minStatus", minStatus);
            v("maxStatus", maxStatus);
            v("formulaStatusType", formulaStatusType);
            v("formulaStatusValue", formulaStatusValue);
            v("customStatus", customStatus);
            v("upgradeType", upgradeType);
            v("priceType", priceType);
            v("formulaPriceType", formulaPriceType);
            v("basePrice", basePrice);
            v("formulaPriceValue", formulaPriceValue);
            v("customPrice", customPrice);
        }
    };

    template <class V>
    void Fields(V& v) {
        v("status", status);
    }

    std::vector<StatusDic> status;

    // Run once after the file is read: one "DATA :" line per broken rule (11 statuses, one or more
    // upgradable, every maxStatus above 0, custom tables covering every level, no negative price). Returns
    // their number.
    size_t Check() const;

    static const std::vector<StatusDic>& Id() { return Instance().status; }
};

}  // namespace game
