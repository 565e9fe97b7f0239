#pragma once
// The player's hands for scene tests: a tap of one finger on a pixel of the drawn frame (origin top-left,
// y down, as in a screenshot) or on the centre of an object seen by the UI camera, and a press of a named
// key, each played through the engine's input script as the app plays its --input files. The caller runs
// the frames: the touch goes down on the first frame and up on the third.
#include <string>

#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/platform/display.h"
#include "engine/platform/input.h"
#include "engine/platform/input_script.h"
#include "engine/render/camera.h"

namespace test_support {

inline void PlayTap(engine::Vec2 pixel) {
    const std::string text = "[{\"frame\": 1, \"down\": [" + std::to_string(pixel.x) + ", " +
                             std::to_string(pixel.y) + "]}, {\"frame\": 3, \"up\": true}]";
    engine::Input::Get()->PlayScript(engine::InputScript::Parse(text, "tap"));
}

// The pixel an object's centre is drawn on, through the first UI camera of the running scene.
inline engine::Vec2 UiPixel(const engine::Transform& target) {
    const engine::Vec3 p = target.position();
    return engine::Display::ScreenToLogicalPixels(
        engine::Camera::UiCameras().front()->WorldToScreen({p.x, p.y}));
}

inline void PlayTap(const engine::Transform& target) {
    PlayTap(UiPixel(target));
}

// A key by its SDL name ("Escape", "J"), down on the first frame and up on the third.
inline void PlayKeyPress(const std::string& key) {
    const std::string text =
        "[{\"frame\": 1, \"keyDown\": \"" + key + "\"}, {\"frame\": 3, \"keyUp\": \"" + key + "\"}]";
    engine::Input::Get()->PlayScript(engine::InputScript::Parse(text, "key"));
}

}  // namespace test_support
