// The special stages' battle: the set-up on the stage's own record (its name, background, rules and the
// timer moved at once), the rewards of every clear, the waves, a time-up, and the guards against a stage
// index the settings do not hold.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/clock.h"
#include "game/levels/level_special.h"
#include "level_fixture.h"

namespace game::testing {
namespace {

using Limit = LevelSettings::LimitType;
using engine::DateTime;

// A battle of None direction, 1500 wide, 150 s, whose entry 0 holds an ogre that must never come, then
// waves of two and one brawlers.
LevelSettings::SubStage SpecialBattle() {
    LevelSettings::SubStage battle;
    // With this direction the battle opens from -750 to 750, half of the 1500 on each side, and a
    // wave's width is added on the right alone: 750 + 1000 = 1750 in wave 1, then 1750 + 600 =
    // 2350 in wave 2.
    battle.direction = FlipDirection::ToRight;
    battle.duration = 150;
    battle.width = 1500;
    battle.allowReborn = true;
    battle.music = "music_special";
    // Entry 0 would be easy to notice if it were played: its width of 9999 would show in the right
    // edge, and its ogre in the names of the enemies.
    LevelSettings::Wave never = Brawlers(0, 9999);
    never.enemy = {engine::TemplateRef{"boss_ogre"}};
    battle.wave = {never, Brawlers(2, 1000), Brawlers(1, 600)};
    // The first number of a bonus is its drop rate. It is 0 here, yet a clear is expected to grant
    // the full 500 coins and 3 diamonds, so a rate of 0 does not hold back a clear reward.
    battle.bonusClear = {LevelSettings::Bonus{0, RewardType::Coin, 500},
                         LevelSettings::Bonus{0, RewardType::Diamond, 3}};
    battle.sizeBonusClear = 2;
    return battle;
}

LevelSettings::CustomStage Special(const std::string& name, Limit limit) {
    LevelSettings::CustomStage stage;
    stage.name = name;
    stage.timerKey = "Special" + name;
    // The key drops the spaces of the name: "Ogre Den" gives "SpecialOgreDen". Stages installed
    // together need names that differ in more than spaces, or they would share one timer.
    std::erase(stage.timerKey, ' ');
    stage.limitType = limit;
    stage.cooldownDuration = 172800;
    stage.parallax = {engine::TemplateRef{"parallax_dusk_far"}, engine::TemplateRef{"parallax_dusk_near"}};
    stage.stage = SpecialBattle();
    return stage;
}

// A test installs its stages first, since the level reads the settings and the chosen index while
// it is made. Enter then gives the set-up alone, which already moves the stage's timer; Play also
// begins the battle.
struct SpecialTest : LevelWorld {
    // The special stages `stages` with the authored size `size`, a new save made at `now`, and the stage
    // `index` chosen on the stage screen.
    void InstallSpecial(std::vector<LevelSettings::CustomStage> stages, int size, int index, DateTime now) {
        ResetGameData();
        // The store is emptied and the clock faked before GameData::Load, so that the load finds
        // nothing left by an earlier case and reads `now` as the time.
        engine::KeyValueStore::Instance().Reset();
        engine::Clock::SetFake(now);
        auto settings = NewSettings();
        settings->sizeSpecialStage = size;
        settings->specialStage = std::move(stages);
        LevelSettings::Override(std::move(settings));
        GameData::Load();
        GameData::gameMode = GameMode::SpecialMode;
        GameData::playStage = index;
        GameData::playSubStage = 0;
    }
    // One stage, entered at `now`.
    void InstallOne(const LevelSettings::CustomStage& stage, DateTime now = kStartTime) {
        InstallSpecial({stage}, 1, 0, now);
    }
    Level_Special& Enter() {
        BuildScene();
        return MakeLevel<Level_Special>();
    }
    Level_Special& Play() {
        Level_Special& level = Enter();
        Begin();
        return level;
    }
    // Reports one death for each enemy the current wave lists, spawned or not. The wave is looked
    // up once, before the first death, because the last death moves level.wave on and a fresh
    // lookup would then read the next wave. The enemy objects stay in the scene, so later counts
    // of the enemies out still include them. Needs a level with stage data.
    static void BeatWave(MainStageLevel& level) {
        const auto& wave = level.SubStage()->wave[static_cast<size_t>(level.wave)];
        for (size_t i = 0; i < wave.enemy.size(); ++i) Level::EnemyDie();
    }
    static void BeatAllWaves(MainStageLevel& level) {
        BeatWave(level);
        BeatWave(level);
    }
    // The names of the enemies out, in spawn order.
    std::vector<std::string> EnemyNames() const {
        std::vector<std::string> names;
        for (const engine::Transform* child : enemies->transform().children())
            names.push_back(child->gameObject().name());
        return names;
    }
};

TEST_F(SpecialTest, SetUpPlaysTheStagesOwnRecordUnderItsNameAndForbidsARetry) {
    InstallOne(Special("Ogre Den", Limit::Cooldown));
    Level_Special& level = Play();
    EXPECT_EQ(level.levelTitle, "Ogre Den");
    EXPECT_EQ(level.stage, 0);
    EXPECT_EQ(level.timerKey, "SpecialOgreDen");
    EXPECT_FALSE(Level::allowRetry);
    EXPECT_TRUE(Level::allowReborn) << "from the battle";
    EXPECT_EQ(Level::direction, FlipDirection::ToRight);
    EXPECT_EQ(Level::duration, 150);
    EXPECT_EQ(level.levelMusic, "music_special");
    EXPECT_EQ(level.music->clip, "music_special");
    EXPECT_EQ(level.leftBound, -750);
    EXPECT_EQ(level.rightBound, 750 + 1000) << "wave 1 pushed the right edge out";
    EXPECT_EQ(rightWall->transform().localPosition(), (engine::Vec3{1750, 0, 0}));
    EXPECT_EQ(level.wave, 1);
    EXPECT_TRUE(level.isBattle);
    std::vector<std::string> layers;
    for (const engine::Transform* child : parallax->transform().children())
        layers.push_back(child->gameObject().name());
    EXPECT_EQ(layers, (std::vector<std::string>{"parallax_dusk_far", "parallax_dusk_near"}))
        << "the stage's background, in order";
    EXPECT_TRUE(Level::IsPlaying());
}

TEST_F(SpecialTest, EnteringMovesTheTimerAtOnceByTheStagesLimit) {
    const DateTime wednesday10 = DateTime::FromParts(2024, 5, 15, 10, 0, 0);
    const DateTime saturday = DateTime::FromParts(2024, 5, 18, 15, 20, 5);
    // Lies years ahead of the entry times and matches none of the expected dates, so a timer still
    // holding it shows that entering did not move it.
    const DateTime untouched = DateTime::FromParts(2030, 1, 2, 3, 4, 5);
    const std::array<bool, 7> none{};
    // Index 0 is Sunday, so 6 is Saturday, and 1 and 4 below are Monday and Thursday.
    const std::array<bool, 7> saturdayOnly{false, false, false, false, false, false, true};
    const std::array<bool, 7> mondayThursday{false, true, false, false, true, false, false};
    struct Case {
        const char* name;
        Limit limit;
        float cooldown;
        std::array<bool, 7> openDay;
        DateTime enteredAt;
        std::optional<DateTime> expected;  // nothing: the timer keeps `untouched`
    };
    // A cooldown is added to the moment of entry: 172800 s is 48 hours, from the 15th at 10:00 to
    // the 17th at 10:00. A weekday limit takes midnight of the next open day after today:
    // Wednesday the 15th gives Thursday the 16th, Thursday the 16th skips itself and gives Monday
    // the 20th, and Saturday the 18th with only Saturday open gives the 25th, a full week on.
    const Case cases[] = {
        {"cooldown of 48 hours", Limit::Cooldown, 172800, none, wednesday10,
         DateTime::FromParts(2024, 5, 17, 10, 0, 0)},
        {"cooldown with a fraction", Limit::Cooldown, 90.5f, none, wednesday10,
         DateTime::FromParts(2024, 5, 15, 10, 1, 30).AddSeconds(0.5)},
        {"only Saturday, entered on a Saturday", Limit::DayOfWeek, 0, saturdayOnly, saturday,
         DateTime::FromDate(2024, 5, 25)},
        {"Monday and Thursday, entered on a Wednesday", Limit::DayOfWeek, 0, mondayThursday, wednesday10,
         DateTime::FromDate(2024, 5, 16)},
        {"Monday and Thursday, entered on a Thursday", Limit::DayOfWeek, 0, mondayThursday,
         DateTime::FromParts(2024, 5, 16, 23, 59, 59), DateTime::FromDate(2024, 5, 20)},
        {"no open day", Limit::DayOfWeek, 0, none, saturday, std::nullopt},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        engine.NewScene("LevelTest");
        LevelSettings::CustomStage stage = Special("Den", k.limit);
        stage.cooldownDuration = k.cooldown;
        stage.openDay = k.openDay;
        InstallOne(stage, k.enteredAt);
        // Installing empties the store, so the timer can be set only after it. The log is cleared
        // next so that the line found below comes from Enter.
        GameData::SetTimer(stage.timerKey, untouched);
        log.Clear();
        Enter();
        const DateTime timer = GameData::GetTimer(stage.timerKey);
        EXPECT_EQ(timer.ToString(), k.expected.value_or(untouched).ToString());
        EXPECT_TRUE(log.Contains("Den - Next Open Time : " + timer.ToString()));
        EXPECT_FALSE(GameData::IsTimerReady(stage.timerKey) && k.expected)
            << "a moved timer closes the stage";
    }
}

TEST_F(SpecialTest, EveryClearGrantsTheStageRewardsAndKeepsTheBestScoreOfItsIndex) {
    std::vector<LevelSettings::CustomStage> stages{Special("A", Limit::Cooldown),
                                                   Special("B", Limit::Cooldown)};
    stages[1].stage.duration = 30;
    // Playing index 1 leaves slot 0 of the scores at 0, which shows that a score is filed by the
    // stage's index and not by the order of play.
    InstallSpecial(stages, 2, 1, kStartTime);
    const int storyStage = GameData::storyStage, storySubStage = GameData::storySubStage;
    // The first win takes 1 s of 30, the second 10 s: a lower score that must not replace the first.
    const float playFor[] = {1, 10};
    int firstScore = 0;
    for (int win = 0; win < 2; ++win) {
        SCOPED_TRACE(win == 0 ? "first win" : "second win");
        // A new scene but no new install: the save lives on between the wins, so the second win
        // meets the score, coins and diamonds of the first.
        engine.NewScene("LevelTest");
        Level_Special& level = Play();
        const int coins = GameData::coin, diamonds = GameData::diamond;
        RunSeconds(playFor[win]);
        BeatAllWaves(level);
        EXPECT_TRUE(Level::bonusClear) << "every clear shows its reward row";
        EXPECT_EQ(GameData::coin, coins + 500);
        EXPECT_EQ(GameData::diamond, diamonds + 3);
        // ceiling(29 / 30 * 9000) + 1000 and ceiling(20 / 30 * 9000) + 1000, give or take a step.
        EXPECT_NEAR(Level::score, win == 0 ? 9700 : 7000, 1);
        if (win == 0) firstScore = Level::score;
        EXPECT_EQ(GameData::specialScore, (std::vector<int>{0, firstScore})) << "kept by the stage's index";
        EXPECT_EQ(GameData::storyStage, storyStage) << "no map moves on";
        EXPECT_EQ(GameData::storySubStage, storySubStage);
        RunSeconds(5.1f);
        EXPECT_EQ(Level::state, Level::State::Complete);
    }
}

TEST_F(SpecialTest, TheWaveListZeroOneTwoPlaysWaveOneThenTwoAndNeverEntryZero) {
    InstallOne(Special("Den", Limit::Cooldown));
    Level_Special& level = Play();
    // At 2.52 s the first brawler of the wave is out and the second is not yet; 1.6 s later both
    // are.
    RunSeconds(2.52f);
    EXPECT_EQ(EnemyNames(), (std::vector<std::string>{"enemy_brawler"}));
    RunSeconds(1.6f);
    EXPECT_EQ(EnemyNames().size(), 2u);
    BeatWave(level);
    EXPECT_EQ(level.wave, 2);
    EXPECT_EQ(level.rightBound, 750 + 1000 + 600);
    RunSeconds(2.52f);
    // Three are the two of wave 1, still in the scene after BeatWave, and the one of wave 2.
    EXPECT_EQ(EnemyNames().size(), 3u);
    for (const std::string& name : EnemyNames()) EXPECT_EQ(name, "enemy_brawler") << "entry 0 never comes";
    BeatWave(level);
    EXPECT_FALSE(level.isBattle) << "cleared after wave 2";
    EXPECT_EQ(level.rightBound, 750 + 1000 + 600) << "entry 0's width is never applied";
}

TEST_F(SpecialTest, EverySpawnedEnemyCarriesTheBattlesBonusDrops) {
    LevelSettings::CustomStage stage = Special("Den", Limit::Cooldown);
    stage.stage.bonusDrop = {LevelSettings::Bonus{40, RewardType::Diamond, 2},
                             LevelSettings::Bonus{7, RewardType::Ruby, 1}};
    InstallOne(stage);
    Level_Special& level = Play();
    RunSeconds(4.2f);
    BeatWave(level);
    RunSeconds(2.52f);
    ASSERT_EQ(EnemiesOut(), 3);
    for (const engine::Transform* child : enemies->transform().children()) {
        const auto* enemy = child->gameObject().GetComponent<Character>();
        ASSERT_NE(enemy, nullptr);
        // The battle's bonus drops are expected at the end of the enemy's list, in the order
        // given, so the last two are read and whatever stands before them is left open.
        ASSERT_GE(enemy->drops.size(), 2u);
        const auto& last = enemy->drops;
        EXPECT_EQ(last[last.size() - 2].dropRate, 40);
        EXPECT_EQ(last[last.size() - 2].itemType, RewardType::Diamond);
        EXPECT_EQ(last.back().dropRate, 7);
        EXPECT_EQ(last.back().itemType, RewardType::Ruby);
    }
}

TEST_F(SpecialTest, ATimeUpFailsWithoutARebornAndADeathAllowsOne) {
    for (bool timeUp : {false, true}) {  // the time-up last: it quits to the load scene
        SCOPED_TRACE(timeUp ? "time up" : "death");
        engine.NewScene("LevelTest");
        LevelSettings::CustomStage stage = Special("Den", Limit::Cooldown);
        stage.stage.duration = 3;
        InstallOne(stage);
        Level_Special& level = Play();
        ASSERT_TRUE(Level::allowReborn);
        // The hero dies at once, yet the run below still passes the 3 s limit. Time that runs out
        // after the battle has ended must not count as a time-up, which would withdraw the reborn.
        if (!timeUp) Level::PlayerDie();
        RunSeconds(3.1f);
        EXPECT_FALSE(level.isBattle);
        EXPECT_EQ(Level::allowReborn, !timeUp) << "what the fail dialog offers";
        RunSeconds(2.5f);
        ASSERT_EQ(Level::state, Level::State::Fail);
        // Called after the time-up as well, where the battle must stay ended because allowReborn
        // is false. After the death it resumes the battle and uses up the one reborn.
        Level::Reborn();
        EXPECT_EQ(level.isBattle, !timeUp);
        EXPECT_FALSE(Level::allowReborn) << "one reborn at most";
        EXPECT_EQ(GameData::specialScore[0], 0) << "a loss keeps no score";
        if (!timeUp) continue;
        Level::StateControl();
        EXPECT_EQ(Level::state, Level::State::None) << "the fail state's button quits, never retries";
        EXPECT_EQ(GameData::gameMode, GameMode::None);
    }
}

TEST_F(SpecialTest, AnIndexTheSettingsDoNotHoldLogsNoStageDataAndLeavesTheTimer) {
    struct Case {
        const char* name;
        int listed, size, index;
        const char* title;
    };
    // The numbers are the stages listed, the authored size and the chosen index. In the first case
    // index 2 is within the list of 3 but not below the size of 2, so the title still comes from
    // the list while the timer, waves and background stay unset. In the other two the list has no
    // such entry and so no name to show.
    const Case cases[] = {
        {"at the authored size", 3, 2, 2, "Stage 2"},
        {"beyond the list", 2, 3, 2, "Level ??"},
        {"negative", 2, 2, -1, "Level ??"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        engine.NewScene("LevelTest");
        std::vector<LevelSettings::CustomStage> stages;
        for (int i = 0; i < k.listed; ++i)
            stages.push_back(Special("Stage " + std::to_string(i), Limit::Cooldown));
        InstallSpecial(stages, k.size, k.index, kStartTime);
        std::vector<DateTime> timers;
        for (const auto& s : stages) timers.push_back(GameData::GetTimer(s.timerKey));
        log.Clear();
        Level_Special& level = Enter();
        EXPECT_TRUE(log.Contains("No Stage data !!"));
        EXPECT_FALSE(log.Contains("Next Open Time"));
        EXPECT_EQ(level.levelTitle, k.title);
        EXPECT_EQ(level.timerKey, "");
        for (size_t i = 0; i < stages.size(); ++i)
            EXPECT_EQ(GameData::GetTimer(stages[i].timerKey), timers[i]) << "timer " << i << " unmoved";
        EXPECT_NE(Level::Player(), nullptr);
        EXPECT_EQ(level.rightBound, 700) << "the edges stay those of the walls";
        EXPECT_EQ(Level::duration, 0);
        EXPECT_EQ(level.wave, 0);
        EXPECT_EQ(parallax->transform().childCount(), 0);
        // The battle is begun without stage data to show that no wave starts; 3 s is longer than
        // the 2.52 s in which a normal first wave brings in an enemy.
        Begin();
        RunSeconds(3);
        EXPECT_EQ(EnemiesOut(), 0);
    }
}

}  // namespace
}  // namespace game::testing
