/*
 * Shifts a layer by the camera's movement scaled per axis: Start records the camera and its
 * position, and each FixedUpdate applies the difference since the step before.
 */
#include "game/ui/widgets/parallax.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace game {

void Parallax::Start() {
    engine::Camera* camera = engine::Camera::Get();
    if (!camera) {
        engine::LogOnce(spdlog::level::warn, "Parallax: no main camera; the layer stays still");
        return;
    }
    cameraTransform = engine::Ref<engine::Transform>(&camera->transform());
    lastCameraPosition = cameraTransform->position();
}

void Parallax::FixedUpdate() {
    engine::Transform* camera = cameraTransform.Get();
    if (!camera) return;
    const engine::Vec3 now = camera->position();
    const engine::Vec3 moved = now - lastCameraPosition;
    engine::Transform& t = transform();
    // A camera move of 10 to the right at a factor of 0.5 shifts the layer 5 to the left; z is
    // untouched.
    t.SetPosition(t.position() - engine::Vec3{moved.x * parallaxSpeedX, moved.y * parallaxSpeedY, 0});
    lastCameraPosition = now;

    // Read after the world shift, so the wrap test sees the new local x.
    engine::Vec3 local = t.localPosition();
    if (local.x >= parallaxLength || local.x <= -parallaxLength) {
        local.x = 0;
        t.SetLocalPosition(local);
    }
}

}  // namespace game
