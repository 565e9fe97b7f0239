#pragma once
// A story battle played through the real scenes on a save file: start, load and home, then the load scene
// into the battle of the chosen stage, with a player at the keyboard and taps on the HUD's buttons.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/platform/key_value_store.h"
#include "engine/render/render_service.h"
#include "engine/render/text_mesh.h"
#include "engine/runtime/engine_services.h"
#include "engine/services/adverts.h"
#include "game/combat/character/character.h"
#include "game/data/game_data.h"
#include "game/data/game_data_fixture.h"
#include "game/levels/level.h"
#include "game/ui/hud/panel.h"
#include "keyboard_player.h"
#include "screenshots.h"
#include "test_world.h"

namespace game::story_play {

struct StoryPlayTest : testing_support::TestWorld {
    StoryPlayTest() : window(InstallServices()) {
        engine::KeyValueStore::Instance().Reset();
        testing::ResetGameData();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::KeyValueStore::Instance().OpenFile(save);
    }
    ~StoryPlayTest() override {
        Level::state = Level::State::None;
        engine::KeyValueStore::Instance().Reset();  // the save file closes before its folder goes
        std::filesystem::remove_all(dir);
    }

    void RunSeconds(float seconds) { engine.RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }
    const std::string& SceneName() { return engine.scene().name(); }
    engine::Input& input() { return *engine.GetService<engine::Input>(); }

    // Start, load and home on the save file, then the load scene into the battle of stage 1-1 of a mode
    // (what the stage information screen does before it opens a battle), up to its start dialog.
    // `atHome` runs once the home scene is up, before the battle loads (what a shop would change there).
    void OpenStageOneOne(GameMode mode, const std::string& battleScene,
                         const std::function<void()>& atHome = {}) {
        ASSERT_TRUE(engine.LoadSceneNow("Start"));
        for (int i = 0; i < 20 && SceneName() != "Home"; ++i) RunSeconds(0.5f);
        ASSERT_EQ(SceneName(), "Home");
        if (atHome) atHome();
        GameData::gameMode = mode;
        GameData::playStage = 1;
        GameData::playSubStage = 1;
        ASSERT_TRUE(engine.LoadScene("Load"));
        for (int i = 0; i < 10 && SceneName() != battleScene; ++i) RunSeconds(0.5f);
        ASSERT_EQ(SceneName(), battleScene);
        RunSeconds(0.5f);
        ASSERT_EQ(Level::state, Level::State::Ready);
        ASSERT_NE(Panel::Get(), nullptr);
    }
    void OpenStoryOneOne() { OpenStageOneOne(GameMode::StoryMode, "BattleStoryMode"); }

    engine::Transform* Find(const std::string& path) {
        engine::Transform* t = Panel::Get() ? Panel::Get()->transform().Find(path) : nullptr;
        EXPECT_NE(t, nullptr) << path;
        return t;
    }
    bool Shown(const std::string& path) {
        const engine::Transform* t = Find(path);
        return t && t->gameObject().activeInHierarchy();
    }
    std::string Text(const std::string& path) {
        engine::Transform* t = Find(path);
        const auto* mesh = t ? t->gameObject().GetComponent<engine::TextMesh>() : nullptr;
        EXPECT_NE(mesh, nullptr) << path << " has no text";
        return mesh ? mesh->text : "";
    }

    // Where a HUD object is on the screen (the HUD's camera looks at the origin).
    engine::Vec2 ScreenOf(const std::string& path) {
        const engine::Transform* t = Find(path);
        const engine::Vec3 p = t ? t->position() : engine::Vec3{};
        return {p.x + 640, p.y + 360};
    }
    void Tap(const std::string& path) {
        input().FingerDown(1, ScreenOf(path));
        engine.RunFrames(2);
        input().FingerUp(1);
        engine.RunFrames(2);
    }

    void PlayFrame(int frame, bool strike = true) { player.PlayFrame(frame, strike); }
    void Hold(int32_t key) { player.Hold(key); }
    // Plays frames until the level leaves the playing state (or the limit); returns the frames played.
    int PlayWhilePlaying(int limit, bool strike) {
        int frame = 0;
        for (; frame < limit && Level::state == Level::State::Playing; ++frame) {
            PlayFrame(frame, strike);
            engine.RunFrames(1);
        }
        Hold(0);
        return frame;
    }

    // Writes what the player sees to <build>/screenshots/<name>.png.
    void Screenshot(const std::string& name) { test_support::SaveScreenshot(window, name); }

    // One folder per process: the suite runs as separate processes side by side.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("brawl-story-play-test-" + std::to_string(getpid()));
    std::filesystem::path save = dir / "progress.db";
    engine::RenderService& window;
    engine::LogCapture log;
    testing_support::KeyboardPlayer player{engine};
};

}  // namespace game::story_play
