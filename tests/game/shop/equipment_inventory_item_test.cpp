// The equipment cell: its set-up from an inventory entry, the tap that opens the piece's information and
// the equip button that puts the piece on the chosen hero.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../data/game_data_fixture.h"
#include "../formulas/formulas_fixture.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/clock.h"
#include "engine/platform/key_value_store.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "equipment_test_scene.h"
#include "game/shop/equipment_info.h"
#include "game/shop/equipment_inventory_item.h"

namespace {

using game::EquipmentInventoryItem;
using game::EquipmentRarity;
using game::EquipmentSlotType;
using game::GameData;
using game::SceneEvent;

// Checks a single inventory cell on its own: the fixture builds a small equipment table and a
// three-slot inventory, and each test points the cell at an inventory slot with Setup and then
// calls OnView or OnEquip directly, without touch input. Results are read back from the cell's
// text and sprite parts, the information panel, the event log, GameData::equipments and the
// key-value store. Inventory and table are shared with GameData, so a test changes them in place
// and calls Setup again when the cell has to show the change.
constexpr engine::Color kRareColor{0.2f, 0.4f, 1, 1};

// A cell with every part set, over a small equipment table: piece 0 a Rare Glove, held in inventory
// slot 2. The hero has an Armor and a Glove slot; the scene has an equipment information panel.
class EquipmentInventoryItemTest : public formulas_test::FormulasTest {
  protected:
    void SetUp() override {
        FormulasTest::SetUp();
        // The third colour is the one that differs from white, so a cell that looked up another
        // rarity's entry would fail the colour checks.
        equipment().equipmentRarityColor = {engine::Color::White(), engine::Color::White(), kRareColor};
        auto glove = formulas_test::Item(game::StatusType::Attack, 50);
        glove.name = "Iron Glove";
        glove.iconName = "icon_glove_0";
        glove.rarity = EquipmentRarity::Rare;
        glove.type = game::EquipmentSlotType::Glove;
        equipment().equipment = {glove};
        // A kind's position in this list is its wear slot number: Armor is 0 and Glove is 1, which
        // is why the equip tests expect equipSlot 1.
        equipment().equipmentSlotType = {EquipmentSlotType::Armor, EquipmentSlotType::Glove};
        // A fixed clock lets the swap test compare updateTime exactly.
        engine::Clock::SetFake(game::testing::kStartTime);
        // Gives blank slots 0 to 2, so 7 is a slot that does not exist and 0 stays blank for the
        // not-ready test. The glove must be put in afterwards, or blanking would wipe it.
        BlankInventory(3);
        GameData::PutEquipmentInSlot(2, 0);
        engine.scene().CreateObject("SceneController").AddComponent<testing_support::MenuTestScene>();
        events = &engine.scene().CreateObject("Events").AddComponent<equipment_test::EventLog>();
        info = &engine.scene().CreateObject("Info").AddComponent<game::EquipmentInfo>();

        engine::GameObject& go = engine.scene().CreateObject("Cell");
        cell = &go.AddComponent<EquipmentInventoryItem>();
        cell->equipmentIcon = &Part<engine::SpriteRenderer>(go);
        // A recognisable sprite is already in place, so a test can tell an icon that was replaced
        // from one that was kept.
        cell->equipmentIcon->sprite = "template_icon";
        cell->titleText = &Part<engine::TextMesh>(go);
        cell->descText = &Part<engine::TextMesh>(go);
        cell->typeText = &Part<engine::TextMesh>(go);
        cell->levelText = &Part<engine::TextMesh>(go);
        cell->rarityBg = &Part<engine::SpriteRenderer>(go);
        cell->upgradeBg = &Part<engine::SpriteRenderer>(go);
    }
    // Makes a new child object for each part, so the tests can check the active state of the level
    // text and the upgrade mark without touching the other parts.
    template <class T>
    T& Part(engine::GameObject& cellObject) {
        return engine.scene().CreateObject("Part", &cellObject.transform()).AddComponent<T>();
    }

    // Whether the inventory slot's stored equip slot is on the store (written by a save).
    static bool Saved(int slot) {
        // For slot 2 the key is KVR_Equipment2_EquipSlot. SetUp fills the inventory without
        // saving, so finding the key means that the code under test saved.
        return engine::KeyValueStore::Instance().HasKey("KVR_Equipment" + std::to_string(slot) +
                                                        "_EquipSlot");
    }

    EquipmentInventoryItem* cell = nullptr;
    // Records the scene events in the order they were announced.
    equipment_test::EventLog* events = nullptr;
    game::EquipmentInfo* info = nullptr;  // the scene's information panel, empty
};

TEST_F(EquipmentInventoryItemTest, ShowsThePieceOfTheEntry) {
    EXPECT_FALSE(cell->isReady);
    cell->Setup(2);
    EXPECT_TRUE(cell->isReady);
    EXPECT_EQ(cell->inventoryId, 2);
    EXPECT_EQ(cell->equipmentId, 0);
    EXPECT_EQ(cell->titleText->text, "Iron Glove");
    // The expected text comes from GameData for piece 0 at level 0, so this pins which piece and
    // level the cell asks for, not the wording.
    EXPECT_EQ(cell->descText->text, GameData::EquipmentStatAtLevelText(0, 0));
    EXPECT_EQ(cell->typeText->text, "Glove");
    EXPECT_EQ(cell->rarityBg->color, kRareColor);
    EXPECT_EQ(cell->equipmentIcon->sprite, "icon_glove_0");
    EXPECT_EQ(cell->equipmentIcon->sortingLayer, "Default");
    EXPECT_EQ(cell->equipmentIcon->order, 5);
}

TEST_F(EquipmentInventoryItemTest, TheUpgradeMarkShowsFromLevelOne) {
    const struct {
        int level;
        bool shown;
        const char* text;
    } cases[] = {{0, false, ""}, {1, true, " +1"}, {4, true, " +4"}, {10, true, " +10"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // The level belongs to the inventory entry, not to the equipment table. The cell picks it
        // up when Setup runs again.
        GameData::equipments[2].upgradeLevel = c.level;
        // Cleared so that text left from the case before cannot pass for this one; at level 0 the
        // label must still be empty after Setup.
        cell->levelText->SetText("");
        cell->Setup(2);
        EXPECT_EQ(cell->levelText->gameObject().activeSelf(), c.shown);
        EXPECT_EQ(cell->upgradeBg->gameObject().activeSelf(), c.shown);
        EXPECT_EQ(cell->levelText->text, c.text);
        // At level 0 the mark is hidden, so its colour is left open.
        if (c.shown) {
            EXPECT_EQ(cell->upgradeBg->color, kRareColor);
        }
    }
}

TEST_F(EquipmentInventoryItemTest, TheKindShowsByItsValueName) {
    const struct {
        EquipmentSlotType type;
        const char* text;
    } cases[] = {{EquipmentSlotType::Armor, "Armor"},
                 {EquipmentSlotType::Glove, "Glove"},
                 {EquipmentSlotType::Shoes, "Shoes"},
                 {EquipmentSlotType::Accessory, "Accessory"}};
    for (const auto& c : cases) {
        // Changes the table row and not the entry, so the same cell must read the table afresh on
        // each Setup. Shoes and Accessory have no wear slot in this fixture, yet their names must
        // still show.
        equipment().equipment[0].type = c.type;
        cell->Setup(2);
        EXPECT_EQ(cell->typeText->text, c.text);
    }
}

TEST_F(EquipmentInventoryItemTest, AnIconNamedNullKeepsTheTemplatesSprite) {
    // The icon name is the four-letter text "null", not a null pointer. The cell treats it as
    // having no icon and still becomes ready.
    equipment().equipment[0].iconName = "null";
    cell->Setup(2);
    EXPECT_EQ(cell->equipmentIcon->sprite, "template_icon");
    EXPECT_TRUE(cell->isReady);
}

TEST_F(EquipmentInventoryItemTest, AMissingEntryOrPieceLeavesTheCellNotReadyAndSaysSoOnce) {
    engine::LogCapture log;
    // Two rounds make four failing calls, two for each cause, yet each message may be logged once.
    for (int i = 0; i < 2; ++i) {
        cell->Setup(7);
        // The blank entry carries piece id -1, which is the number in the second message.
        cell->Setup(0);  // a blank slot: no piece
    }
    EXPECT_FALSE(cell->isReady);
    EXPECT_EQ(cell->titleText->text, "");
    EXPECT_EQ(log.Count("no inventory entry 7"), 1u);
    EXPECT_EQ(log.Count("no equipment -1"), 1u);
}

TEST_F(EquipmentInventoryItemTest, ATapOpensTheInformationInTheCellsMode) {
    using Mode = game::EquipmentInfo::EquipmentInfoMode;
    const struct {
        EquipmentInventoryItem::EquipmentItemViewMode viewMode;
        Mode shown;
    } cases[] = {{EquipmentInventoryItem::EquipmentItemViewMode::Manage, Mode::Manage},
                 {EquipmentInventoryItem::EquipmentItemViewMode::Sell, Mode::Sell}};
    // One Setup serves both cases, so the view mode has to be read at the tap and not stored
    // during Setup.
    cell->Setup(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.shown));
        // Puts the panel into a mode and slot that neither case expects, so values left by the
        // previous tap cannot pass.
        info->mode = Mode::Info;
        info->inventoryId = -1;
        cell->viewMode = c.viewMode;
        cell->OnView();
        EXPECT_EQ(info->mode, c.shown);
        EXPECT_EQ(info->inventoryId, 2);
        EXPECT_TRUE(info->isReady);
    }
}

TEST_F(EquipmentInventoryItemTest, TapsAndTheEquipButtonDoNothingBeforeSetUpOrOnceTheEntryChanged) {
    cell->OnView();
    cell->OnEquip();
    EXPECT_FALSE(GameData::equipments[2].isEquip);

    cell->Setup(2);
    // A reference into the inventory list. It stays valid because the test changes entries without
    // adding or removing any.
    auto& entry = GameData::equipments[2];
    const struct {
        const char* change;
        bool blank;
        int equipmentId;
    } cases[] = {{"sold", true, 0}, {"sold and another piece bought", false, 1}};
    // Makes piece 1 a copy of the glove, a real piece the Glove slot could take. In the second
    // case what differs is the id: the cell was set up for piece 0 and the entry now holds 1.
    equipment().equipment.push_back(equipment().equipment[0]);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        entry.isBlank = c.blank;
        entry.equipmentId = c.equipmentId;
        cell->OnView();
        cell->OnEquip();
        EXPECT_FALSE(entry.isEquip);
    }
    EXPECT_EQ(info->inventoryId, -1) << "the information was not opened";
    EXPECT_TRUE(events->events.empty());
    EXPECT_FALSE(Saved(2));
}

TEST_F(EquipmentInventoryItemTest, EquippingIntoAFreeSlotWearsThePieceSavesAndAnnouncesIt) {
    cell->Setup(2);
    cell->OnEquip();
    const auto& entry = GameData::equipments[2];
    EXPECT_TRUE(entry.isEquip);
    EXPECT_EQ(entry.equipSlot, 1);  // the Glove slot
    EXPECT_EQ(entry.characterId, GameData::playerCharacter);
    // The fallback -9 is neither a wear slot nor the -1 of an unworn piece, so a missing key fails
    // the check.
    EXPECT_EQ(engine::KeyValueStore::Instance().GetInt("KVR_Equipment2_EquipSlot", -9), 1);
    // Comparing whole lists pins the order as well as the events, and rules out extra ones.
    EXPECT_EQ(events->events,
              (std::vector<SceneEvent>{SceneEvent::UpdateEquipment, SceneEvent::UpdateCharacter,
                                       SceneEvent::EquipEquipment}));
    // Pressed again, the worn piece stays where it is and nothing more is announced.
    events->events.clear();
    cell->OnEquip();
    EXPECT_EQ(entry.equipSlot, 1);
    EXPECT_TRUE(events->events.empty());
}

TEST_F(EquipmentInventoryItemTest, EquippingWhenTheOnlySlotOfTheKindIsTakenSwapsThePieces) {
    equipment().equipment.push_back(equipment().equipment[0]);  // a second glove
    // Inventory slot 0 holds piece 1, worn by the player's hero in wear slot 1, the one Glove
    // slot.
    Wear(0, 1, GameData::playerCharacter, 1);
    GameData::equipments[0].updateTime = game::testing::kStartTime;
    // Moves time on so that the stamp given to the returned piece differs from the one it had.
    engine::Clock::AdvanceFake(60);
    cell->Setup(2);
    cell->OnEquip();
    const auto& worn = GameData::equipments[2];
    const auto& returned = GameData::equipments[0];
    EXPECT_TRUE(worn.isEquip);
    EXPECT_EQ(worn.equipSlot, 1);
    EXPECT_FALSE(returned.isEquip);
    EXPECT_EQ(returned.equipSlot, -1);
    EXPECT_EQ(returned.characterId, -1);
    EXPECT_EQ(returned.updateTime, game::testing::kStartTime.AddSeconds(60)) << "back in the inventory now";
    // Looking up wear slot 1 must now find inventory slot 2, so the two pieces never both count as
    // worn there.
    EXPECT_EQ(GameData::FindEquippedItem(1, -1), 2);
    EXPECT_EQ(engine::KeyValueStore::Instance().GetInt("KVR_Equipment0_EquipSlot", -9), -1);
    EXPECT_EQ(engine::KeyValueStore::Instance().GetInt("KVR_Equipment2_EquipSlot", -9), 1);
    EXPECT_EQ(events->events,
              (std::vector<SceneEvent>{SceneEvent::UpdateEquipment, SceneEvent::UpdateCharacter,
                                       SceneEvent::EquipEquipment}));
}

TEST_F(EquipmentInventoryItemTest, EquippingAPieceNoWearSlotTakesChangesNothingAndAnnouncesNothing) {
    // The settings give the hero two Armor slots and no Glove slot.
    equipment().equipmentSlotType = {EquipmentSlotType::Armor, EquipmentSlotType::Armor};
    cell->Setup(2);
    // A full copy taken after Setup, so any difference found below comes from OnEquip.
    const auto before = GameData::equipments;
    cell->OnEquip();
    for (size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(GameData::equipments[i].isEquip, before[i].isEquip);
        EXPECT_EQ(GameData::equipments[i].equipSlot, before[i].equipSlot);
        EXPECT_EQ(GameData::equipments[i].characterId, before[i].characterId);
        EXPECT_EQ(GameData::equipments[i].updateTime, before[i].updateTime);
        EXPECT_FALSE(Saved(static_cast<int>(i)));
    }
    EXPECT_TRUE(events->events.empty()) << "the tour must not advance";
}

}  // namespace
