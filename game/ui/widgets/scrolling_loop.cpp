#include "game/ui/widgets/scrolling_loop.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/ui/scene/scene.h"

namespace game {

namespace {

// Squared distance under which the scroll counts as having reached its end.
constexpr float kArrivedSqrDistance = 1e-10f;

float SqrDistance(engine::Vec3 a, engine::Vec3 b) {
    const engine::Vec3 d = b - a;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

// The point at most maxStep from `from` on the straight line to `to`; `to` itself when nearer.
engine::Vec3 MoveTowards(engine::Vec3 from, engine::Vec3 to, float maxStep) {
    const engine::Vec3 d = to - from;
    const float length = d.Length();
    if (length <= maxStep || length == 0) return to;
    return from + d * (maxStep / length);
}

}  // namespace

void ScrollingLoop::OnEnable() {
    Scene::AddListener<&ScrollingLoop::OnRestartScroll>(SceneEvent::RestartScroll, *this);
}

void ScrollingLoop::OnDisable() {
    Scene::RemoveListener<&ScrollingLoop::OnRestartScroll>(SceneEvent::RestartScroll, *this);
}

void ScrollingLoop::FixedUpdate() {
    engine::Transform& t = transform();
    const engine::Vec3 next = MoveTowards(t.localPosition(), endPoint, speed * engine::Time::DeltaTime());
    t.SetLocalPosition(SqrDistance(next, endPoint) < kArrivedSqrDistance ? startPoint : next);
}

void ScrollingLoop::OnRestartScroll() {
    transform().SetLocalPosition(startPoint);
}

}  // namespace game
