/*
 * Turns a position into an offset of the content's transform, and finger movement back into a
 * position. Change is the path that notifies; Place only moves the content, so Awake calls it
 * directly and loading stays silent. While no finger is held, Update looks for one to take from
 * its item through UiSystem, then follows it by id until the input no longer reports it.
 */
#include "engine/ui/ui_scroll_area.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_item.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {
float Finite(float v) {
    return std::isfinite(v) ? v : 0.0f;
}
}  // namespace

void UiScrollArea::Awake() {
    position_ = ScrollRange() > 0 ? Clamp01(Finite(position_)) : 0.0f;
    Place();
}

float UiScrollArea::ScrollRange() const {
    return std::max(0.0f, Finite(contentLength_) - Finite(visibleLength_));
}

void UiScrollArea::SetPosition(float position) {
    Change(position);
}

void UiScrollArea::SetContentLength(float length) {
    contentLength_ = std::max(0.0f, Finite(length));
    // Place must follow even when Change returns early: at position 0.5, a range growing from 100
    // to 300 moves the offset from 50 to 150 though the position is the same.
    Change(position_);
    Place();
}

void UiScrollArea::SetVisibleLength(float length) {
    visibleLength_ = std::max(0.0f, Finite(length));
    Change(position_);
    Place();
}

void UiScrollArea::Change(float position) {
    float clamped = ScrollRange() > 0 ? Clamp01(Finite(position)) : 0.0f;
    // Keeps a drag held against an end from notifying on each move.
    if (clamped == position_) return;
    position_ = clamped;
    Place();
    scrollEvent.Emit();
    onScroll.Run(gameObject());
}

void UiScrollArea::Place() {
    Transform* c = content.Get();
    if (!c) return;
    // Read once only: later the content is already shifted, and reading it again would count the
    // offset twice.
    if (!placed_) {  // the content's authored place is where it sits at position 0
        origin_ = c->localPosition();
        placed_ = true;
    }
    float offset = position_ * ScrollRange();
    Vec3 p = origin_;
    if (axis == UiAxis::Horizontal)
        p.x -= offset;
    else
        p.y += offset;
    c->SetLocalPosition(p);
}

void UiScrollArea::Update() {
    Input* input = Input::Get();
    if (!input) return;
    Camera* camera = UiSystem::CameraFor(gameObject());
    auto toWorld = [camera](Vec2 screen) { return camera ? camera->ScreenToWorld(screen) : screen; };
    if (dragFinger_ >= 0) {
        const Finger* finger = input->FindFinger(dragFinger_);
        if (!finger) {
            dragFinger_ = -1;
            return;
        }
        Vec2 world = toWorld(finger->position);
        float delta = AlongAxis(world - dragLastWorld_);
        // Advances even when the position is clamped, so turning back past an end moves the
        // content at once.
        dragLastWorld_ = world;
        float range = ScrollRange();
        // The content follows the finger: dragging left or up moves towards the far end.
        if (range > 0 && delta != 0)
            Change(position_ + (axis == UiAxis::Horizontal ? -delta : delta) / range);
        return;
    }
    UiSystem* ui = UiSystem::Get();
    if (!ui) return;
    for (const Finger& finger : input->Fingers()) {
        UiItem* owner = ui->OwnerOf(finger.id);
        // A finger taken by another area has no owner any more, so the first area to take it keeps
        // it.
        if (!owner || !owner->transform().IsChildOf(transform()))  // its own item or one inside it
            continue;
        Vec2 start = toWorld(finger.startPosition);
        if (std::fabs(AlongAxis(toWorld(finger.position) - start)) <= dragThreshold) continue;
        ui->TakeOver(finger.id);
        dragFinger_ = finger.id;
        dragLastWorld_ = start;  // the content catches up with the whole move at once
        Update();
        return;
    }
}

void UiScrollArea::OnEnable() {
    EnableClip();
}

void UiScrollArea::OnDisable() {
    // The item has already lost this finger, so enabling the area again does not resume the drag.
    dragFinger_ = -1;
    DisableClip();
}

bool UiScrollArea::ClipWorldRect(ClipRect& rect) const {
    const UiItem* item = gameObject().GetComponent<UiItem>();
    if (!item) return false;
    const Vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    // Starts from a real corner, since starting from zero would stretch the bounds to the world
    // origin.
    rect.min = rect.max = item->HitAreaPoint(corners[0]);
    for (const Vec2& c : corners) {
        Vec2 p = item->HitAreaPoint(c);
        rect.min = {std::min(rect.min.x, p.x), std::min(rect.min.y, p.y)};
        rect.max = {std::max(rect.max.x, p.x), std::max(rect.max.y, p.y)};
    }
    return true;
}

}  // namespace engine
