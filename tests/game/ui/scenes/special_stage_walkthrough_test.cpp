// The special stages as a player meets them, on a save file: the hub's stage button, the stage screen's
// special tab, the stage's button on its page and the stage information's start button, then the load
// scene into the special battle, played at the keyboard to its result, and back to the hub. The game's
// clock is moved by the clock entries of an input script. The Ogre Den (a cooldown of a day) is won twice
// across its cooldown and refused inside it; the Archer Range (Mondays and Thursdays) is refused on a
// Tuesday although its timer is due, and opens on the Thursday.
//
// The keyboard player only walks and strikes, which beats the den's two ogres in time only with a hero
// trained in the stats shop first (health, attack and defence at their top level), written to the save.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/clock.h"
#include "engine/platform/input.h"
#include "engine/platform/input_script.h"
#include "engine/render/text_mesh.h"
#include "game/data/settings/level_settings.h"
#include "game/data/settings/status_settings.h"
#include "game/levels/level_special.h"
#include "game/roster/stage_info.h"
#include "game/ui/widgets/stage_info_item.h"
#include "hub_walk.h"
#include "keyboard_player.h"
#include "screenshots.h"

namespace {

using engine::DateTime;
using game::GameData;
using game::Level;

constexpr int kOgreDen = 0;
constexpr int kArcherRange = 1;

// A timer as the file holds it (its serial form, as text); nothing when the row is absent or not a time.
std::optional<DateTime> StoredTime(const test_support::StoreRows& rows, const std::string& key) {
    const std::string literal = test_support::StoredLiteral(rows, key);
    if (literal.size() < 3) return std::nullopt;
    return DateTime::TryFromBinary(std::stoll(literal.substr(1, literal.size() - 2)));
}

class SpecialStageWalkTest : public test_support::HubWalkTest {
  protected:
    void SetUp() override {
        HubWalkTest::SetUp();
        // The clock moves on by days here; the daily reward's greeting stays behind the player.
        GameData::SetTimer("DailyReward", game::testing::kStartTime.AddDays(60));
        auto& levels = GameData::characters.at(static_cast<size_t>(GameData::playerCharacter)).statusLevel;
        for (game::StatusType stat :
             {game::StatusType::MaxHp, game::StatusType::Attack, game::StatusType::Defense}) {
            const auto s = static_cast<size_t>(stat);
            levels.at(s) = game::StatusSettings::Id().at(s).maxLevel;
        }
        GameData::SaveHeroes();
    }

    engine::Input& input() { return *engine.GetService<engine::Input>(); }
    static const game::LevelSettings::CustomStage& Stage(int index) {
        return game::LevelSettings::SpecialStage().at(static_cast<size_t>(index));
    }
    static std::string TimerKey(int index) { return "KVR_Timer_" + Stage(index).timerKey; }

    // Plays the clock entries of an input script ("setClock", "advanceClock") over a few frames.
    void PlayClock(const std::string& entries) {
        input().PlayScript(engine::InputScript::Parse("[" + entries + "]", "clock"));
        RunSeconds(0.1f);
        ASSERT_TRUE(input().ScriptFinished());
    }
    static DateTime Now() { return engine::Clock::Instance().Now(); }

    // From the hub: the stage screen, its special tab, the page of the stage and the stage's button,
    // up to the stage information.
    void OpenStageInfo(int index) {
        Press("MainMenu/StageButton");
        ASSERT_EQ(Title(), "STAGE SELECT");
        Press("StageSelectDialog/Content/ModeTabs/SpecialTab");
        // The page shown last stays shown; the arrows turn to the stage's page.
        const std::string page = "StageSelectDialog/Content/Special/Pages/Special" + std::to_string(index);
        for (int turn = 0; turn < 4 && !InCanvas(page).gameObject().activeInHierarchy(); ++turn) {
            const engine::Transform& next = InCanvas("StageSelectDialog/Content/Special/Next");
            Press(next.gameObject().activeInHierarchy() ? "StageSelectDialog/Content/Special/Next"
                                                        : "StageSelectDialog/Content/Special/Previous");
        }
        Press(page + "/Item0/Button");
        game::StageInfo* info = game::StageInfo::Get();
        ASSERT_NE(info, nullptr);
        ASSERT_TRUE(info->gameObject().activeInHierarchy());
        EXPECT_EQ(info->gameMode, game::GameMode::SpecialMode);
        EXPECT_EQ(info->stage, index);
        EXPECT_EQ(info->stageText->text, Stage(index).name);
    }
    void PressStart() { Press(game::StageInfo::Get()->startButton); }

    // A closed stage offers no start: the button is gone, and in its place the time until the stage opens
    // counts down (`timeLeft`) or, on a closed weekday, a lock shows. A tap where the button stood starts
    // nothing: the hub stays, no battle is chosen and the file is as it was.
    void ExpectRefused(const std::optional<std::string>& timeLeft) {
        game::StageInfo* info = game::StageInfo::Get();
        const engine::Transform& start = info->startButton->transform();
        EXPECT_FALSE(start.gameObject().activeInHierarchy());
        ASSERT_TRUE(info->cooldownText && info->lockIcon);
        EXPECT_EQ(info->cooldownText->gameObject().activeInHierarchy(), timeLeft.has_value());
        EXPECT_EQ(info->lockIcon->activeInHierarchy(), !timeLeft.has_value());
        if (timeLeft) {
            EXPECT_EQ(info->cooldownText->text, *timeLeft);
        }
        const test_support::StoreRows before = Rows();
        TapPixel(test_support::UiPixel(start));
        RunSeconds(1.5f);
        EXPECT_EQ(engine.scene().name(), "Main");
        EXPECT_EQ(GameData::gameMode, game::GameMode::None);
        EXPECT_EQ(test_support::ChangedKeys(before, Rows()), std::set<std::string>{});
        Press("StageInfoDialog/CloseButton");
        Press("StageSelectDialog/CloseButton");
        EXPECT_EQ(Title(), "MAIN MENU");
    }

    // The start button into the special battle, up to its start dialog.
    void StartBattle(int index) {
        PressStart();
        RunUntilScene("BattleSpecialMode", 6);
        ASSERT_EQ(engine.scene().name(), "BattleSpecialMode");
        RunSeconds(0.5f);
        ASSERT_EQ(Level::state, Level::State::Ready);
        auto* level = dynamic_cast<game::Level_Special*>(Level::Get());
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->stage, index);
        EXPECT_EQ(HudText("StartDialog/Stage"), Stage(index).name);
    }

    std::string HudText(const std::string& path) {
        engine::Transform* t = game::Panel::Get() ? game::Panel::Get()->transform().Find(path) : nullptr;
        const auto* mesh = t ? t->gameObject().GetComponent<engine::TextMesh>() : nullptr;
        EXPECT_NE(mesh, nullptr) << path;
        return mesh ? mesh->text : "";
    }
    bool HudShown(const std::string& path) {
        engine::Transform* t = game::Panel::Get() ? game::Panel::Get()->transform().Find(path) : nullptr;
        return t && t->gameObject().activeInHierarchy();
    }
    // The reward tiles of the complete dialog's row, in order.
    std::vector<std::pair<game::RewardType, std::string>> RewardTiles() {
        std::vector<std::pair<game::RewardType, std::string>> tiles;
        engine::Transform* point =
            game::Panel::Get()->transform().Find("CompleteDialog/Content/BonusClear/Point");
        if (!point) return tiles;
        for (const engine::Transform* child : point->children()) {
            const auto* tile = child->gameObject().GetComponent<game::StageInfoItem>();
            if (tile && child->gameObject().activeInHierarchy() && tile->valueText)
                tiles.emplace_back(tile->itemType, tile->valueText->text);
        }
        return tiles;
    }

    // Plays the battle at the keyboard until its result (at most `seconds`).
    void PlayToResult(float seconds, const char* screenshot = nullptr) {
        TapHud("StartDialog/Buttons/Play");
        ASSERT_EQ(Level::state, Level::State::Playing);
        const int limit = static_cast<int>(seconds * 60);
        int frame = 0;
        for (; frame < limit && Level::state == Level::State::Playing; ++frame) {
            player.PlayFrame(frame);
            engine.RunFrames(1);
            if (screenshot && frame == 60 * 5) test_support::SaveScreenshot(*render, screenshot);
        }
        player.Hold(0);
        RunSeconds(1);
    }

    // The Ogre Den played from the hub to a win: what the player sees and what the file holds. Returns
    // the score.
    int WinOgreDen(const test_support::StoreRows& before, const char* screenshot) {
        const int coins = GameData::coin, diamonds = GameData::diamond;
        StartBattle(kOgreDen);
        const DateTime entered = Now();
        PlayToResult(150, screenshot);
        EXPECT_EQ(Level::state, Level::State::Complete);
        EXPECT_TRUE(HudShown("CompleteDialog"));
        const int score = Level::score;
        EXPECT_EQ(HudText("CompleteDialog/Content/Mode"), "SpecialMode");
        EXPECT_EQ(HudText("CompleteDialog/Content/Score"), GameData::ShortNumberText(score, true));
        EXPECT_TRUE(HudShown("CompleteDialog/Content/BonusClear"));
        EXPECT_EQ(HudText("CompleteDialog/Content/BonusClear/Title"), "Stage reward");
        const std::vector<std::pair<game::RewardType, std::string>> rewards{
            {game::RewardType::Coin, "5000"}, {game::RewardType::Diamond, "10"}};
        EXPECT_EQ(RewardTiles(), rewards);
        if (screenshot) test_support::SaveScreenshot(*render, std::string(screenshot) + "_complete");

        const test_support::StoreRows after = Rows();
        EXPECT_EQ(StoredTime(after, TimerKey(kOgreDen)), entered.AddSeconds(86400)) << "a day from the entry";
        EXPECT_EQ(test_support::StoredLiteral(after, "KVR_Player_Coin"),
                  std::to_string(coins + 5000 + Level::coin));
        EXPECT_EQ(test_support::StoredLiteral(after, "KVR_Player_Diamond"),
                  std::to_string(diamonds + 10 + Level::diamond));
        const std::set<std::string> changed = test_support::ChangedKeys(before, after);
        for (const char* key : {"KVR_Player_Coin", "KVR_Player_Diamond"})
            EXPECT_TRUE(changed.count(key)) << key;
        EXPECT_TRUE(changed.count(TimerKey(kOgreDen)));
        EXPECT_FALSE(changed.count(TimerKey(kArcherRange))) << "the other stage's timer stays";
        for (const std::string& key : changed)
            EXPECT_TRUE(key.rfind("KVR_Player_", 0) == 0 || key.rfind("KVR_Stat", 0) == 0 ||
                        key == "KVR_Score_Special_Stage0" || key.rfind("KVR_Consumable", 0) == 0 ||
                        key.rfind("KVR_Equipment", 0) == 0 || key == TimerKey(kOgreDen))
                << key << " is no part of a special win";
        for (const std::string& key : changed)
            EXPECT_TRUE(key.find("Story") == std::string::npos && key.find("Challenge") == std::string::npos)
                << key << ": a special win moves no map";

        // A retry would enter the stage again around its timer: the dialog offers none.
        EXPECT_FALSE(HudShown("CompleteDialog/Buttons/Retry"));
        TapHud("CompleteDialog/Buttons/Exit");
        RunUntilScene("Main", 6);
        EXPECT_EQ(engine.scene().name(), "Main");
        RunSeconds(0.7f);
        return score;
    }

    testing_support::KeyboardPlayer player{engine};
};

TEST_F(SpecialStageWalkTest, TheOgreDenIsWonTwiceAcrossItsCooldownAndRefusedInsideIt) {
    // A new save's den opens a day after the save was made.
    PlayClock(R"({"frame": 1, "setClock": "2024-05-16 11:00:00"})");
    EnterHub();
    OpenStageInfo(kOgreDen);
    test_support::StoreRows before = Rows();
    const int first = WinOgreDen(before, "special_battle");
    EXPECT_EQ(GameData::specialScore.at(kOgreDen), first);
    EXPECT_EQ(test_support::StoredLiteral(Rows(), "KVR_Score_Special_Stage0"), std::to_string(first));

    // An hour later the den is closed: the start button does nothing.
    PlayClock(R"({"frame": 1, "advanceClock": 3600})");
    OpenStageInfo(kOgreDen);
    ExpectRefused("23:00:00");

    // A day after the first entry it opens again, and the second win is rewarded as the first was.
    PlayClock(R"({"frame": 1, "advanceClock": 82800})");
    OpenStageInfo(kOgreDen);
    before = Rows();
    const int second = WinOgreDen(before, nullptr);
    const test_support::StoreRows after = Rows();
    EXPECT_EQ(GameData::specialScore.at(kOgreDen), std::max(first, second)) << "the best score is kept";
    EXPECT_EQ(test_support::StoredLiteral(after, "KVR_Score_Special_Stage" + std::to_string(kOgreDen)),
              std::to_string(std::max(first, second)));
}

TEST_F(SpecialStageWalkTest, TheArcherRangeIsRefusedOnAClosedWeekdayEvenWithItsTimerDue) {
    // The range's first timer is the Thursday's midnight after the save; the next Tuesday is long after.
    PlayClock(R"({"frame": 1, "setClock": "2024-05-21 12:00:00"})");
    EnterHub();
    const std::optional<DateTime> due = StoredTime(Rows(), TimerKey(kArcherRange));
    ASSERT_TRUE(due);
    EXPECT_EQ(*due, DateTime::FromDate(2024, 5, 16)) << "the Thursday after the new save";
    ASSERT_LT(*due, Now()) << "the timer is due";
    OpenStageInfo(kArcherRange);
    test_support::SaveScreenshot(*render, "special_closed_weekday");
    ExpectRefused(std::nullopt);

    // On the Thursday it opens; entering moves its timer to the next Monday's midnight at once.
    PlayClock(R"({"frame": 1, "advanceClock": 172800})");
    OpenStageInfo(kArcherRange);
    StartBattle(kArcherRange);
    EXPECT_EQ(StoredTime(Rows(), TimerKey(kArcherRange)), DateTime::FromDate(2024, 5, 27));
    TapHud("StartDialog/Buttons/Exit");
    RunUntilScene("Main", 6);
    EXPECT_EQ(engine.scene().name(), "Main");
}

}  // namespace
