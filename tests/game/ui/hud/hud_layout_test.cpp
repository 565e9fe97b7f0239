// Where the battle's bars and result buttons, and the hub's hero popup, stand on the screen: the boss's
// bar lies on the screen beside the timer, the fail dialog centres the buttons that show, and the hero
// popup's close button sits at its corner, clear of the hero's name.
#include <string>
#include <vector>

#include "drawn_rect.h"
#include "engine/services/adverts.h"
#include "game/levels/story_play_fixture.h"
#include "game/roster/character_unlock.h"
#include "game/ui/widgets/auto_layer_bar_panel.h"
#include "main_scene.h"
#include "screenshots.h"

namespace game {
namespace {

using test_support::Describe;
using test_support::Inside;
using test_support::ScreenRectOf;

class HudLayoutTest : public story_play::StoryPlayTest {
  protected:
    engine::ClipRect ScreenRect(const std::string& path) {
        engine::Transform* t = Find(path);
        const auto rect = t ? ScreenRectOf(window, t->gameObject(), true) : std::nullopt;
        EXPECT_TRUE(rect) << path << " draws nothing";
        return rect.value_or(engine::ClipRect{});
    }
    static float CentreX(const engine::ClipRect& r) { return (r.min.x + r.max.x) / 2; }
    // The shown buttons of a row, left to right: their screen rectangles.
    std::vector<engine::ClipRect> ShownButtons(const std::string& row) {
        std::vector<engine::ClipRect> rects;
        for (engine::Transform* child : Find(row)->children())
            if (child->gameObject().activeInHierarchy())
                rects.push_back(ScreenRectOf(window, child->gameObject(), true).value_or(engine::ClipRect{}));
        return rects;
    }
    // The shown buttons stand centred under the dialog, in order and apart.
    void ExpectCentredRow(const std::string& row, size_t count) {
        const std::vector<engine::ClipRect> buttons = ShownButtons(row);
        ASSERT_EQ(buttons.size(), count) << row;
        const float dialogCentre = CentreX(ScreenRect(row.substr(0, row.find('/')) + "/Back"));
        EXPECT_NEAR((buttons.front().min.x + buttons.back().max.x) / 2, dialogCentre, 1) << row;
        for (size_t i = 1; i < buttons.size(); ++i)
            EXPECT_LT(buttons[i - 1].max.x, buttons[i].min.x)
                << row << ": button " << i << " overlaps the one before";
    }
};

TEST_F(HudLayoutTest, TheBossBarLiesOnTheScreenBesideTheTimer) {
    OpenStoryOneOne();
    Tap("StartDialog/Buttons/Play");
    // The bar as a boss of five layers of health shows it.
    AutoLayerBarPanel* bar = Panel::GetBossHealthBar();
    ASSERT_NE(bar, nullptr);
    bar->SetLayerCount(5);
    bar->SetValue(0.7f, true);
    bar->SetText("Ogre");
    bar->Show(true);
    RunSeconds(1);
    const engine::ClipRect boss = ScreenRect("Display/BossBar/Body");
    const engine::ClipRect timer = ScreenRect("Display/TimePanel/Body");
    EXPECT_TRUE(Inside(boss, test_support::Screen()))
        << "the boss bar " << Describe(boss) << " leaves the screen";
    EXPECT_FALSE(boss.Overlaps(timer))
        << "the boss bar " << Describe(boss) << " runs into the timer " << Describe(timer);
    EXPECT_FALSE(boss.Overlaps(ScreenRect("Display/HealthBar/Body"))) << "the boss bar runs into the hero's";
    Screenshot("hud_boss_bar");
}

TEST_F(HudLayoutTest, TheFailDialogCentresTheButtonsThatShow) {
    OpenStoryOneOne();
    Tap("StartDialog/Buttons/Play");
    Character* hero = Level::Player();
    hero->hp = 1;
    PlayWhilePlaying(60 * 60, false);
    ASSERT_EQ(Level::state, Level::State::Fail);
    RunSeconds(1);
    // The first fall offers REVIVE beside EXIT and RETRY.
    ASSERT_TRUE(Shown("FailDialog/Buttons/WatchVideo"));
    ExpectCentredRow("FailDialog/Buttons", 3);
    engine::Adverts::QueueHeadlessAnswer(engine::AdvertAnswer::Finished);
    Tap("FailDialog/Buttons/WatchVideo");
    RunSeconds(3);
    ASSERT_EQ(Level::state, Level::State::Playing);

    // The second one does not: EXIT and RETRY stand centred, with no empty slot beside them.
    hero->hp = 1;
    PlayWhilePlaying(60 * 60, false);
    ASSERT_EQ(Level::state, Level::State::Fail);
    RunSeconds(1);
    ASSERT_FALSE(Shown("FailDialog/Buttons/WatchVideo"));
    ExpectCentredRow("FailDialog/Buttons", 2);
    Screenshot("fail_dialog_without_revive");
    // They still answer where they stand.
    Tap("FailDialog/Buttons/Retry");
    EXPECT_EQ(Level::state, Level::State::None) << "RETRY leaves for the load scene";
}

class HeroPopupLayoutTest : public test_support::MainSceneTest {};

TEST_F(HeroPopupLayoutTest, TheCloseButtonSitsAtThePopupsCornerClearOfTheName) {
    EnterHub();
    // A hero owned but not yet announced is greeted.
    GameData::characters.at(3).isUnlock = true;
    GameData::characters.at(3).isAlert = false;
    CharacterUnlock::ScheduleCheck();
    RunSeconds(1);
    auto* popup = engine.scene().FindObjectOfType<CharacterUnlockPopup>(true);
    ASSERT_NE(popup, nullptr);
    engine::Transform& root = popup->transform();
    const auto panel = ScreenRectOf(*render, root.Find("Bg")->gameObject());
    const auto close = ScreenRectOf(*render, root.Find("Close")->gameObject(), true);
    const auto name = ScreenRectOf(*render, root.Find("Name")->gameObject());
    ASSERT_TRUE(panel && close && name);
    EXPECT_TRUE(Inside(*close, *panel))
        << "close " << Describe(*close) << " on the panel " << Describe(*panel);
    EXPECT_FALSE(close->Overlaps(*name))
        << "close " << Describe(*close) << " on the name " << Describe(*name);
    // At the top right corner: nearer the panel's right and top edges than a quarter of its size.
    EXPECT_LT(panel->max.x - close->max.x, (panel->max.x - panel->min.x) / 4) << Describe(*close);
    EXPECT_LT(panel->max.y - close->max.y, (panel->max.y - panel->min.y) / 4) << Describe(*close);
    EXPECT_GT(close->min.y, name->max.y) << "the close button stands above the name, not beside it";
    test_support::SaveScreenshot(*render, "hero_unlock_popup");
    Tap(*root.Find("Close"));
    EXPECT_EQ(engine.scene().FindObjectOfType<CharacterUnlockPopup>(true), nullptr) << "the popup closed";
}

}  // namespace
}  // namespace game
