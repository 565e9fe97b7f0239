// The guided tour from a new save, played by taps where its pointer points: two pieces that need no
// stage are bought first (a new player has none to put on), then the pointer leads to the hero page's
// grid, the status shop and the skill shop. Each step advances the stored tour exactly once: the saved
// step goes 0, 1, 2, 3 on disk, and doing the same thing again does not move it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "game/data/game_data.h"
#include "game/data/settings/equipment_settings.h"
#include "game/data/types.h"
#include "game/shop/equipment_inventory.h"
#include "game/shop/equipment_inventory_item.h"
#include "game/shop/equipment_shop.h"
#include "game/shop/equipment_shop_item.h"
#include "game/shop/skill_shop.h"
#include "game/shop/skill_shop_item.h"
#include "game/shop/status_shop.h"
#include "game/shop/status_shop_item.h"
#include "game/ui/scenes/scene_main.h"
#include "hub_walk.h"
#include "main_scene.h"
#include "store_rows.h"

namespace {

using game::GameData;
using test_support::StoredLiteral;

class GuidedTourWalkthroughTest : public test_support::HubWalkTest {
  protected:
    void SetUp() override {
        HubWalkTest::SetUp();
        GameData::guide = 0;  // a new player's tour, not yet begun
        GameData::coin = 5000;
        GameData::SavePlayer();
    }

    int StoredGuide() { return std::stoi(StoredLiteral(Rows(), "KVR_Player_Guide")); }

    // The pointer shows on a control a finger can press, and the finger lands where the pointer points.
    void FollowPointerTo(const engine::Transform& target) {
        ASSERT_TRUE(Hub().guidePointer->activeInHierarchy()) << "the tour shows its pointer";
        const engine::Vec3 p = Hub().guidePointer->transform().position();
        const engine::Vec3 t = target.position();
        ASSERT_LT(std::abs(p.x - t.x), 0.01f) << target.gameObject().name();
        ASSERT_LT(std::abs(p.y - t.y), 0.01f) << target.gameObject().name();
        ASSERT_TRUE(test_support::Reachable(target)) << target.gameObject().name() << " cannot be pressed";
        Tap(Hub().guidePointer->transform());
    }
    engine::Transform& FirstEquipButton() {
        auto& grid = *InCanvas("CharacterBaseDialog/Content/Inventory")
                          .gameObject()
                          .GetComponent<game::EquipmentInventory>();
        const auto cells = Entries<game::EquipmentInventoryItem>(grid.content);
        EXPECT_FALSE(cells.empty());
        return *cells.front()->transform().Find("Equip");
    }
};

TEST_F(GuidedTourWalkthroughTest, EachStepIsCompletedWhereThePointerPointsAndAdvancesTheSavedTourOnce) {
    EnterHub();
    ASSERT_TRUE(Hub().guideActive);
    ASSERT_EQ(StoredGuide(), 0);

    // Two pieces of different kinds that need no stage, bought in the equipment shop.
    Press(InCanvas("MainMenu/ShopButton"));
    Press(InCanvas("ShopDialog/Tabs/Tab0"));
    std::vector<game::EquipmentShopItem*> bought;
    for (game::EquipmentShopItem* offer :
         Entries<game::EquipmentShopItem>(The<game::EquipmentShop>().content)) {
        const auto kind = [](const game::EquipmentShopItem* item) {
            return game::EquipmentSettings::Id()[static_cast<size_t>(item->equipmentId)].type;
        };
        const bool newKind = bought.empty() || kind(bought.front()) != kind(offer);
        if (bought.size() < 2 && newKind && offer->unlockType == game::UnlockCondition::None &&
            test_support::Reachable(offer->buyButton->transform()))
            bought.push_back(offer);
    }
    ASSERT_EQ(bought.size(), 2u) << "two kinds of pieces on sale without a stage";
    for (game::EquipmentShopItem* offer : bought) Press(offer->buyButton->transform());
    EXPECT_EQ(GameData::CountFreeInventorySlots(), static_cast<int>(GameData::equipments.size()) - 2);
    EXPECT_EQ(StoredGuide(), 0) << "buying is not a step of the tour";
    Press(InCanvas("ShopDialog/CloseButton"));

    // Step 1: the hero page's grid, where the first piece is put on.
    FollowPointerTo(InCanvas("MainMenu/HeroButton"));
    ASSERT_EQ(Title(), "CHARACTER INFO");
    RunSeconds(0.2f);
    engine::Transform& equip = FirstEquipButton();
    FollowPointerTo(equip);
    EXPECT_EQ(StoredGuide(), 1);
    const auto worn = [] {
        int count = 0;
        for (const auto& slot : GameData::equipments) count += slot.isEquip ? 1 : 0;
        return count;
    };
    EXPECT_EQ(worn(), 1);
    // The other piece now sits in the same cell; putting it on is an equip again, not the next step.
    Press(FirstEquipButton());
    EXPECT_EQ(worn(), 2);
    EXPECT_EQ(StoredGuide(), 1);
    Press(InCanvas("CharacterBaseDialog/CloseButton"));

    // Step 2: the status shop's first upgrade.
    FollowPointerTo(InCanvas("MainMenu/ShopButton"));
    ASSERT_EQ(Title(), "SHOP");
    FollowPointerTo(InCanvas("ShopDialog/Tabs/Tab3"));
    auto statuses = Entries<game::StatusShopItem>(The<game::StatusShop>().content);
    ASSERT_FALSE(statuses.empty());
    FollowPointerTo(statuses[0]->upgradeButton->transform());
    EXPECT_EQ(StoredGuide(), 2);
    EXPECT_EQ(statuses[0]->levelText->text, "Lv.2");
    Press(statuses[0]->upgradeButton->transform());
    EXPECT_EQ(statuses[0]->levelText->text, "Lv.3");
    EXPECT_EQ(StoredGuide(), 2);

    // Step 3: the skill shop's first upgrade ends the tour.
    FollowPointerTo(InCanvas("ShopDialog/Tabs/Tab4"));
    auto skills = Entries<game::SkillShopItem>(The<game::SkillShop>().content);
    ASSERT_FALSE(skills.empty());
    FollowPointerTo(skills[0]->upgradeButton->transform());
    EXPECT_EQ(StoredGuide(), 3);
    EXPECT_FALSE(Hub().guidePointer->activeSelf()) << "the tour is over";
    Press(skills[0]->upgradeButton->transform());
    EXPECT_EQ(StoredGuide(), 3);
}

}  // namespace
