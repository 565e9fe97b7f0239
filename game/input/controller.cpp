#include "game/input/controller.h"

#include <cmath>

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

}  // namespace

void Controller::Awake() {
    SetState(State::Unready, true);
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
    SetState(State::Reload, true);
    reloadRoutine_ = StartRoutine(ReloadCountdown(seconds));
}

engine::Routine Controller::ReloadCountdown(float total) {
    float remaining = total;
    while (remaining > 0) {
        if (engine::UiProgressBar* bar = cooldownBar.Get()) bar->SetValue(remaining / total);
        if (engine::TextMesh* text = cooldownText.Get()) text->SetText(SecondsText(remaining));
        remaining -= engine::Time::FixedDeltaTime();
        co_await engine::WaitFixedStep();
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
