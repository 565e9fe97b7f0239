// The looping motions: MoveLoop's legs and rests frame by frame, ScrollingLoop's end and restart,
// SpinLoop's turn, and Parallax's shift against the camera with its wrap.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "game/ui/scene/scene.h"
#include "game/ui/widgets/move_loop.h"
#include "game/ui/widgets/parallax.h"
#include "game/ui/widgets/scrolling_loop.h"
#include "game/ui/widgets/spin_loop.h"
#include "test_world.h"

namespace {

using engine::Vec3;

// Frames of a quarter second: every time and position below is exact in binary.
constexpr float kFrame = 0.25f;

class LoopingMotionTest : public testing_support::TestWorld {
  protected:
    // An inactive object under a parent placed away from the origin, so local and world positions differ.
    engine::GameObject& MakeObject(const char* name) {
        engine::GameObject& parent = engine.scene().CreateObject(std::string(name) + "Parent");
        parent.transform().SetPosition({1000, 500, 0});
        engine::GameObject& go = engine.scene().CreateObject(name, &parent.transform());
        go.SetActive(false);
        return go;
    }

    // The local x after each of `frames` frames.
    std::vector<float> TrackX(engine::GameObject& go, int frames) {
        std::vector<float> xs;
        for (int i = 0; i < frames; ++i) {
            engine.Frame(kFrame);
            xs.push_back(go.transform().localPosition().x);
        }
        return xs;
    }
};

// --- MoveLoop ---

struct MoveLoopCase {
    const char* name;
    bool roundMove;
    float duration;
    float delay;
    float atEnable;               // local x written when the loop starts, before any frame
    std::vector<float> perFrame;  // local x after each following frame
};
void PrintTo(const MoveLoopCase& c, std::ostream* os) {
    *os << c.name;
}

class MoveLoopTable : public LoopingMotionTest, public ::testing::WithParamInterface<MoveLoopCase> {};

TEST_P(MoveLoopTable, FollowsItsLegsAndRestsFrameByFrame) {
    const MoveLoopCase& c = GetParam();
    engine::GameObject& go = MakeObject("Mover");
    auto& loop = go.AddComponent<game::MoveLoop>();
    loop.startPoint = {0, 40, 0};
    loop.endPoint = {100, 40, 0};
    loop.roundMove = c.roundMove;
    loop.duration = c.duration;
    loop.delay = c.delay;
    go.SetActive(true);
    EXPECT_EQ(go.transform().localPosition().x, c.atEnable);
    EXPECT_EQ(go.transform().localPosition().y, 40);
    EXPECT_EQ(TrackX(go, static_cast<int>(c.perFrame.size())), c.perFrame);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, MoveLoopTable,
    ::testing::Values(
        // Slide out in four frames; the leg ends one frame after writing the end; rest 2 s (to 3.25 s of
        // game time); one frame later the next leg starts again from startPoint.
        MoveLoopCase{"JumpBackAfterTheRest",
                     false,
                     1,
                     2,
                     0,
                     {25, 50, 75, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 25, 50}},
        // The rest follows the leg out only; the way back starts as the rest ends, and the next leg out
        // starts in the frame the way back ends.
        MoveLoopCase{"RoundTripRestsAtTheEndOnly",
                     true,
                     1,
                     2,
                     0,
                     {25, 50, 75, 100, 100, 100, 100, 100, 100, 100, 100, 100, 75, 50, 25, 0, 25, 50}},
        // No rest, no way back: out, out, jump back and out again.
        MoveLoopCase{"JumpBackWithoutRest", false, 0.5f, 0, 0, {50, 100, 100, 100, 50, 100}},
        // A leg of no time reaches its end in its first step, even on the frame of no time before the
        // first one, and each leg then lasts one frame.
        MoveLoopCase{"DurationZeroJumpsToTheEnd", true, 0, 0, 100, {100, 0, 100, 100, 0, 100}},
        MoveLoopCase{"NegativeDurationJumpsToTheEnd", false, -1, 0, 100, {100, 100, 100, 100}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoopingMotionTest, MoveLoopStopsWhereItWasAndStartsAfreshAtEveryEnabling) {
    engine::GameObject& go = MakeObject("Mover");
    auto& loop = go.AddComponent<game::MoveLoop>();
    loop.startPoint = {0, 0, 0};
    loop.endPoint = {100, 0, 0};
    go.SetActive(true);
    EXPECT_EQ(TrackX(go, 2), (std::vector<float>{25, 50}));

    go.SetActive(false);
    EXPECT_EQ(TrackX(go, 3), (std::vector<float>{50, 50, 50})) << "a deactivated loop leaves the object be";

    // The new loop starts from startPoint with the time of the last frame, not from 50 onwards.
    go.SetActive(true);
    EXPECT_EQ(go.transform().localPosition().x, 25);
    EXPECT_EQ(TrackX(go, 3), (std::vector<float>{50, 75, 100}));
    EXPECT_EQ(engine.routines().Count(), 1u) << "the old loop ended with the deactivation";

    // Switching the component itself off and on gives one fresh loop as well, not two at once.
    loop.SetEnabled(false);
    loop.SetEnabled(true);
    EXPECT_EQ(engine.routines().Count(), 1u);
    EXPECT_EQ(TrackX(go, 2), (std::vector<float>{50, 75}));
}

// --- ScrollingLoop ---

class TestScene : public engine::Behaviour<TestScene, game::Scene> {
  public:
    static constexpr std::string_view kTypeName = "LoopTestScene";
    template <class V>
    void Fields(V&) {}
};

class ScrollingLoopTest : public LoopingMotionTest {
  protected:
    ScrollingLoopTest() { engine.scene().CreateObject("SceneController").AddComponent<TestScene>(); }

    // An active scroll at `at`, speed 50, from startPoint (0, -50) towards endPoint.
    game::ScrollingLoop& MakeScroll(Vec3 at, Vec3 end) {
        engine::GameObject& go = MakeObject("Credits");
        go.transform().SetLocalPosition(at);
        auto& scroll = go.AddComponent<game::ScrollingLoop>();
        scroll.startPoint = {0, -50, 0};
        scroll.endPoint = end;
        go.SetActive(true);
        return scroll;
    }
    static Vec3 Local(const game::ScrollingLoop& s) { return s.transform().localPosition(); }
};

TEST_F(ScrollingLoopTest, ReachesItsEndAfterTheDistanceOverTheSpeedAndRestartsInThatStep) {
    // 120 units at 50 per second: 2.4 s, 120 physics steps, up and to the left.
    for (Vec3 end : {Vec3{0, 120, 0}, Vec3{-120, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "end " << end.x << "," << end.y);
        game::ScrollingLoop& scroll = MakeScroll({0, 0, 0}, end);
        engine.RunFixedSteps(119);
        const Vec3 before = Local(scroll);
        EXPECT_NEAR(before.x, end.x * 119 / 120, 1e-3);
        EXPECT_NEAR(before.y, end.y * 119 / 120, 1e-3);
        engine.RunFixedSteps(1);
        EXPECT_EQ(Local(scroll), (Vec3{0, -50, 0})) << "set back to startPoint in the step it arrives";
        engine.RunFixedSteps(1);
        const Vec3 moved = Local(scroll) - Vec3{0, -50, 0};
        EXPECT_NEAR(moved.Length(), 1, 1e-4) << "and scrolls on from there";
        scroll.gameObject().SetActive(false);
    }
}

TEST_F(ScrollingLoopTest, StopsExactlyOnTheEndWhenItIsNearerThanOneStep) {
    game::ScrollingLoop& scroll = MakeScroll({0, 119.5f, 0}, {0, 120, 0});
    engine.RunFixedSteps(1);
    EXPECT_EQ(Local(scroll), (Vec3{0, -50, 0}));
}

TEST_F(ScrollingLoopTest, RestartScrollResetsOnlyWhileEnabledAndADisabledScrollKeepsItsPlace) {
    game::ScrollingLoop& scroll = MakeScroll({0, 0, 0}, {0, 120, 0});
    engine.RunFixedSteps(10);
    ASSERT_NEAR(Local(scroll).y, 10, 1e-4);

    game::Scene::TriggerEvent(game::SceneEvent::RestartScroll);
    EXPECT_EQ(Local(scroll), (Vec3{0, -50, 0}));

    engine.RunFixedSteps(20);
    scroll.SetEnabled(false);
    const Vec3 kept = Local(scroll);
    game::Scene::TriggerEvent(game::SceneEvent::RestartScroll);
    engine.RunFixedSteps(5);
    EXPECT_EQ(Local(scroll), kept) << "disabled: neither the event nor the steps move it";

    scroll.SetEnabled(true);
    engine.RunFixedSteps(1);
    EXPECT_NEAR(Local(scroll).y, kept.y + 1, 1e-4) << "enabled again: it scrolls on from where it was";
    game::Scene::TriggerEvent(game::SceneEvent::RestartScroll);
    EXPECT_EQ(Local(scroll), (Vec3{0, -50, 0})) << "and listens again";
}

// --- SpinLoop ---

TEST_F(LoopingMotionTest, SpinLoopTurnsAboutItsOwnAxisBySpeedTimesTheFrame) {
    engine::GameObject& go = MakeObject("Spinner");
    go.transform().parent()->SetRotation(30);
    go.transform().SetLocalRotation(10);
    go.AddComponent<game::SpinLoop>().speed = 90;
    go.SetActive(true);
    TrackX(go, 4);
    EXPECT_FLOAT_EQ(go.transform().localRotation(), 100);
    EXPECT_FLOAT_EQ(go.transform().rotation(), 130);
    EXPECT_EQ(go.transform().localPosition(), (Vec3{})) << "it turns in place";
}

// --- Parallax ---

class ParallaxTest : public LoopingMotionTest {
  protected:
    ParallaxTest() {
        engine::GameObject& cam = engine.scene().CreateObject("MainCamera");
        cam.transform().SetPosition({640, 360, 0});
        cam.AddComponent<engine::Camera>().isMain = true;
        camera = &cam.transform();
    }

    // An active layer at a local position, under the object the level shakes.
    game::Parallax& MakeLayer(Vec3 at, float speedX, float speedY) {
        engine::GameObject& go = MakeObject("Layer");
        go.transform().SetLocalPosition(at);
        auto& layer = go.AddComponent<game::Parallax>();
        layer.parallaxSpeedX = speedX;
        layer.parallaxSpeedY = speedY;
        go.SetActive(true);
        return layer;
    }
    // Physics steps, the camera moving by `step` before each.
    void MoveCamera(Vec3 step, int steps) {
        for (int i = 0; i < steps; ++i) {
            camera->SetPosition(camera->position() + step);
            engine.RunFixedSteps(1);
        }
    }

    engine::Transform* camera = nullptr;
};

struct ParallaxCase {
    const char* name;
    float speedX, speedY;
    Vec3 cameraStep;
    Vec3 localAfterThreeSteps;
};
void PrintTo(const ParallaxCase& c, std::ostream* os) {
    *os << c.name;
}

class ParallaxTable : public ParallaxTest, public ::testing::WithParamInterface<ParallaxCase> {};

TEST_P(ParallaxTable, ShiftsBackByTheCameraMovementTimesItsFactors) {
    const ParallaxCase& c = GetParam();
    game::Parallax& layer = MakeLayer({100, 20, 3}, c.speedX, c.speedY);
    engine.RunFixedSteps(1);  // the layer takes its camera when it starts
    MoveCamera(c.cameraStep, 3);
    EXPECT_EQ(layer.transform().localPosition(), c.localAfterThreeSteps);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ParallaxTable,
    ::testing::Values(ParallaxCase{"Factors", 0.5f, 0.25f, {10, 4, 0}, {85, 17, 3}},
                      ParallaxCase{"FullFactorsBackwards", 1, 1, {-8, -2, 0}, {124, 26, 3}},
                      ParallaxCase{"ZeroFactorsStayPut", 0, 0, {10, 4, 0}, {100, 20, 3}},
                      ParallaxCase{"StillCameraStaysPut", 1, 1, {0, 0, 0}, {100, 20, 3}},
                      ParallaxCase{"CameraDepthIsIgnored", 1, 1, {0, 0, 7}, {100, 20, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ParallaxTest, WrapsToZeroInTheStepItPassesTheLengthEitherWay) {
    struct Case {
        float startX, cameraStepX, afterOneStep;
    };
    for (Case c : {Case{1275, -10, 0}, Case{-1275, 10, 0}, Case{1265, -10, 1275}, Case{1270, -10, 0}}) {
        SCOPED_TRACE(c.startX);
        game::Parallax& layer = MakeLayer({c.startX, 20, 0}, 1, 1);
        engine.RunFixedSteps(1);
        MoveCamera({c.cameraStepX, 0, 0}, 1);
        EXPECT_EQ(layer.transform().localPosition(), (Vec3{c.afterOneStep, 20, 0})) << "y stays";
        layer.gameObject().SetActive(false);
    }
}

TEST_F(ParallaxTest, AShakeOfItsParentLeavesNoOffsetOnceTheParentIsBack) {
    game::Parallax& layer = MakeLayer({100, 20, 0}, 0.5f, 0.5f);
    engine.RunFixedSteps(1);
    engine::Transform& shaken = *layer.transform().parent();
    const Vec3 home = shaken.localPosition();
    const Vec3 offsets[] = {{7, -3, 0}, {-5, 6, 0}, {2, 2, 0}, {-4, -1, 0}};
    for (Vec3 offset : offsets) {
        shaken.SetLocalPosition(home + offset);
        MoveCamera({10, 0, 0}, 1);
    }
    shaken.SetLocalPosition(home);
    EXPECT_EQ(layer.transform().localPosition(), (Vec3{80, 20, 0})) << "only the camera moved it";
    EXPECT_EQ(layer.transform().position(), (Vec3{1080, 520, 0}));
}

}  // namespace
