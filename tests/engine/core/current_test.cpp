#include "engine/core/current.h"

#include <gtest/gtest.h>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "test_world.h"

namespace {

// Current from Awake on, like a level: being disabled does not change which one is current.
class AwakeCurrent : public engine::Behaviour<AwakeCurrent> {
  public:
    static constexpr std::string_view kTypeName = "AwakeCurrent";
    template <class V>
    void Fields(V&) {}
    static inline engine::CurrentInstance<AwakeCurrent> current;
    void Awake() override { current.Set(*this); }
};

// Current each time it is enabled, like a view that takes over whenever it is shown.
class EnableCurrent : public engine::Behaviour<EnableCurrent> {
  public:
    static constexpr std::string_view kTypeName = "EnableCurrent";
    template <class V>
    void Fields(V&) {}
    static inline engine::CurrentInstance<EnableCurrent> current;
    void OnEnable() override { current.Set(*this); }
};

class CurrentInstanceTest : public testing_support::TestWorld {
  protected:
    template <class T>
    T& Add(const std::string& name) {
        return engine.scene().CreateObject(name).AddComponent<T>();
    }
};

TEST(CurrentInstance, IsEmptyUntilSet) {
    engine::CurrentInstance<AwakeCurrent> current;
    EXPECT_FALSE(current);
    EXPECT_EQ(current.Get(), nullptr);
}

TEST_F(CurrentInstanceTest, ADestroyedOneIsAbsentFromTheEndOfTheFrameEvenWhenItsSlotIsReused) {
    AwakeCurrent& a = Add<AwakeCurrent>("a");
    ASSERT_EQ(AwakeCurrent::current.Get(), &a);
    a.gameObject().Destroy();
    EXPECT_EQ(AwakeCurrent::current.Get(), &a);  // destruction waits for the end of the frame
    engine.RunFrames(1);
    EXPECT_FALSE(AwakeCurrent::current);
    EXPECT_EQ(AwakeCurrent::current.Get(), nullptr);
    // New objects take the freed handle slots; none of them becomes the current one by accident.
    for (int i = 0; i < 4; ++i) Add<EnableCurrent>("other" + std::to_string(i));
    EXPECT_EQ(AwakeCurrent::current.Get(), nullptr);
}

TEST_F(CurrentInstanceTest, ASecondOneReplacesTheFirstAndItsDestructionDoesNotBringTheFirstBack) {
    AwakeCurrent& first = Add<AwakeCurrent>("first");
    AwakeCurrent& second = Add<AwakeCurrent>("second");
    EXPECT_EQ(AwakeCurrent::current.Get(), &second);
    second.gameObject().Destroy();
    engine.RunFrames(1);
    EXPECT_EQ(AwakeCurrent::current.Get(), nullptr);
    EXPECT_TRUE(first.gameObject().activeSelf());
}

TEST_F(CurrentInstanceTest, ADisabledOneStaysCurrentUntilAnotherTakesOver) {
    AwakeCurrent& level = Add<AwakeCurrent>("level");
    level.gameObject().SetActive(false);
    engine.RunFrames(1);
    EXPECT_EQ(AwakeCurrent::current.Get(), &level);

    EnableCurrent& a = Add<EnableCurrent>("a");
    EnableCurrent& b = Add<EnableCurrent>("b");
    EXPECT_EQ(EnableCurrent::current.Get(), &b);
    b.gameObject().SetActive(false);
    EXPECT_EQ(EnableCurrent::current.Get(), &b);  // hidden, not gone
    a.gameObject().SetActive(false);
    a.gameObject().SetActive(true);  // shown again: it takes over
    EXPECT_EQ(EnableCurrent::current.Get(), &a);
    a.gameObject().Destroy();
    engine.RunFrames(1);
    EXPECT_EQ(EnableCurrent::current.Get(), nullptr);
}

}  // namespace
