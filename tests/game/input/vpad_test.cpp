/*
 * Moves a simulated finger over a 200 x 200 pad and checks what the pad makes of it: a direction
 * from -1 to 1 on each axis, side flags beyond a dead zone, force flags at the left and right
 * edges, and the knob's place. Input reaches the pad when a frame runs, so TouchAt, MoveTo and
 * Lift each change the finger and then run a frame. A touch begins with a press on the pad and
 * lasts until the finger lifts or the pad is reset, disabled or left without a UI system. The last
 * test covers the states, their look and the lock.
 */
#include "game/input/vpad.h"

#include <string>

#include "engine/core/log.h"
#include "input_fixture.h"

namespace {

using engine::Vec2;
using game::VPad;

constexpr Vec2 kCentre{300, 200};  // the pad's place on screen; its area is 200 x 200 around it

// A pad with its touch item, its area sprite, a knob, three look sprites and three effects.
class VPadTest : public input_test::InputFixture {
  protected:
    VPadTest() { pad = &MakePad("Pad", kCentre); }

    // Builds a complete pad and points knob, sprites and effects at the new pad's parts, while the
    // member pad stays on the first one. After a second call, knob checks are about the newest
    // pad; one built without a handle leaves knob on the pad before it.
    VPad& MakePad(const char* name, Vec2 at, bool withHandle = true) {
        engine::GameObject& go = MakeUiObject(name, at);
        go.SetActive(false);  // fields are set before it wakes, as when loaded from a scene
        auto& item = go.AddComponent<engine::UiItem>();
        // The touch item has its own size, apart from the sprite that the pad measures for its
        // direction. A pad whose sprite has no area can therefore still be touched.
        item.size = {200, 200};
        auto& area = go.AddComponent<engine::SpriteRenderer>();
        area.SetSprite(input_test::kPadSprite, input_test::kTestAtlas);
        auto& p = go.AddComponent<VPad>();
        p.uiItem = &item;
        auto child = [&](const char* childName) {
            return &engine.scene().CreateObject(childName, &go.transform());
        };
        if (withHandle) {
            knob = &child("Knob")->transform();
            p.handle = knob;
        }
        sprites[0] = &child("Face")->AddComponent<engine::SpriteRenderer>();
        sprites[1] = &child("ArrowLeft")->AddComponent<engine::SpriteRenderer>();
        sprites[2] = &child("ArrowRight")->AddComponent<engine::SpriteRenderer>();
        p.joystickSprite = sprites[0];
        p.arrowLeftSprite = sprites[1];
        p.arrowRightSprite = sprites[2];
        effects[0] = child("Ready");
        effects[1] = child("Unready");
        effects[2] = child("Processed");
        p.readyEffect = effects[0];
        p.unreadyEffect = effects[1];
        p.processedEffect = effects[2];
        go.SetActive(true);
        return p;
    }

    // Puts a finger down in the middle of the pad and drags it by an offset from the centre.
    void TouchAt(Vec2 offset, Vec2 centre = kCentre) {
        // The press has to land on the pad and be seen in a frame of its own before the drag.
        // After that the pad keeps the finger, even at offsets far outside its area.
        input.FingerDown(1, centre);
        Frame();
        MoveTo(offset, centre);
    }
    void MoveTo(Vec2 offset, Vec2 centre = kCentre) {
        // The offset counts from the centre given, not from the finger's last place, so calls do
        // not add up.
        input.FingerMove(1, centre + offset);
        Frame();
    }
    void Lift() {
        input.FingerUp(1);
        Frame();
    }

    // Left, right, up, down, force left, force right, as a row of 0 and 1.
    static std::string Flags(const VPad& p) {
        std::string s;
        // This order is the key to the expected strings: "010001" is right with force right.
        for (bool f : {p.IsLeft(), p.IsRight(), p.IsUp(), p.IsDown(), p.IsForceLeft(), p.IsForceRight()})
            s += f ? '1' : '0';
        return s;
    }
    std::string Shown() const {
        std::string s;
        for (engine::GameObject* e : effects) s += e->activeSelf() ? '1' : '0';
        return s;
    }

    VPad* pad = nullptr;
    engine::Transform* knob = nullptr;
    engine::SpriteRenderer* sprites[3] = {};
    engine::GameObject* effects[3] = {};
};

TEST_F(VPadTest, TouchPointGivesDirectionSideFlagsBeyondTheDeadZoneAndForceAtTheSideEdges) {
    struct Case {
        const char* what;
        Vec2 offset;  // finger from the pad's centre; the area reaches 100 each way
        bool invertX, invertY;
        Vec2 direction;
        const char* flags;  // left, right, up, down, force left, force right
        Vec2 knob;          // where the knob is drawn (the clamped point)
    };
    const Case cases[] = {
        {"centre", {0, 0}, false, false, {0, 0}, "000000", {0, 0}},
        {"dead zone edge is not right", {25, 0}, false, false, {0.25f, 0}, "000000", {25, 0}},
        {"dead zone edge is not left", {-25, 0}, false, false, {-0.25f, 0}, "000000", {-25, 0}},
        {"just right", {26, 0}, false, false, {0.26f, 0}, "010000", {26, 0}},
        {"just left", {-26, 0}, false, false, {-0.26f, 0}, "100000", {-26, 0}},
        {"up", {0, 50}, false, false, {0, 0.5f}, "001000", {0, 50}},
        {"down", {0, -50}, false, false, {0, -0.5f}, "000100", {0, -50}},
        {"dead zone edge is not up", {0, 25}, false, false, {0, 0.25f}, "000000", {0, 25}},
        {"near the right edge is no dash", {99, 0}, false, false, {0.99f, 0}, "010000", {99, 0}},
        {"right edge", {100, 0}, false, false, {1, 0}, "010001", {100, 0}},
        {"past the right edge", {250, 20}, false, false, {1, 0.2f}, "010001", {100, 20}},
        {"past the left edge", {-400, 0}, false, false, {-1, 0}, "100010", {-100, 0}},
        {"past a corner", {300, -300}, false, false, {1, -1}, "010101", {100, -100}},
        {"inverted x turns right into left", {60, 0}, true, false, {-0.6f, 0}, "100000", {60, 0}},
        {"inverted x dashes left at the right edge", {150, 0}, true, false, {-1, 0}, "100010", {100, 0}},
        {"inverted y turns up into down", {0, 50}, false, true, {0, -0.5f}, "000100", {0, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pad->invertX = c.invertX;
        pad->invertY = c.invertY;
        TouchAt(c.offset);
        EXPECT_TRUE(pad->IsTouching());
        EXPECT_NEAR(pad->Direction().x, c.direction.x, 1e-5f);
        EXPECT_NEAR(pad->Direction().y, c.direction.y, 1e-5f);
        EXPECT_EQ(Flags(*pad), c.flags);
        EXPECT_NEAR(knob->localPosition().x, c.knob.x, 1e-3f);
        EXPECT_NEAR(knob->localPosition().y, c.knob.y, 1e-3f);
        EXPECT_EQ(knob->localPosition().z, -1);
        // Ends the touch so that the next case starts with a fresh press, with no flags or knob
        // place carried over.
        Lift();
    }
}

TEST_F(VPadTest, LiftingTheFingerClearsEveryFlagAndPutsTheKnobBack) {
    // x clamps to 1 and y is 0.7, so right, up and force right are all set before the finger
    // lifts.
    TouchAt({180, 70});
    ASSERT_EQ(Flags(*pad), "011001");
    Lift();
    EXPECT_FALSE(pad->IsTouching());
    EXPECT_EQ(Flags(*pad), "000000");
    EXPECT_EQ(pad->Direction(), Vec2(0, 0));
    EXPECT_EQ(knob->localPosition(), engine::Vec3(0, 0, -1));
    Frame();  // no finger: nothing comes back
    EXPECT_EQ(Flags(*pad), "000000");
}

TEST_F(VPadTest, TheKnobGoesBackToTheCentreOfTheAreaWhereverThePadsOriginIs) {
    // Leaves the new pad as the one in play; knob now belongs to it as well.
    pad->gameObject().SetActive(false);
    VPad& corner = MakePad("CornerPad", {900, 200});
    // With the pivot at the bottom left the 200 x 200 area runs from 0 to 200 on each axis, so its
    // centre is at (100, 100) in local space, not at the origin. The knob must rest there after
    // the lift.
    corner.gameObject().GetComponent<engine::SpriteRenderer>()->SetSprite(input_test::kCornerPadSprite,
                                                                          input_test::kTestAtlas);
    TouchAt({150, 50}, {900, 200});
    ASSERT_TRUE(corner.IsTouching());
    EXPECT_NEAR(knob->localPosition().x, 150, 1e-3f);
    EXPECT_NEAR(knob->localPosition().y, 50, 1e-3f);
    Lift();
    EXPECT_NEAR(knob->localPosition().x, 100, 1e-3f);
    EXPECT_NEAR(knob->localPosition().y, 100, 1e-3f);
    EXPECT_EQ(knob->localPosition().z, -1);
}

TEST_F(VPadTest, LockForceHoldsTheDashOffWhileSidesFollowTheFingerUntilItLifts) {
    TouchAt({150, 0});
    ASSERT_TRUE(pad->IsForceRight());
    pad->LockForce();
    EXPECT_FALSE(pad->IsForceRight());
    EXPECT_TRUE(pad->IsForceLocked());
    // The finger is still on the edge, and this frame works the flags out again: without the lock
    // the dash would return here.
    Frame();
    EXPECT_EQ(Flags(*pad), "010000");
    MoveTo({-150, 0});  // across to the other edge: still no dash
    EXPECT_EQ(Flags(*pad), "100000");
    MoveTo({40, 0});
    EXPECT_EQ(Flags(*pad), "010000");
    Lift();
    EXPECT_FALSE(pad->IsForceLocked());
    TouchAt({-150, 0});  // a new touch dashes again
    EXPECT_EQ(Flags(*pad), "100010");
}

TEST_F(VPadTest, ResetFromThePanelEndsTheTouchUntilTheNextPress) {
    TouchAt({150, 0});
    // Locked first, to show that Reset clears the force lock along with the touch.
    pad->LockForce();
    pad->Reset();
    EXPECT_FALSE(pad->IsTouching());
    EXPECT_FALSE(pad->IsForceLocked());
    EXPECT_EQ(Flags(*pad), "000000");
    Frame();  // the finger is still down, but the pad waits for a new press
    EXPECT_EQ(Flags(*pad), "000000");
    Lift();
    TouchAt({150, 0});
    EXPECT_EQ(Flags(*pad), "010001");
}

TEST_F(VPadTest, AFingerOnTheSideEdgeDashesWhereverThePadSits) {
    // Odd places make the trip from screen to the pad's local space round; the dash must not hang on it.
    engine::GameObject& holder = engine.scene().CreateObject("Holder");
    holder.SetLayer("UI");
    // Fractions of a unit on the parent add rounding to the way from screen to local space.
    holder.transform().SetPosition({0.37f, -0.61f, 0});
    pad->transform().SetParent(&holder.transform());
    // Sixty places, from about (113, 102) to about (1158, 582), each with different fractions.
    for (int i = 0; i < 60; ++i) {
        Vec2 at{113.37f + 17.713f * static_cast<float>(i), 101.9f + 8.131f * static_cast<float>(i)};
        pad->transform().SetPosition({at.x, at.y, 0});
        SCOPED_TRACE(testing::Message() << "at " << at.x << ", " << at.y);
        TouchAt({100, 0}, at);
        EXPECT_TRUE(pad->IsForceRight());
        // Compared exactly on purpose: rounding that left 0.99999 at the edge would lose the dash,
        // so the pad has to give a full 1 there.
        EXPECT_EQ(pad->Direction().x, 1.0f);
        MoveTo({137.3f, 0}, at);
        EXPECT_TRUE(pad->IsForceRight());
        MoveTo({-100, 0}, at);
        EXPECT_TRUE(pad->IsForceLeft());
        EXPECT_EQ(pad->Direction().x, -1.0f);
        // 99.5 of 100 gives -0.995, so whatever slack the edge allows for rounding must stay under
        // half a unit.
        MoveTo({-99.5f, 0}, at);  // half a unit inside is no dash
        EXPECT_FALSE(pad->IsForceLeft());
        EXPECT_TRUE(pad->IsLeft());
        Lift();
    }
}

TEST_F(VPadTest, APadWithoutKnobStillReadsTheFinger) {
    pad->gameObject().SetActive(false);
    // Built without a handle, so the pad has no knob to move. The flags must come from the finger
    // alone.
    VPad& bare = MakePad("Bare", {900, 200}, false);
    TouchAt({-100, 0}, {900, 200});
    EXPECT_EQ(Flags(bare), "100010");
    Lift();
    EXPECT_EQ(Flags(bare), "000000");
}

TEST_F(VPadTest, DisablingThePadWhileTouchedLeavesNoTouchStanding) {
    TouchAt({150, 0});
    ASSERT_TRUE(pad->IsRight());
    pad->SetEnabled(false);  // the release of this press can no longer reach the pad
    EXPECT_FALSE(pad->IsTouching());
    EXPECT_EQ(Flags(*pad), "000000");
    // The finger lifts while the pad is off. Enabled again, the pad must take the next press as a
    // new touch.
    Lift();
    pad->SetEnabled(true);
    TouchAt({150, 0});
    EXPECT_EQ(Flags(*pad), "010001");
}

TEST_F(VPadTest, WithoutTheUiSystemThePadLetsGo) {
    // A second engine without the fixture's input and UI services, so the pad finds no UI system
    // when its frame runs.
    engine::Engine bare;
    engine::GameObject& go = bare.scene().CreateObject("Pad");
    auto& area = go.AddComponent<engine::SpriteRenderer>();
    area.SetSprite(input_test::kPadSprite, input_test::kTestAtlas);
    auto& p = go.AddComponent<VPad>();
    // Called directly, as there is no UI system here to deliver a press.
    p.Press();
    bare.Frame(1.0f / 60);
    EXPECT_FALSE(p.IsTouching());
}

TEST_F(VPadTest, APadWithNothingToMeasureGivesNoDirectionAndSaysSoOnce) {
    // Set up before the touch so that it catches the first message.
    engine::LogCapture log;
    // The name is not in the atlas, so the sprite gives no size to divide the finger's offset by.
    pad->gameObject().GetComponent<engine::SpriteRenderer>()->sprite = "no_such_sprite";
    TouchAt({150, 0});
    EXPECT_EQ(Flags(*pad), "000000");
    EXPECT_EQ(pad->Direction(), Vec2(0, 0));
    MoveTo({-150, 0});
    // The fourth frame with the finger down. The message must still have been logged once, not
    // once a frame.
    Frame();
    EXPECT_EQ(log.Count("the pad's sprite has no area"), 1u);
}

TEST_F(VPadTest, StatesShowTheirLookAndProcessedLocks) {
    EXPECT_EQ(pad->state(), VPad::State::Unready);  // once created
    struct Case {
        VPad::State state;
        float alpha;
        const char* shown;  // ready, unready, processed
        bool locked;
    };
    const Case cases[] = {
        {VPad::State::Idle, 1.0f, "000", false},
        {VPad::State::Ready, 1.0f, "100", false},
        {VPad::State::Unready, 0.5f, "010", false},
        {VPad::State::Processed, 1.0f, "001", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.state)));
        // Changes to another state first, as setting the current state again does nothing; forced,
        // in case the pad is locked.
        pad->SetState(c.state == VPad::State::Idle ? VPad::State::Ready : VPad::State::Idle, true);
        pad->SetState(c.state, true);
        for (engine::SpriteRenderer* s : sprites) EXPECT_FLOAT_EQ(s->color.a, c.alpha);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(pad->IsLocked(), c.locked);
    }
    pad->SetState(VPad::State::Ready, false);  // held off while Processed
    EXPECT_EQ(pad->state(), VPad::State::Processed);
    pad->SetState(VPad::State::Processed, true);  // the same state, even forced, keeps the lock
    EXPECT_TRUE(pad->IsLocked());
    // The forced change clears the lock, which the unforced Ready on the next line then proves.
    pad->SetState(VPad::State::Unready, true);
    pad->SetState(VPad::State::Ready, false);
    EXPECT_EQ(pad->state(), VPad::State::Ready);
}

}  // namespace
