// The SETTING dialog of a battle, opened from the pause dialog of stage 1-1, is laid out as the hub's:
// the title, each toggle with its label and the close button stand in the same place on the screen, each
// toggle and label lies on the dialog's panel, and no two parts overlap.
#include <map>
#include <string>
#include <vector>

#include "drawn_rect.h"
#include "game/levels/level.h"
#include "main_scene.h"
#include "screenshots.h"

namespace game {
namespace {

using test_support::Describe;
using test_support::Inside;
using test_support::ScreenRectOf;

// A dialog's parts by name, as the player sees them (logical screen units).
using Layout = std::map<std::string, engine::ClipRect>;

const std::vector<std::string> kToggles{"MusicToggle", "SoundToggle", "VibrateToggle"};

// The parts of a settings dialog: its panel, each toggle's switch and label, the close button (with its
// label) and the title, found where the scene keeps them.
Layout LayoutOf(engine::RenderService& render, engine::Transform& dialog, engine::Transform& title) {
    Layout layout;
    auto add = [&](const std::string& part, engine::Transform* t, bool withChildren) {
        EXPECT_NE(t, nullptr) << part;
        if (!t) return;
        const auto rect = ScreenRectOf(render, t->gameObject(), withChildren);
        EXPECT_TRUE(rect) << part << " draws nothing";
        if (rect) layout[part] = *rect;
    };
    add("panel", dialog.Find("Backdrop"), false);
    add("title", &title, false);
    for (const std::string& toggle : kToggles) {
        add(toggle, dialog.Find(toggle + "/On"), false);
        add(toggle + " label", dialog.Find(toggle + "/Label"), false);
    }
    add("close", dialog.Find("CloseButton"), true);
    return layout;
}

bool Overlap(const engine::ClipRect& a, const engine::ClipRect& b) {
    return a.Overlaps(b);
}

class SettingDialogLayoutTest : public test_support::MainSceneTest {
  protected:
    // Opens stage 1-1 from the hub as the stage information screen does, plays and pauses it, and opens
    // the pause dialog's SETTING.
    void OpenBattleSettings() {
        GameData::gameMode = GameMode::StoryMode;
        GameData::playStage = 1;
        GameData::playSubStage = 1;
        ASSERT_TRUE(engine.LoadScene("Load"));
        RunUntilScene("BattleStoryMode", 5);
        ASSERT_EQ(engine.scene().name(), "BattleStoryMode");
        RunSeconds(0.5f);
        TapHud("StartDialog/Buttons/Play");
        ASSERT_EQ(Level::state, Level::State::Playing);
        test_support::PlayKeyPress("Escape");
        RunSeconds(0.7f);
        ASSERT_EQ(Level::state, Level::State::Paused);
        TapHud("PauseDialog/Buttons/Setting");
        RunSeconds(0.5f);
    }
};

TEST_F(SettingDialogLayoutTest, TheBattlesSettingDialogIsLaidOutAsTheHubsWithEveryPartOnItsPanelAndApart) {
    EnterHub();
    Tap("SubMenu/SettingButton");
    engine::Transform* hubDialog = engine.scene().Find("Canvas", true)->transform().Find("SettingDialog");
    ASSERT_NE(hubDialog, nullptr);
    ASSERT_TRUE(hubDialog->gameObject().activeInHierarchy());
    EXPECT_EQ(Title(), "SETTING");
    const Layout hub =
        LayoutOf(*render, *hubDialog, *engine.scene().Find("Canvas", true)->transform().Find("Title"));
    test_support::SaveScreenshot(*render, "hub_setting_dialog");

    OpenBattleSettings();
    engine::Transform* dialog = Panel::Get()->transform().Find("SettingDialog");
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->gameObject().activeInHierarchy());
    const Layout battle = LayoutOf(*render, *dialog, *dialog->Find("Title"));
    test_support::SaveScreenshot(*render, "battle_setting_dialog");

    ASSERT_EQ(battle.size(), hub.size());
    for (const auto& [part, rect] : battle) {
        const engine::ClipRect& there = hub.at(part);
        EXPECT_TRUE(Inside(rect, there, 1) && Inside(there, rect, 1))
            << part << " stands at " << Describe(rect) << " in the battle, at " << Describe(there)
            << " in the hub";
        EXPECT_TRUE(Inside(rect, test_support::Screen()))
            << part << " " << Describe(rect) << " leaves the screen";
    }
    for (const std::string& toggle : kToggles)
        for (const std::string& part : {toggle, toggle + " label"})
            EXPECT_TRUE(Inside(battle.at(part), battle.at("panel")))
                << part << " " << Describe(battle.at(part)) << " leaves the panel "
                << Describe(battle.at("panel"));
    for (auto a = battle.begin(); a != battle.end(); ++a) {
        for (auto b = std::next(a); b != battle.end(); ++b) {
            if (a->first == "panel" || b->first == "panel") continue;
            EXPECT_FALSE(Overlap(a->second, b->second))
                << a->first << " " << Describe(a->second) << " overlaps " << b->first << " "
                << Describe(b->second);
        }
    }

    // Its close button shuts it and leaves the pause dialog.
    TapHud("SettingDialog/CloseButton");
    RunSeconds(0.5f);
    EXPECT_FALSE(dialog->gameObject().activeInHierarchy());
    EXPECT_TRUE(Panel::Get()->transform().Find("PauseDialog")->gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace game
