// The tutorial as a new player meets it, through the real scenes on a save file: start, load and home,
// the home scene's start button into the tutorial, every step done with the finger on the control the
// guide points at, the closing battle won at the keyboard, the complete dialog, and the way on to the
// main scene; the store is read back from its file at each stage.
#include <fmt/format.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "game/data/game_data_keys.h"
#include "game/data/settings/game_settings.h"
#include "game/levels/level_tutorial.h"
#include "game/ui/hud/tutorial_panel.h"
#include "store_rows.h"
#include "story_play_fixture.h"
#include "tutorial_player.h"
#include "ui_input.h"

namespace game::story_play {
namespace {

using test_support::ChangedKeys;
using test_support::ReadStoreRows;
using test_support::StoredLiteral;

struct TutorialPlayTest : StoryPlayTest {
    // Start, load and home on a new save, up to the title's start button.
    void OpenHome() {
        ASSERT_TRUE(engine.LoadSceneNow("Start"));
        for (int i = 0; i < 20 && SceneName() != "Home"; ++i) RunSeconds(0.5f);
        ASSERT_EQ(SceneName(), "Home");
        RunSeconds(1);
    }
    // The home scene's start button, tapped as the player does a minute and a half after the save was
    // made, and the frames until the next scene opens (through the loading screen).
    void TapStart(const std::string& next) {
        engine::GameObject* dialog = engine.scene().Find("StartDialog");
        engine::Transform* button = dialog ? dialog->transform().Find("StartButton") : nullptr;
        ASSERT_NE(button, nullptr);
        const engine::Vec2 at = test_support::UiPixel(*button);
        input().PlayScript(engine::InputScript::Parse(
            fmt::format(R"([{{"frame": 1, "advanceClock": 90}}, {{"frame": 2, "down": [{}, {}]}},
                            {{"frame": 4, "up": true}}])",
                        at.x, at.y),
            "start"));
        for (int i = 0; i < 180 && SceneName() != next; ++i) engine.RunFrames(1);
        ASSERT_EQ(SceneName(), next);
    }
    void TapHud(const std::string& path) {
        test_support::PlayTap(*Find(path));
        engine.RunFrames(5);
    }
    Level_Tutorial* Tutorial() { return dynamic_cast<Level_Tutorial*>(Level::Get()); }

    testing_support::TutorialPlayer guide{input()};
};

TEST_F(TutorialPlayTest, ANewPlayerLearnsTheControlsBeatsTheEnemyAndGoesOnToTheMainScene) {
    input().PlayScript(
        engine::InputScript::Parse(R"([{"frame": 1, "setClock": "2025-03-05 10:00:00"}])", "clock"));
    OpenHome();
    const auto atHome = ReadStoreRows(save);
    ASSERT_EQ(StoredLiteral(atHome, "KVR_Player_Tutorial"), "0");
    ASSERT_EQ(StoredLiteral(atHome, "KVR_Equipment0_EquipmentId"), "-1");

    TapStart("BattleTutorial");
    EXPECT_EQ(GameData::gameMode, GameMode::Tutorial);
    RunSeconds(0.5f);
    ASSERT_EQ(Level::state, Level::State::Ready);
    ASSERT_NE(Tutorial(), nullptr);
    EXPECT_EQ(Text("StartDialog/Stage"), "Tutorial");

    // The first entry stored the flag and the starting equipment in the first free slot, nothing else.
    const auto entered = ReadStoreRows(save);
    EXPECT_EQ(ChangedKeys(atHome, entered),
              (std::set<std::string>{"KVR_Player_Tutorial", "KVR_Equipment0_EquipmentId",
                                     "KVR_Equipment0_UpdateTime"}));
    EXPECT_EQ(StoredLiteral(entered, "KVR_Player_Tutorial"), "1");
    EXPECT_EQ(StoredLiteral(entered, "KVR_Equipment0_EquipmentId"),
              std::to_string(GameSettings::EquipmentStart()));
    const std::string stamp = StoredLiteral(entered, "KVR_Equipment0_UpdateTime");  // a quoted serial
    const auto given = data_keys::ParseDateTime(stamp.substr(1, stamp.size() - 2));
    ASSERT_TRUE(given) << stamp;
    EXPECT_EQ(*given, engine::DateTime::FromParts(2025, 3, 5, 10, 1, 30)) << "given when the tutorial opened";

    TapHud("StartDialog/Buttons/Play");
    ASSERT_EQ(Level::state, Level::State::Playing);

    // Every step is done by following its guide; what the info and notice panels said is noted.
    std::vector<std::string> infos, titles, notices;
    auto note = [](std::vector<std::string>& seen, const std::string& text) {
        if (!text.empty() && (seen.empty() || seen.back() != text)) seen.push_back(text);
    };
    int waited = 0;  // frames the attack step has waited
    int frame = 0;
    for (; frame < 60 * 60 && !Tutorial()->isBattle; ++frame) {
        guide.PlayFrame();
        engine.RunFrames(1);
        note(infos, Text("Display/InfoPanel/Body/Text"));
        if (Shown("Display/NoticePanel/Body")) {
            note(titles, Text("Display/NoticePanel/Body/Title"));
            note(notices, Text("Display/NoticePanel/Body/Text"));
        }
        if (Tutorial()->step == 1 && Tutorial()->isWaitingForAction && ++waited == 18)
            Screenshot("tutorial_attack_step");
        if (Tutorial()->step == 0 && Tutorial()->isWaitingForAction && frame % 10 == 0)
            Screenshot("tutorial_move_step");
        if (Tutorial()->step == 5 && Tutorial()->isWaitingForAction && Tutorial()->NeedsMoreSp() &&
            frame % 10 == 0)
            Screenshot("tutorial_charge_step");
    }
    ASSERT_TRUE(Tutorial()->isBattle) << "after " << frame / 60 << " s at step " << Tutorial()->step;
    using G = GestureType;
    EXPECT_EQ(guide.gestures(),
              (std::vector<G>{G::DragRight, G::Tap, G::Hold, G::Hold, G::Tap, G::Hold, G::Tap}))
        << "one gesture a step, and one hold to charge for the transformation";
    EXPECT_EQ(infos, (std::vector<std::string>{"Tutorial 1 / 6", "Tutorial 2 / 6", "Tutorial 3 / 6",
                                               "Tutorial 4 / 6", "Tutorial 5 / 6", "Tutorial 6 / 6",
                                               "Try to beat enemy"}));
    EXPECT_EQ(titles, (std::vector<std::string>{"Move", "Attack", "Guard", "Charge", "Skill", "Transform",
                                                "Ready to Battle !!"}));
    EXPECT_EQ(notices, (std::vector<std::string>{
                           "Drag the pad to the right", "Tap the attack button", "Hold the guard button",
                           "Hold the charge button", "Tap the skill button", "Hold to charge enegry.",
                           "Tap to transform", "Start in 02", "Start in 01", "Start in 00"}));

    // The closing battle, at the keyboard.
    const int frames = PlayWhilePlaying(60 * 90, true);
    ASSERT_EQ(Level::state, Level::State::Complete) << "after " << frames / 60 << " s";
    RunSeconds(1);
    ASSERT_TRUE(Shown("CompleteDialog"));
    Screenshot("tutorial_complete");
    EXPECT_EQ(Level::score, 10000);
    for (int star = 1; star <= 3; ++star)
        EXPECT_TRUE(Shown(fmt::format("CompleteDialog/Content/Stars/Slot{}/Star", star))) << star;
    EXPECT_EQ(Text("CompleteDialog/Content/Score"), GameData::ShortNumberText(10000, true));
    EXPECT_EQ(Text("CompleteDialog/Content/HighScore"), "") << "the tutorial has no best score";
    EXPECT_EQ(Text("CompleteDialog/Content/Mode"), "Tutorial");
    EXPECT_FALSE(Shown("CompleteDialog/Content/BonusClear"));
    // The win stored nothing new: no reward, no best score, no statistic.
    EXPECT_EQ(ChangedKeys(entered, ReadStoreRows(save)), std::set<std::string>{});

    TapHud("CompleteDialog/Buttons/Continue");
    for (int i = 0; i < 20 && SceneName() != "Main"; ++i) RunSeconds(0.5f);
    EXPECT_EQ(SceneName(), "Main");
    EXPECT_EQ(GameData::gameMode, GameMode::None);
    const auto inMain = ReadStoreRows(save);
    EXPECT_EQ(StoredLiteral(inMain, "KVR_Equipment0_EquipmentId"),
              std::to_string(GameSettings::EquipmentStart()))
        << "the starting equipment is in the inventory";
    EXPECT_EQ(StoredLiteral(inMain, "KVR_Player_Tutorial"), "1");
}

// The steps after the first are done beside the hero, which the player watches guard, charge and change:
// the walk of the first step leaves it in sight, clear of the buttons on the right of the screen.
TEST_F(TutorialPlayTest, TheMoveStepLeavesTheHeroInSightBesideTheRightHandButtons) {
    OpenHome();
    TapStart("BattleTutorial");
    RunSeconds(0.5f);
    TapHud("StartDialog/Buttons/Play");
    for (int frame = 0; frame < 60 * 20 && !(Tutorial()->step == 1 && Tutorial()->isWaitingForAction);
         ++frame) {
        guide.PlayFrame();
        engine.RunFrames(1);
    }
    ASSERT_EQ(Tutorial()->step, 1);
    for (int frame = 0; frame < 60 && guide.PlayFrame() && guide.gestures().size() == 1; ++frame)
        engine.RunFrames(1);  // the drag of the first step ends
    RunSeconds(1);            // the hero and the view come to rest
    Screenshot("tutorial_after_move_step");
    const float heroX = Panel::GetMainCamera()->WorldToScreen(Level::Player()->transform().position().xy()).x;
    // The hero's figure reaches about 60 pixels either side of its feet, a round button about 50.
    constexpr float kReach = 60 + 50;
    for (Controller* button :
         {Panel::GetAttackControl(), Panel::GetGuardControl(), Panel::GetChargeControl(),
          Panel::GetSkill1Control(), Panel::GetSkill2Control(), Panel::GetSkill3Control(),
          Panel::GetUltimateControl(), Panel::GetTransformControl()}) {
        ASSERT_NE(button, nullptr);
        EXPECT_LT(heroX + kReach, test_support::UiPixel(button->transform()).x)
            << button->gameObject().name();
    }
    EXPECT_GT(heroX, 640 - kReach) << "the hero walked to the right";
}

// The tutorial counts as entered from its first set-up: a player who leaves it half way through is sent
// to the main scene by the next start, and gets no second starting equipment.
TEST_F(TutorialPlayTest, ATutorialLeftHalfWaySendsTheNextStartToTheMainScene) {
    OpenHome();
    TapStart("BattleTutorial");
    RunSeconds(0.5f);
    TapHud("StartDialog/Buttons/Play");
    RunSeconds(1.5f);
    ASSERT_TRUE(Tutorial()->isWaitingForAction);
    test_support::PlayKeyPress("Escape");
    engine.RunFrames(5);
    ASSERT_EQ(Level::state, Level::State::Paused);
    RunSeconds(0.5f);
    Screenshot("tutorial_paused");
    TapHud("PauseDialog/Buttons/Exit");
    for (int i = 0; i < 20 && SceneName() != "Main"; ++i) RunSeconds(0.5f);
    ASSERT_EQ(SceneName(), "Main");
    const auto left = ReadStoreRows(save);
    EXPECT_EQ(StoredLiteral(left, "KVR_Player_Tutorial"), "1");

    // The next start of the game, on the same save.
    GameData::isLoaded = false;
    OpenHome();
    TapStart("Main");
    EXPECT_EQ(GameData::gameMode, GameMode::None);
    EXPECT_EQ(ChangedKeys(left, ReadStoreRows(save)), std::set<std::string>{});
}

}  // namespace
}  // namespace game::story_play
