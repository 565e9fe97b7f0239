/*
 * Plays seeded fights one fixed step at a time and prints the fighters' state as they go; the one
 * thing it asserts is that each fight starts.
 */
#include <gtest/gtest.h>
#include "engine/physics/physics_world.h"
#include "engine/render/render_service.h"
#include "fight_scene.h"
namespace {
// A failed ASSERT_TRUE returns from this function alone, so the runs after it in the test still
// start.
void RunOne(uint32_t seed, bool render) {
    engine::Engine engine;
    engine.AddService<engine::PhysicsWorld>();
    if (render) engine::AddRenderServices(engine, {.headless = true, .vsync = false});
    testing_support::FightScene fight;
    ASSERT_TRUE(fight.Start(engine, seed));
    for (int s = 0; s < 6000; ++s) {
        engine.RunFixedSteps(1);
        if (s % 500 == 0) {
            printf("seed %u r%d step %d:", seed, render, s);
            for (auto* c : fight.Fighters()) printf(" [%s hp %d x %.0f st %d]", c->gameObject().name().c_str(), c->hp, c->transform().position().x, (int)c->state);
            printf("\n");
        }
        if (fight.Over()) { printf("seed %u over at %d\n", seed, s); break; }
    }
}
TEST(Scratch, Fights) {
    RunOne(20261230, true);
    RunOne(20261230, false);
    RunOne(1, false);
}
}
