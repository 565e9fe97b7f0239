// The won battle's dialog: its stars, texts and reward row as the panel shows it, for every mode.
#include "game/ui/hud/level_complete_dialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/pool/pool.h"
#include "game/ui/widgets/stage_info_item.h"
#include "result_dialog_fixture.h"

namespace game {
namespace {

using Bonus = LevelSettings::Bonus;

// Sets only the kind and the amount. Equipment and consumable ids and the drop rate keep their
// defaults, and a test that needs them sets them afterwards.
Bonus Reward(RewardType type, int value) {
    Bonus b;
    b.itemType = type;
    b.itemValue = value;
    return b;
}

// A kind no reward has.
constexpr RewardType kUnknownKind = static_cast<RewardType>(9);

// Builds a dialog by hand, with fresh stage records behind it. A test changes the static battle
// values, the records or the dialog's fields, calls Show, and reads the stars, texts and tiles.
// Since the dialog fills itself when it is switched on, a change made after Show is not seen until
// the next Show.
class LevelCompleteDialogTest : public ResultDialogTest {
  protected:
    // The base set-up comes first; Reset then lays this test's records and dialog over it. Reset
    // is separate so that a table of cases can start afresh for each row.
    void SetUp() override {
        ResultDialogTest::SetUp();
        Reset();
    }

    // Fresh battle values, stage records and dialog.
    void Reset() {
        ResetBattle();
        // Story and challenge stage 1, sub-stage 2, each with its own first-clear rewards.
        auto owned = std::make_unique<LevelSettings>();
        // Two stages of which the second has three sub-stages is just enough for the index
        // [1].subStage[2] used throughout.
        for (auto* table : {&owned->storyStage, &owned->challengeStage}) {
            table->resize(2);
            (*table)[1].subStage.resize(3);
        }
        // Each mode gets its own reward, so the modes do not share one record.
        SetRewards(owned->storyStage[1].subStage[2], {Reward(RewardType::Coin, 100)});
        SetRewards(owned->challengeStage[1].subStage[2], {Reward(RewardType::Ruby, 7)});
        SetRewards(owned->dailyBattleStage, {Reward(RewardType::Diamond, 3)});
        SetRewards(owned->tournamentStage, {Reward(RewardType::Coin, 900)});
        owned->specialStage.resize(2);
        SetRewards(owned->specialStage[1].stage, {Reward(RewardType::Diamond, 40)});
        // Override takes ownership and hands back a reference. Every Reset replaces the settings,
        // so level must be read again afterwards and no reference into the old records kept.
        level = &LevelSettings::Override(std::move(owned));
        BuildDialog();
    }

    static void SetRewards(LevelSettings::SubStage& record, std::vector<Bonus> bonuses) {
        // The count is taken before the list is moved from on the next line. It is a field of its
        // own beside the list, which lets a test set it to 0 while the list still has entries.
        record.sizeBonusClear = static_cast<int>(bonuses.size());
        record.bonusClear = std::move(bonuses);
    }

    // The dialog as the battle panel holds it: inactive until shown, its reward row under a point of a
    // moved, scaled group.
    void BuildDialog() {
        root = &engine.scene().CreateObject("CompleteDialog");
        // Switched off before the component is added, so the dialog does not fill itself while its
        // fields are still unset.
        root->SetActive(false);
        dialog = &root->AddComponent<LevelCompleteDialog>();
        for (auto* star : {&dialog->starIcon1, &dialog->starIcon2, &dialog->starIcon3})
            *star = &engine.scene().CreateObject("Star", &root->transform());
        // The tests rely on these texts reading "untouched" until the dialog writes to them.
        dialog->scoreText = &MakeText(*root, "Score");
        dialog->hightScoreText = &MakeText(*root, "HighScore");
        dialog->timeText = &MakeText(*root, "Time");
        dialog->coinText = &MakeText(*root, "Coin");
        dialog->diamondText = &MakeText(*root, "Diamond");
        dialog->rubyText = &MakeText(*root, "Ruby");
        dialog->modeText = &MakeText(*root, "Mode");
        engine::GameObject& group = engine.scene().CreateObject("BonusClear", &root->transform());
        // The offset and the scale of 2 are there to tell world units from local ones: a step of
        // 85 laid out in local units would come out as 170 in the world.
        group.transform().SetLocalPosition({-200, -150, 0});
        group.transform().SetLocalScale({2, 2, 1});
        dialog->bonusClaer = &group;
        dialog->bonusClearText = &MakeText(group, "Title");
        point = &engine.scene().CreateObject("Point", &group.transform()).transform();
        point->SetLocalPosition({30, 10, 0});
        dialog->bonusClearPoint = point;
        dialog->itemTemplate.name = "stage_info_item";
    }

    void Show() {
        // Switching off first makes the next line a real change from inactive to active, even when
        // the dialog is already showing.
        root->SetActive(false);
        root->SetActive(true);
    }

    // The reward tiles now showing in the row, in the order they were laid out.
    std::vector<StageInfoItem*> Tiles() const {
        // Walks the point's children in order and skips inactive ones, so a tile that was put away
        // but still hangs there does not count.
        std::vector<StageInfoItem*> tiles;
        for (engine::Transform* child : point->children())
            if (child->gameObject().activeSelf())
                if (auto* tile = child->gameObject().GetComponent<StageInfoItem>()) tiles.push_back(tile);
        return tiles;
    }
    bool GroupShown() const { return dialog->bonusClaer->activeSelf(); }

    LevelSettings* level = nullptr;
    engine::GameObject* root = nullptr;
    LevelCompleteDialog* dialog = nullptr;
    engine::Transform* point = nullptr;
};

struct StarCase {
    int star1, star2, star3;
    int score;
    bool lit1, lit2, lit3;
};

// A star lights at its threshold, not above it: with 1/2500/7500 a score of 7500 lights three and
// 7499 two. A score of 0 lights none, because the first threshold is 1.
TEST_F(LevelCompleteDialogTest, EachStarLightsWhenTheScoreReachesItsOwnThreshold) {
    const std::vector<StarCase> cases = {
        {1, 2500, 7500, 10000, true, true, true},  // every tutorial win
        {1, 2500, 7500, 7500, true, true, true},    {1, 2500, 7500, 7499, true, true, false},
        {1, 2500, 7500, 2500, true, true, false},   {1, 2500, 7500, 2499, true, false, false},
        {1, 2500, 7500, 1, true, false, false},     {1, 2500, 7500, 0, false, false, false},
        {5000, 100, 9000, 200, false, true, false},  // thresholds out of order: no star hides another
    };
    for (const StarCase& c : cases) {
        SCOPED_TRACE("score " + std::to_string(c.score) + " against " + std::to_string(c.star1) + "/" +
                     std::to_string(c.star2) + "/" + std::to_string(c.star3));
        // The whole settings object is replaced for each row, so no threshold carries over.
        auto settings = std::make_unique<GameSettings>();
        settings->star1score = c.star1;
        settings->star2score = c.star2;
        settings->star3score = c.star3;
        GameSettings::Override(std::move(settings));
        // Each star starts the other way round, so a star that is not set at all shows.
        dialog->starIcon1->SetActive(!c.lit1);
        dialog->starIcon2->SetActive(!c.lit2);
        dialog->starIcon3->SetActive(!c.lit3);
        Level::score = c.score;
        Show();
        EXPECT_EQ(dialog->starIcon1->activeSelf(), c.lit1);
        EXPECT_EQ(dialog->starIcon2->activeSelf(), c.lit2);
        EXPECT_EQ(dialog->starIcon3->activeSelf(), c.lit3);
    }
}

struct TextCase {
    int score;
    float seconds;
    int coin, diamond, ruby;
    const char *scoreText, *timeText, *coinText, *diamondText, *rubyText;
};

TEST_F(LevelCompleteDialogTest, ScoreTimeAndPickedUpCurrencyTexts) {
    // Seconds are cut, not rounded: 125.9 gives 2:05 and 0.99 gives 0:00. Minutes run on past the
    // hour, so 3600 is 60:00. Amounts are shortened from 1000 up, so 999 stays as it is and 1000
    // becomes 1k; currencies also get an x in front.
    const std::vector<TextCase> cases = {
        {2500, 125.9f, 0, 12, 1500, "2.5k", "2:05", "x0", "x12", "x1.5k"},
        {999, 59, 1500, 0, 3, "999", "0:59", "x1.5k", "x0", "x3"},
        {1234567, 3600, 999, 1000, 1234567, "1.23m", "60:00", "x999", "x1k", "x1.23m"},
        {0, 0.99f, 7, 8, 9, "0", "0:00", "x7", "x8", "x9"},
        {10000, 61.5f, 0, 0, 0, "10k", "1:01", "x0", "x0", "x0"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.timeText);
        Level::score = c.score;
        Level::levelTime = c.seconds;
        Level::coin = c.coin;
        Level::diamond = c.diamond;
        Level::ruby = c.ruby;
        Show();
        EXPECT_EQ(dialog->scoreText->text, c.scoreText);
        EXPECT_EQ(dialog->timeText->text, c.timeText);
        EXPECT_EQ(dialog->coinText->text, c.coinText);
        EXPECT_EQ(dialog->diamondText->text, c.diamondText);
        EXPECT_EQ(dialog->rubyText->text, c.rubyText);
    }
}

// What one mode is expected to show. The mode's name is written for every row, even where the best
// score is left alone.
struct ModeCase {
    GameMode mode;
    const char* best;  // the best score text; "untouched" when the mode keeps it
    const char* modeName;
};

TEST_F(LevelCompleteDialogTest, TheBestScoreAndNameOfEachMode) {
    const std::vector<ModeCase> cases = {
        {GameMode::StoryMode, "1.23k", "StoryMode"},
        {GameMode::ChallengeMode, "4.32k", "ChallengeMode"},
        {GameMode::DailyBattleMode, "2.5k", "DailyBattleMode"},
        {GameMode::TournamentMode, "45.68k", "TournamentMode"},
        {GameMode::SpecialMode, "6.79k", "SpecialMode"},
        {GameMode::Tutorial, "untouched", "Tutorial"},
        {GameMode::None, "untouched", "None"},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.modeName);
        GameData::gameMode = c.mode;
        // The same dialog serves every row, so the marker is put back each time; otherwise
        // Tutorial and None would show the score of the mode before them.
        dialog->hightScoreText->SetText("untouched");
        Show();
        EXPECT_EQ(dialog->hightScoreText->text, c.best);
        EXPECT_EQ(dialog->modeText->text, c.modeName);
    }
}

TEST_F(LevelCompleteDialogTest, APlayedStageOutsideTheScoreTablesShowsZeroAndLogs) {
    for (GameMode mode : {GameMode::StoryMode, GameMode::ChallengeMode, GameMode::SpecialMode}) {
        SCOPED_TRACE(std::string(engine::EnumName(mode)));
        // These messages are logged once only, so without this the second and third modes would
        // find nothing in their capture.
        engine::ResetLogOnce();
        engine::LogCapture log;
        GameData::gameMode = mode;
        // The tables built by Reset have two stages each, so 7 is past the end of the reward
        // records.
        GameData::playStage = 7;
        Show();
        // A missing record must give a plain 0 and not leave the text of the mode shown before.
        EXPECT_EQ(dialog->hightScoreText->text, "0");
        EXPECT_FALSE(GroupShown()) << "no stage record either";
        EXPECT_TRUE(log.Contains("DATA : no")) << "the score table";
        EXPECT_TRUE(log.Contains("No Stage data !!")) << "the reward record";
    }
}

TEST_F(LevelCompleteDialogTest, OutsideTheCompleteAndFailStatesNothingChanges) {
    for (Level::State state :
         {Level::State::None, Level::State::Ready, Level::State::Playing, Level::State::Paused}) {
        SCOPED_TRACE(std::string(engine::EnumName(state)));
        Level::state = state;
        Level::score = 10000;
        Level::bonusClear = true;
        // The star and the group start off while the score and the first-clear flag are set, so a
        // dialog that filled itself in one of these states would give itself away.
        dialog->starIcon1->SetActive(false);
        dialog->bonusClaer->SetActive(false);
        Show();
        EXPECT_FALSE(dialog->starIcon1->activeSelf());
        EXPECT_FALSE(GroupShown());
        for (auto* text : {&dialog->scoreText, &dialog->timeText, &dialog->modeText})
            EXPECT_EQ((*text)->text, "untouched");
        EXPECT_TRUE(Tiles().empty());
    }
    // The counter-check: the same dialog does fill itself once the state is one it answers to.
    Level::state = Level::State::Fail;
    Show();
    EXPECT_EQ(dialog->modeText->text, "StoryMode") << "the fail state fills it too";
}

TEST_F(LevelCompleteDialogTest, TheRowLaysTilesOutInListOrderAndLeavesUnknownKindsEmpty) {
    // A reference into the live settings, so the rewards set below are what the dialog reads at
    // Show.
    auto& record = level->storyStage[1].subStage[2];
    Bonus equipment = Reward(RewardType::Equipment, 55);
    // The ids 3 and 2 differ from the amounts 55 and 4, so an id and an amount that were swapped
    // would be noticed.
    equipment.equipment = static_cast<EquipmentId>(3);
    Bonus consumable = Reward(RewardType::Consumable, 4);
    consumable.consumable = static_cast<ConsumableId>(2);
    Bonus ruby = Reward(RewardType::Ruby, 6);
    ruby.dropRate = 0;  // plays no part in the row
    SetRewards(record, {Reward(RewardType::Coin, 100), Reward(kUnknownKind, 1),
                        Reward(RewardType::Diamond, 5), equipment, consumable, ruby});
    Level::bonusClear = true;
    Show();

    EXPECT_TRUE(GroupShown());
    EXPECT_EQ(dialog->bonusClearText->text, "First clear bonus");
    const std::vector<StageInfoItem*> tiles = Tiles();
    // Six rewards but five tiles: the unknown kind gets none.
    ASSERT_EQ(tiles.size(), 5u);
    struct Expected {
        int slot;
        RewardType type;
        int value, id;
    };
    // The slot is the place in the reward list, not among the tiles, so slot 1 stays a gap. The
    // equipment tile carries its id 3 and a value of 0, not the 55 from the reward; the consumable
    // carries both its amount and its id.
    const std::vector<Expected> expected = {
        {0, RewardType::Coin, 100, 0},     {2, RewardType::Diamond, 5, 0}, {3, RewardType::Equipment, 0, 3},
        {4, RewardType::Consumable, 4, 2}, {5, RewardType::Ruby, 6, 0},
    };
    const engine::Vec3 origin = point->position();
    for (size_t i = 0; i < tiles.size(); ++i) {
        SCOPED_TRACE("tile " + std::to_string(i));
        const StageInfoItem& tile = *tiles[i];
        EXPECT_EQ(tile.itemType, expected[i].type);
        EXPECT_EQ(tile.itemValue, expected[i].value);
        EXPECT_EQ(tile.itemId, expected[i].id);
        EXPECT_TRUE(tile.isReady);
        EXPECT_FALSE(tile.claimIcon->activeSelf()) << "no claim mark on a result";
        // World units from the point's world position: 85 a step with the defaults, whatever the
        // group's scale.
        const engine::Vec3 at = tile.transform().position();
        // Slot 5, the ruby, therefore stands 5 * 85 = 425 to the right of the point.
        EXPECT_FLOAT_EQ(at.x, origin.x + 85.f * static_cast<float>(expected[i].slot));
        EXPECT_FLOAT_EQ(at.y, origin.y);
        EXPECT_EQ(tile.transform().parent(), point);
    }
    // The coin is in slot 0 and the diamond in slot 2, so they are 2 * 85 = 170 apart.
    EXPECT_FLOAT_EQ(tiles[1]->transform().position().x - tiles[0]->transform().position().x, 170.f)
        << "the diamond sits two steps right of the coin";
}

TEST_F(LevelCompleteDialogTest, TheItemSizeAndGapSetTheStep) {
    dialog->itemWidth = 100;
    dialog->itemSpace = 12.5f;
    SetRewards(level->storyStage[1].subStage[2], {Reward(RewardType::Coin, 1), Reward(RewardType::Coin, 2)});
    Level::bonusClear = true;
    Show();
    const std::vector<StageInfoItem*> tiles = Tiles();
    ASSERT_EQ(tiles.size(), 2u);
    // A step is the width plus the gap: 100 + 12.5 = 112.5.
    EXPECT_FLOAT_EQ(tiles[1]->transform().position().x - tiles[0]->transform().position().x, 112.5f);
}

// One row of the table: the mode and its conditions, then whether the group shows, under which
// title and with how many tiles.
struct GroupCase {
    const char* name;
    GameMode mode;
    bool bonusClear;
    bool emptyRecord;  // the record's sizeBonusClear set to 0
    bool shown;
    const char* title;
    int tiles;
};

TEST_F(LevelCompleteDialogTest, TheRewardGroupAndItsTitleByMode) {
    // The story replay still has a reward in its record and is hidden because bonusClear is false.
    // The rows without rewards are the other way round: the flag is true, but the count is 0.
    const std::vector<GroupCase> cases = {
        {"story first clear", GameMode::StoryMode, true, false, true, "First clear bonus", 1},
        {"story replay", GameMode::StoryMode, false, false, false, "untouched", 0},
        {"challenge first clear", GameMode::ChallengeMode, true, false, true, "First clear bonus", 1},
        {"daily battle win", GameMode::DailyBattleMode, true, false, true, "Winner reward", 1},
        {"daily battle without rewards", GameMode::DailyBattleMode, true, true, false, "untouched", 0},
        {"tournament win", GameMode::TournamentMode, true, false, true, "Winner reward", 1},
        {"tournament without rewards", GameMode::TournamentMode, true, true, false, "untouched", 0},
        {"special win", GameMode::SpecialMode, true, false, true, "Stage reward", 1},
        {"special without rewards", GameMode::SpecialMode, true, true, false, "untouched", 0},
        {"tutorial", GameMode::Tutorial, true, false, false, "untouched", 0},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A full rebuild for each row, so counts set to 0, titles already written and tiles
        // already laid out do not reach the next one.
        Reset();
        GameData::gameMode = c.mode;
        Level::bonusClear = c.bonusClear;
        // All three records are emptied whatever the mode; only the one belonging to the row's
        // mode matters.
        if (c.emptyRecord) {
            level->dailyBattleStage.sizeBonusClear = 0;
            level->tournamentStage.sizeBonusClear = 0;
            level->specialStage[1].stage.sizeBonusClear = 0;
        }
        // The group starts in the opposite state, so a dialog that never touched it would fail the
        // check.
        dialog->bonusClaer->SetActive(!c.shown);
        Show();
        EXPECT_EQ(GroupShown(), c.shown);
        // Where the group stays hidden, its title must not have been written either.
        EXPECT_EQ(dialog->bonusClearText->text, c.title);
        EXPECT_EQ(Tiles().size(), static_cast<size_t>(c.tiles));
    }
}

TEST_F(LevelCompleteDialogTest, ModeNoneKeepsTheGroupAsItIs) {
    GameData::gameMode = GameMode::None;
    Level::bonusClear = true;
    // Both starting states are tried, because a dialog that always hid or always showed the group
    // would pass with one of them. The first-clear flag is set and still brings no tiles.
    for (bool shown : {true, false}) {
        dialog->bonusClaer->SetActive(shown);
        Show();
        EXPECT_EQ(GroupShown(), shown);
        EXPECT_TRUE(Tiles().empty());
    }
}

TEST_F(LevelCompleteDialogTest, ShowingAgainReplacesTheEarlierRowInsteadOfStackingIt) {
    SetRewards(level->storyStage[1].subStage[2],
               {Reward(RewardType::Coin, 100), Reward(RewardType::Diamond, 5)});
    Level::bonusClear = true;
    Show();
    ASSERT_EQ(Tiles().size(), 2u);
    Show();
    EXPECT_EQ(Tiles().size(), 2u) << "no stale tiles under the new row";
    // The pool's own count confirms that the first two tiles were handed back, not merely hidden:
    // otherwise four would be out.
    EXPECT_EQ(Pool::CountSpawned(dialog->itemTemplate.Get()), 2);

    // A replay after a first clear, in the same scene: the old row goes with the hidden group.
    Level::bonusClear = false;
    Show();
    EXPECT_FALSE(GroupShown());
    EXPECT_TRUE(Tiles().empty());
    // Hiding the group alone would satisfy the checks above; this one asks that the tiles are back
    // in the pool.
    EXPECT_EQ(Pool::CountSpawned(dialog->itemTemplate.Get()), 0);
}

TEST_F(LevelCompleteDialogTest, AMissingTileTemplateOrPointShowsTheGroupWithoutARow) {
    Level::bonusClear = true;
    // For each of these names the group must still show, without tiles and with a message in the
    // log.
    for (const char* name : {"", "no_such_template", "exp_hit"}) {
        SCOPED_TRACE(name);
        engine::LogCapture log;
        dialog->itemTemplate.name = name;
        Show();
        EXPECT_TRUE(GroupShown());
        EXPECT_TRUE(Tiles().empty());
        EXPECT_TRUE(log.Contains("LevelCompleteDialog")) << "said once";
        // Lets the next name log its message again; without it only the first round would find
        // one.
        engine::ResetLogOnce();
    }
    // The working template goes back in, so the missing point is the only thing left that can stop
    // the row.
    dialog->itemTemplate.name = "stage_info_item";
    dialog->bonusClearPoint = nullptr;
    engine::LogCapture log;
    Show();
    EXPECT_TRUE(GroupShown());
    // The message has to name the field that is not set, which tells this case from a bad
    // template.
    EXPECT_TRUE(log.Contains("bonusClearPoint"));
}

}  // namespace
}  // namespace game
