// The equipment grid: where its cells sit and how long its content is, which pieces it lists and in
// which order, the fixed decoration that outlives a rebuild, and when it rebuilds.
#include "game/shop/equipment_inventory.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../data/game_data_fixture.h"
#include "../formulas/formulas_fixture.h"
#include "engine/assets/object_tree.h"
#include "engine/assets/template_library.h"
#include "engine/core/engine.h"
#include "engine/platform/clock.h"
#include "equipment_test_scene.h"
#include "game/shop/equipment_inventory_item.h"
#include "game/ui/widgets/list_filler.h"

namespace {

using engine::Vec3;
using game::EquipmentInventory;
using game::EquipmentInventoryItem;
using game::EquipmentRarity;
using game::EquipmentSlotType;
using game::GameData;
using game::SceneEvent;

// Checks the equipment grid in isolation, with a made-up equipment table and a bare cell template
// registered under this name. Tests write inventory entries straight into GameData with Hold and
// Wear, and the grid turns them into cells when it is enabled, when RefreshInventory is called or
// when an UpdateEquipment event arrives. Changing the data or the grid's fields does not move the
// cells by itself, so each check follows one of these three. Cells and Listed read the result from
// the content's children.
constexpr const char* kCellTemplate = "TestEquipmentGridCell";
// One step from cell to cell is 110 across and 70 down, and the first cell's centre lies 60 right
// of and 40 below the content's origin.
constexpr float kW = 100, kH = 60, kS = 10;
// Away from the world's origin, so a cell placed without regard to its area would fail the
// position checks.
const Vec3 kAreaAt{-200, 150, 0};

engine::DateTime At(int seconds) {
    return game::testing::kStartTime.AddSeconds(seconds);
}

// Six pieces of several rarities and kinds, two wear slots (Armor, Glove), an empty inventory of eight
// slots and a grid of every piece whose area sits at (-200, 150).
class EquipmentInventoryTest : public formulas_test::FormulasTest {
  protected:
    void SetUp() override {
        FormulasTest::SetUp();
        engine.scene().CreateObject("SceneController").AddComponent<testing_support::MenuTestScene>();
        const struct {
            EquipmentRarity rarity;
            EquipmentSlotType type;
        } pieces[] = {
            {EquipmentRarity::Common, EquipmentSlotType::Armor},
            {EquipmentRarity::Rare, EquipmentSlotType::Armor},
            {EquipmentRarity::Common, EquipmentSlotType::Glove},
            {EquipmentRarity::Rare, EquipmentSlotType::Shoes},
            {EquipmentRarity::Epic, EquipmentSlotType::Accessory},
            {EquipmentRarity::Common, EquipmentSlotType::Armor},
        };
        for (const auto& p : pieces) {
            auto piece = formulas_test::Item(game::StatusType::Attack, 5);
            piece.rarity = p.rarity;
            piece.type = p.type;
            // A piece's id is its position here: 0, 1 and 5 are armours, 2 the glove, 3 the shoes
            // and 4 the accessory.
            equipment().equipment.push_back(piece);
        }
        equipment().equipmentSlotType = {EquipmentSlotType::Armor, EquipmentSlotType::Glove};
        equipment().equipmentRarityColor.assign(5, engine::Color::White());
        BlankInventory(8);
        // Second 100 is later than the times the tests give to Hold, so a piece taken off during a
        // test sorts behind the others.
        engine::Clock::SetFake(At(100));

        // The tree owns its objects and lists its roots as plain pointers to them. Handing the
        // tree to the library moves ownership without moving the objects, so the root pointer
        // stays valid.
        auto tree = std::make_unique<engine::ObjectTree>();
        tree->objects.push_back(std::make_unique<engine::GameObject>(kCellTemplate));
        tree->objects.back()->AddComponent<EquipmentInventoryItem>();
        tree->roots.push_back(tree->objects.back().get());
        engine::TemplateLibrary::Instance().Add(kCellTemplate, std::move(tree));
    }

    // A grid woken and enabled once its fields are set, as when loaded from a scene.
    EquipmentInventory& MakeGrid(int columns = 3) {
        engine::GameObject& go = engine.scene().CreateObject("Grid");
        // Kept inactive while the parts are wired up. Activating it at the end starts the first
        // build, which needs the template, the area and the sizes.
        go.SetActive(false);
        engine::GameObject& areaObject = engine.scene().CreateObject("Area", &go.transform());
        areaObject.transform().SetPosition(kAreaAt);
        area = &areaObject.AddComponent<engine::UiScrollArea>();
        // The content starts at its area's position, which is why contentOrigin is expected to
        // equal kAreaAt before any scrolling.
        content = &engine.scene().CreateObject("Content", &areaObject.transform()).transform();
        area->content = content;
        grid = &go.AddComponent<EquipmentInventory>();
        grid->itemPrefab.name = kCellTemplate;
        grid->inventoryArea = area;
        // Both filters start open, so a test that does not set them lists each held, unworn piece
        // the table knows.
        grid->displayAllRarity = grid->displayAllType = true;
        grid->displayColumn = columns;
        grid->displayHeight = 150;
        grid->displayItemWidth = kW;
        grid->displayItemHeight = kH;
        grid->displayItemSpace = kS;
        go.SetActive(true);
        return *grid;
    }
    engine::GameObject& AddChild(const char* name, const char* tag) {
        engine::GameObject& child = engine.scene().CreateObject(name, content);
        child.SetTag(tag);
        return child;
    }

    // Puts a piece, unworn, into an inventory slot with the time it arrived.
    static void Hold(int slot, int piece, int seconds) {
        // Writes the record directly so that the test chooses the arrival time. It also clears the
        // worn state, so Wear has to come after Hold for the same slot. A slot outside the
        // inventory throws.
        auto& record = GameData::equipments.at(static_cast<size_t>(slot));
        record.isBlank = false;
        record.isEquip = false;
        record.equipmentId = piece;
        record.characterId = record.equipSlot = -1;
        record.updateTime = At(seconds);
    }

    std::vector<EquipmentInventoryItem*> Cells() const {
        std::vector<EquipmentInventoryItem*> cells;
        for (engine::Transform* child : content->children())
            if (auto* cell = child->gameObject().GetComponent<EquipmentInventoryItem>())
                cells.push_back(cell);
        return cells;
    }
    std::vector<int> Listed() const {
        std::vector<int> listed;
        for (EquipmentInventoryItem* cell : Cells()) listed.push_back(cell->inventoryId);
        return listed;
    }

    EquipmentInventory* grid = nullptr;
    engine::UiScrollArea* area = nullptr;
    engine::Transform* content = nullptr;
};

TEST_F(EquipmentInventoryTest, CellsFillTheRowsFromTheTopLeftAndTheContentFitsTheRows) {
    const struct {
        int columns, pieces, rows;
    } cases[] = {
        {3, 0, 0},             // empty: the content is one gap long
        {3, 7, 3},             // two full rows and a part-filled one
        {3, 6, 2},             // full rows only
        {1, 2, 2},             // one column
        {4, 5, 2}, {0, 2, 2},  // fewer than one column counts as one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.columns << " columns, " << c.pieces << " pieces");
        BlankInventory(8);
        for (int i = 0; i < c.pieces; ++i) Hold(i, 0, i);
        // The grid is made for the first case and reused, so each later refresh must also clear
        // the cells of the case before, for example when going from seven pieces to six.
        if (!grid) MakeGrid();
        grid->displayColumn = c.columns;
        grid->RefreshInventory();

        // Matches the rule that fewer than one column counts as one, and keeps the remainder and
        // division below from using zero.
        const int columns = std::max(c.columns, 1);
        const auto cells = Cells();
        ASSERT_EQ(static_cast<int>(cells.size()), c.pieces);
        for (int k = 0; k < c.pieces; ++k) {
            const Vec3 at = cells[static_cast<size_t>(k)]->transform().position();
            // With three columns, cell 4 is in column 1 of row 1: x is -200 + 60 + 110 = -30 and y
            // is 150 - 40 - 70 = 40.
            EXPECT_FLOAT_EQ(at.x, kAreaAt.x + kW / 2 + kS + static_cast<float>(k % columns) * (kW + kS)) << k;
            EXPECT_FLOAT_EQ(at.y, kAreaAt.y - (kH / 2 + kS) - static_cast<float>(k / columns) * (kH + kS))
                << k;
            EXPECT_FLOAT_EQ(at.z, 0) << k;
        }
        // Seven pieces in three columns need three rows, 3 * 70 + 10 = 220. With no pieces the 10
        // of the gap remains.
        const float length = static_cast<float>(c.rows) * (kH + kS) + kS;
        EXPECT_FLOAT_EQ(area->ContentLength(), length);
        EXPECT_EQ(grid->content.Get(), content);
        EXPECT_EQ(grid->contentOrigin, kAreaAt);
        // The cursor waits where the next cell would go, a row lower after a part-filled row.
        EXPECT_FLOAT_EQ(grid->cursor.x, kW / 2 + kS + static_cast<float>(c.pieces % columns) * (kW + kS));
        EXPECT_FLOAT_EQ(grid->cursor.y, -(kH / 2 + kS) - static_cast<float>(c.rows) * (kH + kS));
        // Ties the cursor to the length: -250 + 30 is -220, and the content is 220 long.
        EXPECT_FLOAT_EQ(std::abs(grid->cursor.y + kH / 2), length);
    }
}

TEST_F(EquipmentInventoryTest, CreatingTheGridSetsItsAreaToScrollDownOverTheVisibleHeight) {
    MakeGrid();
    // MakeGrid does not set the axis or the visible length on the area, so both must come from the
    // grid, the length from displayHeight.
    EXPECT_EQ(area->axis, engine::UiAxis::Vertical);
    EXPECT_FLOAT_EQ(area->VisibleLength(), 150);
}

TEST_F(EquipmentInventoryTest, ARebuildLeavesTheScrollPositionWhereThePlayerLeftIt) {
    for (int i = 0; i < 8; ++i) Hold(i, 0, i);
    MakeGrid(1);  // 8 rows: 570 long, 150 shown
    area->SetPosition(0.5f);
    const Vec3 scrolled = content->position();
    // Makes sure that scrolling really moved the content; otherwise the checks below would pass
    // without testing anything.
    ASSERT_NE(scrolled, kAreaAt);
    game::Scene::TriggerEvent(SceneEvent::UpdateEquipment);
    EXPECT_FLOAT_EQ(area->Position(), 0.5f);
    // The origin is taken again at each rebuild from where the content now is. Cells placed from
    // the old origin would be off by the scrolled distance.
    EXPECT_EQ(grid->contentOrigin, scrolled);
    EXPECT_FLOAT_EQ(Cells()[0]->transform().position().y, scrolled.y - (kH / 2 + kS));
}

TEST_F(EquipmentInventoryTest, TheFiltersPickRarityAndKindAndBlankOrWornEntriesNeverShow) {
    // Slot 0 blank; slot 2 a rare armour the hero wears.
    Hold(1, 0, 5);  // common armour
    Hold(2, 1, 1);
    // Hold has just marked the entry as unworn, so this must follow it.
    Wear(2, 1, 0, 0);
    Hold(3, 2, 3);  // common glove
    Hold(4, 3, 4);  // rare shoes
    Hold(5, 1, 2);  // rare armour
    Hold(6, 4, 6);  // epic accessory
    MakeGrid();
    const struct {
        bool allRarity;
        EquipmentRarity rarity;
        bool allType;
        EquipmentSlotType type;
        // Where an all flag is set, the value beside it is ignored: the second case names Armor
        // and still lists the rare shoes in slot 4. The first case follows the arrival times 2, 3,
        // 4, 5 and 6, giving slots 5, 3, 4, 1 and 6.
        std::vector<int> listed;  // inventory slots, oldest first
    } cases[] = {
        {true, EquipmentRarity::Common, true, EquipmentSlotType::Armor, {5, 3, 4, 1, 6}},
        {false, EquipmentRarity::Rare, true, EquipmentSlotType::Armor, {5, 4}},
        {true, EquipmentRarity::Rare, false, EquipmentSlotType::Armor, {5, 1}},
        {false, EquipmentRarity::Rare, false, EquipmentSlotType::Armor, {5}},
        {false, EquipmentRarity::Epic, false, EquipmentSlotType::Accessory, {6}},
        {false, EquipmentRarity::Common, false, EquipmentSlotType::Shoes, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.allRarity << " " << engine::EnumName(c.rarity) << " "
                                        << c.allType << " " << engine::EnumName(c.type));
        grid->displayAllRarity = c.allRarity;
        grid->displayRarity = c.rarity;
        grid->displayAllType = c.allType;
        grid->displayType = c.type;
        // Setting the filter fields does not rebuild the grid, so it is refreshed by hand.
        grid->RefreshInventory();
        EXPECT_EQ(Listed(), c.listed);
        // The entries run parallel to the cells. Equal sizes are asserted before the loop indexes
        // them.
        ASSERT_EQ(grid->entries.size(), c.listed.size());
        for (size_t i = 0; i < c.listed.size(); ++i) {
            EXPECT_EQ(grid->entries[i].invetoryId, c.listed[i]);
            EXPECT_EQ(grid->entries[i].updateTime, GameData::equipments[c.listed[i]].updateTime);
        }
    }
}

TEST_F(EquipmentInventoryTest, AnEntryHoldingAnUnknownPieceIsLeftOutAndSaidOnce) {
    engine::LogCapture log;
    Hold(0, 0, 1);
    // The table has six pieces, ids 0 to 5, so 17 names none of them.
    Hold(1, 17, 2);
    MakeGrid();
    // MakeGrid has already built the grid once, so this second pass over the bad entry shows that
    // the message is not repeated.
    grid->RefreshInventory();
    EXPECT_EQ(Listed(), std::vector<int>{0});
    EXPECT_EQ(log.Count("inventory entry 1 holds no known piece"), 1u);
}

TEST_F(EquipmentInventoryTest, ComparingByUpdateTimeOrdersEarlierFirst) {
    // The slot numbers run against the times, 3 for the early entry and 1 for the late one, so
    // comparing by slot would give the wrong sign.
    const EquipmentInventory::EquipmetInventory early{3, At(1)}, late{1, At(2)}, alsoEarly{5, At(1)};
    EXPECT_LT(EquipmentInventory::CompareByUpdateTime(early, late), 0);
    EXPECT_GT(EquipmentInventory::CompareByUpdateTime(late, early), 0);
    // Equal times compare as equal although the slots are 3 and 5; the slot is no tie-breaker.
    EXPECT_EQ(EquipmentInventory::CompareByUpdateTime(early, alsoEarly), 0);
}

TEST_F(EquipmentInventoryTest, APieceTakenOffMovesToTheEndAndOnePutOnKeepsItsTime) {
    Hold(0, 0, 1);
    Wear(0, 0, 0, 0);  // the worn armour, in the inventory since second 1
    Hold(1, 5, 2);     // another armour
    Hold(2, 2, 3);     // a glove
    MakeGrid();
    ASSERT_EQ(Listed(), (std::vector<int>{1, 2}));
    // This changes the data alone; the grid keeps its old cells until the event on the next line.
    ASSERT_TRUE(GameData::PutOnEquipment(1));  // the armour slot is taken: slot 0 comes off now
    game::Scene::TriggerEvent(SceneEvent::UpdateEquipment);
    EXPECT_EQ(Listed(), (std::vector<int>{2, 0}));
    // The time the piece came off, not the second 1 at which it first arrived, which is why slot 0
    // now follows slot 2.
    EXPECT_EQ(GameData::equipments[0].updateTime, At(100));
    EXPECT_EQ(GameData::equipments[1].updateTime, At(2));
}

TEST_F(EquipmentInventoryTest, FixedDecorationOutlivesEveryRebuildAndEverythingElseGoes) {
    Hold(0, 0, 1);
    Hold(1, 2, 2);
    MakeGrid();
    engine::GameObject& frame = AddChild("Frame", game::ListFiller::kFixedTag);
    AddChild("Leftover", "Untagged");
    // The second round shows that the decoration survives repeatedly and that cells are replaced,
    // not added to.
    for (int rebuild = 0; rebuild < 2; ++rebuild) {
        SCOPED_TRACE(rebuild);
        game::Scene::TriggerEvent(SceneEvent::UpdateEquipment);
        std::vector<engine::GameObject*> children;
        for (engine::Transform* child : content->children()) children.push_back(&child->gameObject());
        // The frame and two new cells; the leftover is gone.
        ASSERT_EQ(children.size(), 3u);
        // The kept decoration comes before the cells, because they are added anew after it.
        EXPECT_EQ(children[0], &frame);
        EXPECT_TRUE(frame.activeSelf());
        EXPECT_EQ(Listed(), (std::vector<int>{0, 1}));
    }
}

TEST_F(EquipmentInventoryTest, ItRebuildsOnEquipmentChangesOnlyWhileEnabledAndAtOnceWhenEnabledAgain) {
    Hold(0, 0, 1);
    MakeGrid();
    ASSERT_EQ(Listed(), std::vector<int>{0});
    grid->SetEnabled(false);
    Hold(1, 2, 2);
    game::Scene::TriggerEvent(SceneEvent::UpdateEquipment);
    // The cells from before remain as they were: a disabled grid is not emptied, it just stops
    // following changes.
    EXPECT_EQ(Listed(), std::vector<int>{0});
    grid->SetEnabled(true);
    // No event was sent after enabling, so slot 1 appears through enabling alone.
    EXPECT_EQ(Listed(), (std::vector<int>{0, 1}));
    Hold(2, 3, 3);
    // Checks that the grid listens to events again after being switched off and on.
    game::Scene::TriggerEvent(SceneEvent::UpdateEquipment);
    EXPECT_EQ(Listed(), (std::vector<int>{0, 1, 2}));
}

}  // namespace
