// The equipment information panel inside the real main scene, driven by taps on a save file: a stage's
// reward tile opens its piece read only; an owned piece is sold, put on and upgraded through the
// panel's buttons, each step writing exactly its keys; the close control closes the panel even when a
// hide came while it was still opening; and every mode is written to the screenshots folder.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/platform/random.h"
#include "engine/ui/ui_animation.h"
#include "engine/ui/ui_item.h"
#include "game/data/settings/equipment_settings.h"
#include "game/roster/stage_info.h"
#include "game/roster/stage_pad.h"
#include "game/roster/stage_pad_control.h"
#include "game/roster/stage_pad_item.h"
#include "game/shop/equipment_info.h"
#include "game/ui/widgets/stage_info_item.h"
#include "main_scene.h"
#include "screenshots.h"

namespace {

using game::EquipmentInfo;
using game::GameData;
using Element = game::Scene_Main::Element;
using Keys = std::set<std::string>;

// Relative to the Canvas object. Tests append a button name to tap it, so the Sell button is
// kPanel + "/SellButton"; the close control sits higher, directly under EquipmentInfoDialog.
constexpr const char* kPanel = "EquipmentInfoDialog/Content/EquipmentInfo";

// Tests prepare and save their GameData first and call EnterHub afterwards, so the scene starts
// from that state. Hub, PanelShown and Dialog need the main scene to be current and so work only
// after EnterHub.
class EquipmentInfoMainSceneTest : public test_support::MainSceneTest {
  protected:
    game::Scene_Main& Hub() { return *dynamic_cast<game::Scene_Main*>(game::Scene::Get()); }
    bool PanelShown() { return Hub().IsShown(Element::EquipmentInfo); }
    engine::GameObject& Dialog() { return *Hub().ElementObject(Element::EquipmentInfo); }
    // Puts a piece of the shipped table into the first blank slot, stored; returns the slot.
    static int OwnStored(int piece, int level) {
        // Each call looks for a free slot again, so two calls in a row give two different slots.
        // The level is written before the single save, which stores piece and level together.
        const int slot = GameData::FirstFreeInventorySlot();
        GameData::PutEquipmentInSlot(slot, piece);
        GameData::equipments[static_cast<size_t>(slot)].upgradeLevel = level;
        GameData::SaveEquipment();
        return slot;
    }
    static std::string SlotKey(int slot, const char* field) {
        // Slot 3 with "_UpgradeLevel" gives "KVR_Equipment3_UpgradeLevel".
        return "KVR_Equipment" + std::to_string(slot) + field;
    }
    static int StoredCoin(const test_support::StoreRows& rows) {
        return std::stoi(test_support::StoredLiteral(rows, "KVR_Player_Coin"));
    }
    // Opens the panel the way a cell of the inventory does, and waits until it is up.
    void Open(void (*opener)(int), int argument) {
        // A failed ASSERT in here leaves only this helper, not the test that called it, so the
        // caller's later checks still run and may fail as a consequence.
        opener(argument);
        // Lets the opening animation end. A hide sent while it still runs is not carried out at
        // once, as the last test of this suite shows, so a tap that closes the panel needs it at
        // rest.
        RunSeconds(0.7f);
        ASSERT_TRUE(PanelShown());
        ASSERT_TRUE(Dialog().activeInHierarchy());
    }
};

TEST_F(EquipmentInfoMainSceneTest, AStagesRewardTileOpensItsPieceReadOnly) {
    GameData::storySubStage = 3;  // stage 1-3, whose clear reward is a piece, is open
    GameData::SavePlayer();
    EnterHub();
    Tap("MainMenu/StageButton");
    engine::Transform* story =
        engine.scene().Find("Canvas", true)->transform().Find("StageSelectDialog/Content/Story");
    ASSERT_NE(story, nullptr);
    auto* map = story->gameObject().GetComponent<game::StagePadControl>();
    // Pad 0 belongs to stage 1, but item 3 is sub-stage 3 with no shift by one; the "Stage 1-3"
    // title checked below confirms the pair.
    const game::StagePadItem& pad = *map->stagePad[0]->GetComponent<game::StagePad>()->stagePadItem[3];
    Tap(pad.stageButton->transform());
    game::StageInfo* info = game::StageInfo::Get();
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->stageText->text, "Stage 1-3");

    game::StageInfoItem* tile = nullptr;
    // A tile marked for destruction can still be listed as a child, so such tiles are passed over;
    // tapping one would test a view that is about to vanish.
    for (engine::Transform* child : info->bonusClearPoint->children())
        if (auto* item = child->gameObject().GetComponent<game::StageInfoItem>();
            item && !child->gameObject().IsDestroying() && item->itemType == game::RewardType::Equipment)
            tile = item;
    ASSERT_NE(tile, nullptr) << "stage 1-3 rewards a piece";
    // Taken after the stage information is up, so the comparison further down covers only what
    // opening and showing the piece does.
    const test_support::StoreRows before = Rows();
    Tap(tile->viewButton->transform());

    EquipmentInfo* view = EquipmentInfo::Get();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(Hub().IsShown(Element::StageInfo));  // the panel lies over the stage information
    EXPECT_EQ(view->mode, EquipmentInfo::EquipmentInfoMode::Info);
    EXPECT_EQ(view->equipmentId, static_cast<int>(game::EquipmentId::armor01Cotton_Shirt_uncommon));
    const auto& piece = game::EquipmentSettings::Id()[static_cast<size_t>(view->equipmentId)];
    EXPECT_EQ(view->titleText->text, piece.name);
    EXPECT_EQ(view->equipmentIcon->sprite, piece.iconName);
    for (const auto* button : {&view->buyButton, &view->sellButton, &view->equipButton, &view->upgradeButton,
                               &view->lockButton, &view->maxLevelButton})
        EXPECT_FALSE((*button)->activeInHierarchy());
    EXPECT_FALSE(view->priceText->gameObject().activeInHierarchy());
    test_support::SaveScreenshot(*render, "equipment_info_info");
    EXPECT_TRUE(test_support::ChangedKeys(before, Rows()).empty()) << "looking stores nothing";

    Tap(std::string("EquipmentInfoDialog/CloseButton"));
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(Dialog().activeInHierarchy());
    // Closing the piece must uncover the stage information below it, not take the player back to
    // the hub.
    EXPECT_TRUE(Hub().IsShown(Element::StageInfo));
}

TEST_F(EquipmentInfoMainSceneTest, SellingAPieceStoresExactlyTheWalletAndThePiece) {
    const int pieceId = static_cast<int>(game::EquipmentId::glove02Novice_Glove_uncommon);
    // Level 2 rather than 0, so that the sale has to change the level row as well; a piece at
    // level 0 could leave that row as it was and the exact key set would not match.
    const int slot = OwnStored(pieceId, 2);
    EnterHub();
    Tap("MainMenu/InventoryButton");
    Open(&EquipmentInfo::ShowSell, slot);
    test_support::SaveScreenshot(*render, "equipment_info_sell");

    const test_support::StoreRows before = Rows();
    Tap(std::string(kPanel) + "/SellButton");
    const test_support::StoreRows after = Rows();
    // The sets are compared for equality, so an additional key written by the sale fails the test
    // just as a missing one does.
    EXPECT_EQ(test_support::ChangedKeys(before, after),
              (Keys{"KVR_Player_Coin", SlotKey(slot, "_EquipmentId"), SlotKey(slot, "_UpgradeLevel")}));
    // The difference between two snapshots is compared, which keeps the check independent of the
    // coins the player starts with.
    EXPECT_EQ(StoredCoin(after) - StoredCoin(before),
              game::EquipmentSettings::Id()[static_cast<size_t>(pieceId)].priceSell);
    EXPECT_EQ(test_support::StoredLiteral(after, SlotKey(slot, "_EquipmentId")), "-1");
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Hub().noticeText->text, "Sell Complete");
}

TEST_F(EquipmentInfoMainSceneTest, PuttingOnAndUpgradingStoreExactlyTheirKeys) {
    const int pieceId = static_cast<int>(game::EquipmentId::armor01Cotton_Shirt);
    const int slot = OwnStored(pieceId, 0);
    // Saved before the hub is entered, so the stored coin row already holds this sum and the later
    // upgrade changes it by the price alone.
    GameData::coin = 100000;
    GameData::SavePlayer();
    EnterHub();
    Tap("MainMenu/HeroButton");

    Open(&EquipmentInfo::ShowManage, slot);
    test_support::SaveScreenshot(*render, "equipment_info_manage");
    test_support::StoreRows before = Rows();
    Tap(std::string(kPanel) + "/EquipButton");
    test_support::StoreRows after = Rows();
    // Two keys suffice because no other piece gives up its place here. A swap would also have to
    // write the entry of the piece taken off.
    EXPECT_EQ(test_support::ChangedKeys(before, after),
              (Keys{SlotKey(slot, "_EquipSlot"), SlotKey(slot, "_CharacterId")}));
    EXPECT_TRUE(GameData::equipments[static_cast<size_t>(slot)].isEquip);
    EXPECT_FALSE(PanelShown());

    // Putting the piece on closed the panel, so it is opened again; the same opener now meets a
    // worn piece.
    Open(&EquipmentInfo::ShowManage, slot);
    test_support::SaveScreenshot(*render, "equipment_info_manage_worn");
    Tap("EquipmentInfoDialog/CloseButton");

    Open(&EquipmentInfo::ShowUpgrade, slot);
    test_support::SaveScreenshot(*render, "equipment_info_upgrade");
    // Asked before the press, because the price depends on the level and the press raises it from
    // 0 to 1.
    const int price = GameData::EquipmentUpgradePrice(pieceId, 0);
    // Scripted right before the tap, so that nothing drawn while the panel opened can use up the
    // value.
    engine::Random::Instance().Script({0});  // the roll succeeds
    // A fresh snapshot; with the old one the keys written by putting the piece on would be counted
    // again.
    before = Rows();
    Tap(std::string(kPanel) + "/UpgradeButton");
    after = Rows();
    EXPECT_EQ(test_support::ChangedKeys(before, after),
              (Keys{"KVR_Player_Coin", SlotKey(slot, "_UpgradeLevel")}));
    EXPECT_EQ(StoredCoin(before) - StoredCoin(after), price);
    EXPECT_EQ(test_support::StoredLiteral(after, SlotKey(slot, "_UpgradeLevel")), "1");
    EXPECT_TRUE(PanelShown()) << "an upgrade keeps the panel open";
    EXPECT_EQ(EquipmentInfo::Get()->levelText->text, " +1");
    EXPECT_EQ(Hub().noticeText->text, "Upgrade Success");
}

TEST_F(EquipmentInfoMainSceneTest, EveryModeAsThePlayerSeesIt) {
    using game::EquipmentId;
    const int owned = OwnStored(static_cast<int>(EquipmentId::glove07Light_Glove_epic), 3);
    const int topped = OwnStored(static_cast<int>(EquipmentId::accessory09Satanic_Ring_legendaries),
                                 game::EquipmentSettings::MaxUpgradeLevel());
    // Far enough for the tier 2 glove to be on offer, while the epic armor in the table below
    // stays locked.
    GameData::storyStage = 2;
    GameData::SavePlayer();
    EnterHub();
    Tap("MainMenu/ShopButton");
    const int tier2 = static_cast<int>(EquipmentId::glove02Novice_Glove_uncommon);  // open after stage 1
    const int tier2Price = game::EquipmentSettings::Id()[static_cast<size_t>(tier2)].priceBuy;
    // The coins sit on the edges: exactly the price shows the buy button, one coin less the
    // disabled one. The locked and top level rows get a million coins, so a lack of money cannot
    // be what hides their buttons.
    const struct {
        const char* name;
        void (*opener)(int);
        int argument;
        int coin;
        const char* button;  // the one button shown
    } shots[] = {
        {"equipment_info_buy", &EquipmentInfo::ShowBuy, tier2, tier2Price, "BuyButton"},
        {"equipment_info_buy_disabled", &EquipmentInfo::ShowBuy, tier2, tier2Price - 1, "BuyDisableButton"},
        {"equipment_info_locked", &EquipmentInfo::ShowBuy,
         static_cast<int>(EquipmentId::armor14Steel_Armor_epic), 1'000'000, "LockButton"},
        {"equipment_info_upgrade_disabled", &EquipmentInfo::ShowUpgrade, owned, 10, "UpgradeDisableButton"},
        {"equipment_info_max_level", &EquipmentInfo::ShowUpgrade, topped, 1'000'000, "MaxLevelButton"},
    };
    engine::Transform& panel = *engine.scene().Find("Canvas", true)->transform().Find(kPanel);
    for (const auto& shot : shots) {
        SCOPED_TRACE(shot.name);
        // Set before opening, since the panel picks between the enabled and the disabled button
        // while it is filled.
        GameData::coin = shot.coin;
        Open(shot.opener, shot.argument);
        int shown = 0;
        // Counts direct children with "Button" in their name, disabled variants included. The
        // close control is a child of the dialog, not of this panel, and so does not add to the
        // count.
        for (engine::Transform* child : panel.children())
            if (child->gameObject().name().find("Button") != std::string::npos &&
                child->gameObject().activeSelf())
                ++shown;
        EXPECT_EQ(shown, 1);
        EXPECT_TRUE(panel.Find(shot.button)->gameObject().activeSelf());
        test_support::SaveScreenshot(*render, shot.name);
        Tap("EquipmentInfoDialog/CloseButton");
        EXPECT_FALSE(PanelShown());
    }
}

TEST_F(EquipmentInfoMainSceneTest, TheCloseControlClosesEvenWhenTheHideCameWhileThePanelOpened) {
    EnterHub();
    engine::Transform* closeButton =
        engine.scene().Find("Canvas", true)->transform().Find("EquipmentInfoDialog/CloseButton");
    ASSERT_NE(closeButton, nullptr);
    engine::GameObject* close = &closeButton->gameObject();
    ASSERT_NE(close, nullptr);
    // Two ways to ask for a hide: a click on the close control and the event the panel itself
    // listens to. Both run without a tap, because a tap could take frames and let the animation
    // finish first.
    const struct {
        const char* name;
        void (*hide)(engine::GameObject& close);
    } hides[] = {
        {"the close control",
         [](engine::GameObject& c) { c.GetComponent<engine::UiItem>()->onClick.Run(c); }},
        {"an equipment change elsewhere",
         [](engine::GameObject&) { game::Scene::TriggerEvent(game::SceneEvent::UpdateEquipment); }},
    };
    for (const auto& hide : hides) {
        SCOPED_TRACE(hide.name);
        // Called directly instead of through Open, which would wait until the animation is over.
        EquipmentInfo::ShowInfo(0);
        engine.RunFrames(3);
        ASSERT_TRUE(engine::UiAnimation::IsAnimating(Dialog())) << "still opening";
        hide.hide(*close);
        EXPECT_TRUE(PanelShown()) << "the main scene drops a hide while the panel animates";
        // No second request is made. The dropped hide has to be carried out once the animation
        // ends, otherwise the panel would stay up for good.
        RunSeconds(1);
        EXPECT_FALSE(PanelShown());
        EXPECT_FALSE(Dialog().activeInHierarchy());
        // The rest of the hub can be touched again.
        EXPECT_EQ(Hub().uiControl->touchLayers, (std::vector<std::string>{"UI", "Default"}));
    }
}

}  // namespace
