#pragma once
// The buff table: one entry per BuffId, in id order, each with its numbers per buff level.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/settings_asset.h"
#include "engine/core/template_ref.h"
#include "game/data/bonus_status.h"
#include "game/data/types.h"

namespace game {

struct BuffSettings : engine::SettingsAsset<BuffSettings> {
    static constexpr std::string_view SettingsAssetName = "BuffSettings";

    using BonusStatus = game::BonusStatus;

    struct BuffLevel {
        float bonusDuration = 0;  // seconds
        ValueUnit bonusType = ValueUnit::Unit;
        int bonusValue = 0;
        std::vector<BonusStatus> bonusStatus;  // one per StatusType, for BonusStatus buffs

        template <class V>
        void Fields(V& v) {
            v("bonusDuration", bonusDuration);
            v("bonusType", bonusType);
            v("bonusValue", bonusValue);
            v("bonusStatus", bonusStatus);
        }
    };

    struct BuffDic {
        std::string name = "???";
        std::string description = "???";
        engine::TemplateRef templateRef;  // "template" in data: the collectable object dropped for this buff
        engine::TemplateRef effect;       // look shown on the character while the buff runs
        std::string sound;                // clip name
        bool autoCollect = false;
        bool playerOnly = false;
        BuffEffect type = BuffEffect::Barrier;
        int maxLevel = 1;
        int sizeLevel = 2;
        std::vector<BuffLevel> level;  // a buff level number is an index into this list

        template <class V>
        void Fields(V& v) {
            v("name", name);
            v("description", description);
            v("template", templateRef);
            v("effect", effect);
            v("sound", sound);
            v("autoCollect", autoCollect);
            v("playerOnly", playerOnly);
            v("type", type);
            v("maxLevel", maxLevel);
            v("sizeLevel", sizeLevel);
            v("level", level);
        }
    };

    template <class V>
    void Fields(V& v) {
        v("buff", buff);
    }

    std::vector<BuffDic> buff;

    static const std::vector<BuffDic>& Id() { return Instance().buff; }
};

}  // namespace game
