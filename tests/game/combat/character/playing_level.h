#pragma once
// A playing level for fighter tests: the stub level records what the fighters report.
#include "engine/core/scene.h"
#include "game/levels/level.h"
#include "stub_level.h"

namespace game::testing {

// Adds a playing level to the scene; the level state goes back to None when the test ends.
struct PlayingLevel {
    explicit PlayingLevel(engine::Scene& scene) {
        level = &scene.CreateObject("Level").AddComponent<testing_support::StubLevel>();
        Level::state = Level::State::Playing;
    }
    ~PlayingLevel() { Level::state = Level::State::None; }
    testing_support::StubLevel* level;
};

}  // namespace game::testing
