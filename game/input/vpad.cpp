#include "game/input/vpad.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderable.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/ui_system.h"
#include "game/input/control_look.h"
#include "game/input/controller.h"

namespace game {

namespace {

struct Look {
    float alpha;
    bool ready, unready, processed;
    bool locks;
};

// One row per state, in the enumeration's order.
constexpr Look kLooks[] = {
    {1.0f, false, false, false, false},  // Idle
    {1.0f, true, false, false, false},   // Ready
    {0.5f, false, true, false, false},   // Unready
    {1.0f, false, false, true, true},    // Processed
};

using control_look::SetAlpha;
using control_look::ShowIf;

// One axis of the direction: the clamped point over half the area's world size. A finger at or beyond a
// side edge gives exactly 1 or -1, however the trip from screen to the pad's local space rounded (within
// a ten-thousandth of the area of the edge counts as on it), so the dash at the edge never hangs on
// float noise.
float Axis(float p, float lo, float hi, float worldSize) {
    float v = std::clamp(std::clamp(p, lo, hi) / (worldSize * 0.5f), -1.0f, 1.0f);
    const float slack = (hi - lo) * 1e-4f;
    constexpr float kRounding = 1e-3f;
    if (p >= hi - slack && v > 1 - kRounding) v = 1;
    if (p <= lo + slack && v < -1 + kRounding) v = -1;
    return v;
}

}  // namespace

void VPad::Awake() {
    SetState(State::Unready, true);
}

void VPad::OnEnable() {
    engine::UiItem* item = uiItem.Get();
    if (!item) return;
    subscribedItem_ = item;
    pressId_ = item->pressEvent.Subscribe([this] { Press(); });
    releaseId_ = item->releaseEvent.Subscribe([this] { Release(); });
    // A movement key held down while the pad was put away (at the hero's death, which let go of its
    // presses) presses it again now that it is back, so the hero walks on without the key being let go
    // and pressed anew.
    if (engine::Input* input = engine::Input::Get();
        input && !item->controlName.empty() && !item->IsPressed())
        input->PressHeldKeysAgain(item->controlName);
}

void VPad::OnDisable() {
    if (engine::UiItem* item = subscribedItem_.Get()) {
        item->pressEvent.Unsubscribe(pressId_);
        item->releaseEvent.Unsubscribe(releaseId_);
    }
    subscribedItem_.Reset();
    // The release event no longer reaches the pad: a touch left standing would keep the hero walking.
    Reset();
}

void VPad::Press() {
    isTouching = true;
}

void VPad::Release() {
    Reset();
}

void VPad::Update() {
    engine::UiItem* item = uiItem.Get();
    if (!isTouching || !engine::UiSystem::Get() || !item) {
        Reset();
        return;
    }
    Area area;
    if (!MeasureArea(area, true)) {
        Reset();
        return;
    }
    engine::Vec2 screen = item->TouchPosition();
    engine::Camera* camera = engine::UiSystem::CameraFor(gameObject());
    if (!camera) camera = item->TouchCamera();
    engine::Vec2 world = camera ? camera->ScreenToWorld(screen) : screen;
    engine::Vec2 p = transform().InverseTransformPoint(world);

    float cx = std::clamp(p.x, area.lo.x, area.hi.x);
    float cy = std::clamp(p.y, area.lo.y, area.hi.y);
    direction = {Axis(p.x, area.lo.x, area.hi.x, area.size.x), Axis(p.y, area.lo.y, area.hi.y, area.size.y)};
    if (engine::Transform* h = handle.Get()) h->SetLocalPosition({cx, cy, -1});
    if (invertX) direction.x = -direction.x;
    if (invertY) direction.y = -direction.y;

    const float x = direction.x, y = direction.y;
    isRight = x > deadZone;
    isForceRight = isRight && x == forceThreshold && !isForceLock;
    isLeft = x < -deadZone;
    isForceLeft = isLeft && x == -forceThreshold && !isForceLock;
    isUp = y > deadZone;
    isDown = y < -deadZone;
}

void VPad::Reset() {
    isTouching = false;
    if (engine::Transform* h = handle.Get()) {
        engine::Vec2 centre;
        if (Area area; MeasureArea(area, false)) centre = (area.lo + area.hi) * 0.5f;
        h->SetLocalPosition({centre.x, centre.y, -1});
    }
    direction = {0, 0};
    isForceLock = false;
    isForceRight = false;
    isForceLeft = false;
    isRight = false;
    isLeft = false;
    isDown = false;
    isUp = false;
}

void VPad::LockForce() {
    isForceLock = true;
    isForceRight = false;
    isForceLeft = false;
}

void VPad::SetState(State s, bool force) {
    if (!control_look::MayEnter(state_, s, force, locked_)) return;
    state_ = s;
    const Look& look = kLooks[static_cast<int>(s)];
    SetAlpha(joystickSprite, look.alpha);
    SetAlpha(arrowLeftSprite, look.alpha);
    SetAlpha(arrowRightSprite, look.alpha);
    ShowIf(readyEffect, look.ready);
    ShowIf(unreadyEffect, look.unready);
    ShowIf(processedEffect, look.processed);
    if (look.locks) locked_ = true;
}

bool VPad::MeasureArea(Area& area, bool report) {
    auto fail = [this, report](const char* why) {
        if (report)
            engine::LogOnce(spdlog::level::warn, "VPad area/" + gameObject().name(),
                            fmt::format("VPad {}: {}; the pad gives no direction", gameObject().name(), why));
        return false;
    };
    const engine::SpriteRenderer* renderer = gameObject().GetComponent<engine::SpriteRenderer>();
    if (!renderer) return fail("no sprite renderer on the pad");
    engine::SpriteLookup found = engine::SpriteLibrary::Instance().Find(renderer->sprite, renderer->atlas);
    if (!found || found.frame->w <= 0 || found.frame->h <= 0) return fail("the pad's sprite has no area");

    const engine::SpriteFrame& f = *found.frame;
    engine::WorldPlacement place = engine::WorldPlacement::Of(transform());
    float left = -f.pivotX * f.w, bottom = -f.pivotY * f.h;
    engine::Vec2 corners[4] = {place.Apply({left, bottom}), place.Apply({left + f.w, bottom}),
                               place.Apply({left + f.w, bottom + f.h}), place.Apply({left, bottom + f.h})};
    engine::Vec2 wmin = corners[0], wmax = corners[0];
    for (const engine::Vec2& c : corners) {
        wmin = {std::min(wmin.x, c.x), std::min(wmin.y, c.y)};
        wmax = {std::max(wmax.x, c.x), std::max(wmax.y, c.y)};
    }
    area.size = wmax - wmin;
    if (area.size.x <= 0 || area.size.y <= 0) return fail("the pad's area is collapsed");
    engine::Vec2 a = transform().InverseTransformPoint(wmin), b = transform().InverseTransformPoint(wmax);
    // A mirrored pad turns the world corners round in local space.
    area.lo = {std::min(a.x, b.x), std::min(a.y, b.y)};
    area.hi = {std::max(a.x, b.x), std::max(a.y, b.y)};
    return true;
}

}  // namespace game
