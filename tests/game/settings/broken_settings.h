#pragma once
// Copies of a shipped settings asset with one rule broken: the asset's check writes exactly that rule's
// line, and with the copy installed every read of the data layer still answers without crashing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/log.h"
#include "game/data/game_data.h"

namespace settings_check_test {

// The "DATA :" lines among the captured ones.
inline std::vector<std::string> DataLines(const engine::LogCapture& log) {
    std::vector<std::string> lines;
    for (const std::string& line : log.Lines())
        if (line.rfind("DATA :", 0) == 0) lines.push_back(line);
    return lines;
}

template <class T>
struct BrokenCase {
    const char* line;                 // the check's line, after "DATA : <asset> "
    std::function<void(T&)> breakIt;  // one broken field of the shipped copy
    std::function<void()> read = {};  // a read of what broke, with the copy installed: it falls back
};

// The saved records the reads look at: every hero with its status levels at 1, two inventory slots,
// the first hero selected.
inline void SavedRecords() {
    using game::GameData;
    GameData::playerCharacter = 0;
    GameData::characters.assign(engine::EnumCount<game::CharacterId>(), GameData::CharacterData{});
    for (auto& hero : GameData::characters) {
        hero.statusLevel.assign(hero.statusLevel.size(), 1);
        hero.skillLevel.assign(hero.skillLevel.size(), 1);
    }
    GameData::equipments.assign(2, GameData::EquipmentData{false, false, -1, -1, -1, 0, {}});
}

// Each case on a fresh copy of the shipped asset: the check finds the one broken rule, then the copy is
// installed and the reads run. `readEverything` walks every read of the data layer the asset feeds.
template <class T>
void ExpectEachBrokenRuleReported(const std::vector<BrokenCase<T>>& cases,
                                  const std::function<void()>& readEverything) {
    const T shipped = T::Instance();
    for (const BrokenCase<T>& c : cases) {
        SCOPED_TRACE(c.line);
        auto broken = std::make_unique<T>(shipped);
        c.breakIt(*broken);
        {
            engine::LogCapture log;
            EXPECT_EQ(broken->Check(), 1u);
            EXPECT_EQ(DataLines(log),
                      std::vector<std::string>{"DATA : " + std::string(T::SettingsAssetName) + " " + c.line});
        }
        T::Override(std::move(broken));
        SavedRecords();
        readEverything();
        if (c.read) c.read();
    }
    T::Unload();
}

}  // namespace settings_check_test
