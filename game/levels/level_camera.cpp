// The level's view: the camera follows the hero between the stage's camera limits, and the screen shake
// jolts the background layers.
#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/platform/random.h"
#include "engine/render/camera.h"
#include "game/combat/character/character.h"
#include "game/data/settings/level_settings.h"
#include "game/levels/level.h"

namespace game {

namespace {

// The critically damped spring towards a target: the velocity is carried between calls, there is no
// speed limit, and the result never overshoots the target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = deltaTime > 0 ? (output - target) / deltaTime : 0;
    }
    return output;
}

}  // namespace

void Level::UpdateLevel() {
    FollowHero();
}

void Level::FollowHero() {
    const Character* hero = player.Get();
    engine::Camera* camera = MainCamera();
    if (!hero || !camera) return;
    engine::Transform& view = camera->transform();
    // The camera's own parent may lift it above the ground; follow in that parent's space.
    engine::Vec2 target = hero->transform().position().xy();
    if (const engine::Transform* rig = view.parent()) target = rig->InverseTransformPoint(target);
    const engine::Vec3 at = view.localPosition();
    const float dt = engine::Time::FixedDeltaTime();
    const float targetX = std::clamp(target.x, cameraMinX, std::max(cameraMinX, cameraMaxX));
    const float x = SmoothDamp(at.x, targetX, cameraVelocity.x, LevelSettings::CameraFollowSmoothX(), dt);
    const float smoothY =
        SmoothDamp(at.y, target.y, cameraVelocity.y, LevelSettings::CameraFollowSmoothY(), dt);
    const float y = std::max(0.f, smoothY * LevelSettings::CameraFollowMultipleY());
    view.SetLocalPosition({x, y, at.z});
    if (engine::Transform* s = scroll.Get()) s->SetLocalPosition({x, y, 0});
}

void Level::Shake(float seconds, float magnitude) {
    if (Level* level = Get(); level && level->gameObject().activeInHierarchy())
        level->StartRoutine(level->ShakeRoutine(seconds, magnitude));
}

engine::Routine Level::ShakeRoutine(float seconds, float magnitude) {
    const float dt = engine::Time::FixedDeltaTime();
    float time = seconds;
    const float half = time / 2;
    // The magnitude fades to nothing over the second half.
    const float step = half > 0 ? magnitude / (half / dt) : 0;
    while (time > 0) {
        if (engine::Transform* layers = parallax.Get())
            layers->SetLocalPosition(engine::Vec3(engine::Random::Instance().InsideUnitCircle() * magnitude));
        time -= dt;
        if (time < half) magnitude -= step;
        co_await engine::WaitFixedStep();
    }
    if (engine::Transform* layers = parallax.Get()) layers->SetLocalPosition({0, 0, 0});
}

}  // namespace game
