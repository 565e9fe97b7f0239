#pragma once
// The four consumables (one entry per ConsumableId, in id order) and the generic drop icon of each kind.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/settings_asset.h"
#include "engine/core/template_ref.h"
#include "game/data/settings/item_listing.h"
#include "game/data/types.h"

namespace game {

struct ConsumableSettings : engine::SettingsAsset<ConsumableSettings> {
    static constexpr std::string_view SettingsAssetName = "ConsumableSettings";

    struct ConsumableDic : ItemListing {
        std::string controlIconName;  // shown on the battle item button
        int maxAmount = 10;
        FireKind type = FireKind::Bullet;
        engine::TemplateRef bulletTemplate;  // the projectile a Bullet consumable fires
        BuffId buff = BuffId::Regeneration;  // the buff a Support consumable grants
        int level = 0;                       // that buff's level

        template <class V>
        void Fields(V& v) {
            ListingFields(v);
            v("controlIconName", controlIconName);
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

    // Run once after the file is read: one "DATA :" line per broken rule (4 consumables, 2 drop icons, the
    // buff and buff level of each Support consumable in BuffSettings, no negative price). Returns their
    // number.
    size_t Check() const;

    static const std::vector<ConsumableDic>& Id() { return Instance().consumable; }
    static const std::vector<std::string>& ConsumableDropIconName() {
        return Instance().consumableDropIconName;
    }
};

}  // namespace game
