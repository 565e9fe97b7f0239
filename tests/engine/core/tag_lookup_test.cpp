// Looking objects up by tag without building a list: what the fighters' per-step targeting uses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "allocation_counter.h"
#include "engine/core/engine.h"
#include "test_world.h"

namespace {

struct TagLookupTest : testing_support::TestWorld {
    engine::Scene& scene() { return engine.scene(); }
    // Returns the object so a caller can go on to hide, destroy or reparent it in the same
    // statement.
    engine::GameObject& Tagged(const char* name, const char* tag) {
        auto& o = scene().CreateObject(name);
        o.SetTag(tag);
        return o;
    }
};

TEST_F(TagLookupTest, VisitsTheActiveLiveObjectsWithTheTagInCreationOrder) {
    Tagged("A", "Enemy");
    Tagged("Friend", "Alliance");
    Tagged("Hidden", "Enemy").SetActive(false);
    auto& parent = Tagged("Parent", "Untagged");
    // Its own active flag stays on, so it can be left out only because the parent is switched off
    // below.
    Tagged("UnderHidden", "Enemy").transform().SetParent(&parent.transform());
    parent.SetActive(false);
    // Destruction lands at the end of a frame and none runs here, so a visit has to skip objects
    // that are merely marked for it.
    Tagged("Dying", "Enemy").Destroy();
    Tagged("B", "Enemy");
    std::vector<std::string> seen;
    scene().ForEachWithTag("Enemy", [&](engine::GameObject& o) { seen.push_back(o.name()); });
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(scene().FindGameObjectsWithTag("Enemy").size(), 2u);
}

TEST_F(TagLookupTest, ObjectsMadeDuringTheVisitAreNotVisited) {
    Tagged("A", "Enemy");
    int visits = 0;
    scene().ForEachWithTag("Enemy", [&](engine::GameObject&) {
        ++visits;
        // The new object is active and has the visited tag, so a visit that followed the growing
        // list would make another each time and not end.
        Tagged("Summoned", "Enemy");
    });
    EXPECT_EQ(visits, 1);
    EXPECT_EQ(scene().FindGameObjectsWithTag("Enemy").size(), 2u);
}

TEST_F(TagLookupTest, VisitingMakesNoHeapAllocation) {
    for (int i = 0; i < 40; ++i) Tagged("Fighter", i % 2 ? "Enemy" : "Alliance");
    int count = 0;
    // Starts after the 40 objects exist, so that making them is not counted. Odd values of i give
    // the 20 enemies.
    testing_support::AllocationCounter allocations;
    scene().ForEachWithTag("Enemy", [&](engine::GameObject&) { ++count; });
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_EQ(count, 20);
}

}  // namespace
