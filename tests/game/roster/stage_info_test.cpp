// The stage information panel: what each mode shows, the open and lock rules, the time texts, the reward
// rows and the slots they need, the countdown, and the start of a battle.
#include "game/roster/stage_info.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/pool/pool.h"
#include "game/ui/widgets/stage_info_item.h"
#include "stage_fixture.h"

namespace game::testing {
namespace {

// Builds a hidden dialog with a fully wired StageInfo panel for the tests that use it. They set
// progress, scores, timers or level records, call the static StageInfo::Show, then read the texts
// and active flags of the dialog's children. Starting a battle goes through panel->OnStart, judged
// by counter->selected and the GameData fields it writes. GameData is static state, so a test that
// shows several stages has to reset whatever an earlier start or Show left behind.
class StageInfoTest : public StageTest {
  protected:
    // The base SetUp comes first: it makes the scene that the dialog is created in and installs
    // the level settings that Show reads.
    void SetUp() override {
        StageTest::SetUp();
        dialog = &engine.scene().CreateObject("StageInfoDialog");
        // Inactive until the references below are set, so that whatever the panel does on becoming
        // active finds them filled.
        dialog->SetActive(false);
        auto& p = dialog->AddComponent<StageInfo>();
        p.itemPrefab.name = "stage_info_item";
        p.bonusClaer = Obj("BonusClear");
        p.bonusStage = Obj("BonusStage");
        p.bonusClearPoint = engine::Ref<engine::Transform>(&AddObject(*dialog, "ClearPoint").transform());
        p.bonusStagePoint = engine::Ref<engine::Transform>(&AddObject(*dialog, "StagePoint").transform());
        // The rows start away from the origin, so a layout that ignored the row's own position
        // would give wrong tile coordinates.
        p.bonusClearPoint->SetPosition({100, 50, 0});
        p.bonusStagePoint->SetPosition({100, -50, 0});
        p.startButton = Obj("Start");
        p.lockIcon = Obj("Lock");
        p.stageStar = Obj("Stars");
        p.starIcon1 = Obj("Star1");
        p.starIcon2 = Obj("Star2");
        p.starIcon3 = Obj("Star3");
        // All nine text objects carry the same name; the tests reach them through the panel's
        // references, not by a name lookup.
        for (auto* text : {&p.bonusClearText, &p.bonusStageText, &p.stageText, &p.substageText,
                           &p.cooldownText, &p.descriptionText, &p.durationText, &p.hiscoreText, &p.modeText})
            *text = engine::Ref<engine::TextMesh>(&AddText(*dialog, "Text"));
        dialog->SetActive(true);
        panel = &p;
    }

    engine::Ref<engine::GameObject> Obj(const std::string& name) {
        return engine::Ref<engine::GameObject>(&AddObject(*dialog, name));
    }

    // Reads the object's own flag, so the answer concerns what the panel chose to show and not
    // whether the dialog around it is active.
    static bool Shown(const engine::Ref<engine::GameObject>& o) { return o->activeSelf(); }
    static bool Shown(const engine::Ref<engine::TextMesh>& t) { return t->gameObject().activeSelf(); }
    static std::string Text(const engine::Ref<engine::TextMesh>& t) { return t->text; }

    // The tiles of a row that are not on their way out.
    static std::vector<StageInfoItem*> Tiles(const engine::Ref<engine::Transform>& row) {
        std::vector<StageInfoItem*> tiles;
        // A tile being destroyed can still hang under its row after Show has replaced it. Without
        // this check a second Show in the same test would count old and new tiles together.
        for (engine::Transform* child : row->children())
            if (!child->gameObject().IsDestroying())
                tiles.push_back(child->gameObject().GetComponent<StageInfoItem>());
        return tiles;
    }

    // Reads the fight count back from the save store instead of from memory. Pending writes are
    // committed, the stats in memory are zeroed, and LoadStats fills them again, so a count that
    // was never saved comes back as 0. It replaces GameData::stats as a whole, so call it after
    // any checks on the values in memory.
    int StoredFights() {
        Store().CommitFrame();
        GameData::stats.assign(engine::EnumCount<AchievementType>(), 0);
        GameData::LoadStats();
        return GameData::stats[static_cast<size_t>(AchievementType::Fight)];
    }

    engine::GameObject* dialog = nullptr;
    StageInfo* panel = nullptr;
};

// Fractions of a second are cut, not rounded: 59.99 stays "0:59". Minutes do not roll over into
// hours, so 3725 = 62 * 60 + 5 gives "62:05". Zero and negative durations both mean no limit.
TEST_F(StageInfoTest, TimeLimitTexts) {
    struct Case {
        float duration;
        const char* text;
    };
    for (const Case& c : {Case{90.7f, "1:30"}, Case{3725, "62:05"}, Case{59.99f, "0:59"}, Case{600, "10:00"},
                          Case{0, "Unlimit"}, Case{-5, "Unlimit"}})
        EXPECT_EQ(StageInfo::DurationText(c.duration), c.text) << c.duration;
}

// Hours run past 24 with no day part, fractions are cut (9.6 seconds reads "09"), and a moment
// already past reads as zero instead of a negative time.
TEST_F(StageInfoTest, TimeLeftTexts) {
    // One reading of the clock serves as both the base of the target time and the second argument,
    // so the difference is exactly c.seconds.
    const engine::DateTime now = Now();
    struct Case {
        double seconds;
        const char* text;
    };
    for (const Case& c : {Case{27 * 3600 + 3 * 60 + 9.6, "27:03:09"}, Case{300, "00:05:00"},
                          Case{125 * 3600 + 59.9, "125:00:59"}, Case{0.4, "00:00:00"}, Case{-30, "00:00:00"}})
        EXPECT_EQ(StageInfo::TimeLeftText(now.AddSeconds(c.seconds), now), c.text) << c.seconds;
}

// The stage is compared before the sub-stage: with progress 3-2, stage 2-3 is open although its
// sub-stage number is higher than 2, while 3-3 is locked.
TEST_F(StageInfoTest, StoryStagesOpenUpToTheProgress) {
    GameData::storyStage = 3;
    GameData::storySubStage = 2;
    struct Case {
        int stage, subStage;
        bool open;
    };
    for (const Case& c : {Case{3, 2, true}, Case{3, 1, true}, Case{2, 3, true}, Case{1, 1, true},
                          Case{3, 3, false}, Case{4, 1, false}}) {
        // The same panel is refilled for each case, so Show must also hide what the previous case
        // had shown.
        StageInfo::Show(GameMode::StoryMode, c.stage, c.subStage);
        const std::string name = std::to_string(c.stage) + "-" + std::to_string(c.subStage);
        EXPECT_EQ(Shown(panel->startButton), c.open) << name;
        EXPECT_EQ(Shown(panel->lockIcon), !c.open) << name;
    }
}

// Story progress is set far ahead at 3-3. If challenge stages looked at it, 1-2 would be open; the
// challenge progress of 1-1 locks it.
TEST_F(StageInfoTest, ChallengeStagesFollowTheChallengeProgress) {
    GameData::storyStage = 3;
    GameData::storySubStage = 3;
    GameData::challengeStage = 1;
    GameData::challengeSubStage = 1;
    StageInfo::Show(GameMode::ChallengeMode, 1, 2);
    EXPECT_TRUE(Shown(panel->lockIcon));
    EXPECT_EQ(Text(panel->modeText), "ChallengeMode");
    StageInfo::Show(GameMode::ChallengeMode, 1, 1);
    EXPECT_TRUE(Shown(panel->startButton));
}

TEST_F(StageInfoTest, StoryStageShowsTitleScoreStarsAndTime) {
    GameData::storyStage = 2;
    GameData::storySubStage = 1;
    StoryRecord(2, 3).duration = 90.7f;
    // The thresholds come from the settings; the assertion makes sure that a score equal to the
    // second one is still below the third.
    const int star2 = GameSettings::Star2score(), star3 = GameSettings::Star3score();
    ASSERT_LT(star2, star3);
    // Exactly on the threshold, so the star rule must include its limit: "greater than" would
    // leave the second star dark.
    GameData::storyScore[2][3] = star2;  // lights two of three
    StageInfo::Show(GameMode::StoryMode, 2, 3);
    EXPECT_EQ(Text(panel->stageText), "Stage 2-3");
    EXPECT_EQ(Text(panel->substageText), "Stage 2-3");
    EXPECT_TRUE(Shown(panel->stageText) && Shown(panel->substageText));
    EXPECT_EQ(Text(panel->modeText), "StoryMode");
    EXPECT_EQ(Text(panel->durationText), "1:30");
    EXPECT_FALSE(Shown(panel->descriptionText));
    EXPECT_FALSE(Shown(panel->cooldownText));
    EXPECT_TRUE(Shown(panel->stageStar));
    EXPECT_TRUE(Shown(panel->starIcon1));
    EXPECT_TRUE(Shown(panel->starIcon2));
    EXPECT_FALSE(Shown(panel->starIcon3));
    // A locked stage still shows its score, stars and time.
    EXPECT_TRUE(Shown(panel->lockIcon));
    EXPECT_TRUE(Shown(panel->hiscoreText));
    EXPECT_EQ(counter->shown, 1);
}

// 1234567 is shown in millions with two decimals, 1.23m, while 999 stays a plain number.
TEST_F(StageInfoTest, HiScoreIsWrittenShort) {
    GameData::storyStage = 1;
    GameData::storySubStage = 1;
    for (auto [score, text] : {std::pair{1234567, "Hi-score : 1.23m"}, std::pair{999, "Hi-score : 999"}}) {
        GameData::storyScore[1][1] = score;
        StageInfo::Show(GameMode::StoryMode, 1, 1);
        EXPECT_EQ(Text(panel->hiscoreText), text);
    }
}

// Goes through one stage before and after its first clear: refused for lack of slots, then
// cleared, shown again and started.
TEST_F(StageInfoTest, FirstClearRewardNeedsSlotsUntilTheStageIsCleared) {
    GameData::storyStage = 1;
    GameData::storySubStage = 1;
    auto& record = StoryRecord(1, 1);
    record.sizeBonusClear = 3;
    record.bonusClear = {Reward(RewardType::Equipment, 0, 3), Reward(RewardType::Coin, 250),
                         Reward(RewardType::Equipment, 0, 7)};
    StageInfo::Show(GameMode::StoryMode, 1, 1);
    std::vector<StageInfoItem*> tiles = Tiles(panel->bonusClearPoint);
    ASSERT_EQ(tiles.size(), 3u);
    // Two pieces of equipment plus one slot that is required even without any; the coin reward
    // takes no slot.
    EXPECT_EQ(panel->requiredSlots, 3);
    EXPECT_EQ(Text(panel->bonusClearText), "First clear bonus");
    EXPECT_TRUE(Shown(panel->bonusClaer));
    for (StageInfoItem* tile : tiles) EXPECT_FALSE(tile->claimIcon->activeSelf());
    EXPECT_EQ(tiles[0]->itemId, 3);
    EXPECT_EQ(tiles[1]->itemValue, 250);

    // One slot short of the three required. The held piece that SetBlankSlots adds does not count
    // as blank.
    SetBlankSlots(2);
    panel->OnStart();
    EXPECT_EQ(Text(engine::Ref<engine::TextMesh>(Scene::Get()->noticeText)),
              "Require least 3 blank inventory slot to play this stage !!");
    // A refused start must leave no trace: no StageSelect event, no game mode written and no fight
    // counted.
    EXPECT_EQ(counter->selected, 0);
    EXPECT_EQ(GameData::gameMode, GameMode::None);
    EXPECT_EQ(GameData::stats[static_cast<size_t>(AchievementType::Fight)], 0);

    // A score above zero marks the stage as cleared. The panel has to be shown again for the claim
    // icons and requiredSlots to follow.
    GameData::storyScore[1][1] = 10;
    StageInfo::Show(GameMode::StoryMode, 1, 1);
    tiles = Tiles(panel->bonusClearPoint);
    ASSERT_EQ(tiles.size(), 3u) << "the previous stage's tiles are gone";
    for (StageInfoItem* tile : tiles) EXPECT_TRUE(tile->claimIcon->activeSelf());
    // Claimed equipment no longer needs room, so only the basic slot remains and the two blank
    // ones are enough to start.
    EXPECT_EQ(panel->requiredSlots, 1);
    panel->OnStart();
    EXPECT_EQ(counter->selected, 1);
    EXPECT_EQ(GameData::stageRewardSlots, 1);
}

TEST_F(StageInfoTest, RewardRowLaysTilesOutAndSkipsUnknownKinds) {
    GameData::storyStage = 1;
    GameData::storySubStage = 1;
    panel->itemWidth = 80;
    panel->itemSpace = 5.5f;
    auto& record = StoryRecord(1, 1);
    record.sizeBonusClear = 3;
    // The value 9 stands for a kind the panel does not know. It makes no tile, but the position of
    // the next one is still counted from its index in the list.
    record.bonusClear = {Reward(RewardType::Ruby, 4), Reward(static_cast<RewardType>(9), 1),
                         Reward(RewardType::Consumable, 2)};
    StageInfo::Show(GameMode::StoryMode, 1, 1);
    const std::vector<StageInfoItem*> tiles = Tiles(panel->bonusClearPoint);
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_FLOAT_EQ(tiles[0]->transform().position().x, 100);
    // The step is 80 + 5.5 = 85.5, and the consumable has index 2, so x = 100 + 171 = 271.
    // Counting only the tiles made would put it at 185.5.
    EXPECT_FLOAT_EQ(tiles[1]->transform().position().x, 100 + 2 * 85.5f)
        << "the unknown entry keeps its place";
    EXPECT_FLOAT_EQ(tiles[1]->transform().position().y, 50);
    EXPECT_EQ(tiles[1]->itemType, RewardType::Consumable);
    EXPECT_EQ(tiles[1]->itemValue, 2);
    EXPECT_EQ(tiles[1]->itemId, static_cast<int>(ConsumableId::support02BasicHealKit));
}

// The size fields decide, not the length of the lists: bonusDrop holds an entry from the start,
// yet its section stays hidden while sizeBonusDrop is 0.
TEST_F(StageInfoTest, SectionsFollowTheirSizeCounts) {
    GameData::storyStage = 1;
    GameData::storySubStage = 1;
    auto& record = StoryRecord(1, 1);
    record.sizeBonusClear = 1;
    record.bonusClear = {Reward(RewardType::Coin, 5)};
    record.sizeBonusDrop = 0;
    record.bonusDrop = {Reward(RewardType::Equipment, 0, 2)};
    StageInfo::Show(GameMode::StoryMode, 1, 1);
    EXPECT_TRUE(Shown(panel->bonusClaer));
    EXPECT_FALSE(Shown(panel->bonusStage));
    EXPECT_TRUE(Tiles(panel->bonusStagePoint).empty());

    record.sizeBonusDrop = 1;
    StageInfo::Show(GameMode::StoryMode, 1, 1);
    EXPECT_TRUE(Shown(panel->bonusStage));
    EXPECT_EQ(Text(panel->bonusStageText), "Drop item chance");
    ASSERT_EQ(Tiles(panel->bonusStagePoint).size(), 1u);
    // The drop is a piece of equipment, so this would read 2 if drops were counted like the clear
    // bonus.
    EXPECT_EQ(panel->requiredSlots, 1) << "drops never count";
}

// Shows the same two rewards three times. The spawned count must return to 2 after each
// replacement; tiles that bypassed the pool's bookkeeping when destroyed would push it to 4 and
// then 6.
TEST_F(StageInfoTest, DestroyedTilesLeaveThePoolClean) {
    Pool::CreatePool(engine::TemplateRef{"stage_info_item"}.Get(), 2);
    GameData::storyStage = 1;
    GameData::storySubStage = 1;
    auto& record = StoryRecord(1, 1);
    record.sizeBonusClear = 2;
    record.bonusClear = {Reward(RewardType::Coin, 5), Reward(RewardType::Ruby, 1)};
    engine::GameObject* tile = engine::TemplateRef{"stage_info_item"}.Get();
    for (int i = 0; i < 3; ++i) {
        StageInfo::Show(GameMode::StoryMode, 1, 1);
        // The old tiles need a frame to finish being destroyed before the pool is counted.
        engine.RunFrames(1);
        EXPECT_EQ(Pool::CountSpawned(tile), 2);
    }
}

// These modes have no first-clear state, so one piece of equipment gives 1 + 1 = 2 slots each
// time.
TEST_F(StageInfoTest, WinnerRewardAlwaysCountsItsEquipment) {
    Open("DailyBattle");
    Open("Tournament");
    Level().dailyBattleStage.sizeBonusClear = 1;
    Level().dailyBattleStage.bonusClear = {Reward(RewardType::Equipment, 0, 1)};
    // Copies the daily battle's record, so it has to come after the reward has been filled in.
    Level().tournamentStage = Level().dailyBattleStage;
    for (GameMode mode : {GameMode::DailyBattleMode, GameMode::TournamentMode}) {
        // The second round catches a count that adds up across calls: without a reset it would
        // grow beyond 2.
        for (int round = 0; round < 2; ++round) {
            StageInfo::Show(mode, 0, 0);
            EXPECT_EQ(panel->requiredSlots, 2);
            EXPECT_EQ(Text(panel->bonusClearText), "Winner reward");
            EXPECT_FALSE(Shown(panel->bonusStage));
        }
    }
}

TEST_F(StageInfoTest, RationedModesShowTheirTexts) {
    Open("DailyBattle");
    Open("Tournament");
    Open("SpecialA");
    struct Case {
        GameMode mode;
        int stage;
        std::string title, description, modeTitle;
    };
    for (const Case& c :
         {Case{GameMode::DailyBattleMode, 0, "Daily Battle", "Beat today's rival.", "Daily Battle"},
          Case{GameMode::TournamentMode, 0, "Tournament", "Win every round.", "Tournament"},
          Case{GameMode::SpecialMode, 0, "Ogre Den", "Ogres only.", "SpecialMode"}}) {
        StageInfo::Show(c.mode, c.stage, 0);
        EXPECT_EQ(Text(panel->stageText), c.title);
        EXPECT_EQ(Text(panel->substageText), c.title);
        EXPECT_EQ(Text(panel->descriptionText), c.description);
        EXPECT_EQ(Text(panel->modeText), c.modeTitle);
        // The fixture sets 150 seconds on story sub-stages only, which would read "2:30". The
        // records used here keep their default duration, shown as "3:00".
        EXPECT_EQ(Text(panel->durationText), "3:00");
        EXPECT_FALSE(Shown(panel->hiscoreText));
        EXPECT_FALSE(Shown(panel->stageStar));
        EXPECT_TRUE(Shown(panel->startButton));
    }
}

// A weekday limit needs both the right day and a due timer, and shows the lock when either is
// missing. A cooldown ignores the day and shows the countdown in place of the lock while its timer
// is ahead.
TEST_F(StageInfoTest, RationingDecidesStartLockOrCountdown) {
    using Limit = LevelSettings::LimitType;
    struct Case {
        const char* name;
        Limit limit;
        bool openToday, timerDue;
        bool start, lock, countdown;
    };
    const std::vector<Case> cases = {
        {"weekday open, timer due", Limit::DayOfWeek, true, true, true, false, false},
        {"weekday open, timer ahead", Limit::DayOfWeek, true, false, false, true, false},
        {"weekday closed, timer due", Limit::DayOfWeek, false, true, false, true, false},
        {"cooldown due", Limit::Cooldown, false, true, true, false, false},
        {"cooldown ahead", Limit::Cooldown, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        Level().tournamentLimitType = c.limit;
        // Clears the whole week first, so a day opened by an earlier case cannot carry over.
        Level().tournamentOpenDay = {};
        Level().tournamentOpenDay[3] = c.openToday;  // the fixture's clock reads a Wednesday
        if (c.timerDue)
            Open("Tournament");
        else
            CloseFor("Tournament", 600);
        StageInfo::Show(GameMode::TournamentMode, 0, 0);
        EXPECT_EQ(Shown(panel->startButton), c.start) << c.name;
        EXPECT_EQ(Shown(panel->lockIcon), c.lock) << c.name;
        EXPECT_EQ(Shown(panel->cooldownText), c.countdown) << c.name;
        EXPECT_EQ(panel->isCountingDown, c.countdown) << c.name;
        // Called even when the start button is hidden, since OnStart has to refuse by itself. The
        // counter is reset afterwards so that each case is judged alone.
        panel->OnStart();
        EXPECT_EQ(counter->selected, c.start ? 1 : 0) << c.name << ": only a shown start starts";
        counter->selected = 0;
    }
}

TEST_F(StageInfoTest, DailyBattleCountsDownAndOpensWhenDue) {
    // 7500.5 seconds: the half second is cut from the text and keeps the later checks clear of a
    // whole-second edge.
    CloseFor("DailyBattle", 2 * 3600 + 5 * 60 + 0.5);
    StageInfo::Show(GameMode::DailyBattleMode, 0, 0);
    EXPECT_EQ(Text(panel->cooldownText), "02:05:00");
    EXPECT_FALSE(Shown(panel->lockIcon));
    EXPECT_FALSE(Shown(panel->startButton));
    // Wait(3) makes 151 steps, about 3.02 seconds, which leaves roughly 7497.5 seconds or
    // 02:04:57.
    Wait(3);
    EXPECT_EQ(Text(panel->cooldownText), "02:04:57");
    // Skips 7496 seconds without a run, leaving about 1.5. The next run finds half a second left
    // and keeps the stage closed; the one after it finds the timer due.
    ClockOnly(2 * 3600 + 5 * 60 - 4);
    Wait(1);
    EXPECT_FALSE(Shown(panel->startButton));
    Wait(1);
    EXPECT_TRUE(Shown(panel->startButton));
    EXPECT_FALSE(panel->isCountingDown);
    // Opening the stage must also end the repeating call, not just hide its text.
    EXPECT_FALSE(panel->IsInvoking());
}

// With no half second added, the runs land just after whole seconds: after eight of them slightly
// under two seconds remain, so the text reads 1. "00:00:00" can therefore show while the timer is
// still ahead, and the start appears one run later.
TEST_F(StageInfoTest, CooldownTournamentOpensOnTheFirstRunAfterItsTimer) {
    Level().tournamentLimitType = LevelSettings::LimitType::Cooldown;
    CloseFor("Tournament", 10);
    StageInfo::Show(GameMode::TournamentMode, 0, 0);
    EXPECT_EQ(Text(panel->cooldownText), "00:00:10");
    Wait(8);
    EXPECT_EQ(Text(panel->cooldownText), "00:00:01");
    Wait(1);
    EXPECT_EQ(Text(panel->cooldownText), "00:00:00") << "under a second left";
    EXPECT_FALSE(Shown(panel->startButton));
    Wait(1);
    EXPECT_TRUE(Shown(panel->startButton));
    EXPECT_FALSE(Shown(panel->cooldownText));
}

TEST_F(StageInfoTest, OneCountdownAtATimeThatFollowsItsTimer) {
    CloseFor("DailyBattle", 3600);
    StageInfo::Show(GameMode::DailyBattleMode, 0, 0);
    StageInfo::Show(GameMode::DailyBattleMode, 0, 0);
    dialog->SetActive(false);
    dialog->SetActive(true);
    // Two calls to Show and a hide and reopen could each have scheduled a countdown; one entry
    // means the earlier ones were cancelled or reused.
    EXPECT_EQ(engine.scheduler().Count(), 1u);
    // The run reads the timer again instead of keeping the end time known at Show: 7200.5 less
    // about one second gives 01:59:59.
    CloseFor("DailyBattle", 7200.5);  // the timer moves while the panel shows
    Wait(1);
    EXPECT_EQ(Text(panel->cooldownText), "01:59:59");
    // Another stage stops the countdown.
    GameData::storyStage = GameData::storySubStage = 1;
    StageInfo::Show(GameMode::StoryMode, 1, 1);
    EXPECT_FALSE(panel->isCountingDown);
    EXPECT_EQ(engine.scheduler().Count(), 0u);
}

TEST_F(StageInfoTest, HiddenDialogPausesAndResumesTheCountdown) {
    CloseFor("DailyBattle", 2 * 3600);
    StageInfo::Show(GameMode::DailyBattleMode, 0, 0);
    dialog->SetActive(false);
    EXPECT_EQ(engine.scheduler().Count(), 0u);
    // Only the clock moves here, and no engine step follows, so the text checked below must be
    // written during SetActive(true) itself.
    ClockOnly(3600);
    dialog->SetActive(true);
    EXPECT_EQ(Text(panel->cooldownText), "01:00:00") << "the first run writes the right time at once";
    dialog->SetActive(false);
    // The remaining hour passes while hidden. Reopening must show the start and leave nothing
    // scheduled.
    ClockOnly(3600);
    dialog->SetActive(true);
    EXPECT_TRUE(Shown(panel->startButton)) << "a timer that fell due meanwhile refreshes at once";
    EXPECT_EQ(engine.scheduler().Count(), 0u);
}

// Show reaches the panel even while its dialog is inactive and writes the texts, but schedules the
// countdown only once the dialog becomes active.
TEST_F(StageInfoTest, ShowFillsAHiddenPanelAndCountsWhenItOpens) {
    dialog->SetActive(false);
    CloseFor("DailyBattle", 60);
    StageInfo::Show(GameMode::DailyBattleMode, 0, 0);
    EXPECT_EQ(Text(panel->cooldownText), "00:01:00");
    EXPECT_EQ(engine.scheduler().Count(), 0u);
    dialog->SetActive(true);
    EXPECT_EQ(engine.scheduler().Count(), 1u);
}

// Starts from 4 fights, so the stored 5 proves an increment instead of a fixed value. The stage
// has no score yet, hence its equipment still counts and two slots are passed on.
TEST_F(StageInfoTest, StartWritesTheStageCountsTheFightAndSaves) {
    GameData::storyStage = 3;
    GameData::storySubStage = 2;
    GameData::stats[static_cast<size_t>(AchievementType::Fight)] = 4;
    StoryRecord(3, 2).sizeBonusClear = 1;
    StoryRecord(3, 2).bonusClear = {Reward(RewardType::Equipment, 0, 5)};
    StageInfo::Show(GameMode::StoryMode, 3, 2);
    panel->OnStart();
    EXPECT_EQ(GameData::gameMode, GameMode::StoryMode);
    EXPECT_EQ(GameData::playStage, 3);
    EXPECT_EQ(GameData::playSubStage, 2);
    EXPECT_EQ(GameData::stageRewardSlots, 2);
    EXPECT_EQ(counter->selected, 1);
    EXPECT_EQ(StoredFights(), 5);
}

TEST_F(StageInfoTest, EachModeStartsItsOwnStage) {
    Open("DailyBattle");
    Open("Tournament");
    // The second special stage is limited by weekday: the fixture opens it on Wednesdays, and its
    // timer must be due as well.
    Open("SpecialB");
    GameData::challengeStage = 2;
    GameData::challengeSubStage = 1;
    struct Case {
        GameMode mode;
        int stage, subStage, playStage, playSubStage;
    };
    for (const Case& c :
         {Case{GameMode::ChallengeMode, 1, 2, 1, 2}, Case{GameMode::DailyBattleMode, 0, 0, 0, 0},
          Case{GameMode::TournamentMode, 0, 0, 0, 0}, Case{GameMode::SpecialMode, 1, 0, 1, 0}}) {
        GameData::gameMode = GameMode::None;
        // Set to -1 because 0 is an expected result for some modes; a start that wrote nothing
        // would otherwise pass.
        GameData::playStage = GameData::playSubStage = -1;
        StageInfo::Show(c.mode, c.stage, c.subStage);
        panel->OnStart();
        EXPECT_EQ(GameData::gameMode, c.mode);
        EXPECT_EQ(GameData::playStage, c.playStage);
        EXPECT_EQ(GameData::playSubStage, c.playSubStage);
    }
    EXPECT_EQ(counter->selected, 4);
    EXPECT_EQ(StoredFights(), 4);
}

// OnStart checks the rules again instead of relying on the button shown earlier. Progress falls
// back below the stage, then a timer moves ahead, and each time the panel still displays the old
// state.
TEST_F(StageInfoTest, StaleOrUnfilledPanelStartsNothing) {
    GameData::storyStage = 3;
    GameData::storySubStage = 3;
    StageInfo::Show(GameMode::StoryMode, 3, 3);
    GameData::storySubStage = 2;  // the progress changed behind the panel
    panel->OnStart();
    Open("DailyBattle");
    StageInfo::Show(GameMode::DailyBattleMode, 0, 0);
    CloseFor("DailyBattle", 60);  // played elsewhere meanwhile
    panel->OnStart();
    // The timer is opened again below, so isReady is the one thing left that can stop this start.
    panel->isReady = false;
    Open("DailyBattle");
    panel->OnStart();
    EXPECT_EQ(counter->selected, 0);
    EXPECT_EQ(GameData::gameMode, GameMode::None);
    EXPECT_EQ(GameData::stats[static_cast<size_t>(AchievementType::Fight)], 0);
}

// Progress of 9-9 would open these story stages by comparison alone, so the lock has to come from
// the range check. Story numbers begin at 1, which rules out 0 although the list has an entry
// there; special stages count from 0, so with two of them 2 and -1 are outside.
TEST_F(StageInfoTest, NumbersOutsideTheListsShowALockedStage) {
    GameData::storyStage = 9;
    GameData::storySubStage = 9;
    struct Case {
        GameMode mode;
        int stage, subStage;
    };
    for (const Case& c :
         {Case{GameMode::StoryMode, 5, 1}, Case{GameMode::StoryMode, 1, 7}, Case{GameMode::StoryMode, 0, 1},
          Case{GameMode::SpecialMode, 2, 0}, Case{GameMode::SpecialMode, -1, 0}}) {
        StageInfo::Show(c.mode, c.stage, c.subStage);
        EXPECT_TRUE(Shown(panel->lockIcon)) << c.stage << "-" << c.subStage;
        EXPECT_FALSE(Shown(panel->startButton));
        panel->OnStart();
    }
    EXPECT_EQ(counter->selected, 0);
}

TEST_F(StageInfoTest, ScoreTablesShorterThanTheStagesReadAsNoScore) {
    GameData::storyStage = 3;
    GameData::storySubStage = 3;
    // A two by two table: 3-1 falls outside the outer list and 1-3 outside the inner one. Both
    // must read as 0 without being indexed, and the stages stay open.
    GameData::storyScore.assign(2, std::vector<int>(2, 500));
    for (auto [stage, subStage] : {std::pair{3, 1}, std::pair{1, 3}}) {
        StageInfo::Show(GameMode::StoryMode, stage, subStage);
        EXPECT_EQ(Text(panel->hiscoreText), "Hi-score : 0") << stage << "-" << subStage;
        EXPECT_TRUE(Shown(panel->startButton));
    }
    StageInfo::Show(GameMode::StoryMode, 1, 1);
    EXPECT_EQ(Text(panel->hiscoreText), "Hi-score : 500");
}

// The panel counts as ready even in these modes, so OnStart must also look at the mode before it
// starts anything.
TEST_F(StageInfoTest, ModesWithoutStagesShowNothing) {
    for (GameMode mode : {GameMode::None, GameMode::Tutorial}) {
        StageInfo::Show(mode, 1, 1);
        EXPECT_TRUE(panel->isReady);
        EXPECT_FALSE(Shown(panel->startButton) || Shown(panel->lockIcon) || Shown(panel->stageText) ||
                     Shown(panel->modeText));
        panel->OnStart();
    }
    EXPECT_EQ(counter->selected, 0);
}

// Uses a bare engine instead of the fixture, so no panel exists: Get returns null and Show has to
// return without using it.
TEST(StageInfoWithoutPanel, ShowDoesNothing) {
    engine::Engine engine;
    StageInfo::Show(GameMode::StoryMode, 1, 1);
    EXPECT_EQ(StageInfo::Get(), nullptr);
}

}  // namespace
}  // namespace game::testing
