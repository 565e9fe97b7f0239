// The engine tests start as the game does: the runtime installed, every component type registered; each
// test starts from a fresh world.
#include <gtest/gtest.h>

#include "engine/core/component_type.h"
#include "engine/runtime/runtime.h"
#include "recorder.h"
#include "test_world.h"

int main(int argc, char** argv) {
    engine::InstallEngineRuntime();
    engine::ComponentRegistry::Instance().Register<testing_support::Recorder>();
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(
        new testing_support::WorldReset(testing_support::ResetEngineWorld));
    return RUN_ALL_TESTS();
}
