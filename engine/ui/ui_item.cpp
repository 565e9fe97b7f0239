/*
 * Keeps the list of fingers holding an item and turns changes in it into notifications: the first
 * finger in gives the press, the last one out the release and perhaps a click. Fingers in between
 * change only the list and the touch position, which follows the newest one. The list and last
 * position are updated before handlers run, so they see the state the change left.
 */
#include "engine/ui/ui_item.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"

namespace engine {

bool UiItem::HoldsFinger(int finger) const {
    return std::any_of(fingers_.begin(), fingers_.end(),
                       [finger](const Held& h) { return h.finger == finger; });
}

// A key's press is worked out from its hit area point on each call, so it moves with the item;
// without a camera the world point stands in for the screen point.
Vec2 UiItem::ScreenOf(const Held& held) const {
    if (!held.areaPoint) return held.screen;
    Vec2 world = HitAreaPoint(*held.areaPoint);
    Camera* camera = held.camera.Get();
    return camera ? camera->WorldToScreen(world) : world;
}

Vec2 UiItem::TouchPosition() const {
    return fingers_.empty() ? lastScreen_ : ScreenOf(fingers_.back());
}

Camera* UiItem::TouchCamera() const {
    return fingers_.empty() ? lastCamera_.Get() : fingers_.back().camera.Get();
}

Vec2 UiItem::TouchWorldPosition() const {
    Vec2 screen = TouchPosition();
    Camera* camera = TouchCamera();
    return camera ? camera->ScreenToWorld(screen) : screen;
}

bool UiItem::HitTest(Vec2 world) const {
    Vec3 scale = transform().lossyScale();
    if (scale.x == 0 || scale.y == 0) return false;  // a collapsed item cannot be hit
    // With size 100 and center 0, local x from -50 to 50 hits, both ends included; fabs lets a
    // negative size work too.
    Vec2 local = transform().InverseTransformPoint(world) - center;
    return std::fabs(local.x) <= std::fabs(size.x) * 0.5f && std::fabs(local.y) <= std::fabs(size.y) * 0.5f;
}

Vec2 UiItem::HitAreaPoint(Vec2 point) const {
    return transform().TransformPoint(
        {center.x + point.x * size.x * 0.5f, center.y + point.y * size.y * 0.5f});
}

void UiItem::PressFinger(int finger, Vec2 screen, Camera* camera, std::optional<Vec2> areaPoint) {
    if (HoldsFinger(finger) || !isActiveAndEnabled()) return;
    bool first = fingers_.empty();
    fingers_.push_back({finger, screen, Ref<Camera>(camera), areaPoint});
    lastScreen_ = ScreenOf(fingers_.back());
    lastCamera_ = Ref<Camera>(camera);
    if (!first) return;
    pressEvent.Emit();
    onPress.Run(gameObject());
}

void UiItem::MoveFinger(int finger, Vec2 screen) {
    for (Held& h : fingers_)
        if (h.finger == finger) h.screen = screen;
    if (!fingers_.empty() && fingers_.back().finger == finger) lastScreen_ = ScreenOf(fingers_.back());
}

void UiItem::ReleaseFinger(int finger, Vec2 screen) {
    auto it = std::find_if(fingers_.begin(), fingers_.end(),
                           [finger](const Held& h) { return h.finger == finger; });
    if (it == fingers_.end()) return;
    it->screen = screen;
    // Copied because erase invalidates the iterator, and the position and camera are still needed
    // below.
    Held held = *it;
    fingers_.erase(it);
    if (!fingers_.empty()) return;
    lastScreen_ = ScreenOf(held);
    lastCamera_ = held.camera;
    // A key press is always inside its control; a finger must lift over the item.
    bool inside = held.areaPoint.has_value();
    if (!inside) {
        Camera* camera = held.camera.Get();
        inside = HitTest(camera ? camera->ScreenToWorld(screen) : screen);
    }
    // The click is decided before the release handlers run, so one that disables the item does not
    // stop it.
    NotifyRelease(inside && isActiveAndEnabled());
}

void UiItem::CancelFinger(int finger) {
    auto it = std::find_if(fingers_.begin(), fingers_.end(),
                           [finger](const Held& h) { return h.finger == finger; });
    if (it == fingers_.end()) return;
    lastScreen_ = ScreenOf(*it);
    fingers_.erase(it);
    if (fingers_.empty()) NotifyRelease(false);
}

void UiItem::CancelPress() {
    if (fingers_.empty()) return;
    lastScreen_ = ScreenOf(fingers_.back());
    // Emptied before notifying, so a handler that cancels or disables the item again finds no
    // fingers and sends no second release.
    fingers_.clear();
    NotifyRelease(false);
}

void UiItem::NotifyRelease(bool click) {
    releaseEvent.Emit();
    onRelease.Run(gameObject());
    if (!click) return;
    clickEvent.Emit();
    onClick.Run(gameObject());
}

void UiItem::OnDisable() {
    if (fingers_.empty()) return;
    // While the scene is torn down nothing is told: the handlers' objects are ending too.
    if (UiSystem::SceneEnding()) {
        fingers_.clear();
        return;
    }
    CancelPress();
}

}  // namespace engine
