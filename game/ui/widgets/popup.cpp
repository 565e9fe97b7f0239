/*
 * Styles, moves and retires a pooled floating text. A Show method writes the text and its look,
 * Update raises the popup and counts its age until it goes back to the pool, and OnDisable clears
 * the look for the next use. ShowText and plain damage numbers leave scale and colours alone, so
 * they rely on that reset.
 */
#include "game/ui/widgets/popup.h"

#include "engine/core/time.h"
#include "game/pool/pool.h"

namespace game {

namespace {
constexpr engine::Color kStatusTop{1, 0.5f, 0, 1};
constexpr engine::Color kStatusBottom{1, 0, 0, 1};
constexpr engine::Color kCriticalTop{1, 1, 0, 1};
constexpr engine::Color kCriticalBottom{1, 0.75f, 0, 1};
constexpr float kCriticalSpeedFactor = 1.4f;
}  // namespace

void Popup::ShowText(const std::string& text) {
    if (popupText) popupText->SetText(text);
}

void Popup::ShowStatus(const std::string& text) {
    if (!popupText) return;
    popupText->SetText(text);
    popupText->order = 0;
    popupText->SetScale({0.7f, 0.7f, 0.7f});
    popupText->color = kStatusTop;
    popupText->secondColor = kStatusBottom;
    popupText->gradient = true;
}

void Popup::ShowDamage(const std::string& text, bool critical, bool superCritical) {
    if (!popupText) return;
    popupText->SetText(text);
    popupText->order = 0;
    // A plain hit stops here and keeps the scale and colours left by the last reset.
    if (!critical) return;
    popupText->order = 1;
    popupText->SetScale({1.5f, 1.5f, 1.5f});
    popupText->color = kCriticalTop;
    popupText->secondColor = kCriticalBottom;
    popupText->gradient = true;
    speedFactor = kCriticalSpeedFactor;
    // The super-critical look builds on the critical one: colours and gradient stay, while order,
    // scale and speed factor are overwritten.
    if (!superCritical) return;
    popupText->order = 2;
    popupText->SetScale({2, 2, 1});
    speedFactor = 1;
}

void Popup::Update() {
    const float dt = engine::Time::DeltaTime();
    engine::Vec3 position = transform().position();
    // At the default speed a critical hit rises 100 × 1.4 = 140 units per second.
    position.y += speed * dt * speedFactor;
    transform().SetPosition(position);
    elapsed += dt;
    if (elapsed >= duration) Pool::Recycle(this);
}

void Popup::OnDisable() {
    // The second colour stays: a plain look has the gradient off, so it does not show.
    elapsed = 0;
    // Reset ahead of the text check, so a popup without a text also returns to its plain speed.
    speedFactor = 1;
    if (!popupText) return;
    popupText->SetText("");
    popupText->SetScale({1, 1, 1});
    popupText->color = engine::Color::White();
    popupText->gradient = false;
    popupText->order = 0;
}

}  // namespace game
