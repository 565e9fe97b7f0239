/*
 * Checks the scene's event bus by letting views append their labels to one string and comparing
 * that string with the expected run order. Views register through static calls on the scene, so a
 * controller normally has to be created before anything listens. A trigger runs its listeners
 * before it returns, which lets each test read the log straight away. The later tests cover
 * changes made while a trigger is running, a missing or replaced controller, and the fixed event
 * numbers.
 */
#include "game/ui/scene/scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "test_world.h"

namespace {

using game::Scene;
using game::SceneEvent;

// A scene controller with the base behaviour only.
class TestScene : public engine::Behaviour<TestScene, Scene> {
  public:
    static constexpr std::string_view kTypeName = "TestScene";
    template <class V>
    void Fields(V&) {}
};

// A view that writes its label into a shared log when one of its operations runs, then runs `then`.
class View : public engine::Behaviour<View> {
  public:
    static constexpr std::string_view kTypeName = "SceneTestView";
    template <class V>
    void Fields(V&) {}

    void Hear() { Note(label); }
    // The apostrophe tells this operation apart from Hear in the log, so "aa'" means both ran on
    // view a.
    void HearOther() { Note(label + "'"); }

    std::string label;
    std::string* log = nullptr;
    // May be empty. Tests set it to change the bus or the views from inside a running listener.
    std::function<void()> then;

  private:
    void Note(const std::string& what) {
        *log += what;
        // Runs after the label is written, so whatever the hook triggers lands behind this view's
        // own label.
        if (then) then();
    }
};

class SceneEventTest : public testing_support::TestWorld {
  protected:
    Scene& MakeScene() { return engine.scene().CreateObject("SceneController").AddComponent<TestScene>(); }
    // Only creates the view and connects it to the fixture's log; it hears nothing until a test
    // calls Listen.
    View& MakeView(const std::string& label) {
        View& v = engine.scene().CreateObject(label).AddComponent<View>();
        v.label = label;
        v.log = &log;
        return v;
    }
    // Registers Hear only. A test that needs HearOther calls Scene::AddListener itself.
    static void Listen(View& v, SceneEvent e = SceneEvent::UpdateCoin) {
        Scene::AddListener<&View::Hear>(e, v);
    }
    static void Unlisten(View& v, SceneEvent e = SceneEvent::UpdateCoin) {
        Scene::RemoveListener<&View::Hear>(e, v);
    }
    // Triggers the event and returns what ran.
    std::string Trigger(SceneEvent e = SceneEvent::UpdateCoin) {
        // Clearing first makes the result cover this trigger alone. A listener that triggers again
        // must therefore call Scene::TriggerEvent, since this helper would erase the labels
        // written so far.
        log.clear();
        Scene::TriggerEvent(e);
        return log;
    }

    std::string log;
};

TEST_F(SceneEventTest, ListenersRunInRegistrationOrderAndOnlyForTheirEvent) {
    MakeScene();
    View& a = MakeView("a");
    View& b = MakeView("b");
    View& c = MakeView("c");
    // b registers before a although it was created after it, so "ba" can only come from
    // registration order.
    Listen(b);
    Listen(a);
    Listen(c, SceneEvent::UpdateDiamond);
    EXPECT_EQ(Trigger(), "ba");
    EXPECT_EQ(Trigger(SceneEvent::UpdateDiamond), "c");
    EXPECT_EQ(Trigger(SceneEvent::UpdateRuby), "");

    // A view that removed itself no longer runs; the other still does.
    Unlisten(b);
    EXPECT_EQ(Trigger(), "a");
}

TEST_F(SceneEventTest, ARegistrationIsItsObjectAndItsOperation) {
    MakeScene();
    View& a = MakeView("a");
    View& b = MakeView("b");
    Listen(a);
    Scene::AddListener<&View::HearOther>(SceneEvent::UpdateCoin, a);
    Listen(b);
    Listen(a);
    EXPECT_EQ(Trigger(), "aa'ba") << "a callback registered twice runs twice";

    // Each removal takes out one registration of that object and that operation, the first one.
    Unlisten(a);
    EXPECT_EQ(Trigger(), "a'ba");
    Scene::RemoveListener<&View::HearOther>(SceneEvent::UpdateCoin, b);  // b never registered it
    Unlisten(a, SceneEvent::UpdateDiamond);                              // an event with no entry
    EXPECT_EQ(Trigger(), "a'ba");
    Unlisten(a);
    Unlisten(a);  // no longer there
    // The second removal finds no Hear entry for a and leaves a's HearOther entry in place, hence
    // "a'b".
    EXPECT_EQ(Trigger(), "a'b");
}

TEST_F(SceneEventTest, ChangesDuringATrigger) {
    MakeScene();
    View& a = MakeView("a");
    View& b = MakeView("b");
    View& c = MakeView("c");
    View& late = MakeView("n");
    Listen(a);
    Listen(b);
    Listen(c);

    // One added during a trigger first runs on the next.
    a.then = [&] { Listen(late); };
    EXPECT_EQ(Trigger(), "abc");
    a.then = nullptr;
    EXPECT_EQ(Trigger(), "abcn");
    // Puts the list back to a, b, c for the cases below.
    Unlisten(late);

    // A listener disabled, destroyed or removed by one that ran before it is skipped.
    struct Case {
        const char* name;
        std::function<void(View&)> change;
    };
    const Case cases[] = {
        {"disabled", [](View& v) { v.SetEnabled(false); }},
        {"object deactivated", [](View& v) { v.gameObject().SetActive(false); }},
        {"removed", [](View& v) { Unlisten(v); }},
    };
    // Each pass starts and ends with the order a, b, c, so the cases do not depend on one another.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        a.then = [&] { k.change(b); };
        EXPECT_EQ(Trigger(), "ac");
        // Without this, a would apply the change to b again in the next trigger.
        a.then = nullptr;
        b.SetEnabled(true);
        b.gameObject().SetActive(true);
        // Removing and adding b moves it to the end, giving a, c, b. In the "removed" case b is
        // already gone and the removal does nothing. Moving c the same way then restores a, b, c.
        Unlisten(b);
        Listen(b);
        EXPECT_EQ(Trigger(), "acb");
        Unlisten(c);
        Listen(c);
        ASSERT_EQ(Trigger(), "abc");
    }

    a.then = [&] { b.Destroy(); };
    // b is skipped as soon as its destruction is requested, before the frame that carries it out.
    EXPECT_EQ(Trigger(), "ac");
    a.then = nullptr;
    engine.Frame(1.0f / 60);  // the destroy happens at the end of the frame
    EXPECT_EQ(Trigger(), "ac");
}

TEST_F(SceneEventTest, ATriggerFromInsideAListenerRunsAtOnce) {
    MakeScene();
    View& a = MakeView("a");
    View& b = MakeView("b");
    Listen(a);
    Listen(b, SceneEvent::UpdateMoney);
    // a has already logged its label when the nested trigger runs b, so the result is "ab".
    a.then = [] { Scene::TriggerEvent(SceneEvent::UpdateMoney); };
    EXPECT_EQ(Trigger(), "ab");
}

TEST_F(SceneEventTest, WithoutAControllerEveryCallIsDropped) {
    View& a = MakeView("a");
    ASSERT_EQ(Scene::Get(), nullptr);
    Listen(a);
    // With no controller, adding, removing and triggering must all return quietly.
    Unlisten(a);
    EXPECT_EQ(Trigger(), "");
    Listen(a);
    MakeScene();
    EXPECT_EQ(Trigger(), "") << "a registration made before the controller existed never runs";

    // A destroyed controller counts as absent.
    Scene& scene = *Scene::Get();
    Listen(a);
    EXPECT_EQ(Trigger(), "a");
    scene.gameObject().Destroy();
    // The destruction takes effect when a frame runs, so Get is checked only afterwards.
    engine.Frame(1.0f / 60);
    EXPECT_EQ(Scene::Get(), nullptr);
    EXPECT_EQ(Trigger(), "");
}

TEST_F(SceneEventTest, ANewControllerStartsAnEmptyBus) {
    Scene& first = MakeScene();
    View& a = MakeView("a");
    Listen(a);
    // The first controller still exists here; the newest one takes over at once.
    Scene& second = MakeScene();
    EXPECT_EQ(Scene::Get(), &second);
    EXPECT_EQ(Trigger(), "") << "listeners of the old scene do not survive the change";
    Listen(a);
    EXPECT_EQ(Trigger(), "a");
    // The old controller's end does not touch the new bus.
    first.gameObject().Destroy();
    engine.Frame(1.0f / 60);
    EXPECT_EQ(Trigger(), "a");
}

TEST(SceneCurrencyEvent, MapsTheThreeCurrenciesAndEveryOtherKindToMoney) {
    // Kinds 0 to 2 have their own events; 3, 4, a negative and a large kind all fall back to
    // UpdateMoney.
    const std::pair<int, SceneEvent> cases[] = {
        {0, SceneEvent::UpdateCoin},   {1, SceneEvent::UpdateDiamond}, {2, SceneEvent::UpdateRuby},
        {3, SceneEvent::UpdateMoney},  {4, SceneEvent::UpdateMoney},   {-1, SceneEvent::UpdateMoney},
        {99, SceneEvent::UpdateMoney},
    };
    for (auto [kind, event] : cases) EXPECT_EQ(Scene::CurrencyEvent(kind), event) << kind;
}

TEST(SceneEventValues, KeepTheirNumbers) {
    // The numbers run from 0 to 36. An event inserted in the middle shifts those after it and
    // fails the table below, while one appended at the end changes only this count.
    EXPECT_EQ(engine::EnumCount<SceneEvent>(), 37u);
    const std::pair<SceneEvent, int> cases[] = {
        {SceneEvent::UpdateAudio, 0},
        {SceneEvent::UpdateMoney, 4},
        {SceneEvent::UpdatePlayerCharacter, 10},
        {SceneEvent::UpdateStatus, 14},
        {SceneEvent::ShowFrame, 16},
        {SceneEvent::ShowNotice, 32},
        {SceneEvent::StageSelect, 34},
        {SceneEvent::RestartScroll, 35},
        {SceneEvent::EquipEquipment, 36},
    };
    for (auto [event, number] : cases) EXPECT_EQ(static_cast<int>(event), number) << engine::EnumName(event);
}

}  // namespace
