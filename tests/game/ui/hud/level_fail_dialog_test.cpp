// The lost battle's dialog: the reborn offer and the texts it shares with the won battle's dialog.
#include "game/ui/hud/level_fail_dialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/services/adverts.h"
#include "engine/services/device.h"
#include "game/adverts/video_ads_helper.h"
#include "result_dialog_fixture.h"

namespace game {
namespace {

// Checks what the lost battle's dialog shows when its object is switched on. SetUp builds the
// dialog by hand from a root, a reborn button and seven text objects. A test then sets the static
// fields of Level and GameData, calls Show, and reads the button and texts straight away, with no
// frame in between. Level, Adverts and Device are shared static state, so advert and device
// settings are reset around each test.
class LevelFailDialogTest : public ResultDialogTest {
  protected:
    void SetUp() override {
        ResultDialogTest::SetUp();
        Level::state = Level::State::Fail;
        engine::Adverts::Reset();
        engine::Device::SetHeadless(true);
        root = &engine.scene().CreateObject("FailDialog");
        // The root stays off while the fields are wired, because switching it on is what makes the
        // dialog read them.
        root->SetActive(false);
        dialog = &root->AddComponent<LevelFailDialog>();
        dialog->rebornButton = &engine.scene().CreateObject("Reborn", &root->transform());
        dialog->scoreText = &MakeText(*root, "Score");
        dialog->hightScoreText = &MakeText(*root, "HighScore");
        dialog->timeText = &MakeText(*root, "Time");
        dialog->coinText = &MakeText(*root, "Coin");
        dialog->diamondText = &MakeText(*root, "Diamond");
        dialog->rubyText = &MakeText(*root, "Ruby");
        dialog->modeText = &MakeText(*root, "Mode");
    }
    void TearDown() override {
        engine::Adverts::Reset();
        // Passing nullopt withdraws the value forced in SetUp instead of forcing the opposite one.
        engine::Device::SetHeadless(std::nullopt);
        ResultDialogTest::TearDown();
    }

    // The advert service comes up after its start-up delay; from then on a video is ready.
    void MakeVideoReady() {
        VideoAdsHelper::Initialize();
        // 60 frames of 0.02 s make 1.2 s, which has to outlast the start-up delay.
        engine.RunFrames(60, 0.02f);
        ASSERT_TRUE(VideoAdsHelper::IsReady(GameSettings::RewardVideoZoneId()));
    }

    void Show() {
        // The dialog fills itself in when its object turns active. Switching it off first makes a
        // repeated call in one test a real change, so the new Level values are picked up.
        root->SetActive(false);
        root->SetActive(true);
    }
    bool RebornOffered() const { return dialog->rebornButton->activeSelf(); }

    engine::GameObject* root = nullptr;
    LevelFailDialog* dialog = nullptr;
};

TEST_F(LevelFailDialogTest, TheRebornButtonNeedsBothAnAllowedRebornAndAReadyVideo) {
    struct Case {
        bool allowReborn, videoReady, offered;
    };
    for (const Case& c : std::vector<Case>{{false, false, false}, {true, false, false}}) {
        SCOPED_TRACE(c.allowReborn ? "reborn allowed, no video" : "neither");
        Level::allowReborn = c.allowReborn;
        // The button starts visible, so a pass proves that the dialog hid it.
        dialog->rebornButton->SetActive(true);
        Show();
        EXPECT_EQ(RebornOffered(), c.offered);
    }
    MakeVideoReady();
    for (const Case& c : std::vector<Case>{{false, true, false}, {true, true, true}}) {
        SCOPED_TRACE(c.allowReborn ? "both" : "video ready, reborn not allowed");
        Level::allowReborn = c.allowReborn;
        // The button starts in the opposite of the expected state, so the dialog has to hide it in
        // the first case and show it in the second.
        dialog->rebornButton->SetActive(!c.offered);
        Show();
        EXPECT_EQ(RebornOffered(), c.offered);
    }
    // While a video is on screen none is ready to offer.
    engine::Adverts::QueueHeadlessAnswer(engine::AdvertAnswer::Never);
    // The answer queued as Never keeps this advert on screen. The reborn is still allowed from the
    // last case above, so the playing video alone accounts for the missing offer.
    VideoAdsHelper::ShowAd(GameSettings::RewardVideoZoneId());
    ASSERT_TRUE(engine::Adverts::IsShowing());
    Show();
    EXPECT_FALSE(RebornOffered());
}

TEST_F(LevelFailDialogTest, ALostBattleShowsAZeroScoreBesideTheStoredBest) {
    Level::score = 5000;  // whatever the level holds, a loss scores nothing
    // Seconds are cut, not rounded: 125.9 s is 2 minutes and 5.9 s, shown as 2:05.
    Level::levelTime = 125.9f;
    Level::coin = 1500;
    Level::diamond = 0;
    Level::ruby = 42;
    Show();
    EXPECT_EQ(dialog->scoreText->text, "0");
    EXPECT_EQ(dialog->hightScoreText->text, "1.23k");
    EXPECT_EQ(dialog->timeText->text, "2:05");
    EXPECT_EQ(dialog->coinText->text, "x1.5k");
    EXPECT_EQ(dialog->diamondText->text, "x0");
    EXPECT_EQ(dialog->rubyText->text, "x42");
    EXPECT_EQ(dialog->modeText->text, "StoryMode");
}

TEST_F(LevelFailDialogTest, TheBestScoreOfEachMode) {
    const std::vector<std::pair<GameMode, const char*>> cases = {
        {GameMode::StoryMode, "1.23k"},      {GameMode::ChallengeMode, "4.32k"},
        {GameMode::DailyBattleMode, "2.5k"}, {GameMode::TournamentMode, "45.68k"},
        {GameMode::SpecialMode, "6.79k"},    {GameMode::Tutorial, "untouched"},
        {GameMode::None, "untouched"},
    };
    for (const auto& [mode, best] : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(mode)));
        GameData::gameMode = mode;
        // The marker tells a written best score from a skipped one: Tutorial and None leave this
        // text alone, yet their mode name is still written.
        dialog->hightScoreText->SetText("untouched");
        Show();
        EXPECT_EQ(dialog->hightScoreText->text, best);
        EXPECT_EQ(dialog->modeText->text, engine::EnumName(mode));
    }
}

TEST_F(LevelFailDialogTest, OutsideTheCompleteAndFailStatesNothingChanges) {
    MakeVideoReady();
    Level::allowReborn = true;
    // Both conditions for the offer hold here, so the state alone keeps the button hidden and the
    // texts at their starting value.
    Level::state = Level::State::Playing;
    dialog->rebornButton->SetActive(false);
    Show();
    EXPECT_FALSE(RebornOffered());
    EXPECT_EQ(dialog->scoreText->text, "untouched");
    EXPECT_EQ(dialog->timeText->text, "untouched");
    Level::state = Level::State::Complete;
    // The same dialog also fills itself in for a won battle, and its score text is still 0.
    Show();
    EXPECT_TRUE(RebornOffered());
    EXPECT_EQ(dialog->scoreText->text, "0");
}

}  // namespace
}  // namespace game
