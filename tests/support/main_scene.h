#pragma once
// A main-scene session on a save file of its own: the store opens a file in a per-process folder, the
// clock is fake, the save is loaded and the greetings (tutorial offer, rating request, guided tour, daily
// reward) are already behind the player, so the hub opens straight onto its menu. Taps are played as
// input at the screen pixels of scene objects, as a player's fingers would land.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/platform/clock.h"
#include "engine/platform/key_value_store.h"
#include "engine/runtime/engine_services.h"
#include "game/data/game_data.h"
#include "game/data/game_data_fixture.h"
#include "game/levels/level.h"
#include "game/ui/hud/panel.h"
#include "game/ui/scenes/scene_main.h"
#include "store_rows.h"
#include "test_world.h"
#include "ui_input.h"

namespace test_support {

using game::GameData;

class MainSceneTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        render = &InstallServices();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        ASSERT_TRUE(engine::KeyValueStore::Instance().OpenFile(save));
        engine::Clock::SetFake(game::testing::kStartTime);
        GameData::Load();
        GameData::tutorial = true;
        GameData::rateApp = true;
        GameData::guide = 99;  // the guided tour is over, so its pointer stays out of the frames
        GameData::SetTimer("DailyReward", game::testing::kStartTime.AddDays(1));
        GameData::SavePlayer();
    }
    void TearDown() override {
        game::Level::state = game::Level::State::None;
        engine::KeyValueStore::Instance().Reset();  // the save file closes before its folder goes
        std::filesystem::remove_all(dir);
    }

    void RunSeconds(float seconds) { engine.RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }
    // Runs half seconds until the named scene is the running one (at most `seconds`).
    void RunUntilScene(const std::string& name, float seconds) {
        for (float waited = 0; waited < seconds && engine.scene().name() != name; waited += 0.5f)
            RunSeconds(0.5f);
    }
    void TapPixel(engine::Vec2 pixel) {
        test_support::PlayTap(pixel);
        RunSeconds(0.7f);
    }
    void Tap(const engine::Transform& target) {
        ASSERT_TRUE(target.gameObject().activeInHierarchy()) << target.gameObject().name();
        TapPixel(test_support::UiPixel(target));
    }
    // A tap on the centre of a hub object, wherever the layout puts it.
    void Tap(const std::string& pathInCanvas) {
        engine::GameObject* canvas = engine.scene().Find("Canvas", true);
        ASSERT_NE(canvas, nullptr);
        engine::Transform* t = canvas->transform().Find(pathInCanvas);
        ASSERT_NE(t, nullptr) << pathInCanvas;
        Tap(*t);
    }
    // A tap on a battle HUD object.
    void TapHud(const std::string& path) {
        ASSERT_NE(game::Panel::Get(), nullptr);
        engine::Transform* t = game::Panel::Get()->transform().Find(path);
        ASSERT_NE(t, nullptr) << path;
        Tap(*t);
    }
    std::string Title() {
        auto* hub = dynamic_cast<game::Scene_Main*>(game::Scene::Get());
        return hub && hub->titleText ? hub->titleText->text : "(no hub)";
    }
    template <class T>
    T* Only() {
        return engine.scene().FindObjectOfType<T>(true);
    }

    // Every row the save file holds now, after this frame's commit.
    StoreRows Rows() {
        engine::KeyValueStore::Instance().CommitFrame();
        return ReadStoreRows(save);
    }
    // The title's START, then the loading screen up to the scene it opens (ten seconds at most: a title
    // entered without the first loading screen leaves every atlas of the hub to decode, one a frame), which
    // then runs as long as it did after a tap (TapPixel). The scene running at the end may be another.
    void TapStart(const std::string& opened) {
        test_support::PlayTap({640, 520});
        for (int frame = 0; frame < 10 * 60 && engine.scene().name() != opened; ++frame) engine.RunFrames(1);
        if (engine.scene().name() == opened) RunSeconds(0.65f);
    }
    // Opens the hub from the title, through the loading screen, as the walkthrough of a player does.
    void EnterHub() {
        ASSERT_TRUE(engine.LoadSceneNow("Home"));
        RunSeconds(0.7f);
        TapStart("Main");
        ASSERT_EQ(engine.scene().name(), "Main");
        RunSeconds(0.5f);
    }

    // One folder per process: the suite runs as separate processes side by side.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("brawl-main-scene-test-" + std::to_string(getpid()));
    std::filesystem::path save = dir / "progress.db";
    engine::RenderService* render = nullptr;
};

}  // namespace test_support
