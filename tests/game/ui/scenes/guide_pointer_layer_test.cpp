// The guided tour's pointer on the hub, read from the draw list: a dialog that lies over the hub is drawn
// over the pointer (so it hides it), a full-screen dialog that replaces the main screen takes the pointer
// away with its button, and the pointer still points at its button whenever it shows. In its own step's
// dialog the pointer stays over the dialog, on the button that finishes the step.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/renderable.h"
#include "engine/render/sprite_renderer.h"
#include "game/data/game_data.h"
#include "game/ui/scenes/scene_main.h"
#include "main_scene.h"
#include "screenshots.h"

namespace {

using game::GameData;
using E = game::Scene_Main::Element;

class GuidePointerLayerTest : public test_support::MainSceneTest {
  protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        GameData::guide = 0;  // the first step: equip in the hero base dialog, from the hub's HERO
        GameData::storyStage = 1;
        GameData::SavePlayer();
    }
    game::Scene_Main& Hub() { return *dynamic_cast<game::Scene_Main*>(game::Scene::Get()); }
    engine::GameObject& Canvas(const std::string& path) {
        engine::Transform* t = engine.scene().Find("Canvas", true)->transform().Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t->gameObject();
    }
    // Where an object's first drawn part is in this frame's draw list; -1 when it is not drawn.
    static int DrawIndex(const engine::GameObject& object) {
        const auto& order = engine::Renderable::DrawOrder();
        for (size_t i = 0; i < order.size(); ++i)
            if (&order[i].renderable->RenderObject() == &object &&
                order[i].renderable->RenderObject().activeInHierarchy())
                return static_cast<int>(i);
        return -1;
    }
    engine::GameObject& Arrow() { return Hub().guidePointer->transform().Find("Arrow")->gameObject(); }
    bool PointerShown() { return Hub().guidePointer->activeInHierarchy(); }
    bool PointerOn(const std::string& path) {
        const engine::Vec3 p = Hub().guidePointer->transform().position();
        const engine::Vec3 t = Canvas(path).transform().position();
        return p.x == t.x && p.y == t.y && p.z == t.z;
    }
    void Open(E element) {
        Hub().Show(element);
        RunSeconds(0.7f);
        ASSERT_TRUE(Hub().IsShown(element));
    }
    void Close(E element) {
        Hub().Hide(element);
        RunSeconds(0.7f);
    }
};

TEST_F(GuidePointerLayerTest, InformationDialogsOverTheHubAreDrawnOverThePointer) {
    EnterHub();
    ASSERT_TRUE(PointerShown());
    EXPECT_TRUE(PointerOn("MainMenu/HeroButton"));
    test_support::SaveScreenshot(*render, "guide_pointer_hub");
    for (E dialog : {E::CharacterInfo, E::StageInfo, E::ConsumableInfo}) {
        SCOPED_TRACE(game::Scene_Main::Row(dialog).field);
        Open(dialog);
        const engine::GameObject& shade =
            Hub().ElementObject(dialog)->transform().Find("Shade")->gameObject();
        EXPECT_TRUE(PointerShown()) << "its button is still on the hub, under the dialog";
        EXPECT_TRUE(PointerOn("MainMenu/HeroButton"));
        ASSERT_GE(DrawIndex(Arrow()), 0);
        EXPECT_LT(DrawIndex(Arrow()), DrawIndex(shade)) << "the dialog's shade is drawn over the pointer";
        if (dialog == E::CharacterInfo)
            test_support::SaveScreenshot(*render, "guide_pointer_under_info_dialog");
        Close(dialog);
        EXPECT_TRUE(PointerShown());
    }
}

TEST_F(GuidePointerLayerTest, FullScreenDialogsTakeThePointerAwayWithTheMainScreen) {
    EnterHub();
    struct Case {
        const char* button;
        const char* dialog;
    };
    const Case cases[] = {{"SubMenu/SettingButton", "SettingDialog"},
                          {"MainMenu/StageButton", "StageSelectDialog"},
                          {"MainMenu/ShopButton", "ShopDialog"},
                          {"SubMenu/CreditButton", "CreditDialog"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        Tap(c.button);
        EXPECT_NE(Title(), "MAIN MENU");
        EXPECT_FALSE(PointerShown()) << "its button went with the main screen";
        EXPECT_EQ(DrawIndex(Arrow()), -1);
        if (std::string(c.dialog) == "SettingDialog")
            test_support::SaveScreenshot(*render, "guide_pointer_setting_dialog");
        Tap(std::string(c.dialog) + "/CloseButton");
        EXPECT_EQ(Title(), "MAIN MENU");
        EXPECT_TRUE(PointerShown()) << "back with the main screen";
        EXPECT_TRUE(PointerOn("MainMenu/HeroButton"));
    }
}

TEST_F(GuidePointerLayerTest, InItsOwnDialogThePointerIsOverTheDialogAndUnderADialogOpenedOverIt) {
    EnterHub();
    Tap("MainMenu/HeroButton");
    ASSERT_TRUE(Hub().IsShown(E::CharacterBase));
    const std::string target = "CharacterBaseDialog/Content/Inventory/InventoryArea/Content/GuideTarget";
    ASSERT_TRUE(PointerShown());
    EXPECT_TRUE(PointerOn(target));
    EXPECT_GT(DrawIndex(Arrow()), DrawIndex(Canvas("CharacterBaseDialog/Backdrop")));
    test_support::SaveScreenshot(*render, "guide_pointer_hero_base");
    Open(E::EquipmentInfo);
    const engine::GameObject& shade = Canvas("EquipmentInfoDialog/Shade");
    EXPECT_TRUE(PointerShown());
    EXPECT_LT(DrawIndex(Arrow()), DrawIndex(shade));
    test_support::SaveScreenshot(*render, "guide_pointer_under_equipment_info");
}

}  // namespace
