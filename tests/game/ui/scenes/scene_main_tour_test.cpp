// The main scene's guided tour, on the shipped scene's steps: equip (hero base dialog, no tab), upgrade a
// status (shop dialog, tab 3), upgrade a skill (shop dialog, tab 4).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/platform/clock.h"
#include "engine/platform/key_value_store.h"
#include "engine/runtime/engine_services.h"
#include "engine/services/adverts.h"
#include "engine/ui/ui_scroll_area.h"
#include "engine/ui/ui_toggle.h"
#include "game/data/game_data.h"
#include "game/data/game_data_fixture.h"
#include "game/ui/scenes/scene_main.h"
#include "test_world.h"

namespace {

using game::CurrencyType;
using game::GameData;
using game::GuideAction;
using game::Scene_Main;
using game::SceneEvent;

class GuidedTourTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        InstallServices();
        engine::Clock::SetFake(game::testing::kStartTime);
        GameData::Load();
        GameData::SetTimer("DailyReward", game::testing::kStartTime.AddDays(1));
        GameData::rateApp = true;
        GameData::storyStage = 1;
        GameData::guide = 0;
        GameData::coin = 400;
    }

    // Loads the main scene; its tour is evaluated 0.1 seconds in.
    Scene_Main& Open(float seconds = 0.6f) {
        EXPECT_TRUE(engine.LoadSceneNow("Main"));
        hub = dynamic_cast<Scene_Main*>(game::Scene::Get());
        EXPECT_NE(hub, nullptr);
        EXPECT_EQ(hub->guides.size(), 3u);
        RunSeconds(seconds);
        return *hub;
    }
    void RunSeconds(float seconds) { engine.RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }
    engine::GameObject& Object(const std::string& path) {
        // Paths start at the hub's canvas, which holds every target of the tour.
        engine::GameObject* canvas = engine.scene().Find("Canvas", true);
        engine::Transform* t = canvas ? canvas->transform().Find(path.substr(path.find('/') + 1)) : nullptr;
        if (!t) ADD_FAILURE() << path;
        return t ? t->gameObject() : *canvas;
    }
    bool PointerShown() { return hub->guidePointer->activeSelf(); }
    // Where the pointer is against where an object is (x, y and z alike).
    bool PointerOn(const std::string& path) {
        const engine::Vec3 p = hub->guidePointer->transform().position();
        const engine::Vec3 t = Object(path).transform().position();
        return p.x == t.x && p.y == t.y && p.z == t.z;
    }
    int SavedGuide() {
        const int inMemory = GameData::guide;
        GameData::guide = -99;
        GameData::LoadPlayer();
        const int saved = GameData::guide;
        GameData::guide = inMemory;
        return saved;
    }

    Scene_Main* hub = nullptr;
};

TEST_F(GuidedTourTest, ANewPlayersFirstStepPointsAtItsDialogButtonATenthOfASecondIn) {
    Open(0.05f);
    EXPECT_FALSE(PointerShown());
    RunSeconds(0.1f);
    EXPECT_TRUE(hub->guideActive);
    EXPECT_TRUE(PointerShown());
    RunSeconds(0.5f);  // the menu under it has slid in
    EXPECT_TRUE(PointerOn("Canvas/MainMenu/HeroButton"));
}

TEST_F(GuidedTourTest, AStepWaitsForItsStageAndMoneyAndAChangeOfMoneyOffersItAtOnce) {
    Open(0.05f);
    hub->guides[0].requireMoney = 500;
    hub->guides[0].requireStage = 2;
    RunSeconds(0.1f);
    EXPECT_FALSE(PointerShown());
    GameData::storyStage = 2;
    GameData::AddCurrency(CurrencyType::Coin, 99);
    game::Scene::TriggerEvent(SceneEvent::UpdateCoin);
    EXPECT_FALSE(PointerShown()) << "499 of 500 coins";
    GameData::AddCurrency(CurrencyType::Coin, 1);
    game::Scene::TriggerEvent(SceneEvent::UpdateCoin);
    EXPECT_TRUE(PointerShown());

    // A step in another currency is re-checked on that currency's event.
    hub->guides[0].requireMoneyType = CurrencyType::Ruby;
    hub->guides[0].requireMoney = GameData::ruby + 1;
    game::Scene::TriggerEvent(SceneEvent::UpdateRuby);
    EXPECT_FALSE(PointerShown());
    GameData::AddCurrency(CurrencyType::Ruby, 1);
    game::Scene::TriggerEvent(SceneEvent::UpdateRuby);
    EXPECT_TRUE(PointerShown());
}

TEST_F(GuidedTourTest, ThePointerWalksFromTheDialogButtonToTheTabAndTheActionButton) {
    GameData::guide = 1;  // upgrade a status: shop dialog, tab 3
    Open();
    // The status list is held at the step's scroll position for as long as the step is offered.
    const std::string list = "Canvas/ShopDialog/Tabs/Tab3Content/StatusShop/ShopArea";
    engine::UiScrollArea& area = *Object(list).GetComponent<engine::UiScrollArea>();
    ASSERT_EQ(hub->guides[1].scrollableArea.Get(), &area);
    hub->guides[1].scrollableAreaValue = 0.75f;

    EXPECT_TRUE(PointerOn("Canvas/MainMenu/ShopButton"));
    hub->Show(game::Scene_Main::Element::Shop);
    RunSeconds(0.5f);
    EXPECT_TRUE(PointerOn("Canvas/ShopDialog/Tabs/Tab3")) << "the shop opens on its first tab";
    auto* group = Object("Canvas/ShopDialog/Tabs").GetComponent<engine::UiToggleGroup>();
    auto* tabs = Object("Canvas/ShopDialog/Tabs").GetComponent<game::TabControl>();
    group->Select(3);
    tabs->TabChange();
    area.SetPosition(0);  // the player scrolls away
    engine.RunFrames(2);  // the pointer follows the button to where the held list puts it a frame on
    EXPECT_TRUE(PointerOn(list + "/Content/GuideTarget")) << "on the first entry's upgrade button";
    EXPECT_FLOAT_EQ(area.Position(), 0.75f);
    hub->Hide(game::Scene_Main::Element::Shop);
    RunSeconds(0.5f);
    EXPECT_TRUE(PointerOn("Canvas/MainMenu/ShopButton")) << "back to the dialog button";

    // The equip step has no tab: the open dialog sends the pointer to the first equip button of the
    // hero page's grid, held at the grid's top.
    GameData::guide = 0;
    hub->UpdateGuide();
    RunSeconds(0.5f);
    hub->Show(game::Scene_Main::Element::CharacterBase);
    RunSeconds(0.5f);
    const std::string grid = "Canvas/CharacterBaseDialog/Content/Inventory/InventoryArea";
    EXPECT_TRUE(PointerOn(grid + "/Content/GuideTarget"));
    EXPECT_EQ(hub->guides[0].scrollableArea.Get(), Object(grid).GetComponent<engine::UiScrollArea>());
    EXPECT_FLOAT_EQ(hub->guides[0].scrollableAreaValue, 0);
}

TEST_F(GuidedTourTest, OnlyTheStepsOwnActionCompletesItAndTheLastOneEndsTheTour) {
    GameData::guide = 0;
    Open();
    struct Step {
        SceneEvent wrong, right;
    };
    const Step steps[] = {
        {SceneEvent::UpdateSkill, SceneEvent::EquipEquipment},
        {SceneEvent::EquipEquipment, SceneEvent::UpdateStatus},
        {SceneEvent::UpdateStatus, SceneEvent::UpdateSkill},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        game::Scene::TriggerEvent(steps[i].wrong);
        EXPECT_EQ(GameData::guide, i) << "another action does not advance the tour";
        game::Scene::TriggerEvent(steps[i].right);
        EXPECT_EQ(GameData::guide, i + 1);
        EXPECT_EQ(SavedGuide(), i + 1);
        engine.RunFrames(1);
    }
    EXPECT_FALSE(hub->guideActive);
    EXPECT_FALSE(PointerShown());
    game::Scene::TriggerEvent(SceneEvent::UpdateSkill);
    game::Scene::TriggerEvent(SceneEvent::UpdateCoin);
    EXPECT_EQ(GameData::guide, 3) << "a finished tour stays finished";
    EXPECT_FALSE(PointerShown());
}

TEST_F(GuidedTourTest, AnActionCountsForTheStepOfferedWhenItBeganEvenIfPayingDroppedTheBalance) {
    GameData::guide = 1;
    Open(0.05f);
    hub->guides[1].requireMoney = 400;
    RunSeconds(0.1f);
    ASSERT_TRUE(PointerShown());
    // A status upgrade pays first (the coin event re-checks the step) and then announces itself.
    GameData::SpendCurrency(CurrencyType::Coin, 150);
    game::Scene::TriggerEvent(SceneEvent::UpdateCoin);
    EXPECT_FALSE(hub->guideActive);
    game::Scene::TriggerEvent(SceneEvent::UpdateStatus);
    EXPECT_EQ(GameData::guide, 2);

    // A step that was not offered when the action began is not completed by it.
    GameData::guide = 1;
    hub->UpdateGuide();
    engine.RunFrames(1);
    EXPECT_FALSE(hub->guideActive) << "250 of 400 coins";
    game::Scene::TriggerEvent(SceneEvent::UpdateStatus);
    EXPECT_EQ(GameData::guide, 1);
}

TEST_F(GuidedTourTest, AStoredStepOutsideTheListEndsTheTour) {
    for (int stored : {3, 7, -1}) {
        SCOPED_TRACE(stored);
        GameData::guide = stored;
        Open();
        EXPECT_FALSE(hub->guideActive);
        EXPECT_FALSE(PointerShown());
        for (SceneEvent e : {SceneEvent::EquipEquipment, SceneEvent::UpdateStatus, SceneEvent::UpdateSkill})
            game::Scene::TriggerEvent(e);
        EXPECT_EQ(GameData::guide, stored);
    }
}

}  // namespace
