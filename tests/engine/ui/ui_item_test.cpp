/*
 * Feeds finger, key and scripted input to the engine and checks which items are pressed, released
 * and clicked. Most tests queue input, run a frame so that the UI system hands it to the items,
 * and then read the counters that ItemLog raises from the items' events. Input queued between two
 * frames is handled together in the next one, so where Frame is called decides what a test proves.
 * The fixture's camera makes world units equal to screen pixels, so an item's position is also the
 * point to touch. An item made without a size is 100 by 100, reaching 50 to each side of its
 * centre.
 */
#include <nlohmann/json.hpp>

#include "engine/assets/object_tree.h"
#include "engine/core/log.h"
#include "ui_fixture.h"

namespace {

using engine::Vec2;
using ui_test::ItemLog;
using ui_test::UiFixture;

using TouchDispatch = UiFixture;

// The touch is off the centre by (10, -10), well inside the item. The press must arrive with the
// first frame, while the release and the click wait for the lift.
TEST_F(TouchDispatch, TapPressesReleasesAndClicks) {
    auto& item = MakeItem("Button", {200, 200});
    ItemLog log(item);
    input.FingerDown(1, {210, 190});
    Frame();
    EXPECT_EQ(log.presses, 1);
    EXPECT_TRUE(item.IsPressed());
    EXPECT_EQ(log.releases, 0);
    input.FingerUp(1, {210, 190});
    Frame();
    EXPECT_EQ(log.releases, 1);
    EXPECT_EQ(log.clicks, 1);
    EXPECT_FALSE(item.IsPressed());
}

// Both events come before the frame, so the finger is already up when the item first hears of it.
// Dispatch has to go through the events in order; looking only at which fingers are down would
// lose the tap.
TEST_F(TouchDispatch, DownAndUpInOneFrameStillPressAndRelease) {
    auto& item = MakeItem("Button", {200, 200});
    ItemLog log(item);
    input.FingerDown(1, {200, 200});
    input.FingerUp(1, {200, 200});
    Frame();
    EXPECT_EQ(log.presses, 1);
    EXPECT_EQ(log.releases, 1);
    EXPECT_EQ(log.clicks, 1);
}

// A press belongs to the finger that began it, so the lift ends it wherever it happens. A click
// also needs the lift to be over the item: x 900 is far outside 150..250, so there is a release
// and no click.
TEST_F(TouchDispatch, FingerThatLeftTheItemStillReleasesItWithoutAClick) {
    auto& item = MakeItem("Guard", {200, 200});
    ItemLog log(item);
    input.FingerDown(3, {200, 200});
    Frame();
    input.FingerMove(3, {900, 600});  // far off the item, over nothing
    Frame();
    EXPECT_TRUE(item.IsPressed()) << "a finger sliding off keeps its press";
    EXPECT_EQ(item.TouchPosition(), (Vec2{900, 600}));
    input.FingerUp(3, {900, 600});
    Frame();
    EXPECT_EQ(log.releases, 1);
    EXPECT_EQ(log.clicks, 0);
    EXPECT_FALSE(item.IsPressed());
}

// The target is chosen when the finger goes down. The lift at x 400 is over B (350..450), yet the
// release goes to A, and B hears nothing.
TEST_F(TouchDispatch, FingerSlidingOntoAnotherItemDoesNotPressIt) {
    auto& a = MakeItem("A", {200, 200});
    auto& b = MakeItem("B", {400, 200});
    ItemLog logA(a), logB(b);
    input.FingerDown(1, {200, 200});
    Frame();
    input.FingerMove(1, {400, 200});
    input.FingerUp(1, {400, 200});
    Frame();
    EXPECT_EQ(logA.presses, 1);
    EXPECT_EQ(logA.releases, 1);
    EXPECT_EQ(logB.presses, 0);
    EXPECT_EQ(logB.releases, 0);
}

// The item counts the fingers on it: the first one presses, and only the last one to lift
// releases. When the leading finger 2 lifts, the touch position falls back to finger 1 at x 180.
TEST_F(TouchDispatch, TwoFingersOnOneItemPressOnceAndReleaseWithTheLast) {
    auto& item = MakeItem("Pad", {200, 200});
    ItemLog log(item);
    input.FingerDown(1, {180, 200});
    input.FingerDown(2, {220, 200});
    Frame();
    EXPECT_EQ(log.presses, 1);
    EXPECT_EQ(item.FingerCount(), 2);
    EXPECT_EQ(item.TouchPosition(), (Vec2{220, 200})) << "the newest finger leads";
    input.FingerUp(2, {220, 200});
    Frame();
    EXPECT_EQ(log.releases, 0);
    EXPECT_EQ(item.TouchPosition(), (Vec2{180, 200}));
    input.FingerUp(1, {180, 200});
    Frame();
    EXPECT_EQ(log.releases, 1);
}

// Finger 2 taps within a single frame while finger 1 keeps holding, so a whole press and release
// on one item must leave the other's press alone.
TEST_F(TouchDispatch, FingersOnDifferentItemsAreIndependent) {
    auto& pad = MakeItem("Pad", {200, 200});
    auto& attack = MakeItem("Attack", {1000, 200});
    ItemLog logPad(pad), logAttack(attack);
    input.FingerDown(1, {200, 200});
    Frame();
    input.FingerDown(2, {1000, 200});
    input.FingerUp(2, {1000, 200});
    Frame();
    EXPECT_TRUE(pad.IsPressed());
    EXPECT_EQ(logAttack.presses, 1);
    EXPECT_EQ(logAttack.releases, 1);
    EXPECT_EQ(logPad.releases, 0);
}

TEST_F(TouchDispatch, DisablingAPressedItemReleasesItOnceAndTheLaterLiftDoesNothing) {
    auto& item = MakeItem("Button", {200, 200});
    ItemLog log(item);
    input.FingerDown(1, {200, 200});
    Frame();
    item.gameObject().SetActive(false);
    // No frame has run since SetActive, so the release comes from the deactivation itself. It is
    // not a click.
    EXPECT_EQ(log.releases, 1);
    EXPECT_EQ(log.clicks, 0);
    item.gameObject().SetActive(true);
    // The item is active again before the lift, but its press has already ended, so the lift must
    // not give a second release.
    input.FingerUp(1, {200, 200});
    Frame();
    EXPECT_EQ(log.releases, 1);
    EXPECT_EQ(log.presses, 1);
}

TEST_F(TouchDispatch, DestroyingAPressedItemInItsOwnHandlerIsSafe) {
    auto& item = MakeItem("Button", {200, 200});
    int releases = 0;
    // Destroy takes effect at the end of the frame, so the item and its events stay valid while
    // the press is still being handed out.
    item.pressEvent.Subscribe([&] { item.gameObject().Destroy(); });
    item.releaseEvent.Subscribe([&] { ++releases; });
    input.FingerDown(1, {200, 200});
    Frame();  // destroyed at the end of this frame: the press ends with a release
    EXPECT_EQ(releases, 1);
    input.FingerUp(1, {200, 200});
    Frame();
    // The item reference is dead by now, so the object is looked up by name instead.
    EXPECT_EQ(engine.scene().Find("Button"), nullptr);
}

// Handlers change the list while it is being walked. In the first round "first" removes itself and
// "second", so "second" is skipped although it was still waiting, and "added" has to wait for the
// next press. The second round runs "third" and then "added", the two handlers left at the end.
TEST_F(TouchDispatch, HandlerRemovingItselfAndAnotherDuringDispatch) {
    auto& item = MakeItem("Button", {200, 200});
    std::vector<std::string> calls;
    int first = 0, second = 0;
    // The lambda captures the ids by reference, because they are assigned only after it has been
    // created.
    first = item.pressEvent.Subscribe([&] {
        calls.push_back("first");
        item.pressEvent.Unsubscribe(first);
        item.pressEvent.Unsubscribe(second);
        item.pressEvent.Subscribe([&] { calls.push_back("added"); });
    });
    second = item.pressEvent.Subscribe([&] { calls.push_back("second"); });
    item.pressEvent.Subscribe([&] { calls.push_back("third"); });
    for (int i = 0; i < 2; ++i) {
        input.FingerDown(1, {200, 200});
        input.FingerUp(1, {200, 200});
        Frame();
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third", "third", "added"}));
    EXPECT_EQ(item.pressEvent.Count(), 2u);
}

// ReleaseAll is called from inside the press dispatch, with eight downs queued on the same item.
// The fingers vanish while they are being handled, and the item must still end with one press and
// one release in this frame.
TEST_F(TouchDispatch, HandlerLiftingEveryFingerIsReleasedInTheSameFrame) {
    auto& item = MakeItem("Button", {200, 200});
    ItemLog log(item);
    item.pressEvent.Subscribe([&] { input.ReleaseAll(); });
    for (int finger = 1; finger <= 8; ++finger) input.FingerDown(finger, {200, 200});
    Frame();
    EXPECT_EQ(log.presses, 1);
    EXPECT_EQ(log.releases, 1);
    EXPECT_FALSE(item.IsPressed());
    EXPECT_TRUE(input.Fingers().empty());
}

// The press handler removes the release handler before the release of the same frame is sent, so
// the change has to count at once.
TEST_F(TouchDispatch, UnsubscribedHandlerIsNotCalledOnRelease) {
    auto& item = MakeItem("Pad", {200, 200});
    int releases = 0;
    int id = item.releaseEvent.Subscribe([&] { ++releases; });
    item.pressEvent.Subscribe([&] { item.releaseEvent.Unsubscribe(id); });
    input.FingerDown(1, {200, 200});
    input.FingerUp(1, {200, 200});
    Frame();
    EXPECT_EQ(releases, 0);
}

TEST_F(TouchDispatch, OperationsBoundInDataRunThroughTheOperationTable) {
    nlohmann::json data = nlohmann::json::parse(R"({
        "name": "Root", "children": [
          {"name": "Hud", "components": [{"type": "UiTargetTest"}]},
          {"name": "Button", "layer": "UI", "position": [300, 300, 0],
           "components": [{"type": "UiItem", "size": [80, 40],
                           "onPress": {"target": {"ref": "Hud"}, "operation": "Hit"},
                           "onClick": {"target": {"ref": "Hud"}, "operation": "Hit"},
                           "onRelease": {"operation": "Missing"}}]}]})");
    // The type must be registered before the data is read, or its name could not be turned into a
    // component.
    engine::ComponentRegistry::Instance().Register<ui_test::Target>();
    engine::LoadReport report;
    std::vector<engine::PendingRef> pending;
    engine::ReadContext ctx{"button.json", &report, &pending};
    engine::ObjectTree tree;
    tree.Read(data, nullptr, ctx, "");
    tree.ResolveRefs(pending, ctx, false);
    tree.AdoptInto(engine.scene());
    // The name "Missing" is not a load error; it is looked up only when the release runs it.
    ASSERT_EQ(report.Count(), 0u) << (report.Lines().empty() ? "" : report.Lines()[0]);
    auto* hud = engine.scene().Find("Hud")->GetComponent<ui_test::Target>();
    engine::LogCapture logCapture;
    input.FingerDown(1, {310, 310});
    input.FingerUp(1, {310, 310});
    Frame();
    // One tap runs Hit twice, once for onPress and once for onClick.
    EXPECT_EQ(hud->hits, 2);
    // onRelease names no target, so the operation is sought on the button's own object, and the
    // failure is logged, not fatal.
    EXPECT_TRUE(logCapture.Contains("no component of \"Button\" has the operation \"Missing\""));
}

// HitTest is asked directly, without input or a frame. The centre offset is scaled along with the
// size: 600 + 2 × 50 = 700, with a half width of 100. An unscaled offset would give 550..750, so
// the points at 590 and 799 would both come out wrong.
TEST_F(TouchDispatch, HitAreaIsInLocalSpace) {
    auto& item = MakeItem("Scaled", {600, 300}, {100, 50});
    item.center = {50, 0};
    item.transform().SetLocalScale({2, 1, 1});
    struct Case {
        Vec2 at;
        bool hits;
    };
    // Local x from 0 to 100, scaled twice: world x 600..800; y 275..325.
    for (const Case& c : {Case{{601, 300}, true}, Case{{799, 324}, true}, Case{{590, 300}, false},
                          Case{{810, 300}, false}, Case{{700, 330}, false}}) {
        EXPECT_EQ(item.HitTest(c.at), c.hits) << c.at.x << "," << c.at.y;
    }
}

// The mask is changed between taps on the same camera, so it has to be read anew for each touch
// and not kept from the start.
TEST_F(TouchDispatch, TouchLayerMaskDecidesWhichItemsReceiveTouches) {
    auto& item = MakeItem("Menu", {200, 200});
    item.gameObject().SetLayer("Default");
    ItemLog log(item);
    input.FingerDown(1, {200, 200});
    input.FingerUp(1, {200, 200});
    Frame();
    EXPECT_EQ(log.presses, 0) << "Default is not a touch layer of the camera";
    camera->touchLayers = {"UI", "Default"};
    input.FingerDown(1, {200, 200});
    input.FingerUp(1, {200, 200});
    Frame();
    EXPECT_EQ(log.presses, 1);
    camera->touchLayers.clear();
    input.FingerDown(1, {200, 200});
    input.FingerUp(1, {200, 200});
    Frame();
    EXPECT_EQ(log.presses, 1) << "an empty mask touches nothing";
}

TEST_F(TouchDispatch, HigherCameraAndNearerItemTakeTheTouch) {
    auto& back = MakeItem("Back", {200, 200});
    auto& front = MakeItem("Front", {200, 200});
    // A smaller z is nearer, so -1 wins over 0 when both items lie under the finger.
    front.transform().SetPosition({200, 200, -1});
    back.transform().SetPosition({200, 200, 0});
    ItemLog logBack(back), logFront(front);
    input.FingerDown(1, {200, 200});
    input.FingerUp(1, {200, 200});
    Frame();
    EXPECT_EQ(logFront.presses, 1);
    EXPECT_EQ(logBack.presses, 0);

    // A popup camera drawn above the first takes touches first.
    engine::GameObject& popupCam = engine.scene().CreateObject("PopupCamera");
    popupCam.transform().SetPosition({640, 360, 0});
    auto& cam2 = popupCam.AddComponent<engine::Camera>();
    cam2.isUi = true;
    cam2.depth = 5;
    cam2.touchLayers = {"Popup"};
    auto& popup = MakeItem("Popup", {200, 200});
    popup.gameObject().SetLayer("Popup");
    // At z 10 the popup is farther away than both other items, so only its camera's greater depth
    // can win it the touch.
    popup.transform().SetPosition({200, 200, 10});
    ItemLog logPopup(popup);
    input.FingerDown(1, {200, 200});
    input.FingerUp(1, {200, 200});
    Frame();
    EXPECT_EQ(logPopup.presses, 1);
    EXPECT_EQ(logFront.presses, 1);
    // The item still knows the camera that touched it after the release.
    EXPECT_EQ(popup.TouchCamera(), &cam2);
}

// The first tap meets a disabled component and the second an active component on an inactive
// object. The log is read once at the end, so its zero covers both.
TEST_F(TouchDispatch, InactiveOrDisabledItemsAreNotTouched) {
    auto& item = MakeItem("Button", {200, 200});
    ItemLog log(item);
    item.SetEnabled(false);
    input.FingerDown(1, {200, 200});
    input.FingerUp(1, {200, 200});
    Frame();
    item.SetEnabled(true);
    item.gameObject().SetActive(false);
    input.FingerDown(1, {200, 200});
    input.FingerUp(1, {200, 200});
    Frame();
    EXPECT_EQ(log.presses, 0);
}

TEST_F(TouchDispatch, KeyMapDrivesTheNamedControl) {
    engine::KeyMap map;
    // A binding holds a key, a control name and a point on the control in fractions of its half
    // size. The bad key is reported, and the other bindings must still work.
    map.bindings = {{"J", "Attack", {}}, {"Left", "Pad", {-0.6f, 0}}, {"Nope", "Guard", {}}};
    engine::LogCapture logCapture;
    input.SetKeyMap(map);
    EXPECT_TRUE(logCapture.Contains("unknown key name \"Nope\""));
    auto& attack = MakeItem("Attack", {1000, 200});
    attack.controlName = "Attack";
    auto& pad = MakeItem("Pad", {200, 200}, {200, 100});
    pad.controlName = "Pad";
    ItemLog logAttack(attack), logPad(pad);

    input.KeyDown("J");
    Frame();
    EXPECT_EQ(logAttack.presses, 1);
    EXPECT_TRUE(attack.IsPressed());
    input.KeyUp("J");
    Frame();
    EXPECT_EQ(logAttack.releases, 1);
    EXPECT_EQ(logAttack.clicks, 1);

    input.KeyDown("Left");
    Frame();
    ASSERT_TRUE(pad.IsPressed());
    // 0.6 of the half width (100) left of the centre, and it follows the pad when the pad moves.
    EXPECT_NEAR(pad.TouchPosition().x, 140, 1e-3);
    EXPECT_NEAR(pad.TouchPosition().y, 200, 1e-3);
    pad.transform().SetPosition({300, 200, 0});
    // No frame has run since the pad moved, so the point is worked out from the pad's current
    // position: 300 - 60 = 240.
    EXPECT_NEAR(pad.TouchWorldPosition().x, 240, 1e-3);
    input.KeyUp("Left");
    Frame();
    EXPECT_EQ(logPad.releases, 1);
    EXPECT_EQ(logAttack.presses, 1);
}

// The key goes down in a frame where the control is inactive, and that press is lost for good.
// Showing the control while the key is still held must not press it late, and the key up then has
// nothing to release.
TEST_F(TouchDispatch, KeyForAControlThatIsNotOnScreenDoesNothing) {
    engine::KeyMap map;
    map.bindings = {{"J", "Attack", {}}};
    input.SetKeyMap(map);
    auto& attack = MakeItem("Attack", {1000, 200});
    attack.controlName = "Attack";
    attack.gameObject().SetActive(false);
    ItemLog log(attack);
    input.KeyDown("J");
    Frame();
    attack.gameObject().SetActive(true);
    input.KeyUp("J");
    Frame();
    EXPECT_EQ(log.presses, 0);
    EXPECT_EQ(log.releases, 0);
}

TEST_F(TouchDispatch, LosingFocusReleasesEveryHeldPress) {
    engine::KeyMap map;
    map.bindings = {{"K", "Guard", {}}};
    input.SetKeyMap(map);
    auto& guard = MakeItem("Guard", {1000, 200});
    guard.controlName = "Guard";
    auto& pad = MakeItem("Pad", {200, 200});
    ItemLog logGuard(guard), logPad(pad);
    input.KeyDown("K");
    input.FingerDown(4, {200, 200});
    Frame();
    // One call has to end a press held by a key as well as one held by a finger; the items hear of
    // it in the next frame.
    input.ReleaseAll();
    Frame();
    EXPECT_EQ(logGuard.releases, 1);
    EXPECT_EQ(logPad.releases, 1);
    EXPECT_TRUE(input.Fingers().empty());
}

// Script points count y from the top, so 520 on a 720 high screen is the item's centre at y 200.
// Finger 2 moves off the item at frame 5 and still releases it at frame 7.
TEST_F(TouchDispatch, ScriptedTouchesPressAtTheirFrames) {
    auto& item = MakeItem("Attack", {640, 200});
    std::vector<std::pair<std::string, int64_t>> log;
    item.pressEvent.Subscribe([&] { log.emplace_back("press", engine::Time::FrameCount()); });
    item.releaseEvent.Subscribe([&] { log.emplace_back("release", engine::Time::FrameCount()); });
    input.PlayScript(engine::InputScript::Parse(R"([
        {"frame": 3, "down": [640, 520], "finger": 2},
        {"frame": 5, "move": [900, 220], "finger": 2},
        {"frame": 7, "up": true, "finger": 2},
        {"time": 0.2, "down": [650, 510]},
        {"time": 0.25, "up": [650, 510]}])",
                                                "test"));
    for (int i = 0; i < 20; ++i) Frame(0.05f);
    // 0.2 s at 0.05 s a frame is frame 4; 0.25 s is frame 5.
    using P = std::pair<std::string, int64_t>;
    // Finger 1 lifts at frame 5, but finger 2 is still holding, so there is no release before
    // frame 7.
    EXPECT_EQ(log, (std::vector<P>{P{"press", 3}, P{"release", 7}}))
        << "the timed finger 1 went down while finger 2 held the item";
    EXPECT_TRUE(input.ScriptFinished());
}

}  // namespace
