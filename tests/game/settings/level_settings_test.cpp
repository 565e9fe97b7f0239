// The shipped stage tables: every mode has a playable stage, and every size field matches its list.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/template_library.h"
#include "game/data/settings/level_settings.h"

namespace game {
namespace {

using Sub = LevelSettings::SubStage;

// Checks the shipped level tables through the static accessors of LevelSettings: counts agree with
// their lists, played waves hold enemies and named templates exist. ExpectMainStages walks the
// shown stages and passes each played sub-stage to ExpectPlayableWaves, which hands the enemy
// lists to ExpectTemplatesExist; special stages go straight to ExpectPlayableWaves. A failed
// ASSERT in a helper leaves that helper alone, so its caller goes on with the next entry. The
// SCOPED_TRACE labels say which stage, sub-stage and wave a failure belongs to.
void ExpectTemplatesExist(const std::vector<engine::TemplateRef>& refs) {
    for (const auto& r : refs) {
        EXPECT_TRUE(r.IsSet());
        EXPECT_TRUE(engine::TemplateLibrary::Instance().Exists(r.name)) << r.name;
    }
}

// A sub-stage the wave modes can play: sizes match the lists, and waves 1.. hold enemies.
void ExpectPlayableWaves(const Sub& s) {
    EXPECT_EQ(s.wave.size(), static_cast<size_t>(s.sizeWave));
    ASSERT_GE(s.wave.size(), 2u) << "wave 0 is never played, so at least one more is needed";
    for (size_t w = 1; w < s.wave.size(); ++w) {
        SCOPED_TRACE("wave " + std::to_string(w));
        EXPECT_FALSE(s.wave[w].enemy.empty());
        ExpectTemplatesExist(s.wave[w].enemy);
        // Equal bounds pass, so 1 and 1 make a fixed delay.
        EXPECT_LE(s.wave[w].minNextSpawnTime, s.wave[w].maxNextSpwanTime);
    }
    // Unlike the waves, bonus lists may be longer than their count: 3 entries for a count of 2
    // pass, 1 entry fails.
    EXPECT_GE(s.bonusClear.size(), static_cast<size_t>(s.sizeBonusClear));
    EXPECT_GE(s.bonusDrop.size(), static_cast<size_t>(s.sizeBonusDrop));
    EXPECT_GT(s.width, 0.0f);
}

void ExpectMainStages(const std::vector<LevelSettings::MainStage>& stages, int size, int shown) {
    // These three must be fatal because the loop indexes by them: size 5 with shown 4 reads stages
    // 1 to 4, all inside the list.
    ASSERT_EQ(stages.size(), static_cast<size_t>(size));
    ASSERT_GE(shown, 1);
    ASSERT_LT(shown, size) << "stage 0 is never shown";
    for (int i = 1; i <= shown; ++i) {
        const auto& m = stages[static_cast<size_t>(i)];
        SCOPED_TRACE("stage " + std::to_string(i));
        ASSERT_EQ(m.subStage.size(), static_cast<size_t>(m.sizeSubStage));
        ASSERT_LT(m.maxSubStage, m.sizeSubStage);
        for (int k = 1; k <= m.maxSubStage; ++k) {
            SCOPED_TRACE("sub-stage " + std::to_string(k));
            ExpectPlayableWaves(m.subStage[static_cast<size_t>(k)]);
        }
    }
}

TEST(ShippedLevelSettings, StoryAndChallengeTablesMatchTheirSizes) {
    {
        SCOPED_TRACE("story");
        ExpectMainStages(LevelSettings::StoryStage(), LevelSettings::SizeStoryStage(),
                         LevelSettings::MaxStoryStage());
    }
    {
        SCOPED_TRACE("challenge");
        ExpectMainStages(LevelSettings::ChallengeStage(), LevelSettings::SizeChallengeStage(),
                         LevelSettings::MaxChallengeStage());
    }
}

TEST(ShippedLevelSettings, LimitedModesHaveOpponentsAndTimers) {
    EXPECT_FALSE(LevelSettings::DailyBattleTimerKey().empty());
    EXPECT_FALSE(LevelSettings::DailyBattleEnemy().empty());
    ExpectTemplatesExist(LevelSettings::DailyBattleEnemy());
    EXPECT_GT(LevelSettings::DailyBattleStage().width, 0.0f);

    EXPECT_FALSE(LevelSettings::TournamentTimerKey().empty());
    EXPECT_FALSE(LevelSettings::TournamentEnemy().empty());
    ExpectTemplatesExist(LevelSettings::TournamentEnemy());
    EXPECT_GE(LevelSettings::TournamentRound(), 1);
    // The weekday flags matter under DayOfWeek alone; with another limit type they may all be
    // false.
    if (LevelSettings::TournamentLimitType() == LevelSettings::LimitType::DayOfWeek) {
        const auto& days = LevelSettings::TournamentOpenDay();
        EXPECT_TRUE(std::any_of(days.begin(), days.end(), [](bool d) { return d; })) << "never open";
    }

    const auto& special = LevelSettings::SpecialStage();
    ASSERT_EQ(special.size(), static_cast<size_t>(LevelSettings::SizeSpecialStage()));
    // With an empty list the loop below would check nothing and still pass.
    ASSERT_FALSE(special.empty());
    std::vector<std::string> keys{LevelSettings::DailyBattleTimerKey(), LevelSettings::TournamentTimerKey()};
    for (const auto& s : special) {
        SCOPED_TRACE(s.name);
        ExpectPlayableWaves(s.stage);
        if (s.limitType == LevelSettings::LimitType::DayOfWeek) {
            EXPECT_TRUE(std::any_of(s.openDay.begin(), s.openDay.end(), [](bool d) { return d; }));
        } else {
            EXPECT_GT(s.cooldownDuration, 0.0f);
        }
        keys.push_back(s.timerKey);
    }
    // Each limited mode keeps its own store timer.
    std::sort(keys.begin(), keys.end());
    // adjacent_find compares neighbours, so it relies on the sort: A, B, A would pass unsorted,
    // while A, A, B is caught.
    EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end());
}

TEST(ShippedLevelSettings, RewardsNameRealItems) {
    auto check = [](const std::vector<LevelSettings::Bonus>& list, bool drops) {
        for (const auto& b : list) {
            EXPECT_GT(b.itemValue, 0);
            if (drops) {
                EXPECT_GT(b.dropRate, 0.0f);
                EXPECT_LE(b.dropRate, 100.0f);
            }
        }
    };
    // Pointers let the loop visit both tables without copying them. Sub-stage 0 is included here,
    // although ExpectMainStages skips it.
    for (const auto* table : {&LevelSettings::StoryStage(), &LevelSettings::ChallengeStage()})
        for (const auto& m : *table)
            for (const auto& s : m.subStage) {
                check(s.bonusClear, false);
                check(s.bonusDrop, true);
            }
    check(LevelSettings::DailyBattleStage().bonusClear, false);
    check(LevelSettings::TournamentStage().bonusClear, false);
}

TEST(ShippedLevelSettings, SpecialStagesHaveTheirMusicAndABackground) {
    for (const auto& s : LevelSettings::SpecialStage()) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(s.stage.music, "music_special");
        // ExpectTemplatesExist accepts an empty list, so emptiness needs its own check.
        EXPECT_FALSE(s.parallax.empty());
        ExpectTemplatesExist(s.parallax);
    }
}

TEST(ShippedLevelSettings, WeekdayFlagsReadBySundayFirstIndex) {
    // The shipped tournament opens on Sunday, Wednesday and Saturday; the flags are indexed Sunday 0.
    const auto& days = LevelSettings::TournamentOpenDay();
    // A Monday-first table would hold the same three days at 6, 2 and 5, so index 0 would be false
    // and fail here.
    EXPECT_TRUE(days[0]);
    EXPECT_TRUE(days[3]);
    EXPECT_TRUE(days[6]);
    // One closed day shows that the flags are not simply all true.
    EXPECT_FALSE(days[1]);
}

}  // namespace
}  // namespace game
