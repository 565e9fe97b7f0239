#pragma once
// The hub on a save file (the shared main-scene session) with the reward dialogs reached as a player
// does: input scripts of taps on what the screen shows, with the clock entries of the days in between,
// and the store read back from the file.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/game_object.h"
#include "engine/platform/input.h"
#include "engine/platform/input_script.h"
#include "main_scene.h"
#include "screenshots.h"
#include "store_rows.h"
#include "ui_input.h"

namespace reward_hub_test {

class RewardHubTest : public test_support::MainSceneTest {
  protected:
    // One script entry: a tap at an object's pixel, down at `frame` and up two frames later.
    static std::string TapAt(const engine::Transform& target, int frame) {
        const engine::Vec2 pixel = test_support::UiPixel(target);
        return "{\"frame\": " + std::to_string(frame) + ", \"down\": [" + std::to_string(pixel.x) + ", " +
               std::to_string(pixel.y) + "]}, {\"frame\": " + std::to_string(frame + 2) + ", \"up\": true}";
    }
    static std::string SetClockAt(const std::string& localTime, int frame) {
        return "{\"frame\": " + std::to_string(frame) + ", \"setClock\": \"" + localTime + "\"}";
    }
    // Plays the entries as one script to its end, then lets the screens settle.
    void Play(const std::string& entries) {
        engine::Input* input = engine.GetService<engine::Input>();
        input->PlayScript(engine::InputScript::Parse("[" + entries + "]", "rewards"));
        for (int i = 0; i < 600 && !input->ScriptFinished(); ++i) engine.RunFrames(1);
        EXPECT_TRUE(input->ScriptFinished());
        RunSeconds(0.7f);
    }
    // The hub again from the title, as a player coming back later does.
    void ComeBack() {
        EnterHub();
        RunSeconds(0.5f);
    }
    // The keys a step changed in the file.
    std::set<std::string> StepKeys(const test_support::StoreRows& before) {
        return test_support::ChangedKeys(before, Rows());
    }
    engine::Transform& CanvasPart(const std::string& path) {
        engine::Transform* t = engine.scene().Find("Canvas", true)->transform().Find(path);
        EXPECT_NE(t, nullptr) << path;
        return *t;
    }
    bool Shown(const std::string& path) {
        engine::Transform* t = engine.scene().Find("Canvas", true)->transform().Find(path);
        return t && t->gameObject().activeInHierarchy();
    }
};

}  // namespace reward_hub_test
