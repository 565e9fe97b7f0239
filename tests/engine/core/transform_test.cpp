// World placement through a hierarchy: each level turns, scales and moves what is below it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"

namespace {

TEST(TransformTest, WorldPositionComposesEveryLevel) {
    engine::Engine engine;
    engine::Transform* parent = nullptr;
    engine::Transform* levels[5] = {};
    // Turns, mirrored and uneven scales and z offsets at every level, so any level left out shows.
    for (int i = 0; i < 5; ++i) {
        engine::Transform& t = engine.scene().CreateObject("level", parent).transform();
        t.SetLocalPosition({10.0f + i, -3.5f * i, 1.0f + i});
        t.SetLocalRotation(30.0f * (i + 1));
        t.SetLocalScale({i % 2 ? -1.5f : 2.0f, 0.5f + i, 1});
        levels[i] = parent = &t;
    }
    for (int i = 1; i < 5; ++i) {
        SCOPED_TRACE(i);
        const engine::Transform& up = *levels[i - 1];
        const engine::Vec3 local = levels[i]->localPosition();
        const engine::Vec2 expected = up.TransformPoint(local.xy());
        const engine::Vec3 world = levels[i]->position();
        EXPECT_EQ(world.x, expected.x);
        EXPECT_EQ(world.y, expected.y);
        EXPECT_EQ(world.z, up.position().z + local.z);
    }
    // A known answer for the first two levels: (10, 0, 1) turned by 30 degrees, scaled (2, 0.5).
    const engine::Vec3 second = levels[1]->position();
    const float c = std::cos(30.0f * engine::kPi / 180), s = std::sin(30.0f * engine::kPi / 180);
    const float lx = 11 * 2.0f, ly = -3.5f * 0.5f;
    EXPECT_NEAR(second.x, 10 + lx * c - ly * s, 1e-4);
    EXPECT_NEAR(second.y, 0 + lx * s + ly * c, 1e-4);
    EXPECT_FLOAT_EQ(second.z, 3);
}

}  // namespace
