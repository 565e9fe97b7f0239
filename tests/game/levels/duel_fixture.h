#pragma once
// The daily battle's and the tournament's shipped scenes, played headless on a new save in memory, with
// the game's clock fake (a Wednesday morning) and the level settings copied from the shipped ones so a
// test can change the stage, the rivals and the rationing before the scene opens.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/clock.h"
#include "engine/platform/key_value_store.h"
#include "engine/platform/random.h"
#include "engine/render/text_mesh.h"
#include "game/combat/character/character.h"
#include "game/data/game_data.h"
#include "game/data/game_data_fixture.h"
#include "game/data/game_modes.h"
#include "game/data/settings/level_settings.h"
#include "game/levels/level.h"
#include "game/ui/hud/panel.h"
#include "game/ui/widgets/text_panel.h"
#include "test_world.h"

namespace game::testing {

struct DuelWorld : testing_support::TestWorld {
    static constexpr float kStep = engine::TimeState::kFixedDeltaTime;
    static int StepsOf(float seconds) { return static_cast<int>(seconds / kStep + 0.5f); }

    DuelWorld() : window(InstallServices()) {
        engine::KeyValueStore::Instance().Reset();
        ResetGameData();
        engine::Clock::SetFake(kStartTime);
        settings = &LevelSettings::Override(std::make_unique<LevelSettings>(LevelSettings::Instance()));
    }
    ~DuelWorld() override {
        Level::state = Level::State::None;
        engine::Time::SetScale(1);
        LevelSettings::Unload();
        engine::KeyValueStore::Instance().Reset();
        ResetGameData();
    }

    // A new save of the mode, as the stage screen leaves it before the battle opens.
    void NewSave(GameMode mode) {
        GameData::Load();
        GameData::gameMode = mode;
        GameData::playStage = GameData::playSubStage = 0;
    }
    // The mode's battle scene, up to its start dialog.
    template <class T>
    T& Open() {
        const std::string scene(ModeRowOf(GameData::gameMode).battleScene);
        EXPECT_TRUE(engine.LoadSceneNow(scene)) << scene;
        auto* level = dynamic_cast<T*>(Level::Get());
        EXPECT_NE(level, nullptr) << scene;
        GiveNoticeATitle();
        engine.RunFrames(1);
        EXPECT_EQ(Level::state, Level::State::Ready);
        return *level;
    }
    // The start dialog's play button.
    void Begin() {
        Level::StateControl();
        ASSERT_EQ(Level::state, Level::State::Playing);
    }
    void RunSeconds(float seconds) { engine.RunFixedSteps(StepsOf(seconds)); }

    // The rivals on the field, alive or not, in spawn order.
    std::vector<Character*> Rivals() const {
        std::vector<Character*> rivals;
        if (engine::Transform* parent = Level::EnemyParent())
            for (engine::Transform* child : parent->children())
                if (auto* rival = child->gameObject().GetComponent<Character>();
                    rival && child->gameObject().activeInHierarchy())
                    rivals.push_back(rival);
        return rivals;
    }
    // The newest rival on the field; nullptr when none came.
    Character* Rival() const {
        const std::vector<Character*> rivals = Rivals();
        return rivals.empty() ? nullptr : rivals.back();
    }
    // Kills the newest rival as a blow would.
    void KillRival() {
        Character* rival = Rival();
        ASSERT_NE(rival, nullptr);
        rival->Die(0, false);
    }

    static TextPanel& Notice() { return *Panel::GetNoticePanel(); }
    static std::string NoticeTitle() { return Notice().titleText ? Notice().titleText->text : "(no title)"; }
    static std::string NoticeText() { return Notice().mainText ? Notice().mainText->text : "(no text)"; }
    static std::string TimeText() {
        TextPanel* time = Panel::GetTimePanel();
        return time && time->mainText ? time->mainText->text : "(no time)";
    }
    static int Stat(AchievementType counter) { return GameData::stats.at(static_cast<size_t>(counter)); }

    engine::RenderService& window;
    LevelSettings* settings = nullptr;
    engine::LogCapture log;

  private:
    // The notice's title is read through a text of its own when the HUD's box has none (before the
    // level starts, which writes the set-up's title).
    void GiveNoticeATitle() {
        TextPanel* notice = Panel::Get() ? Panel::GetNoticePanel() : nullptr;
        if (!notice || notice->titleText) return;
        auto& object = engine.scene().CreateObject("TestTitle", &notice->transform());
        notice->titleText = engine::Ref<engine::TextMesh>(&object.AddComponent<engine::TextMesh>());
    }
};

}  // namespace game::testing
