// One session of a player through every shop of the hub, on a save file, played only by taps where the
// controls are drawn: a piece bought in the equipment shop, put on from the hero page's grid and
// upgraded, another piece sold from the inventory, a consumable bought, a status and a skill upgraded, a
// hero bought and chosen, and a stage's reward piece looked at. After every step the save file differs
// from before it in exactly the rows the step writes, and the wallet on disk moved by exactly the price
// the entry showed and the settings give. Every shop tab, inventory tab, the hero page, the hero shop
// and both information views are written to the screenshots folder as "tour_<screen>".
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/clock.h"
#include "engine/platform/random.h"
#include "engine/render/text_mesh.h"
#include "game/data/game_data.h"
#include "game/data/game_data_keys.h"
#include "game/data/settings/character_settings.h"
#include "game/data/settings/consumable_settings.h"
#include "game/data/settings/equipment_settings.h"
#include "game/roster/stage_info.h"
#include "game/roster/stage_pad.h"
#include "game/roster/stage_pad_control.h"
#include "game/roster/stage_pad_item.h"
#include "game/shop/character_shop.h"
#include "game/shop/character_shop_item.h"
#include "game/shop/consumable_info.h"
#include "game/shop/consumable_inventory.h"
#include "game/shop/consumable_shop.h"
#include "game/shop/consumable_shop_item.h"
#include "game/shop/equipment_info.h"
#include "game/shop/equipment_inventory.h"
#include "game/shop/equipment_inventory_item.h"
#include "game/shop/equipment_shop.h"
#include "game/shop/equipment_shop_item.h"
#include "game/shop/equipment_upgrade_shop.h"
#include "game/shop/equipment_upgrade_shop_item.h"
#include "game/shop/skill_shop.h"
#include "game/shop/skill_shop_item.h"
#include "game/shop/status_shop.h"
#include "game/shop/status_shop_item.h"
#include "game/ui/widgets/stage_info_item.h"
#include "hub_walk.h"
#include "main_scene.h"
#include "screenshots.h"
#include "store_rows.h"

namespace {

using game::GameData;
using game::data_keys::Key;
using test_support::ChangedKeys;
using test_support::StoredLiteral;
using test_support::StoreRows;
using Keys = std::set<std::string>;
using InfoMode = game::EquipmentInfo::EquipmentInfoMode;

constexpr int kKnight = 0, kArcher = 1;
constexpr int kStoryStage = 2;  // the first story chapter is beaten
constexpr int kCoins = 100000;
// The piece held from the start to be sold: an uncommon glove, upgraded twice.
constexpr int kSoldPiece = 3;
constexpr int kSoldLevel = 2;

class ShopsWalkthroughTest : public test_support::HubWalkTest {
  protected:
    void SetUp() override {
        HubWalkTest::SetUp();
        GameData::coin = kCoins;
        GameData::storyStage = kStoryStage;
        GameData::storySubStage = 1;
        GameData::SavePlayer();
        GameData::PutEquipmentInSlot(0, kSoldPiece);
        GameData::equipments[0].upgradeLevel = kSoldLevel;
        GameData::SaveEquipment();
    }

    std::string Notice() { return Hub().noticeText ? Hub().noticeText->text : "(no notice line)"; }
    bool Shown(const std::string& path) { return InCanvas(path).gameObject().activeInHierarchy(); }

    void OpenShopTab(int tab) {
        if (Title() != "SHOP") Press("MainMenu/ShopButton");
        ASSERT_EQ(Title(), "SHOP");
        Press("ShopDialog/Tabs/Tab" + std::to_string(tab));
    }
    void Close(const std::string& dialog) {
        Press(dialog + "/CloseButton");
        ASSERT_FALSE(Shown(dialog)) << dialog;
    }
    void Shot(const std::string& screen) {
        RunSeconds(0.2f);
        test_support::SaveScreenshot(*render, "tour_" + screen);
    }

    static int Coin(const StoreRows& rows) { return std::stoi(StoredLiteral(rows, "KVR_Player_Coin")); }
    static std::string Slot(int slot, const char* field) { return Key("KVR_Equipment", slot, field); }
    static std::string HeroLevel(const char* area, int index) {
        return "KVR_Character" + std::to_string(GameData::playerCharacter) + area + std::to_string(index) +
               "Level";
    }
    static std::string PriceText(int price) { return GameData::ShortNumberText(price, true); }

    // Runs one step and checks that the file changed in exactly `keys` and the coins by `coinChange`.
    template <class Step>
    void ExpectStep(const char* name, Step step, const Keys& keys, int coinChange) {
        SCOPED_TRACE(name);
        const StoreRows before = Rows();
        step();
        const StoreRows after = Rows();
        EXPECT_EQ(ChangedKeys(before, after), keys);
        EXPECT_EQ(Coin(after) - Coin(before), coinChange);
    }
};

TEST_F(ShopsWalkthroughTest, EveryShopByTapsStoresExactlyEachStepsRowsAndPrice) {
    const auto& pieces = game::EquipmentSettings::Id();
    EnterHub();

    // --- The equipment shop: the first offer is bought.
    OpenShopTab(0);
    Shot("equipment_shop");
    const auto offers = Entries<game::EquipmentShopItem>(The<game::EquipmentShop>().content);
    ASSERT_FALSE(offers.empty());
    game::EquipmentShopItem* offer = offers.front();
    ASSERT_TRUE(offer->buyButton->activeInHierarchy());
    const int bought = offer->equipmentId;
    const int buyPrice = pieces[static_cast<size_t>(bought)].priceBuy;
    EXPECT_EQ(offer->priceText->text, PriceText(buyPrice));
    const int slot = GameData::FirstFreeInventorySlot();
    ASSERT_EQ(slot, 1);
    engine::Clock::AdvanceFake(60);  // the bought piece's time stamp differs from the new save's
    ExpectStep(
        "buy a piece", [&] { Press(offer->buyButton); },
        {"KVR_Player_Coin", Slot(slot, "_EquipmentId"), Slot(slot, "_UpdateTime")}, -buyPrice);
    EXPECT_EQ(StoredLiteral(Rows(), Slot(slot, "_EquipmentId")), std::to_string(bought));
    EXPECT_EQ(Notice(), "Buy Complete");
    Close("ShopDialog");

    // --- The hero page's grid: the bought piece is put on.
    Press("MainMenu/HeroButton");
    ASSERT_EQ(Title(), "CHARACTER INFO");
    Shot("hero_grid");
    game::EquipmentInventory& heroGrid = *InCanvas("CharacterBaseDialog/Content/Inventory")
                                              .gameObject()
                                              .GetComponent<game::EquipmentInventory>();
    game::EquipmentInventoryItem* cell = nullptr;
    for (auto* c : Entries<game::EquipmentInventoryItem>(heroGrid.content))
        if (c->inventoryId == slot) cell = c;
    ASSERT_NE(cell, nullptr);
    ExpectStep(
        "equip it", [&] { Press(*cell->transform().Find("Equip")); },
        {Slot(slot, "_EquipSlot"), Slot(slot, "_CharacterId")}, 0);
    EXPECT_EQ(StoredLiteral(Rows(), Slot(slot, "_CharacterId")), std::to_string(GameData::playerCharacter));
    Close("CharacterBaseDialog");

    // --- The upgrade shop lists the worn piece; a scripted roll of 0 makes the upgrade succeed.
    OpenShopTab(1);
    Shot("upgrade_shop");
    auto worn = Entries<game::EquipmentUpgradeShopItem>(The<game::EquipmentUpgradeShop>().content);
    ASSERT_EQ(worn.size(), 1u);
    ASSERT_EQ(worn[0]->inventoryId, slot);
    const int upgradePrice = GameData::EquipmentUpgradePrice(bought, 0);
    EXPECT_EQ(worn[0]->priceText->text, PriceText(upgradePrice));
    engine::Random::Instance().Script({0});
    ExpectStep(
        "upgrade it", [&] { Press(worn[0]->upgradeButton); },
        {"KVR_Player_Coin", Slot(slot, "_UpgradeLevel")}, -upgradePrice);
    EXPECT_EQ(engine::Random::Instance().ScriptRemaining(), 0u);
    EXPECT_EQ(StoredLiteral(Rows(), Slot(slot, "_UpgradeLevel")), "1");
    EXPECT_EQ(Notice(), "Upgrade Success");
    // The upgrade leaves the piece's information open in its upgrade mode.
    ASSERT_TRUE(Shown("EquipmentInfoDialog"));
    EXPECT_EQ(game::EquipmentInfo::Get()->mode, InfoMode::Upgrade);
    Close("EquipmentInfoDialog");
    Close("ShopDialog");

    // --- The inventory: the held glove is sold through its information.
    Press("MainMenu/InventoryButton");
    ASSERT_EQ(Title(), "INVENTORY");
    Press("InventoryDialog/Tabs/Tab0");
    Shot("inventory_equipment");
    auto& sellGrid = *InCanvas("InventoryDialog/Tabs/Tab0Content/EquipmentInventory")
                          .gameObject()
                          .GetComponent<game::EquipmentInventory>();
    game::EquipmentInventoryItem* held = nullptr;
    for (auto* c : Entries<game::EquipmentInventoryItem>(sellGrid.content))
        if (c->inventoryId == 0) held = c;
    ASSERT_NE(held, nullptr) << "the held glove is listed to sell";
    Press(held->transform());
    game::EquipmentInfo* view = game::EquipmentInfo::Get();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Shown("EquipmentInfoDialog"));
    EXPECT_EQ(view->mode, InfoMode::Sell);
    EXPECT_EQ(view->inventoryId, 0);
    const int sellPrice = pieces[kSoldPiece].priceSell;
    EXPECT_EQ(view->priceText->text, PriceText(sellPrice));
    Shot("equipment_info_sell");
    ExpectStep(
        "sell the glove", [&] { Press(view->sellButton); },
        {"KVR_Player_Coin", Slot(0, "_EquipmentId"), Slot(0, "_UpgradeLevel")}, sellPrice);
    EXPECT_EQ(StoredLiteral(Rows(), Slot(0, "_EquipmentId")), "-1");
    EXPECT_EQ(Notice(), "Sell Complete");
    EXPECT_FALSE(Shown("EquipmentInfoDialog"));
    Close("InventoryDialog");

    // --- The consumable shop: the first consumable is bought.
    OpenShopTab(2);
    Shot("consumable_shop");
    auto consumables = Entries<game::ConsumableShopItem>(The<game::ConsumableShop>().content);
    ASSERT_FALSE(consumables.empty());
    game::ConsumableShopItem& potion = *consumables[0];
    const int potionPrice = game::ConsumableSettings::Id()[static_cast<size_t>(potion.consumableId)].priceBuy;
    EXPECT_EQ(potion.priceText->text, PriceText(potionPrice));
    const std::string amountKey = Key("KVR_Consumable", potion.consumableId, "_Amount");
    ExpectStep(
        "buy a consumable", [&] { Press(potion.buyButton); }, {"KVR_Player_Coin", amountKey}, -potionPrice);
    EXPECT_EQ(StoredLiteral(Rows(), amountKey), "1");
    EXPECT_EQ(Notice(), "Buy Complete");

    // --- The status shop: the first stat is raised a level.
    OpenShopTab(3);
    Shot("status_shop");
    auto statuses = Entries<game::StatusShopItem>(The<game::StatusShop>().content);
    ASSERT_FALSE(statuses.empty());
    game::StatusShopItem& status = *statuses[0];
    const int classLevel =
        game::CharacterSettings::Id()[static_cast<size_t>(GameData::playerCharacter)].classLevel;
    const int statusPrice = GameData::StatusUpgradePrice(status.statusId, 1, classLevel);
    EXPECT_EQ(status.priceText->text, PriceText(statusPrice));
    ExpectStep(
        "upgrade a status", [&] { Press(status.upgradeButton); },
        {"KVR_Player_Coin", HeroLevel("_Status", status.statusId), "KVR_Stat5_Value"}, -statusPrice);
    EXPECT_EQ(StoredLiteral(Rows(), HeroLevel("_Status", status.statusId)), "2");
    EXPECT_EQ(Notice(), "Upgrade Complete");

    // --- The skill shop: the first slot's skill is raised a level.
    OpenShopTab(4);
    Shot("skill_shop");
    auto skills = Entries<game::SkillShopItem>(The<game::SkillShop>().content);
    ASSERT_FALSE(skills.empty());
    game::SkillShopItem& skill = *skills[0];
    const int skillPrice = GameData::SkillUpgradePrice(skill.skillId, 1, classLevel);
    EXPECT_EQ(skill.priceText->text, PriceText(skillPrice));
    ExpectStep(
        "upgrade a skill", [&] { Press(skill.upgradeButton); },
        {"KVR_Player_Coin", HeroLevel("_Skill", skill.slotId)}, -skillPrice);
    EXPECT_EQ(StoredLiteral(Rows(), HeroLevel("_Skill", skill.slotId)), "2");
    EXPECT_EQ(Notice(), "Upgrade Complete");
    Close("ShopDialog");

    // --- The consumable inventory holds the bought unit; its information opens on a tap.
    Press("MainMenu/InventoryButton");
    Press("InventoryDialog/Tabs/Tab1");
    Shot("inventory_consumable");
    auto heldConsumables = Entries<game::ConsumableInventoryItem>(The<game::ConsumableInventory>().content);
    ASSERT_EQ(heldConsumables.size(), 1u);
    EXPECT_EQ(heldConsumables[0]->consumableId, potion.consumableId);
    ExpectStep(
        "look at the consumable", [&] { Press(heldConsumables[0]->transform()); }, {}, 0);
    ASSERT_TRUE(Shown("ConsumableInfoDialog"));
    EXPECT_EQ(game::ConsumableInfo::Get()->consumableId, potion.consumableId);
    Shot("consumable_info");
    Close("ConsumableInfoDialog");
    Close("InventoryDialog");

    // --- The hero shop: the archer is bought (and chosen), the knight chosen, then the archer again.
    const auto& archer = game::CharacterSettings::Id()[kArcher];
    ASSERT_EQ(archer.priceType, game::CurrencyType::Coin);
    Press("MainMenu/HeroShopButton");
    ASSERT_EQ(Title(), "CHARACTER SHOP");
    Shot("hero_shop");
    const auto entryOf = [&](int hero) -> game::CharacterShopItem& {
        for (const auto& item : The<game::CharacterShop>().Items())
            if (item && item->characterId == hero) return *item.Get();
        ADD_FAILURE() << "no entry for hero " << hero;
        return *The<game::CharacterShop>().Items().front().Get();
    };
    EXPECT_EQ(entryOf(kArcher).priceText->text, PriceText(archer.priceBuy));
    const int unlockCounter = static_cast<int>(game::AchievementType::UnlockCharacter);
    ExpectStep(
        "buy a hero", [&] { Press(entryOf(kArcher).buyButton); },
        {"KVR_Player_Coin", "KVR_Player_Character", Key("KVR_Character", kArcher, "_Unlock"),
         Key("KVR_Character", kArcher, "_Alert"), Key("KVR_Stat", unlockCounter, "_Value")},
        -archer.priceBuy);
    EXPECT_EQ(StoredLiteral(Rows(), "KVR_Player_Character"), std::to_string(kArcher));
    ExpectStep(
        "choose the knight", [&] { Press(entryOf(kKnight).selectButton); }, {"KVR_Player_Character"}, 0);
    EXPECT_EQ(StoredLiteral(Rows(), "KVR_Player_Character"), std::to_string(kKnight));
    ExpectStep(
        "choose the archer", [&] { Press(entryOf(kArcher).selectButton); }, {"KVR_Player_Character"}, 0);
    EXPECT_EQ(StoredLiteral(Rows(), "KVR_Player_Character"), std::to_string(kArcher));
    Close("CharacterShopDialog");

    // --- The stage map: stage 1-3's reward tile shows its piece read only.
    Press("MainMenu/StageButton");
    auto* map =
        InCanvas("StageSelectDialog/Content/Story").gameObject().GetComponent<game::StagePadControl>();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->selectedIndex, kStoryStage - 1) << "the map opens on the chapter in play";
    Press(map->previousButton);
    ASSERT_EQ(map->selectedIndex, 0);
    const game::StagePadItem& pad = *map->stagePad[0]->GetComponent<game::StagePad>()->stagePadItem[3];
    Press(pad.stageButton);
    game::StageInfo* stage = game::StageInfo::Get();
    ASSERT_NE(stage, nullptr);
    ASSERT_EQ(stage->stageText->text, "Stage 1-3");
    game::StageInfoItem* tile = nullptr;
    for (engine::Transform* child : stage->bonusClearPoint->children())
        if (auto* item = child->gameObject().GetComponent<game::StageInfoItem>();
            item && !child->gameObject().IsDestroying() && item->itemType == game::RewardType::Equipment)
            tile = item;
    ASSERT_NE(tile, nullptr) << "stage 1-3 rewards a piece";
    ExpectStep(
        "look at the reward piece", [&] { Press(tile->viewButton); }, {}, 0);
    ASSERT_TRUE(Shown("EquipmentInfoDialog"));
    EXPECT_EQ(view->mode, InfoMode::Info);
    EXPECT_EQ(view->equipmentId, tile->itemId);
    EXPECT_EQ(view->titleText->text, pieces[static_cast<size_t>(tile->itemId)].name);
    for (const auto* button : {&view->buyButton, &view->sellButton, &view->equipButton, &view->upgradeButton,
                               &view->lockButton, &view->maxLevelButton})
        EXPECT_FALSE((*button)->activeInHierarchy());
    Shot("equipment_info_info");
    Close("EquipmentInfoDialog");
    EXPECT_TRUE(Hub().IsShown(game::Scene_Main::Element::StageInfo)) << "the stage information stays";

    // Everything spent and earned, on disk.
    EXPECT_EQ(Coin(Rows()), kCoins - buyPrice - upgradePrice + sellPrice - potionPrice - statusPrice -
                                skillPrice - archer.priceBuy);
}

}  // namespace
