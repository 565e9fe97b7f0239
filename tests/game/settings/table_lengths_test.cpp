// The shipped tables hold as many entries as their readers index: size fields equal their lists, entry 0
// of stages, sub-stages and waves is the unplayed dummy, tables indexed by story stage reach past the last
// stage, weekday lists hold a flag a day, pools hold enough opponents, and every goal and lock can be
// reached in the stages that ship.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/template_library.h"
#include "engine/core/game_object.h"
#include "game/combat/character/character.h"
#include "game/data/settings/achievement_settings.h"
#include "game/data/settings/action_reward_settings.h"
#include "game/data/settings/character_settings.h"
#include "game/data/settings/consumable_settings.h"
#include "game/data/settings/equipment_settings.h"
#include "game/data/settings/game_settings.h"
#include "game/data/settings/level_settings.h"
#include "game/data/settings/status_settings.h"

namespace game {
namespace {

using Sub = LevelSettings::SubStage;

// Unsigned like the result of size(), so the comparisons below do not mix signed and unsigned
// values.
constexpr size_t kDaysInWeek = 7;

// Looks the fighter up by template name. An unknown template or one without a Character counts as
// no boss, so a wrong name in the last wave fails the boss check instead of dereferencing null.
bool IsBoss(const engine::TemplateRef& ref) {
    const engine::GameObject* root = engine::TemplateLibrary::Instance().Get(ref.name);
    const Character* fighter = root ? root->GetComponent<Character>() : nullptr;
    return fighter && fighter->panelMode == Character::PanelKind::Boss;
}

// A played sub-stage: its size fields equal their lists and its wave 0 is the empty dummy.
void ExpectSubStageSizes(const Sub& s) {
    EXPECT_EQ(s.sizeWave, static_cast<int>(s.wave.size()));
    // The dummy is not counted: four entries give a maxWave of 3. For an empty list the size minus
    // one would be -1, which the max raises to 0.
    EXPECT_EQ(s.maxWave, std::max(s.sizeWave - 1, 0)) << "a stage without waves plays none";
    EXPECT_EQ(s.sizeBonusClear, static_cast<int>(s.bonusClear.size()));
    EXPECT_EQ(s.sizeBonusDrop, static_cast<int>(s.bonusDrop.size()));
    // An empty wave list is allowed here, and it has no entry 0 to look at.
    if (!s.wave.empty()) {
        EXPECT_TRUE(s.wave[0].enemy.empty()) << "wave 0 is never played";
    }
}

// A map's stages: the size fields equal the lists, entry 0 of stages and sub-stages is empty, and the
// last wave of each stage's last sub-stage holds a boss.
void ExpectMapSizes(const std::vector<LevelSettings::MainStage>& stages, int size, int max) {
    // A failed ASSERT leaves only this helper, so the calling test still goes on to its next map.
    ASSERT_EQ(size, static_cast<int>(stages.size()));
    EXPECT_EQ(max, size - 1);
    // Entry 0 is read next, which needs a list that is not empty.
    ASSERT_FALSE(stages.empty());
    EXPECT_TRUE(stages[0].subStage.empty()) << "stage 0 is never played";
    // Starts at 1 because entry 0 is the dummy, which has no sub-stages and would fail the checks
    // below.
    for (size_t n = 1; n < stages.size(); ++n) {
        const auto& stage = stages[n];
        SCOPED_TRACE("stage " + std::to_string(n));
        ASSERT_EQ(stage.sizeSubStage, static_cast<int>(stage.subStage.size()));
        EXPECT_EQ(stage.maxSubStage, stage.sizeSubStage - 1);
        // The dummy plus at least one played sub-stage. This also makes sure that back() further
        // down is a played sub-stage and not the dummy.
        ASSERT_GE(stage.subStage.size(), 2u);
        EXPECT_TRUE(stage.subStage[0].wave.empty()) << "sub-stage 0 is never played";
        for (size_t k = 1; k < stage.subStage.size(); ++k) {
            SCOPED_TRACE("sub-stage " + std::to_string(k));
            ExpectSubStageSizes(stage.subStage[k]);
        }
        const auto& closing = stage.subStage.back().wave;
        // With two or more waves the last one cannot be the dummy wave 0, whose enemy list is
        // empty.
        ASSERT_GE(closing.size(), 2u);
        const auto& enemies = closing.back().enemy;
        // One boss among the enemies is enough; others may stand beside it.
        EXPECT_TRUE(std::any_of(enemies.begin(), enemies.end(), IsBoss)) << "a boss closes the stage";
    }
}

// Each map is checked in a block of its own, so the trace naming it ends before the next map
// starts and a failure carries the right name.
TEST(ShippedTableLengths, StoryAndChallengeMapsMatchTheirSizeFields) {
    {
        SCOPED_TRACE("story");
        ExpectMapSizes(LevelSettings::StoryStage(), LevelSettings::SizeStoryStage(),
                       LevelSettings::MaxStoryStage());
    }
    {
        SCOPED_TRACE("challenge");
        ExpectMapSizes(LevelSettings::ChallengeStage(), LevelSettings::SizeChallengeStage(),
                       LevelSettings::MaxChallengeStage());
    }
}

TEST(ShippedTableLengths, TheStoryHasThirteenStagesTheFirstOfFiveSubStages) {
    // These are lower bounds, so more stages may be added. The assertion on the list size guards
    // the indexing below: more than 13 entries means indexes 0 to 13 exist.
    ASSERT_GE(LevelSettings::MaxStoryStage(), 13);
    EXPECT_GE(LevelSettings::MaxChallengeStage(), 5);
    const auto& story = LevelSettings::StoryStage();
    ASSERT_GT(story.size(), 13u);
    // The first stage is held to exactly five played sub-stages, while the later ones only need
    // three or more.
    EXPECT_EQ(story[1].maxSubStage, 5);
    for (size_t n = 2; n < story.size(); ++n) EXPECT_GE(story[n].maxSubStage, 3) << "stage " << n;
}

TEST(ShippedTableLengths, SingleAndSpecialStagesMatchTheirSizeFields) {
    {
        SCOPED_TRACE("daily battle");
        ExpectSubStageSizes(LevelSettings::DailyBattleStage());
    }
    {
        SCOPED_TRACE("tournament");
        ExpectSubStageSizes(LevelSettings::TournamentStage());
    }
    const auto& special = LevelSettings::SpecialStage();
    EXPECT_EQ(LevelSettings::SizeSpecialStage(), static_cast<int>(special.size()));
    // Checked from entry 0, unlike the maps, and each entry holds a single stage rather than a
    // list of sub-stages.
    for (const auto& s : special) {
        SCOPED_TRACE(s.name);
        ExpectSubStageSizes(s.stage);
    }
}

TEST(ShippedTableLengths, WeekdayListsHoldAFlagADay) {
    EXPECT_EQ(LevelSettings::TournamentOpenDay().size(), kDaysInWeek) << "tournament";
    for (const auto& s : LevelSettings::SpecialStage()) EXPECT_EQ(s.openDay.size(), kDaysInWeek) << s.name;
}

TEST(ShippedTableLengths, OpponentPoolsHoldEnoughFoes) {
    // The size is cast to int because the round count is compared as a signed number.
    EXPECT_GE(static_cast<int>(LevelSettings::TournamentEnemy().size()), LevelSettings::TournamentRound())
        << "a tournament meets a new foe every round";
    EXPECT_GE(LevelSettings::DailyBattleEnemy().size(), 1u);
}

TEST(ShippedTableLengths, StagePaidRewardsReachPastTheLastStage) {
    // Story progress runs from 0 (nothing beaten) to MaxStoryStage + 1 (every stage beaten).
    const size_t entries = static_cast<size_t>(LevelSettings::MaxStoryStage()) + 2;
    int custom = 0;
    for (const auto& a : ActionRewardSettings::Id()) {
        // Rewards without the custom flag are not held to a table length.
        if (!a.rewardStageCustom) continue;
        ++custom;
        SCOPED_TRACE(a.name);
        EXPECT_EQ(a.rewardStageValue.size(), entries);
        // Equal neighbours count as sorted, so a reward may stay level over several stages, but it
        // may not drop.
        EXPECT_TRUE(std::is_sorted(a.rewardStageValue.begin(), a.rewardStageValue.end()))
            << "a later stage never pays less";
    }
    // Without this the test would pass unnoticed if no reward had the flag and the loop checked
    // nothing.
    EXPECT_GE(custom, 1);
}

// The most a counter can reach, or -1 when it has no bound.
int CounterBound(AchievementType type) {
    const int heroes = static_cast<int>(CharacterSettings::Id().size());
    switch (type) {
        case AchievementType::UnlockCharacter:
            return heroes - 1;  // the start hero is owned from the first day
        case AchievementType::UpgradeCharacter: {
            int perHero = 0;
            // Adds up the levels of the upgradable statuses. Three of them with 5 levels each give
            // 15 per hero, and four heroes would then bound the counter at 60.
            for (const auto& s : StatusSettings::Id())
                if (s.upgradeStatus) perHero += s.maxLevel;
            return heroes * perHero;
        }
        default:
            return -1;
    }
}

TEST(ShippedTableLengths, AchievementsHoldAtMostFiveReachableLevels) {
    for (const auto& a : AchievementSettings::Id()) {
        SCOPED_TRACE(a.name);
        EXPECT_LE(a.sizeLevel, 5);
        ASSERT_EQ(a.sizeLevel, static_cast<int>(a.level.size()));
        // Calling back() on an empty list is undefined, so the test stops here first.
        ASSERT_FALSE(a.level.empty());
        const int bound = CounterBound(a.statType);
        // A negative bound means the counter has no limit and any goal passes. Otherwise the last
        // level's goal may equal the bound but not exceed it.
        if (bound >= 0) {
            EXPECT_LE(a.level.back().unlockValue, bound) << "the last goal can be reached";
        }
    }
}

TEST(ShippedTableLengths, TheThreeStarScoreCanBeMade) {
    EXPECT_LE(GameSettings::Star3score(), 10000);
    // Strictly less, so that some scores earn two stars without earning three.
    EXPECT_LT(GameSettings::Star2score(), GameSettings::Star3score());
}

TEST(ShippedTableLengths, EveryStageLockOpensWithinTheShippedStages) {
    struct Table {
        const char* name;
        std::vector<int> stageValues;
    };
    // The order matters: the loops below fill these tables by index 0 to 3, and a swapped row
    // would put the wrong name in the failure trace.
    std::vector<Table> tables = {
        {"equipment", {}}, {"consumables", {}}, {"heroes", {}}, {"action rewards", {}}};
    for (const auto& e : EquipmentSettings::Id()) tables[0].stageValues.push_back(e.stageValue);
    for (const auto& c : ConsumableSettings::Id()) tables[1].stageValues.push_back(c.stageValue);
    for (const auto& h : CharacterSettings::Id()) tables[2].stageValues.push_back(h.stageValue);
    for (const auto& a : ActionRewardSettings::Id()) tables[3].stageValues.push_back(a.stageValue);
    for (const Table& t : tables) {
        SCOPED_TRACE(t.name);
        // An empty table would slip through the loop below without a single check.
        ASSERT_FALSE(t.stageValues.empty());
        for (size_t i = 0; i < t.stageValues.size(); ++i) {
            EXPECT_GE(t.stageValues[i], 0) << "entry " << i;
            // A lock may sit on the last stage itself: with 13 stages the value 13 passes and 14
            // fails.
            EXPECT_LE(t.stageValues[i], LevelSettings::MaxStoryStage()) << "entry " << i;
        }
    }
}

}  // namespace
}  // namespace game
