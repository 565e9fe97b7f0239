#pragma once
// A new player's session from an empty save folder, as the game starts it: the logo, the loading scene
// that makes the save, the title, and from there wherever the player's taps, keys and the script's clock
// entries lead. Each step is checked against the save file itself: the rows it changed must be exactly
// the ones the step is known to write, and every step's rows are kept, so the session's end can be
// compared with the new save as a whole. Every screen passed is written as a numbered screenshot.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <SDL_events.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "duel_walk.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/platform/key_value_store.h"
#include "engine/render/text_mesh.h"
#include "game/data/game_data.h"
#include "game/data/game_data_keys.h"
#include "game/data/settings/daily_reward_settings.h"
#include "game/data/settings/level_settings.h"
#include "screenshots.h"
#include "store_rows.h"

namespace test_support {

using Keys = std::set<std::string>;

// What the player holds in memory that a battle may move: the wallet, the counters, which piece each
// inventory slot holds and how many of each consumable.
struct Holdings {
    int coin = 0, diamond = 0, ruby = 0;
    std::vector<int> stats, pieces, consumables;

    static Holdings Now() {
        using game::GameData;
        Holdings h{GameData::coin, GameData::diamond, GameData::ruby, GameData::stats, {}, {}};
        for (const auto& slot : GameData::equipments) h.pieces.push_back(slot.equipmentId);
        for (const auto& held : GameData::consumables) h.consumables.push_back(held.amount);
        return h;
    }
};

// The rows a battle's result writes beside its mode's own: each currency, counter, filled inventory slot
// and consumable amount that moved from `before` to `after`.
inline Keys MovedRows(const Holdings& before, const Holdings& after) {
    using game::data_keys::Key;
    Keys keys;
    if (after.coin != before.coin) keys.insert("KVR_Player_Coin");
    if (after.diamond != before.diamond) keys.insert("KVR_Player_Diamond");
    if (after.ruby != before.ruby) keys.insert("KVR_Player_Ruby");
    for (size_t i = 0; i < after.stats.size() && i < before.stats.size(); ++i)
        if (after.stats[i] != before.stats[i]) keys.insert(Key("KVR_Stat", static_cast<int>(i), "_Value"));
    for (size_t i = 0; i < after.pieces.size() && i < before.pieces.size(); ++i)
        if (after.pieces[i] != before.pieces[i]) {
            keys.insert(Key("KVR_Equipment", static_cast<int>(i), "_EquipmentId"));
            keys.insert(Key("KVR_Equipment", static_cast<int>(i), "_UpdateTime"));
        }
    for (size_t i = 0; i < after.consumables.size() && i < before.consumables.size(); ++i)
        if (after.consumables[i] != before.consumables[i])
            keys.insert(Key("KVR_Consumable", static_cast<int>(i), "_Amount"));
    return keys;
}

// The coins a list of first-clear rewards pays.
inline int BonusCoins(const std::vector<game::LevelSettings::Bonus>& bonuses) {
    int coins = 0;
    for (const auto& bonus : bonuses)
        if (bonus.itemType == game::RewardType::Coin) coins += bonus.itemValue;
    return coins;
}

class FirstHourTest : public DuelWalkTest {
  protected:
    // An empty save folder: nothing is loaded or stored before the game's own scenes do it.
    void SetUp() override {
        render = &InstallServices();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        ASSERT_TRUE(engine::KeyValueStore::Instance().OpenFile(save));
    }

    // The frame the player sees now, as first_hour_<nn>_<screen>, numbered in the order they were taken.
    void Shot(const std::string& screen) {
        RunSeconds(0.2f);
        SaveScreenshot(*render, fmt::format("first_hour_{:02}_{}", ++shots_, screen));
    }

    // Runs a step and checks that the save file changed in exactly `keys` since the step before (so a
    // write between steps is one of the next step's); the keys are kept for the session's end.
    template <class Step>
    void ExpectStored(const char* name, Step step, const Keys& keys) {
        ExpectStoredAfter(name, step, [&] { return keys; });
    }
    // Like ExpectStored, for a step whose rows are known only once it ran (a battle's drops).
    template <class Step, class KeysAfter>
    void ExpectStoredAfter(const char* name, Step step, KeysAfter keysAfter) {
        SCOPED_TRACE(name);
        step();
        const Keys keys = keysAfter();
        const StoreRows after = Rows();
        EXPECT_EQ(ChangedKeys(stepStart_, after), keys);
        stored.insert(keys.begin(), keys.end());
        stepStart_ = after;
    }
    // The save as it is now starts the first step.
    void BeginSteps() { stepStart_ = Rows(); }

    // Plays an input script from its first frame, then `frames` frames.
    void Play(const std::string& entries, int frames) {
        engine.GetService<engine::Input>()->PlayScript(engine::InputScript::Parse(entries, "first hour"));
        engine.RunFrames(frames);
    }
    // The window's close button, as the platform reports it; the app then stops after the frame, writes
    // what is still pending and closes its store.
    void Quit() {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        engine.GetService<engine::Input>()->HandleEvent(quit);
        engine.RunFrames(1);
        ASSERT_TRUE(engine.GetService<engine::Input>()->QuitRequested());
        engine::KeyValueStore& store = engine::KeyValueStore::Instance();
        ASSERT_TRUE(store.CommitNow()) << store.PendingChanges() << " changes were not written";
        store.Reset();
    }

    static int DailyRewardCoins(int day) {
        const auto& row = game::DailyRewardSettings::Day().at(static_cast<size_t>(day));
        return row.rewardType == game::CurrencyType::Coin ? row.rewardValue : 0;
    }
    // Every text drawn now in the running scene.
    std::set<std::string> VisibleTexts() {
        std::set<std::string> texts;
        for (engine::TextMesh* t : engine.scene().FindObjectsOfType<engine::TextMesh>())
            if (!t->text.empty()) texts.insert(t->text);
        return texts;
    }

    Keys stored;  // every key a step of the session wrote
    engine::LogCapture log;

  private:
    int shots_ = 0;
    // The file at the end of the step before: a write between two steps counts to the step after.
    StoreRows stepStart_;
};

}  // namespace test_support
