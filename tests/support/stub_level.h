#pragma once
// The level of the tests that need one: a mode with no stage of its own that records the hooks it
// receives. By default it sets up only the level's statics (no stage, no spawned hero, no ready state, no
// camera to move), so the fighters a test brings play while it exists; with `ownSetUp` on (before the
// level wakes) it runs the level's own set-up, start and steps, and a test decides a result as a mode
// would.
#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "game/levels/level.h"

namespace testing_support {

class StubLevel : public engine::Behaviour<StubLevel, game::Level> {
  public:
    static constexpr std::string_view kTypeName = "StubLevel";
    template <class V>
    void Fields(V& v) {
        LevelFields(v);
    }
    static void Methods(engine::MethodTable<StubLevel>& m) { LevelMethods(m); }

    void InitLevel() override {
        if (ownSetUp)
            Level::InitLevel();
        else
            BecomeCurrent();
    }
    void Start() override {
        if (ownSetUp) Level::Start();
    }
    void UpdateLevel() override {
        if (ownSetUp) Level::UpdateLevel();
    }

    void OnPlayerAction(game::ActionType action) override {
        ++actionCounts[static_cast<size_t>(action)];
        if (keepOrder) actions.push_back(action);
    }
    void OnReborn() override { ++reborns; }
    void OnPlayerDie() override { ++playerDeaths; }
    void OnAllyDie() override { ++allyDeaths; }
    void OnEnemyDie() override { ++enemyDeaths; }

    // Schedules a result step as a mode does.
    void Decide(const char* step, float delay) { ScheduleResult(step, delay); }
    using Level::MainCamera;

    bool ownSetUp = false;
    // Off, the reports are only counted: a long fight then allocates nothing for them.
    bool keepOrder = true;

    std::vector<game::ActionType> actions;  // the player's reports in order
    std::array<int, 32> actionCounts{};     // reports per ActionType
    int reborns = 0, playerDeaths = 0, allyDeaths = 0, enemyDeaths = 0;
};

}  // namespace testing_support
