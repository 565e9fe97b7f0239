#pragma once
// The four consumables (one entry per ConsumableId, in id order) and the generic drop icon of each kind.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/settings_asset.h"
#include "engine/core/template_ref.h"
#include "game/data/types.h"

namespace game {

struct ConsumableSettings : engine::SettingsAsset<ConsumableSettings> {
    static constexpr std::string_view SettingsAssetName = "ConsumableSettings";

    struct ConsumableDic {
        std::string iconName;
        std::string controlIconName;  // shown on the battle item button
        std::string dropIconName;     // "null": use the kind's generic drop icon
        std::string name = "???";
        std::string description = "???";
        bool sellInShop = false;
        UnlockCondition unlockType = UnlockCondition::None;
        int stageValue = 0;
        CurrencyType priceType = CurrencyType::Coin;
        int priceBuy = 0;
        int maxAmount = 10;
        FireKind type = FireKind::Bullet;
        engine::TemplateRef bulletTemplate;  // the projectile a Bullet consumable fires
        BuffId buff = BuffId::Regeneration;  // the buff a Support consumable grants
        int level = 0;                       // that buff's level

        template <class V>
        void Fields(V& v) {
            v("iconName", iconName);
            v("controlIconName", controlIconName);
            v("dropIconName", dropIconName);
            v("name", name);
            v("description", description);
            v("sellInShop", sellInShop);
            v("unlockType", unlockType);
            v("stageValue", stageValue);
            v("priceType", priceType);
            v("priceBuy", priceBuy);
            v("maxAmount", maxAmount);
            v("type", type);
            v("bulletTemplate", bulletTemplate);
            v("buff", buff);
            v("level", level);
        }
    };

    template <class V>
    void Fields(V& v) {
        v("consumableDropIconName", consumableDropIconName);
        v("consumable", consumable);
    }

    std::vector<std::string> consumableDropIconName;  // by FireKind; "null" means none
    std::vector<ConsumableDic> consumable;

    static const std::vector<ConsumableDic>& Id() { return Instance().consumable; }
    static const std::vector<std::string>& ConsumableDropIconName() {
        return Instance().consumableDropIconName;
    }
};

}  // namespace game
