// The consumable shop, inventory and information panel inside the shipped main scene, on a save file,
// driven by taps: a consumable bought in the shop's third tab changes exactly the wallet and that
// consumable's amount on disk, a locked one cannot be bought, the inventory's second tab shows what is
// held, and tapping an entry opens its information. The frames of the three screens are written to the
// build's screenshots folder.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "game/data/game_data.h"
#include "game/data/settings/consumable_settings.h"
#include "game/shop/consumable_info.h"
#include "game/shop/consumable_inventory.h"
#include "game/shop/consumable_shop.h"
#include "game/shop/consumable_shop_item.h"
#include "main_scene.h"
#include "menu_test_scene.h"
#include "screenshots.h"

namespace {

using game::ConsumableSettings;
using game::GameData;

class ConsumableMainSceneTest : public test_support::MainSceneTest {
  protected:
    template <class T>
    static std::vector<T*> Entries(const engine::Transform& content) {
        return testing_support::ListEntries<T>(content);
    }
    bool Open(const std::string& pathInCanvas) {
        engine::GameObject* canvas = engine.scene().Find("Canvas", true);
        engine::Transform* t = canvas ? canvas->transform().Find(pathInCanvas) : nullptr;
        return t && t->gameObject().activeInHierarchy();
    }
};

TEST_F(ConsumableMainSceneTest, BuyAConsumableInTheShopThenSeeItInTheInventoryAndItsInformation) {
    // The shipped consumables: the first two on sale from the start, the third once stage 1 is beaten.
    const auto& table = ConsumableSettings::Id();
    ASSERT_EQ(table.size(), 4u);
    ASSERT_EQ(table[0].unlockType, game::UnlockCondition::None);
    ASSERT_EQ(table[2].unlockType, game::UnlockCondition::Beat);
    ASSERT_EQ(GameData::storyStage, table[2].stageValue) << "the third is at its lock's edge";
    const int price = table[0].priceBuy;
    ASSERT_GE(GameData::coin, price);

    EnterHub();
    Tap("MainMenu/ShopButton");
    ASSERT_EQ(Title(), "SHOP");
    Tap("ShopDialog/Tabs/Tab2");
    auto* shop = Only<game::ConsumableShop>();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(shop->gameObject().activeInHierarchy());
    const std::vector<game::ConsumableShopItem*> offers = Entries<game::ConsumableShopItem>(*shop->content);
    ASSERT_EQ(offers.size(), 4u);
    for (size_t i = 0; i < offers.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(offers[i]->consumableId, static_cast<int>(i));
        EXPECT_EQ(offers[i]->titleText->text, table[i].name);
        EXPECT_EQ(offers[i]->amountText->text, "0/" + std::to_string(table[i].maxAmount));
        EXPECT_EQ(offers[i]->buyButton->activeSelf(), i < 2);
        EXPECT_EQ(offers[i]->lockButton->activeSelf(), i >= 2);
    }
    EXPECT_EQ(offers[0]->priceText->text, std::to_string(price));
    test_support::SaveScreenshot(*render, "consumable_shop");

    // A press where the locked offer's lock control sits changes nothing on disk.
    const test_support::StoreRows start = Rows();
    Tap(offers[2]->lockButton->transform());
    EXPECT_TRUE(test_support::ChangedKeys(start, Rows()).empty());
    EXPECT_EQ(GameData::consumables[2].amount, 0);

    // The buy control pays the price and adds one unit, both on disk.
    Tap(offers[0]->buyButton->transform());
    const test_support::StoreRows bought = Rows();
    EXPECT_EQ(test_support::ChangedKeys(start, bought),
              (std::set<std::string>{"KVR_Consumable0_Amount", "KVR_Player_Coin"}));
    EXPECT_EQ(test_support::StoredLiteral(bought, "KVR_Player_Coin"),
              std::to_string(std::stoi(test_support::StoredLiteral(start, "KVR_Player_Coin")) - price));
    EXPECT_EQ(test_support::StoredLiteral(bought, "KVR_Consumable0_Amount"), "1");
    EXPECT_EQ(offers[0]->amountText->text, "1/" + std::to_string(table[0].maxAmount));
    engine::TextMesh* notice = game::Scene::Get()->noticeText.Get();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->text, "Buy Complete");

    // The view control opens the information over the shop; its close control closes it.
    engine::Transform* view = offers[1]->transform().Find("View");
    ASSERT_NE(view, nullptr);
    Tap(*view);
    EXPECT_TRUE(Open("ConsumableInfoDialog"));
    EXPECT_EQ(game::ConsumableInfo::Get()->consumableId, 1);
    Tap("ConsumableInfoDialog/CloseButton");
    EXPECT_FALSE(Open("ConsumableInfoDialog"));
    // A change of what is held while it is still opening cannot close it; its close control still does.
    test_support::PlayTap(test_support::UiPixel(*view));
    RunSeconds(0.05f);
    ASSERT_TRUE(Open("ConsumableInfoDialog"));
    game::Scene::TriggerEvent(game::SceneEvent::UpdateConsumable);
    RunSeconds(0.7f);
    Tap("ConsumableInfoDialog/CloseButton");
    EXPECT_FALSE(Open("ConsumableInfoDialog"));
    Tap("ShopDialog/CloseButton");
    ASSERT_EQ(Title(), "MAIN MENU");

    // The inventory's consumable tab holds the unit bought.
    Tap("MainMenu/InventoryButton");
    ASSERT_EQ(Title(), "INVENTORY");
    Tap("InventoryDialog/Tabs/Tab1");
    auto* grid = Only<game::ConsumableInventory>();
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(grid->gameObject().activeInHierarchy());
    std::vector<game::ConsumableInventoryItem*> cells =
        Entries<game::ConsumableInventoryItem>(*grid->content);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0]->consumableId, 0);
    EXPECT_EQ(cells[0]->titleText->text, table[0].name);
    EXPECT_EQ(cells[0]->typeText->text, "Support");
    EXPECT_EQ(cells[0]->amountText->text, "x1");
    // Three more held, so the screenshot shows a full row and a part-filled one.
    GameData::consumables[1].amount = 3;
    GameData::consumables[2].amount = 2;
    GameData::consumables[3].amount = 5;
    game::Scene::TriggerEvent(game::SceneEvent::UpdateConsumable);
    cells = Entries<game::ConsumableInventoryItem>(*grid->content);
    ASSERT_EQ(cells.size(), 4u);
    RunSeconds(0.2f);
    test_support::SaveScreenshot(*render, "consumable_inventory");

    // Tapping an entry opens its information.
    Tap(cells[1]->transform());
    ASSERT_TRUE(Open("ConsumableInfoDialog"));
    game::ConsumableInfo* info = game::ConsumableInfo::Get();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->consumableId, 1);
    EXPECT_EQ(info->titleText->text, table[1].name);
    EXPECT_EQ(info->descText->text, table[1].description);
    EXPECT_EQ(info->typeText->text, "SUPPORT");
    EXPECT_EQ(info->amountText->text, "3/" + std::to_string(table[1].maxAmount));
    EXPECT_EQ(info->consumableIcon->sprite, table[1].iconName);
    test_support::SaveScreenshot(*render, "consumable_info");

    // A change of what is held closes it.
    GameData::consumables[1].amount = 2;
    game::Scene::TriggerEvent(game::SceneEvent::UpdateConsumable);
    RunSeconds(0.5f);
    EXPECT_FALSE(Open("ConsumableInfoDialog"));
    Tap("InventoryDialog/CloseButton");
    EXPECT_EQ(Title(), "MAIN MENU");
}

}  // namespace
