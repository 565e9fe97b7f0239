// The shared pattern of shop entries: inert until set up, listening exactly while enabled, one
// registration per event however often it is set up or switched on and off.
#include "game/shop/shop_item.h"

#include <gtest/gtest.h>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "game/ui/scene/scene.h"
#include "menu_test_scene.h"
#include "test_world.h"

namespace {

using game::CurrencyType;
using game::Scene;
using game::SceneEvent;
using game::ShopItem;

// An entry priced in one currency that also follows the chosen hero.
class PricedItem : public engine::Behaviour<PricedItem, ShopItem> {
  public:
    static constexpr std::string_view kTypeName = "ShopItemTestEntry";
    template <class V>
    void Fields(V&) {}

    void Setup(CurrencyType currency) {
        priceType = currency;
        MarkReady();
    }
    void Refresh() override { ++refreshes; }
    // A change of price currency while set up, as a bought entry changes what it follows.
    void Reprice(CurrencyType currency) {
        priceType = currency;
        FollowListenedEvents();
    }

    CurrencyType priceType = CurrencyType::Coin;
    int refreshes = 0;

  protected:
    Events ListenedEvents() const override {
        return {Scene::CurrencyEvent(static_cast<int>(priceType)), SceneEvent::UpdatePlayerCharacter};
    }
};

class ShopItemTest : public testing_support::TestWorld {
  protected:
    ShopItemTest() {
        engine.scene().CreateObject("SceneController").AddComponent<testing_support::MenuTestScene>();
        item = &engine.scene().CreateObject("Entry").AddComponent<PricedItem>();
    }
    // How often one trigger of the event redraws the entry.
    int RedrawsOn(SceneEvent event) {
        const int before = item->refreshes;
        Scene::TriggerEvent(event);
        return item->refreshes - before;
    }
    PricedItem* item = nullptr;
};

TEST_F(ShopItemTest, IgnoresEventsAndEnablingUntilSetUp) {
    item->gameObject().SetActive(false);
    item->gameObject().SetActive(true);
    EXPECT_FALSE(item->isListening);
    EXPECT_EQ(RedrawsOn(SceneEvent::UpdateCoin), 0);
    EXPECT_EQ(item->refreshes, 0);
}

TEST_F(ShopItemTest, SetUpListensAndRedrawsOnce) {
    item->Setup(CurrencyType::Diamond);
    EXPECT_TRUE(item->isReady);
    EXPECT_EQ(item->refreshes, 1);
    EXPECT_EQ(RedrawsOn(SceneEvent::UpdateDiamond), 1);
    EXPECT_EQ(RedrawsOn(SceneEvent::UpdatePlayerCharacter), 1);
    EXPECT_EQ(RedrawsOn(SceneEvent::UpdateCoin), 0);
}

TEST_F(ShopItemTest, KeepsOneRegistrationHoweverOftenSwitched) {
    item->Setup(CurrencyType::Coin);
    item->Setup(CurrencyType::Coin);
    for (int i = 0; i < 3; ++i) {
        item->gameObject().SetActive(false);
        EXPECT_EQ(RedrawsOn(SceneEvent::UpdateCoin), 0) << "a hidden entry does not listen";
        const int before = item->refreshes;
        item->gameObject().SetActive(true);
        EXPECT_EQ(item->refreshes - before, 1) << "switching on redraws at once";
    }
    item->StartListening();
    EXPECT_EQ(RedrawsOn(SceneEvent::UpdateCoin), 1);
    EXPECT_EQ(RedrawsOn(SceneEvent::UpdatePlayerCharacter), 1);
}

TEST_F(ShopItemTest, ASecondSetUpMovesTheRegistrationToTheNewCurrency) {
    item->Setup(CurrencyType::Coin);
    item->Setup(CurrencyType::Ruby);
    EXPECT_EQ(RedrawsOn(SceneEvent::UpdateCoin), 0);
    EXPECT_EQ(RedrawsOn(SceneEvent::UpdateRuby), 1);
}

TEST_F(ShopItemTest, AMoveFollowsTheNewEventsFromNowWithoutARedraw) {
    item->Setup(CurrencyType::Coin);
    const int before = item->refreshes;
    item->Reprice(CurrencyType::Ruby);
    EXPECT_EQ(item->refreshes, before);
    EXPECT_EQ(RedrawsOn(SceneEvent::UpdateCoin), 0);
    EXPECT_EQ(RedrawsOn(SceneEvent::UpdateRuby), 1);
    EXPECT_EQ(RedrawsOn(SceneEvent::UpdatePlayerCharacter), 1);

    // Switched off, a move registers nothing; switched on, the entry follows the new events once.
    item->gameObject().SetActive(false);
    item->Reprice(CurrencyType::Diamond);
    EXPECT_EQ(RedrawsOn(SceneEvent::UpdateDiamond), 0);
    item->gameObject().SetActive(true);
    EXPECT_EQ(RedrawsOn(SceneEvent::UpdateDiamond), 1);
    EXPECT_EQ(RedrawsOn(SceneEvent::UpdateRuby), 0);
    EXPECT_EQ(RedrawsOn(SceneEvent::UpdatePlayerCharacter), 1);
}

}  // namespace
