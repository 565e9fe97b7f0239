// The back key (Escape) on the hub, played as a key through the input script: it closes the dialog on
// top as its close button does, one dialog per press, and on the bare hub it changes nothing.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/roster/character_unlock.h"
#include "game/ui/scenes/scene_main.h"
#include "main_scene.h"
#include "screenshots.h"
#include "ui_input.h"

namespace {

using game::GameData;
using E = game::Scene_Main::Element;

class HubBackKeyTest : public test_support::MainSceneTest {
  protected:
    game::Scene_Main& Hub() { return *dynamic_cast<game::Scene_Main*>(game::Scene::Get()); }
    void PressBack() {
        test_support::PlayKeyPress("Escape");
        RunSeconds(0.7f);
    }
    // Every hub element that is shown now.
    std::vector<E> Shown() {
        std::vector<E> shown;
        for (const auto& row : game::Scene_Main::kElements)
            if (Hub().IsShown(row.element)) shown.push_back(row.element);
        return shown;
    }
    bool Active(E element) {
        const engine::GameObject* o = Hub().ElementObject(element);
        return o && o->activeInHierarchy();
    }
    // Opens a dialog: by its hub button when it has one, else as the screen that opens it does.
    void Open(E element, const char* button) {
        if (button) {
            Tap(button);
        } else {
            Hub().Show(element);
            RunSeconds(0.7f);
        }
        ASSERT_TRUE(Hub().IsShown(element)) << game::Scene_Main::Row(element).field;
    }
};

TEST_F(HubBackKeyTest, ClosesEachDialogAsItsCloseButtonDoes) {
    EnterHub();
    const std::vector<E> bareHub = Shown();
    struct Case {
        E dialog;
        const char* button;  // the hub button that opens it; nullptr: it opens from inside another screen
    };
    const Case cases[] = {
        {E::StageSelect, "MainMenu/StageButton"},
        {E::CharacterBase, "MainMenu/HeroButton"},
        {E::CharacterShop, "MainMenu/HeroShopButton"},
        {E::Shop, "MainMenu/ShopButton"},
        {E::Inventory, "MainMenu/InventoryButton"},
        {E::ActionReward, "SubMenu/FreeCoinButton"},
        {E::Achievement, "SubMenu/AchievementButton"},
        {E::DailyReward, "SubMenu/DailyRewardButton"},
        {E::Setting, "SubMenu/SettingButton"},
        {E::Credit, "SubMenu/CreditButton"},
        {E::StageInfo, nullptr},
        {E::CharacterInfo, nullptr},
        {E::SkillInfo, nullptr},
        {E::EquipmentInfo, nullptr},
        {E::ConsumableInfo, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(game::Scene_Main::Row(c.dialog).field);
        Open(c.dialog, c.button);
        const auto before = Rows();
        PressBack();
        EXPECT_FALSE(Hub().IsShown(c.dialog));
        EXPECT_FALSE(Active(c.dialog)) << "its hide has played";
        EXPECT_EQ(Shown(), bareHub) << "the hub is as it was before the dialog opened";
        EXPECT_EQ(Title(), "MAIN MENU");
        EXPECT_EQ(Hub().uiControl->touchLayers, (std::vector<std::string>{"UI", "Default"}));
        EXPECT_EQ(Rows(), before) << "closing stores nothing";
        EXPECT_EQ(engine.scene().name(), "Main");
    }
}

TEST_F(HubBackKeyTest, ClosesOnlyTheTopDialogPerPress) {
    EnterHub();
    struct Case {
        const char* name;
        E below, top;
    };
    // An information dialog over a full-screen one, and one information dialog over another.
    const Case cases[] = {
        {"equipment over hero base", E::CharacterBase, E::EquipmentInfo},
        {"skill over hero info", E::CharacterInfo, E::SkillInfo},
        {"stage info over the stage map", E::StageSelect, E::StageInfo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.below, nullptr);
        Open(c.top, nullptr);
        test_support::SaveScreenshot(*render, std::string("back_key_two_open_") + Hub().Row(c.top).field);
        PressBack();
        EXPECT_FALSE(Hub().IsShown(c.top));
        EXPECT_TRUE(Hub().IsShown(c.below)) << "the dialog below stays for the next press";
        EXPECT_TRUE(Active(c.below));
        PressBack();
        EXPECT_FALSE(Hub().IsShown(c.below));
        EXPECT_EQ(Title(), "MAIN MENU");
    }
}

TEST_F(HubBackKeyTest, DoesNothingOnTheBareHub) {
    EnterHub();
    const std::vector<E> shown = Shown();
    const auto before = Rows();
    PressBack();
    PressBack();
    EXPECT_EQ(Shown(), shown);
    EXPECT_EQ(Title(), "MAIN MENU");
    EXPECT_EQ(engine.scene().name(), "Main");
    EXPECT_EQ(engine.pendingScene(), "");
    EXPECT_EQ(Rows(), before);
}

TEST_F(HubBackKeyTest, ClosesAHerosUnlockPopupBeforeTheDialogBelow) {
    // A second hero owned and not yet announced: its popup comes over the hub a second after it opens.
    const int other = GameData::playerCharacter == 0 ? 1 : 0;
    ASSERT_LT(other, static_cast<int>(GameData::characters.size()));
    auto& hero = GameData::characters[static_cast<size_t>(other)];
    hero.isUnlock = true;
    hero.isAlert = false;
    GameData::SaveHeroes();
    EnterHub();
    Open(E::Setting, "SubMenu/SettingButton");
    RunSeconds(1.5f);
    ASSERT_NE(Only<game::CharacterUnlockPopup>(), nullptr) << "the popup is up";
    PressBack();
    EXPECT_EQ(Only<game::CharacterUnlockPopup>(), nullptr);
    EXPECT_TRUE(Hub().IsShown(E::Setting)) << "one press closes one thing";
    PressBack();
    EXPECT_FALSE(Hub().IsShown(E::Setting));
}

}  // namespace
