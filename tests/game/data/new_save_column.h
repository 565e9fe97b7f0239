/*
 * Builds the keys and values a first start is expected to store, and checks a store against them.
 * NewSaveColumn puts the list together from the fixture's constants, using K for numbered key
 * names, and ExpectNewSaveColumn compares each entry through the getter that fits its type. Timers
 * are kept apart as bare key names, without values. Everything defined at namespace scope that
 * needs it is inline, so several test sources can include the header.
 */
#pragma once
// The New save column of the fixture's settings: every key a first start writes, with its value.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "game_data_fixture.h"

namespace game::testing {

// One key of the New save column with its value.
struct SavedKey {
    std::string key;
    // The type held matters as much as the value, because it selects the getter: 1 is read as an
    // int, 1.0f as a float.
    std::variant<int, float, std::string> value;
};

// Calls nest for keys with two numbers: K("KVR_Character", 2, K("_Status", 5, "Level")) gives
// "KVR_Character2_Status5Level".
inline std::string K(const std::string& a, int i, const std::string& b = "") {
    return a + std::to_string(i) + b;
}

// Every key a new save writes, with its value, for the fixture's settings (timers and "DataDate" aside).
inline std::vector<SavedKey> NewSaveColumn() {
    std::vector<SavedKey> keys = {
        {"G_NOVREL", std::string("on")},
        {"DataVersion", 1.1f},
        {"KVR_Player_Character", kStartHero},
        {"KVR_Player_Coin", kCoinStart},
        {"KVR_Player_Diamond", kDiamondStart},
        {"KVR_Player_Ruby", kRubyStart},
        {"KVR_Player_StoryStage", 1},
        {"KVR_Player_StorySubStage", 1},
        {"KVR_Player_ChallengeStage", 1},
        {"KVR_Player_ChallengeSubStage", 1},
        {"KVR_Player_Guide", 0},
        {"KVR_Player_RateApp", 0},
        {"KVR_Player_Tutorial", 0},
        {"KVR_Player_DailyReward", 0},
    };
    // Taken from the enumeration, so a new character adds its keys to the list without a change
    // here.
    const int heroes = static_cast<int>(engine::EnumCount<CharacterId>());
    for (int h = 0; h < heroes; ++h) {
        // Only the starting hero begins unlocked, and its alert flag is set with it.
        keys.push_back({K("KVR_Character", h, "_Unlock"), h == kStartHero ? 1 : 0});
        keys.push_back({K("KVR_Character", h, "_Alert"), h == kStartHero ? 1 : 0});
        keys.push_back({K("KVR_Character", h, "_MaxMode"), 1});
        keys.push_back({K("KVR_Character", h, "_StatusPoint"), 0});
        keys.push_back({K("KVR_Character", h, "_SkillPoint"), 0});
        for (int s = 0; s < 11; ++s) keys.push_back({K("KVR_Character", h, K("_Status", s, "Level")), 1});
        for (int k = 0; k < 4; ++k) keys.push_back({K("KVR_Character", h, K("_Skill", k, "Level")), 1});
    }
    for (int c = 0; c < 4; ++c) keys.push_back({K("KVR_Consumable", c, "_Amount"), 0});
    // Empty slots are written too: -1 in the slot and id fields marks them empty, and the upgrade
    // level starts at 0.
    for (int e = 0; e < kInventorySlots; ++e) {
        keys.push_back({K("KVR_Equipment", e, "_EquipSlot"), -1});
        keys.push_back({K("KVR_Equipment", e, "_CharacterId"), -1});
        keys.push_back({K("KVR_Equipment", e, "_EquipmentId"), -1});
        keys.push_back({K("KVR_Equipment", e, "_UpgradeLevel"), 0});
    }
    for (int a = 0; a < 6; ++a) keys.push_back({K("KVR_Achievement", a, "_Level"), 0});
    for (int r = 0; r < 4; ++r) keys.push_back({K("KVR_ActionReward", r, "_Complete"), 0});
    // Stages and substages count from 1, and an entry is one more than its last substage: an entry
    // of 4 gives the keys for substages 1 to 3.
    for (size_t i = 1; i < kStorySubStages.size(); ++i)
        for (int j = 1; j < kStorySubStages[i]; ++j)
            keys.push_back({K("KVR_Score_Story_Stage", static_cast<int>(i), K("_SubStage", j)), 0});
    for (size_t i = 1; i < kChallengeSubStages.size(); ++i)
        for (int j = 1; j < kChallengeSubStages[i]; ++j)
            keys.push_back({K("KVR_Score_Challenge_Stage", static_cast<int>(i), K("_SubStage", j)), 0});
    // Special stages count from 0, unlike the story and challenge stages.
    keys.push_back({"KVR_Score_Special_Stage0", 0});
    keys.push_back({"KVR_Score_Special_Stage1", 0});
    keys.push_back({"KVR_Score_DailyBattle", 0});
    keys.push_back({"KVR_Score_Tournament", 0});
    keys.push_back({"KVR_Setting_VolumeMusic", 1.0f});
    keys.push_back({"KVR_Setting_VolumeSound", 1.0f});
    keys.push_back({"KVR_Setting_VibrateEnabled", 1});
    for (int t = 0; t < 6; ++t) keys.push_back({K("KVR_Stat", t, "_Value"), 0});
    return keys;
}

// Failures name the keys whose stored value differs from the New save column.
inline void ExpectNewSaveColumn(const engine::KeyValueStore& store) {
    for (const SavedKey& k : NewSaveColumn()) {
        // A missing key ends this function at once, while a wrong value is reported and the walk
        // goes on.
        ASSERT_TRUE(store.HasKey(k.key)) << k.key;
        if (const int* i = std::get_if<int>(&k.value)) {
            // The fallback is unlike the usual starting values 0, 1 and -1, so a failed read does
            // not pass for one of them.
            EXPECT_EQ(store.GetInt(k.key, -12345), *i) << k.key;
        } else if (const float* f = std::get_if<float>(&k.value)) {
            // Compared exactly, so the store must give back the same float it was given.
            EXPECT_EQ(store.GetFloat(k.key, -1.0f), *f) << k.key;
        } else {
            EXPECT_EQ(store.GetString(k.key), std::get<std::string>(k.value)) << k.key;
        }
    }
}

// The timers a first start writes for the fixture's settings.
inline const std::vector<std::string> kNewSaveTimers = {"KVR_Timer_DailyReward", "KVR_Timer_DailyBattle",
                                                        "KVR_Timer_Tournament", "KVR_Timer_SpecialA",
                                                        "KVR_Timer_SpecialB"};

}  // namespace game::testing
