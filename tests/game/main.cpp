// The game tests start as the game does: the runtime installed, every component type registered; each
// test starts from a fresh world.
#include <gtest/gtest.h>

#include "engine/core/component_type.h"
#include "game/game.h"
#include "game_world.h"
#include "recorder.h"

int main(int argc, char** argv) {
    game::InstallGame();
    engine::ComponentRegistry::Instance().Register<testing_support::Recorder>();
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(
        new testing_support::WorldReset(testing_support::ResetGameWorld));
    return RUN_ALL_TESTS();
}
