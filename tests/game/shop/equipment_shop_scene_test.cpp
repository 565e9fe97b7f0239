// The equipment shop and the upgrade shop in the real main scene, driven by taps: an offer's view control
// opens the piece's information for buying, a purchase and an upgrade change exactly the stored rows of
// the wallet and of the bought or upgraded piece, by the exact price, and the upgrade leaves the piece's
// information open on it. Both tabs' frames are written to the screenshots folder (the shop also
// scrolled half-way).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/platform/clock.h"
#include "engine/platform/random.h"
#include "engine/render/text_mesh.h"
#include "game/data/game_data.h"
#include "game/data/settings/equipment_settings.h"
#include "game/shop/equipment_info.h"
#include "game/shop/equipment_shop.h"
#include "game/shop/equipment_shop_item.h"
#include "game/shop/equipment_upgrade_shop.h"
#include "game/shop/equipment_upgrade_shop_item.h"
#include "game/ui/scene/scene.h"
#include "main_scene.h"
#include "screenshots.h"

namespace {

using game::EquipmentShopItem;
using game::EquipmentUpgradeShopItem;
using game::GameData;

// The entries a shop's content holds now, in list order.
template <class Item, class Shop>
std::vector<Item*> Entries(const Shop& shop) {
    std::vector<Item*> items;
    if (!shop.content) return items;
    for (engine::Transform* child : shop.content->children())
        if (auto* item = child->gameObject().template GetComponent<Item>();
            item && !child->gameObject().IsDestroying())
            items.push_back(item);
    return items;
}

std::string Slot(int slot, const char* field) {
    return "KVR_Equipment" + std::to_string(slot) + field;
}

class EquipmentShopSceneTest : public test_support::MainSceneTest {
  protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        GameData::coin = kCoins;
        GameData::SavePlayer();
    }
    std::string Notice() {
        game::Scene* scene = game::Scene::Get();
        return scene && scene->noticeText ? scene->noticeText->text : "(no notice line)";
    }
    // Opens the shop dialog on one of its tabs.
    void OpenShopTab(int tab) {
        if (Title() != "SHOP") Tap("MainMenu/ShopButton");
        ASSERT_EQ(Title(), "SHOP");
        Tap("ShopDialog/Tabs/Tab" + std::to_string(tab));
    }
    // The scene's shop of a kind (inactive ones included).
    template <class T>
    T& Shop() {
        T* shop = Only<T>();
        EXPECT_NE(shop, nullptr);
        return *shop;
    }

    static constexpr int kCoins = 5000;
};

TEST_F(EquipmentShopSceneTest, ABuyAndAnUpgradeStoreExactlyTheWalletAndThePiece) {
    EnterHub();
    OpenShopTab(0);
    auto& shop = Shop<game::EquipmentShop>();
    const auto offers = Entries<EquipmentShopItem>(shop);
    ASSERT_EQ(offers.size(), shop.Offers().size());
    ASSERT_FALSE(offers.empty());
    EquipmentShopItem& first = *offers.front();
    ASSERT_TRUE(first.buyButton->activeInHierarchy());
    const int price = first.price;
    const int slot = GameData::FirstFreeInventorySlot();
    ASSERT_GE(slot, 0);
    engine::Clock::AdvanceFake(60);  // the bought piece's time stamp differs from the new save's

    // The view control opens the piece's information in its buying mode; looking stores nothing.
    const auto beforeView = Rows();
    Tap(first.viewButton->transform());
    game::EquipmentInfo* view = game::EquipmentInfo::Get();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->gameObject().activeInHierarchy());
    EXPECT_EQ(view->mode, game::EquipmentInfo::EquipmentInfoMode::Buy);
    EXPECT_EQ(view->equipmentId, first.equipmentId);
    EXPECT_TRUE(test_support::ChangedKeys(beforeView, Rows()).empty());
    Tap("EquipmentInfoDialog/CloseButton");
    ASSERT_FALSE(view->gameObject().activeInHierarchy());

    const auto beforeBuy = Rows();
    Tap(first.buyButton->transform());
    const auto afterBuy = Rows();
    EXPECT_EQ(
        test_support::ChangedKeys(beforeBuy, afterBuy),
        (std::set<std::string>{"KVR_Player_Coin", Slot(slot, "_EquipmentId"), Slot(slot, "_UpdateTime")}));
    EXPECT_EQ(test_support::StoredLiteral(afterBuy, "KVR_Player_Coin"), std::to_string(kCoins - price));
    EXPECT_EQ(test_support::StoredLiteral(afterBuy, Slot(slot, "_EquipmentId")),
              std::to_string(first.equipmentId));
    EXPECT_EQ(Notice(), "Buy Complete");

    // The bought piece is put on the hero (the stat panel's grid does this in play), then upgraded from
    // level 5, whose rate is 60: a scripted draw of 59 succeeds.
    ASSERT_TRUE(GameData::PutOnEquipment(slot));
    GameData::equipments[static_cast<size_t>(slot)].upgradeLevel = 5;
    GameData::SaveEquipment();
    ASSERT_EQ(game::EquipmentSettings::UpgradeRate().at(5).rate, 60);
    OpenShopTab(1);
    auto& upgrades = Shop<game::EquipmentUpgradeShop>();
    auto worn = Entries<EquipmentUpgradeShopItem>(upgrades);
    ASSERT_EQ(worn.size(), 1u);
    EXPECT_EQ(worn[0]->inventoryId, slot);
    EXPECT_EQ(worn[0]->levelText->text, " +5");
    const int upgradePrice = GameData::EquipmentUpgradePrice(first.equipmentId, 5);
    EXPECT_EQ(worn[0]->price, upgradePrice);

    const auto beforeUpgrade = Rows();
    engine::Random::Instance().Script({59});
    Tap(worn[0]->upgradeButton->transform());
    EXPECT_EQ(engine::Random::Instance().ScriptRemaining(), 0u);
    const auto afterUpgrade = Rows();
    EXPECT_EQ(test_support::ChangedKeys(beforeUpgrade, afterUpgrade),
              (std::set<std::string>{"KVR_Player_Coin", Slot(slot, "_UpgradeLevel")}));
    EXPECT_EQ(test_support::StoredLiteral(afterUpgrade, "KVR_Player_Coin"),
              std::to_string(kCoins - price - upgradePrice));
    EXPECT_EQ(test_support::StoredLiteral(afterUpgrade, Slot(slot, "_UpgradeLevel")), "6");
    EXPECT_EQ(Notice(), "Upgrade Success");
    worn = Entries<EquipmentUpgradeShopItem>(upgrades);
    ASSERT_EQ(worn.size(), 1u);
    EXPECT_EQ(worn[0]->levelText->text, " +6") << "the rebuilt list shows the new level";
    // The piece's information opens in its upgrade mode on the same entry.
    EXPECT_TRUE(view->gameObject().activeInHierarchy());
    EXPECT_EQ(view->mode, game::EquipmentInfo::EquipmentInfoMode::Upgrade);
    EXPECT_EQ(view->inventoryId, slot);
}

TEST_F(EquipmentShopSceneTest, ScreensOfBothTabs) {
    // Five worn pieces in every state of the upgrade list: upgradable, upgraded, too expensive, at the
    // highest level.
    const struct {
        int piece;
        int level;
    } worn[] = {{0, 0}, {2, 3}, {4, 10}, {6, 9}, {7, 1}};
    for (const auto& w : worn) {
        const int slot = GameData::FirstFreeInventorySlot();
        GameData::PutEquipmentInSlot(slot, w.piece);
        ASSERT_TRUE(GameData::PutOnEquipment(slot));
        GameData::equipments[static_cast<size_t>(slot)].upgradeLevel = w.level;
    }
    GameData::coin = 300;
    GameData::SavePlayer();
    GameData::SaveEquipment();
    EnterHub();
    OpenShopTab(0);
    test_support::SaveScreenshot(*render, "equipment_shop");
    auto& shop = Shop<game::EquipmentShop>();
    ASSERT_NE(shop.shopArea.Get(), nullptr);
    // Half-way, and half a row further, so the frame's edges cut through two rows.
    const float halfRow = 50 / shop.shopArea->ScrollRange();
    shop.shopArea->SetPosition(0.5f + halfRow);
    RunSeconds(0.1f);
    test_support::SaveScreenshot(*render, "equipment_shop_scrolled");
    OpenShopTab(1);
    EXPECT_EQ(Entries<EquipmentUpgradeShopItem>(Shop<game::EquipmentUpgradeShop>()).size(), 5u);
    test_support::SaveScreenshot(*render, "equipment_upgrade_shop");
}

}  // namespace
