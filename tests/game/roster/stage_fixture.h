#pragma once
// A small world for the stage screens: the save store's fixture (empty store, a Wednesday on the game's
// clock), a scene controller with a notice line, a listener counting the stage events, and level
// settings with three story stages of three sub-stages, a daily battle, a tournament and two special
// stages, each record away from the defaults.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/text_mesh.h"
#include "game/data/game_data_fixture.h"
#include "game/ui/scene/scene.h"
#include "test_world.h"

namespace game::testing {

class StageTestScene : public engine::Behaviour<StageTestScene, Scene> {
  public:
    static constexpr std::string_view kTypeName = "StageTestScene";
    template <class V>
    void Fields(V&) {}
};

// Counts ShowStageInfo and StageSelect.
class StageEventCounter : public engine::Behaviour<StageEventCounter> {
  public:
    static constexpr std::string_view kTypeName = "StageEventCounter";
    template <class V>
    void Fields(V&) {}
    int shown = 0, selected = 0;
    void OnEnable() override {
        Scene::AddListener<&StageEventCounter::OnShow>(SceneEvent::ShowStageInfo, *this);
        Scene::AddListener<&StageEventCounter::OnSelect>(SceneEvent::StageSelect, *this);
    }
    void OnShow() { ++shown; }
    void OnSelect() { ++selected; }
};

inline constexpr float kStep = 0.02f;

class StageTest : public GameDataTest {
  protected:
    void SetUp() override {
        GameDataTest::SetUp();
        engine.NewScene("StageTest");
        auto& controller = engine.scene().CreateObject("SceneController");
        auto& notice = engine.scene().CreateObject("Notice");
        auto& noticeBg = engine.scene().CreateObject("NoticeBg");
        auto& scene = controller.AddComponent<StageTestScene>();
        scene.noticeText = engine::Ref<engine::TextMesh>(&notice.AddComponent<engine::TextMesh>());
        scene.noticeBg =
            engine::Ref<engine::SpriteRenderer>(&noticeBg.AddComponent<engine::SpriteRenderer>());
        counter = &engine.scene().CreateObject("Counter").AddComponent<StageEventCounter>();
        InstallStages();
        GameData::storyScore.assign(4, std::vector<int>(4, 0));
        GameData::challengeScore.assign(3, std::vector<int>(3, 0));
        GameData::stats.assign(engine::EnumCount<AchievementType>(), 0);
        SetBlankSlots(5);
    }

    // The inventory: `blank` empty slots and one held piece.
    static void SetBlankSlots(int blank) {
        GameData::equipments.assign(static_cast<size_t>(blank) + 1, {});
        for (int i = 0; i < blank; ++i) GameData::equipments[static_cast<size_t>(i)].isBlank = true;
    }

    static LevelSettings::Bonus Reward(RewardType type, int value = 0, int piece = 0) {
        LevelSettings::Bonus b;
        b.itemType = type;
        b.itemValue = value;
        b.equipment = static_cast<EquipmentId>(piece);
        b.consumable = ConsumableId::support02BasicHealKit;
        return b;
    }

    void InstallStages() {
        auto level = std::make_unique<LevelSettings>();
        level->maxStoryStage = 3;
        level->storyStage.resize(4);
        for (size_t s = 1; s < 4; ++s) {
            level->storyStage[s].maxSubStage = 3;
            level->storyStage[s].subStage.resize(4);
            for (auto& sub : level->storyStage[s].subStage) sub.duration = 150;
        }
        level->maxChallengeStage = 2;
        level->challengeStage.resize(3);
        for (size_t s = 1; s < 3; ++s) level->challengeStage[s].subStage.resize(3);
        level->dailyBattleTimerKey = "DailyBattle";
        level->dailyBattleDescription = "Beat today's rival.";
        level->tournamentTimerKey = "Tournament";
        level->tournamentDescription = "Win every round.";
        level->tournamentLimitType = LevelSettings::LimitType::Cooldown;
        level->specialStage.resize(2);
        level->sizeSpecialStage = 2;
        level->specialStage[0].name = "Ogre Den";
        level->specialStage[0].description = "Ogres only.";
        level->specialStage[0].timerKey = "SpecialA";
        level->specialStage[0].limitType = LevelSettings::LimitType::Cooldown;
        level->specialStage[1].name = "Archer Range";
        level->specialStage[1].timerKey = "SpecialB";
        level->specialStage[1].limitType = LevelSettings::LimitType::DayOfWeek;
        level->specialStage[1].openDay = {false, false, false, true, false, false, false};  // Wednesday
        levels = &LevelSettings::Override(std::move(level));
    }

    LevelSettings& Level() { return *levels; }
    LevelSettings::SubStage& StoryRecord(int stage, int subStage) {
        return Level().storyStage[static_cast<size_t>(stage)].subStage[static_cast<size_t>(subStage)];
    }

    static void CloseFor(const std::string& key, double seconds) {
        GameData::SetTimer(key, Now().AddSeconds(seconds));
    }
    static void Open(const std::string& key) { GameData::SetTimer(key, Now()); }

    // Game time and the game's clock move on together, step by step, and one step past the last whole
    // second so the run due then has happened. Runs come a little after their second (steps add up
    // short of it), so timers in the tests end on half seconds where a text must not depend on that.
    void Wait(int seconds) {
        const int steps = static_cast<int>(seconds / kStep + 0.5f) + 1;
        for (int i = 0; i < steps; ++i) {
            mono->Advance(static_cast<double>(kStep));
            engine.RunFixedSteps(1);
        }
    }
    // The game's clock moves on while no game time passes (the dialog is hidden, the app paused).
    void ClockOnly(double seconds) { mono->Advance(seconds); }

    engine::TextMesh& AddText(engine::GameObject& parent, const std::string& name) {
        auto& object = engine.scene().CreateObject(name);
        object.transform().SetParent(&parent.transform(), false);
        return object.AddComponent<engine::TextMesh>();
    }
    engine::GameObject& AddObject(engine::GameObject& parent, const std::string& name) {
        auto& object = engine.scene().CreateObject(name);
        object.transform().SetParent(&parent.transform(), false);
        return object;
    }

    StageEventCounter* counter = nullptr;
    LevelSettings* levels = nullptr;
};

}  // namespace game::testing
