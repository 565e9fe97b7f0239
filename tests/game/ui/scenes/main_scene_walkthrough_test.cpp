// The main scene as the player meets it: from the title's start button into the hub, then every
// full-screen dialog opened by its button and closed by its close button, with taps played as input.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/platform/clock.h"
#include "engine/platform/input.h"
#include "engine/platform/input_script.h"
#include "engine/platform/key_value_store.h"
#include "engine/render/camera.h"
#include "engine/runtime/engine_services.h"
#include "engine/services/adverts.h"
#include "game/data/game_data.h"
#include "game/data/game_data_fixture.h"
#include "game/ui/scenes/scene_main.h"

namespace {

using game::GameData;

class MainSceneWalkthroughTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::KeyValueStore::Instance().Reset();
        engine::Adverts::Reset();
        game::testing::ResetGameData();
        engine::InstallEngineServices(engine, {.headless = true});
        engine::Clock::SetFake(game::testing::kStartTime);
        GameData::Load();
        GameData::tutorial = true;
        GameData::rateApp = true;
        GameData::SetTimer("DailyReward", game::testing::kStartTime.AddDays(1));
    }
    void TearDown() override {
        game::testing::ResetGameData();
        engine::Adverts::Reset();
        engine::KeyValueStore::Instance().Reset();
    }

    void RunSeconds(float seconds) { engine.RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }
    // A tap of one finger at a point of the logical screen (origin bottom-left), then time to react.
    void TapScreen(engine::Vec2 at) {
        const std::string text = "[{\"frame\": 1, \"down\": [" + std::to_string(at.x) + ", " +
                                 std::to_string(at.y) + "]}, {\"frame\": 3, \"up\": true}]";
        engine::Input::Get()->PlayScript(engine::InputScript::Parse(text, "tap"));
        RunSeconds(0.7f);
    }
    // A tap on the centre of a hub object, wherever the layout puts it.
    void Tap(const std::string& pathInCanvas) {
        engine::GameObject* canvas = engine.scene().Find("Canvas", true);
        ASSERT_NE(canvas, nullptr);
        engine::Transform* t = canvas->transform().Find(pathInCanvas);
        ASSERT_NE(t, nullptr) << pathInCanvas;
        const engine::Vec3 p = t->position();
        TapScreen(engine::Camera::UiCameras().front()->WorldToScreen({p.x, p.y}));
    }
    std::string Title() {
        auto* hub = dynamic_cast<game::Scene_Main*>(game::Scene::Get());
        return hub && hub->titleText ? hub->titleText->text : "(no hub)";
    }

    engine::Engine engine;
};

TEST_F(MainSceneWalkthroughTest, FromTheTitleIntoTheHubAndThroughEveryFullScreenDialog) {
    ASSERT_TRUE(engine.LoadSceneNow("Home"));
    RunSeconds(0.7f);
    TapScreen({640, 200});  // the title's START
    ASSERT_EQ(engine.scene().name(), "Main");
    RunSeconds(0.2f);
    EXPECT_EQ(Title(), "MAIN MENU");

    struct Case {
        const char* button;
        const char* dialog;
        const char* title;
    };
    const Case cases[] = {
        {"MainMenu/StageButton", "StageSelectDialog", "STAGE SELECT"},
        {"MainMenu/HeroButton", "CharacterBaseDialog", "CHARACTER INFO"},
        {"MainMenu/HeroShopButton", "CharacterShopDialog", "CHARACTER SHOP"},
        {"MainMenu/ShopButton", "ShopDialog", "SHOP"},
        {"MainMenu/InventoryButton", "InventoryDialog", "INVENTORY"},
        {"SubMenu/FreeCoinButton", "ActionRewardDialog", "FREE COIN"},
        {"SubMenu/AchievementButton", "AchievementDialog", "ACHIEVEMENT"},
        {"SubMenu/DailyRewardButton", "DailyRewardDialog", "DAILY REWARD"},
        {"SubMenu/SettingButton", "SettingDialog", "SETTING"},
        {"SubMenu/CreditButton", "CreditDialog", "CREDIT"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.title);
        Tap(k.button);
        EXPECT_EQ(Title(), k.title);
        Tap(std::string(k.dialog) + "/CloseButton");
        EXPECT_EQ(Title(), "MAIN MENU");
    }
    EXPECT_EQ(engine.scene().name(), "Main");
}

}  // namespace
