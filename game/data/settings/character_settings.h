#pragma once
// The hero table: one entry per CharacterId, in id order, with the hero's template, unlock rule and base
// stats.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/settings_asset.h"
#include "engine/core/template_ref.h"
#include "game/data/types.h"

namespace game {

struct CharacterSettings : engine::SettingsAsset<CharacterSettings> {
    static constexpr std::string_view SettingsAssetName = "CharacterSettings";

    struct CharacterDic {
        std::string iconName;
        std::string name = "???";
        std::string description = "???";
        engine::TemplateRef templateRef;  // "template" in data: the hero's fighter template, by asset name
        int classLevel = 1;
        UnlockCondition unlockType = UnlockCondition::None;
        int stageValue = 0;
        CurrencyType priceType = CurrencyType::Coin;
        int priceBuy = 0;
        std::vector<int> baseStatus = std::vector<int>(11, 0);  // indexed by StatusType

        template <class V>
        void Fields(V& v) {
            v("iconName", iconName);
            v("name", name);
            v("description", description);
            v("template", templateRef);
            v("classLevel", classLevel);
            v("unlockType", unlockType);
            v("stageValue", stageValue);
            v("priceType", priceType);
            v("priceBuy", priceBuy);
            v("baseStatus", baseStatus);
        }
    };

    template <class V>
    void Fields(V& v) {
        v("classModeEnable", classModeEnable);
        v("maxClass", maxClass);
        v("character", character);
    }

    bool classModeEnable = false;
    int maxClass = 5;
    std::vector<CharacterDic> character;

    // Run once after the file is read: one "DATA :" line per broken rule (no negative price). Returns their
    // number.
    size_t Check() const;

    static const std::vector<CharacterDic>& Id() { return Instance().character; }
    static bool ClassModeEnable() { return Instance().classModeEnable; }
    static int MaxClass() { return Instance().maxClass; }
};

}  // namespace game
