#pragma once
// A level for fighter tests: it records what the fighters report and plays while it exists.
#include <vector>

#include "engine/core/behaviour.h"
#include "game/levels/level.h"

namespace game::testing {

class RecordingLevel : public engine::Behaviour<RecordingLevel, Level> {
  public:
    static constexpr std::string_view kTypeName = "RecordingLevel";
    template <class V>
    void Fields(V& v) {
        LevelFields(v);
    }
    // Only the statics of a level: no stage, no spawned hero, no ready state, no camera to move.
    void InitLevel() override { BecomeCurrent(); }
    void Start() override {}
    void UpdateLevel() override {}
    void OnPlayerAction(ActionType action) override { actions.push_back(action); }
    void OnPlayerDie() override { ++playerDeaths; }
    void OnAllyDie() override { ++allyDeaths; }
    void OnEnemyDie() override { ++enemyDeaths; }

    std::vector<ActionType> actions;
    int playerDeaths = 0, allyDeaths = 0, enemyDeaths = 0;
};

// Adds a playing level to the scene; the level state goes back to None when the test ends.
struct PlayingLevel {
    explicit PlayingLevel(engine::Scene& scene) {
        level = &scene.CreateObject("Level").AddComponent<RecordingLevel>();
        Level::state = Level::State::Playing;
    }
    ~PlayingLevel() { Level::state = Level::State::None; }
    RecordingLevel* level;
};

}  // namespace game::testing
