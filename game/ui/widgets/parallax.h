#pragma once
// Parallax: a background layer that shifts back against the main camera's movement, once per physics
// step, by a factor per axis, and wraps its local x to 0 after parallaxLength either way. A shake of the
// layer's parent moves the layer with it and leaves its local position alone.
#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace game {

class Parallax : public engine::Behaviour<Parallax> {
  public:
    static constexpr std::string_view kTypeName = "Parallax";
    template <class V>
    void Fields(V& v) {
        v("parallaxLength", parallaxLength);
        v("parallaxSpeedX", parallaxSpeedX);
        v("parallaxSpeedY", parallaxSpeedY);
        v("cameraTransform", cameraTransform);
        v("lastCameraPosition", lastCameraPosition);
    }

    float parallaxLength = 1280;  // local x distance after which the layer is put back to x = 0
    float parallaxSpeedX = 1;     // factor of the camera's x movement the layer is shifted back by
    float parallaxSpeedY = 1;     // factor of the camera's y movement
    engine::Ref<engine::Transform> cameraTransform;  // the main camera's, taken at start
    engine::Vec3 lastCameraPosition;                 // the camera's world position at the last step

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game
