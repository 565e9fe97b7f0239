// Reserving copies: a pool topped up to a size before play holds that many copies (idle and out
// together), never shrinks, and hands every one of them out at once without a heap allocation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "allocation_counter.h"
#include "engine/core/engine.h"
#include "game/pool/pool.h"
#include "test_world.h"

namespace game {
namespace {

struct PoolReserveTest : testing_support::TestWorld {
    engine::GameObject& MakeTemplate(const char* name) { return engine.scene().CreateObject(name); }
};

TEST_F(PoolReserveTest, ReserveTopsThePoolUpToTheCopiesHeldIdleAndOut) {
    struct Case {
        const char* name;
        int created;  // the pool's size before, -1: no pool
        int out;      // copies taken out before the reserve
        int reserve;
        int idleAfter;
    };
    const std::vector<Case> cases = {
        {"no pool yet: one is made with the copies", -1, 0, 3, 3},
        {"a smaller pool grows", 2, 0, 5, 5},
        {"copies out count as held", 3, 2, 4, 2},
        {"a larger pool never shrinks", 4, 0, 2, 4},
        {"copies grown while out count too", 0, 2, 3, 1},
        {"nothing asked", -1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject& original = MakeTemplate(c.name);
        if (c.created >= 0) Pool::CreatePool(&original, c.created);
        for (int i = 0; i < c.out; ++i) Pool::Spawn(&original, nullptr, {0, 0, 0}, 0);
        Pool::Reserve(&original, c.reserve);
        EXPECT_EQ(Pool::CountPooled(&original), c.idleAfter);
        EXPECT_EQ(Pool::CountSpawned(&original), c.out);
        EXPECT_TRUE(original.activeSelf()) << "the template is left as it was";
    }
    Pool::Reserve(nullptr, 3);  // no template: nothing happens
}

TEST_F(PoolReserveTest, EveryReservedCopyOfEveryTemplateOutAtOnceAllocatesNothing) {
    // More copies than one block of the pool's bookkeeping holds, over several templates reserved one
    // after the other: each reserve must leave room for all of them out together.
    constexpr int kTemplates = 4, kCopies = 40;
    std::vector<engine::GameObject*> originals;
    for (int t = 0; t < kTemplates; ++t) {
        originals.push_back(&MakeTemplate(("Shot" + std::to_string(t)).c_str()));
        Pool::Reserve(originals.back(), kCopies);
    }
    engine::Transform& parent = engine.scene().CreateObject("Parent").transform();
    parent.ReserveChildren(kTemplates * kCopies);
    testing_support::AllocationCounter counter;
    for (int i = 0; i < kCopies; ++i)
        for (engine::GameObject* original : originals) Pool::Spawn(original, &parent, {0, 0, 0}, 0);
    EXPECT_EQ(counter.Count(), 0u);
    for (engine::GameObject* original : originals) {
        EXPECT_EQ(Pool::CountSpawned(original), kCopies);
        EXPECT_EQ(Pool::CountPooled(original), 0);
    }
}

}  // namespace
}  // namespace game
