#pragma once
// The save's statics as they are before anything is loaded. Free of the test framework, so the balance tool
// shares it with the tests.
#include "engine/core/enum.h"
#include "game/data/game_data.h"
#include "game/data/game_data_areas.h"

namespace testing_support {

// Value-initialises every field of the save areas' declaration, as it is before anything is loaded.
struct UnloadedValues {
    using KeyName = game::data_keys::KeyName;
    void Int(const KeyName&, int& field, int, int (*)() = nullptr) { field = 0; }
    void Flag(const KeyName&, bool& field, bool) { field = false; }
    void Float(const KeyName&, float& field, float start) { field = start; }  // the volumes start at 1
    void Time(const KeyName&, engine::DateTime& field) { field = {}; }
};

// Puts the store's statics back to their state before anything is loaded (the declaration reads its
// defaults from the game's settings, shipped or installed by the test).
inline void ResetGameData() {
    using game::GameData;
    GameData::isLoaded = false;
    GameData::gameMode = game::GameMode::None;
    GameData::playStage = GameData::playSubStage = GameData::stageRewardSlots = 0;
    GameData::characters.clear();
    GameData::consumables.clear();
    GameData::equipments.clear();
    GameData::actions.clear();
    GameData::achievements.clear();
    GameData::storyScore.clear();
    GameData::challengeScore.clear();
    GameData::specialScore.clear();
    GameData::stats.assign(engine::EnumCount<game::AchievementType>(), 0);
    UnloadedValues unloaded;
    game::save_areas::VisitAll(unloaded);
}

}  // namespace testing_support
