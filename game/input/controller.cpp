#include "game/input/controller.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "game/input/control_look.h"

namespace game {

namespace {

struct Look {
    float alpha;
    bool ready, unready, processed, reload;
    bool locks;
};

// One row per state, in the enumeration's order.
constexpr Look kLooks[] = {
    {1.0f, false, false, false, false, false},  // Idle
    {1.0f, true, false, false, false, false},   // Ready
    {0.5f, false, true, false, false, false},   // Unready
    {1.0f, false, false, true, false, true},    // Processed
    {0.5f, false, false, false, true, true},    // Reload
};

using control_look::SetAlpha;
using control_look::ShowIf;

// Whole seconds still to run, rounded up ("3" for 2.3 s).
std::string SecondsText(float remaining) {
    return std::to_string(static_cast<long long>(std::ceil(remaining)));
}

// Physics steps run so far: the countdown's clock, which also runs while the button is hidden.
int64_t StepCount() {
    engine::Engine* e = engine::Engine::Get();
    return e ? e->time().fixedStepCount : 0;
}

}  // namespace

void Controller::Awake() {
    SetState(State::Unready, true);
}

void Controller::OnEnable() {
    if (!reloading_) return;
    const int64_t missed = StepCount() - reloadStep_;
    reloadLeft_ -= static_cast<float>(missed) * engine::Time::FixedDeltaTime();
    reloadStep_ += missed;
    reloadRoutine_ = StartRoutine(ReloadCountdown());  // finishes at once when the time has run out
}

void Controller::OnDisable() {
    // Deactivation ends the countdown's routine; a disabled component's must end the same way.
    if (reloading_) StopRoutine(reloadRoutine_);
    reloadRoutine_ = {};
}

void Controller::SetState(State s, bool force) {
    if (!control_look::MayEnter(state_, s, force, locked_)) return;
    state_ = s;
    const Look& look = kLooks[static_cast<int>(s)];
    SetAlpha(controllerSprite, look.alpha);
    ShowIf(readyEffect, look.ready);
    ShowIf(unreadyEffect, look.unready);
    ShowIf(processedEffect, look.processed);
    ShowIf(reloadEffect, look.reload);
    if (look.locks) locked_ = true;
}

void Controller::StartReload(float seconds) {
    if (!(seconds > 0)) {
        // A countdown still running would keep writing its timer under the ready button.
        if (reloading_) StopReload();
        SetState(State::Ready, true);
        return;
    }
    // A countdown still running would later force Ready under the new one's running timer.
    if (reloading_) StopRoutine(reloadRoutine_);
    reloading_ = true;
    reloadTotal_ = seconds;
    reloadLeft_ = seconds;
    reloadStep_ = StepCount();
    SetState(State::Reload, true);
    reloadRoutine_ = StartRoutine(ReloadCountdown());
}

engine::Routine Controller::ReloadCountdown() {
    while (reloadLeft_ > 0) {
        if (engine::UiProgressBar* bar = cooldownBar.Get()) bar->SetValue(reloadLeft_ / reloadTotal_);
        if (engine::TextMesh* text = cooldownText.Get()) text->SetText(SecondsText(reloadLeft_));
        co_await engine::WaitFixedStep();
        reloadLeft_ -= engine::Time::FixedDeltaTime();
        reloadStep_ = StepCount();
    }
    FinishReload();
}

void Controller::StopReload() {
    if (!reloading_) return;
    StopRoutine(reloadRoutine_);
    FinishReload();
}

void Controller::FinishReload() {
    if (engine::UiProgressBar* bar = cooldownBar.Get()) bar->SetValue(0);
    if (engine::TextMesh* text = cooldownText.Get()) text->SetText("");
    reloadRoutine_ = {};
    reloading_ = false;
    SetState(State::Ready, true);
}

void Controller::SetText(const std::string& text) {
    if (engine::TextMesh* t = controllerText.Get()) t->SetText(text);
}

void Controller::SetIcon(const std::string& spriteName) {
    engine::SpriteRenderer* sprite = controllerSprite.Get();
    if (!sprite || spriteName == "null") return;
    sprite->SetSprite(spriteName, sprite->atlas);
}

void Controller::ShowObject(const engine::Ref<engine::GameObject>& object) {
    if (engine::GameObject* go = object.Get()) go->SetActive(true);
}

void Controller::HideObject(const engine::Ref<engine::GameObject>& object) {
    if (engine::GameObject* go = object.Get()) go->SetActive(false);
}

}  // namespace game
