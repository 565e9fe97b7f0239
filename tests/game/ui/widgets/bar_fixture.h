#pragma once
// A running engine with the UI system and bar panels built in code: each bar is a progress bar with a
// fill child, and the panel's show/hide animation sits on a "Body" child so the panel itself (and its
// routines) stays active while hidden, as in the shipped templates.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/ui_animation.h"
#include "engine/ui/ui_progress_bar.h"
#include "engine/ui/ui_system.h"
#include "test_world.h"

namespace bars_test {

// Runs of physics steps in the examples: the delay and the drain of 1 -> 0.6 at the default speed.
inline constexpr int kDelaySteps = 25;     // 0.5 s
inline constexpr int kStepsPerTenth = 20;  // 0.1 of the whole at 0.25 per second
inline constexpr float kStep = 0.005f;     // 0.02 s x 0.5 x 0.5

class BarFixture : public testing_support::TestWorld {
  protected:
    BarFixture() { engine.AddService<engine::UiSystem>(); }

    engine::UiProgressBar& MakeBar(const char* name, engine::Transform& parent) {
        engine::GameObject& go = engine.scene().CreateObject(name, &parent);
        engine::GameObject& fill = engine.scene().CreateObject("Fill", &go.transform());
        auto& bar = go.AddComponent<engine::UiProgressBar>();
        bar.fill = &fill.transform();
        return bar;
    }

    // The panel's object, built inactive so its fields are set before it wakes; Wake() activates it.
    engine::GameObject& MakeRoot(const char* name) {
        engine::GameObject& root = engine.scene().CreateObject(name);
        root.SetActive(false);
        body = &engine.scene().CreateObject("Body", &root.transform());
        animation = &body->AddComponent<engine::UiAnimation>();
        animation->show.fade.enabled = true;
        animation->hide.fade.enabled = true;
        body->SetActive(false);  // hidden until shown
        text = &engine.scene().CreateObject("Text", &body->transform()).AddComponent<engine::TextMesh>();
        return root;
    }

    // Runs frames until the panel's animation has ended (at most two seconds).
    void FinishAnimation() {
        for (int i = 0; i < 120 && animation->IsRunning(); ++i) engine.Frame(1.0f / 60);
    }

    engine::GameObject* body = nullptr;
    engine::UiAnimation* animation = nullptr;
    engine::TextMesh* text = nullptr;
};

}  // namespace bars_test
