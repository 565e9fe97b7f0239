// The equipment cell's set-up from an inventory entry.
#include <gtest/gtest.h>

#include "../formulas/formulas_fixture.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "game/shop/equipment_inventory_item.h"

namespace {

using game::EquipmentInventoryItem;
using game::EquipmentRarity;
using game::GameData;

constexpr engine::Color kRareColor{0.2f, 0.4f, 1, 1};

// A cell with every part set, over a small equipment table: piece 0 a Rare Glove.
class EquipmentInventoryItemTest : public formulas_test::FormulasTest {
  protected:
    void SetUp() override {
        FormulasTest::SetUp();
        equipment().equipmentRarityColor = {engine::Color::White(), engine::Color::White(), kRareColor};
        auto glove = formulas_test::Item(game::StatusType::Attack, 50);
        glove.name = "Iron Glove";
        glove.iconName = "icon_glove_0";
        glove.rarity = EquipmentRarity::Rare;
        glove.type = game::EquipmentSlotType::Glove;
        equipment().equipment = {glove};
        BlankInventory(3);
        GameData::PutEquipmentInSlot(2, 0);

        engine::GameObject& go = engine.scene().CreateObject("Cell");
        cell = &go.AddComponent<EquipmentInventoryItem>();
        cell->equipmentIcon = &Part<engine::SpriteRenderer>(go);
        cell->equipmentIcon->sprite = "template_icon";
        cell->titleText = &Part<engine::TextMesh>(go);
        cell->typeText = &Part<engine::TextMesh>(go);
        cell->levelText = &Part<engine::TextMesh>(go);
        cell->rarityBg = &Part<engine::SpriteRenderer>(go);
        cell->upgradeBg = &Part<engine::SpriteRenderer>(go);
    }
    template <class T>
    T& Part(engine::GameObject& cellObject) {
        return engine.scene().CreateObject("Part", &cellObject.transform()).AddComponent<T>();
    }

    EquipmentInventoryItem* cell = nullptr;
};

TEST_F(EquipmentInventoryItemTest, ShowsThePieceOfTheEntry) {
    EXPECT_FALSE(cell->isReady);
    cell->Setup(2);
    EXPECT_TRUE(cell->isReady);
    EXPECT_EQ(cell->inventoryId, 2);
    EXPECT_EQ(cell->equipmentId, 0);
    EXPECT_EQ(cell->titleText->text, "Iron Glove");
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
    } cases[] = {{0, false, ""}, {1, true, " +1"}, {10, true, " +10"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        GameData::equipments[2].upgradeLevel = c.level;
        cell->levelText->SetText("");
        cell->Setup(2);
        EXPECT_EQ(cell->levelText->gameObject().activeSelf(), c.shown);
        EXPECT_EQ(cell->upgradeBg->gameObject().activeSelf(), c.shown);
        EXPECT_EQ(cell->levelText->text, c.text);
        if (c.shown) {
            EXPECT_EQ(cell->upgradeBg->color, kRareColor);
        }
    }
}

TEST_F(EquipmentInventoryItemTest, AnIconNamedNullKeepsTheTemplatesSprite) {
    equipment().equipment[0].iconName = "null";
    cell->Setup(2);
    EXPECT_EQ(cell->equipmentIcon->sprite, "template_icon");
    EXPECT_TRUE(cell->isReady);
}

TEST_F(EquipmentInventoryItemTest, AMissingEntryOrPieceLeavesTheCellNotReadyAndSaysSoOnce) {
    engine::LogCapture log;
    for (int i = 0; i < 2; ++i) {
        cell->Setup(7);
        cell->Setup(0);  // a blank slot: no piece
    }
    EXPECT_FALSE(cell->isReady);
    EXPECT_EQ(cell->titleText->text, "");
    EXPECT_EQ(log.Count("no inventory entry 7"), 1u);
    EXPECT_EQ(log.Count("no equipment -1"), 1u);
}

}  // namespace
