// The main camera and the UI cameras of the running scene: where the scene's order decides between
// equals, that order holds, not the order the cameras woke in.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "test_world.h"

namespace {

using engine::Camera;
using engine::GameObject;

struct CameraLookupTest : testing_support::TestWorld {
    CameraLookupTest() { engine.NewScene("cameras"); }

    // A camera on a new object; an object made asleep wakes (and lists its camera) only when activated.
    Camera& Add(const char* name, bool main, bool ui, int depth = 0, bool asleep = false) {
        GameObject& o = engine.scene().CreateObject(name);
        if (asleep) o.SetActive(false);
        Camera& c = o.AddComponent<Camera>();
        c.isMain = main;
        c.isUi = ui;
        c.depth = depth;
        return c;
    }
};

TEST_F(CameraLookupTest, TheMainCameraIsTheFirstMainInSceneOrderElseTheFirstWorldCamera) {
    EXPECT_EQ(Camera::Get(), nullptr) << "no camera at all";
    Add("ui", false, true);
    EXPECT_EQ(Camera::Get(), nullptr) << "a UI camera is never the main one";

    // The first in the scene wakes last.
    Camera& first = Add("first main", true, false, 0, true);
    Camera& second = Add("second main", true, false);
    first.gameObject().SetActive(true);
    EXPECT_EQ(Camera::Get(), &first);

    first.gameObject().SetActive(false);
    EXPECT_EQ(Camera::Get(), &second) << "an inactive object's camera is skipped";
    second.SetEnabled(false);
    EXPECT_EQ(Camera::Get(), &second) << "a disabled camera on an active object is still the main one";
    second.Destroy();
    EXPECT_EQ(Camera::Get(), nullptr) << "a camera being destroyed is skipped";

    Camera& worldA = Add("world a", false, false, 0, true);
    Camera& worldB = Add("world b", false, false);
    EXPECT_EQ(Camera::Get(), &worldB);
    worldA.gameObject().SetActive(true);
    EXPECT_EQ(Camera::Get(), &worldA) << "without a main camera, the first world camera in the scene";
}

TEST_F(CameraLookupTest, UiCamerasComeInDepthOrderAndEqualDepthsKeepTheSceneOrder) {
    Camera& late = Add("late", false, true, 0, true);
    Camera& top = Add("top", false, true, 5);
    Camera& early = Add("early", false, true, 0);
    Add("world", true, false, -3);
    late.gameObject().SetActive(true);
    EXPECT_EQ(Camera::UiCameras(), (std::vector<Camera*>{&late, &early, &top}));

    std::vector<Camera*> reused{&top};
    early.gameObject().SetActive(false);
    Camera::UiCameras(reused);
    EXPECT_EQ(reused, (std::vector<Camera*>{&late, &top})) << "the kept list is cleared first";
}

TEST_F(CameraLookupTest, CamerasOfAnEndedSceneAreGone) {
    Add("ui", false, true);
    Add("main", true, false);
    engine.NewScene("next");
    EXPECT_EQ(Camera::Get(), nullptr);
    EXPECT_EQ(Camera::UiCameras(), (std::vector<Camera*>{}));
}

}  // namespace
