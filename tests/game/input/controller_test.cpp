/*
 * Drives a hand-wired button through its states, its lock and its reload countdown, and reads the
 * outcome from the parts a player would see: face alpha, effects, bar and countdown text. State
 * changes come in two kinds: unforced calls, which a locked button ignores, and forced ones, which
 * move it on and set the lock to suit the new state. A reload ties these together, as it locks the
 * button, counts down in fixed steps of 0.02 s and ends in a forced Ready. Tests therefore advance
 * time with RunFixedSteps and compare the text and bar with the seconds left.
 */
#include "game/input/controller.h"

#include <cmath>
#include <string>

#include "engine/core/time.h"
#include "input_fixture.h"

namespace {

using game::Controller;
using State = Controller::State;

// A button with every part: face, text, four effects, bar and countdown text.
class ControllerTest : public input_test::InputFixture {
  protected:
    // The face and touch item sit on the outer object, while the Controller sits on a child called
    // Holder beside the effects, bar and text. Deactivating the Controller's object thus leaves
    // the parts it writes to active, and their values can still be read.
    ControllerTest() {
        engine::GameObject& go = MakeUiObject("SkillButton", {1100, 200});
        item = &go.AddComponent<engine::UiItem>();
        face = &go.AddComponent<engine::SpriteRenderer>();
        face->SetSprite("controls_test_icon", input_test::kTestAtlas);
        // Three different channel values, so that a state change which overwrote or mixed up the
        // tint would show.
        face->color = {0.2f, 0.4f, 0.6f, 1};
        auto child = [&](const char* name) { return &engine.scene().CreateObject(name, &go.transform()); };
        label = &child("Label")->AddComponent<engine::TextMesh>();
        effects[0] = child("Ready");
        effects[1] = child("Unready");
        effects[2] = child("Processed");
        effects[3] = child("Reload");
        bar = &child("Bar")->AddComponent<engine::UiProgressBar>();
        timer = &child("Timer")->AddComponent<engine::TextMesh>();

        // Built inactive so the fields are set before it wakes, as when loaded from a scene.
        engine::GameObject& holder = engine.scene().CreateObject("Holder", &go.transform());
        holder.SetActive(false);
        button = &holder.AddComponent<Controller>();
        button->uiItem = item;
        button->controllerSprite = face;
        button->controllerText = label;
        button->readyEffect = effects[0];
        button->unreadyEffect = effects[1];
        button->processedEffect = effects[2];
        button->reloadEffect = effects[3];
        button->cooldownBar = bar;
        button->cooldownText = timer;
        holder.SetActive(true);
    }

    // Which of the ready, unready, processed and reload effects are shown.
    std::string Shown() const {
        std::string s;
        // Reads each object's own active flag, so the row gives what the button switched on or off
        // whatever its parents do.
        for (engine::GameObject* e : effects) s += e->activeSelf() ? '1' : '0';
        return s;
    }

    engine::UiItem* item = nullptr;
    engine::SpriteRenderer* face = nullptr;
    engine::TextMesh* label = nullptr;
    // The order ready, unready, processed, reload fixes the meaning of the digits in Shown: "0100"
    // is the unready effect alone.
    engine::GameObject* effects[4] = {};
    engine::UiProgressBar* bar = nullptr;
    engine::TextMesh* timer = nullptr;
    Controller* button = nullptr;
};

TEST_F(ControllerTest, StartsUnreadyOnceCreated) {
    EXPECT_EQ(button->state(), State::Unready);
    EXPECT_FALSE(button->IsLocked());
    EXPECT_FLOAT_EQ(face->color.a, 0.5f);
    EXPECT_EQ(Shown(), "0100");
}

TEST_F(ControllerTest, EachStateShowsItsLookAndLocksOnlyProcessedAndReload) {
    struct Case {
        State state;
        float alpha;
        const char* shown;  // ready, unready, processed, reload
        bool locked;
    };
    const Case cases[] = {
        {State::Idle, 1.0f, "0000", false},    {State::Ready, 1.0f, "1000", false},
        {State::Unready, 0.5f, "0100", false}, {State::Processed, 1.0f, "0010", true},
        {State::Reload, 0.5f, "0001", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.state)));
        // Goes through a different state first, since setting the state the button already has
        // changes nothing and the look would go untested. It is forced because the case before may
        // have left the button locked, as Processed does ahead of Reload.
        button->SetState(c.state == State::Idle ? State::Ready : State::Idle, true);
        button->SetState(c.state, true);
        EXPECT_EQ(button->state(), c.state);
        EXPECT_FLOAT_EQ(face->color.a, c.alpha);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(button->IsLocked(), c.locked);
        // The tint keeps its colour; only the alpha shows the state.
        EXPECT_FLOAT_EQ(face->color.r, 0.2f);
        EXPECT_FLOAT_EQ(face->color.g, 0.4f);
        EXPECT_FLOAT_EQ(face->color.b, 0.6f);
    }
}

TEST_F(ControllerTest, LockedStatesHoldAgainstUnforcedCallsUntilAForcedOne) {
    for (State locking : {State::Processed, State::Reload}) {
        SCOPED_TRACE(std::string(engine::EnumName(locking)));
        // Forced so that each round starts unlocked, whatever state the button is in.
        button->SetState(State::Unready, true);
        button->SetState(locking, false);  // an unlocked button takes it without force
        ASSERT_EQ(button->state(), locking);
        // The list includes the locking state itself: asking for it again without force must not
        // release the button either.
        for (State other : {State::Idle, State::Ready, State::Unready, State::Processed, State::Reload}) {
            button->SetState(other, false);
            EXPECT_EQ(button->state(), locking) << engine::EnumName(other);
        }
        // Forcing the state it already has changes nothing: it stays locked.
        button->SetState(locking, true);
        EXPECT_TRUE(button->IsLocked());
        button->SetState(State::Ready, false);
        EXPECT_EQ(button->state(), locking);
        // A forced call moves it on and clears the lock.
        button->SetState(State::Ready, true);
        EXPECT_EQ(button->state(), State::Ready);
        EXPECT_FALSE(button->IsLocked());
        button->SetState(State::Unready, false);
        EXPECT_EQ(button->state(), State::Unready);
    }
}

TEST_F(ControllerTest, ReloadCountsDownInWholeSecondsRoundedUpThenTurnsReady) {
    // 2.3 s rounds up to 3 on the text, while the bar shows the share of time left and so starts
    // at 1.
    button->StartReload(2.3f);
    EXPECT_EQ(button->state(), State::Reload);
    EXPECT_TRUE(button->IsLocked());
    EXPECT_TRUE(button->IsReloading());
    EXPECT_FLOAT_EQ(bar->Value(), 1.0f);
    EXPECT_EQ(timer->text, "3");
    EXPECT_EQ(Shown(), "0001");

    engine.RunFixedSteps(16);  // 2.3 - 16 x 0.02 = 1.98 s left
    EXPECT_EQ(timer->text, "2");
    EXPECT_NEAR(bar->Value(), 1.98f / 2.3f, 1e-4f);
    button->SetState(State::Ready, false);  // the hero's per-frame call does not end a reload
    EXPECT_EQ(button->state(), State::Reload);

    // 114 steps so far make 2.28 s, so a sliver of the 2.3 s is left; it still reads 1, as the
    // text does not show 0 while the reload runs.
    engine.RunFixedSteps(98);  // 0.34 s left
    EXPECT_EQ(timer->text, "1");
    EXPECT_TRUE(button->IsReloading());

    // 117 steps make 2.34 s, past the end of the reload. The text is then emptied, not set to 0.
    engine.RunFixedSteps(3);  // the time has run out
    EXPECT_FALSE(button->IsReloading());
    EXPECT_FLOAT_EQ(bar->Value(), 0.0f);
    EXPECT_EQ(timer->text, "");
    EXPECT_EQ(button->state(), State::Ready);
    EXPECT_FALSE(button->IsLocked());
    // Ready was forced and left the lock clear: the hero may turn it Unready on its next frame.
    button->SetState(State::Unready, false);
    EXPECT_EQ(button->state(), State::Unready);
}

TEST_F(ControllerTest, ReloadOfNoTimeIsAForcedReady) {
    // NaN is in the list because it compares false with every number: a test for seconds <= 0
    // would let it through and start a countdown with no end.
    for (float seconds : {0.0f, -1.5f, std::nanf("")}) {
        SCOPED_TRACE(seconds);
        // Starts from a locked state, so reaching Ready shows that the change was forced.
        button->SetState(State::Processed, true);
        // A marker text: with no countdown running, a reload of no time must leave the countdown
        // text alone.
        timer->text = "untouched";
        button->StartReload(seconds);
        EXPECT_EQ(button->state(), State::Ready);
        EXPECT_FALSE(button->IsLocked());
        EXPECT_FALSE(button->IsReloading());
        EXPECT_EQ(timer->text, "untouched");
    }
}

TEST_F(ControllerTest, ANewReloadReplacesTheRunningCountdown) {
    button->StartReload(0.1f);
    // 0.04 s of the first 0.1 s have passed, so that countdown has about three steps to go when
    // the second one starts.
    engine.RunFixedSteps(2);
    button->StartReload(1.0f);
    EXPECT_EQ(timer->text, "1");
    // The first countdown would have run out here and forced Ready under the running timer.
    engine.RunFixedSteps(10);
    EXPECT_EQ(button->state(), State::Reload);
    EXPECT_TRUE(button->IsLocked());
    EXPECT_TRUE(button->IsReloading());
    EXPECT_EQ(timer->text, "1");
    // Ten steps take 0.2 s off the new reload: 0.8 of the bar is left and the text still rounds up
    // to 1.
    EXPECT_NEAR(bar->Value(), 0.8f, 1e-4f);
    // 52 steps since the second start make 1.04 s, past its 1 s.
    engine.RunFixedSteps(42);
    EXPECT_EQ(button->state(), State::Ready);
    EXPECT_EQ(timer->text, "");
}

TEST_F(ControllerTest, AReloadOfNoTimeEndsTheRunningCountdown) {
    for (float seconds : {0.0f, -1.0f}) {
        SCOPED_TRACE(seconds);
        button->StartReload(1.0f);
        engine.RunFixedSteps(5);
        // Here a countdown is running, so its bar and text have to be cleared as well.
        button->StartReload(seconds);
        EXPECT_EQ(button->state(), State::Ready);
        EXPECT_FALSE(button->IsReloading());
        EXPECT_FLOAT_EQ(bar->Value(), 0.0f);
        EXPECT_EQ(timer->text, "");
        // The unforced call works because the lock is clear. It also sets the trap for the wait
        // below: 60 steps are 1.2 s, longer than the whole 1 s reload, so a surviving countdown
        // would turn the button Ready again.
        button->SetState(State::Unready, false);
        engine.RunFixedSteps(60);  // the old countdown neither writes its timer nor forces Ready later
        EXPECT_EQ(timer->text, "");
        EXPECT_FLOAT_EQ(bar->Value(), 0.0f);
        EXPECT_EQ(button->state(), State::Unready);
    }
}

TEST_F(ControllerTest, StopReloadEndsTheCountdownAtOnceAndDoesNothingWithoutOne) {
    // Processed is locked but has no countdown. StopReload must not serve as a way out of it.
    button->SetState(State::Processed, true);
    button->StopReload();
    EXPECT_EQ(button->state(), State::Processed);
    EXPECT_TRUE(button->IsLocked());

    // Starts from the Processed lock, so the reload has to force its way in.
    button->StartReload(5);
    engine.RunFixedSteps(3);
    button->StopReload();
    EXPECT_EQ(button->state(), State::Ready);
    EXPECT_FALSE(button->IsReloading());
    EXPECT_FLOAT_EQ(bar->Value(), 0.0f);
    EXPECT_EQ(timer->text, "");
    engine.RunFixedSteps(3);  // the stopped countdown writes nothing more
    EXPECT_EQ(timer->text, "");
    EXPECT_FLOAT_EQ(bar->Value(), 0.0f);
}

TEST_F(ControllerTest, CountdownFreezesWhileTheGameIsPaused) {
    button->StartReload(1);
    engine.RunFixedSteps(5);
    float value = bar->Value();
    engine::Time::SetScale(0);
    // 120 frames of 1/60 s are two seconds, twice the reload, so a countdown that ignored the time
    // scale would have finished.
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_FLOAT_EQ(bar->Value(), value);
    EXPECT_TRUE(button->IsReloading());
    engine::Time::SetScale(1);
    // With the 5 steps before the pause this makes 55, or 1.1 s of game time.
    engine.RunFixedSteps(50);
    EXPECT_EQ(button->state(), State::Ready);
}

TEST_F(ControllerTest, AButtonHiddenDuringItsReloadPicksUpWithTheTimeLeftOrFinishes) {
    struct Case {
        const char* what;
        int hiddenSteps;
        bool reloading;  // on showing it again
        const char* text;
        float bar;
    };
    const Case cases[] = {
        {"shown again at once", 0, true, "2", 1.98f / 2.3f},
        {"hidden half a second", 25, true, "2", 1.48f / 2.3f},
        {"hidden past the end", 150, false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        button->StartReload(2.3f);
        engine.RunFixedSteps(16);               // 1.98 s left
        button->gameObject().SetActive(false);  // the panel's hide animation
        engine.RunFixedSteps(c.hiddenSteps);
        button->gameObject().SetActive(true);
        // No step runs between showing the button and these checks, so waking alone has to bring
        // state, lock, text and bar up to date.
        EXPECT_EQ(button->IsReloading(), c.reloading);
        EXPECT_EQ(button->state(), c.reloading ? State::Reload : State::Ready);
        EXPECT_EQ(button->IsLocked(), c.reloading);
        EXPECT_EQ(timer->text, c.text);
        EXPECT_NEAR(bar->Value(), c.bar, 1e-4f);
        if (c.reloading) {
            engine.RunFixedSteps(1);  // the number moves on again
            EXPECT_NEAR(bar->Value(), c.bar - 0.02f / 2.3f, 1e-4f);
        }
        // Ends the countdown before the next case; after the case that already finished, it does
        // nothing.
        button->StopReload();
    }
}

TEST_F(ControllerTest, IconAndText) {
    // SetIcon takes a sprite name alone; the atlas stays the one the face already has.
    button->SetIcon("controls_test_pad");
    EXPECT_EQ(face->sprite, "controls_test_pad");
    EXPECT_EQ(face->atlas, input_test::kTestAtlas);
    // The word "null" given as a name means no change: the face keeps its sprite.
    button->SetIcon("null");
    EXPECT_EQ(face->sprite, "controls_test_pad");
    button->SetText("x3");
    EXPECT_EQ(label->text, "x3");

    // A button without face or text ignores both.
    button->controllerSprite = nullptr;
    button->controllerText = nullptr;
    button->SetIcon("controls_test_icon");
    button->SetText("x4");
    EXPECT_EQ(face->sprite, "controls_test_pad");
    EXPECT_EQ(label->text, "x3");
}

TEST_F(ControllerTest, AButtonWithOnlyItsFaceShowsStatesAndSkipsTheMissingParts) {
    engine::GameObject& go = MakeUiObject("ItemButton", {900, 200});
    go.SetActive(false);
    // Added while the object is inactive, so the sprite field is set by the time the button wakes
    // and takes its Unready look.
    auto& bare = go.AddComponent<Controller>();
    auto& sprite = go.AddComponent<engine::SpriteRenderer>();
    bare.controllerSprite = &sprite;
    go.SetActive(true);
    EXPECT_FLOAT_EQ(sprite.color.a, 0.5f);
    bare.StartReload(0.05f);  // no bar and no countdown text
    EXPECT_EQ(bare.state(), State::Reload);
    // Four steps are 0.08 s, past the 0.05 s reload. The countdown has to reach its end with
    // nothing to write to.
    engine.RunFixedSteps(4);
    EXPECT_EQ(bare.state(), State::Ready);
    EXPECT_FLOAT_EQ(sprite.color.a, 1.0f);
}

}  // namespace
