// The equipment grids of the shipped main scene, played by taps on a save file: equipping from the
// hero page's grid (into a free slot, then a swap) with exactly the equipment rows changing on disk and
// the worn piece showing in the stat panel, the inventory dialog's grid of every held piece, each
// cell's tap opening the piece's information to manage or to sell, the tour's equip step completed
// there, and the full inventory drawn only inside its frame wherever it scrolls.
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/clock.h"
#include "engine/platform/key_value_store.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_item.h"
#include "engine/ui/ui_system.h"
#include "frame_diff.h"
#include "game/data/game_data.h"
#include "game/data/settings/equipment_settings.h"
#include "game/shop/character_base.h"
#include "game/shop/equipment_info.h"
#include "game/shop/equipment_inventory.h"
#include "game/shop/equipment_inventory_item.h"
#include "game/ui/scenes/scene_main.h"
#include "main_scene.h"
#include "screenshots.h"

namespace {

using game::EquipmentInventory;
using game::EquipmentInventoryItem;
using game::EquipmentSlotType;
using game::GameData;

// Plays the shipped main scene through real taps. A test fills the inventory and saves it, enters
// the hub, opens a dialog by its button, and then reads the result from the grid's cells, the stat
// panel and the stored rows. Pieces have to be saved before the hub is entered, so that the row
// snapshots taken around a tap show that tap's changes alone. Equipping rebuilds the grid, so
// cells are looked up again by inventory slot after it.
constexpr const char* kHeroGrid = "CharacterBaseDialog/Content/Inventory";
constexpr const char* kSellGrid = "InventoryDialog/Tabs/Tab0Content/EquipmentInventory";

class EquipmentInventorySceneTest : public test_support::MainSceneTest {
  protected:
    // The first shipped pieces of a kind.
    static std::vector<int> PiecesOf(EquipmentSlotType type, size_t count) {
        // Ids come in table order. The search ends once enough are found, and a kind with too few
        // pieces is reported as a failure.
        std::vector<int> ids;
        const auto& table = game::EquipmentSettings::Id();
        for (size_t id = 0; id < table.size() && ids.size() < count; ++id)
            if (table[id].type == type) ids.push_back(static_cast<int>(id));
        EXPECT_EQ(ids.size(), count);
        return ids;
    }
    // Puts pieces into the first inventory slots, a second apart, and saves them.
    static void HoldOnSave(const std::vector<int>& pieces) {
        for (size_t slot = 0; slot < pieces.size(); ++slot) {
            GameData::PutEquipmentInSlot(static_cast<int>(slot), pieces[slot]);
            // The grids list pieces by the time they arrived, so distinct times give the starting
            // order: slots 0, 1, 2 and so on.
            engine::Clock::AdvanceFake(1);
        }
        // One save after the last piece puts the starting state on disk, so later row comparisons
        // do not count it as a change.
        GameData::SaveEquipment();
    }

    // Paths are relative to the Canvas object, which is why the grid constants start at a dialog's
    // name.
    engine::Transform& InCanvas(const std::string& path) {
        engine::Transform* t = engine.scene().Find("Canvas", true)->transform().Find(path);
        EXPECT_NE(t, nullptr) << path;
        return *t;
    }
    EquipmentInventory& Grid(const char* path) {
        auto* grid = InCanvas(path).gameObject().GetComponent<EquipmentInventory>();
        EXPECT_NE(grid, nullptr) << path;
        return *grid;
    }
    // Children without a cell component, such as fixed decoration, are skipped. The rest keep
    // their child order, which is the order the tests compare.
    static std::vector<EquipmentInventoryItem*> Cells(const EquipmentInventory& grid) {
        std::vector<EquipmentInventoryItem*> cells;
        for (engine::Transform* child : grid.content->children())
            if (auto* cell = child->gameObject().GetComponent<EquipmentInventoryItem>())
                cells.push_back(cell);
        return cells;
    }
    // These are inventory slot numbers, not piece ids, in the order shown.
    static std::vector<int> Listed(const EquipmentInventory& grid) {
        std::vector<int> listed;
        for (EquipmentInventoryItem* cell : Cells(grid)) listed.push_back(cell->inventoryId);
        return listed;
    }
    // Use the pointer before the next rebuild and look the cell up again afterwards.
    static EquipmentInventoryItem* CellOf(const EquipmentInventory& grid, int inventoryId) {
        for (EquipmentInventoryItem* cell : Cells(grid))
            if (cell->inventoryId == inventoryId) return cell;
        ADD_FAILURE() << "no cell for inventory slot " << inventoryId;
        return nullptr;
    }
    // The piece the stat panel shows at a wear slot's point, or -1.
    int ShownWornAt(int wearSlot) {
        auto* panel = Only<game::CharacterBase>();
        // The at call throws for a wear slot the panel has no point for, instead of reading past
        // the list.
        engine::Transform* point = panel->equipmentSlotPoint.at(static_cast<size_t>(wearSlot)).Get();
        for (engine::Transform* child : point->children())
            if (auto* cell = child->gameObject().GetComponent<EquipmentInventoryItem>();
                cell && !child->gameObject().IsDestroying())
                return cell->inventoryId;
        return -1;
    }
    // The touch item a finger on the object's centre presses, and whether it is the cell's own item
    // that opens the piece's information.
    static engine::UiItem* ItemUnder(const engine::Transform& target) {
        const engine::Vec3 p = target.position();
        const engine::Camera* camera = engine::UiSystem::CameraFor(target.gameObject());
        return camera ? engine::UiSystem::ItemAt(camera->WorldToScreen({p.x, p.y})) : nullptr;
    }
    static bool TapOpensTheView(const EquipmentInventoryItem& cell) {
        const engine::UiItem* item = ItemUnder(cell.transform());
        // The hit item must be the cell's own, call OnView and target the cell's object. If
        // something else covers the centre, that is hit instead and the result is false.
        return item && item == cell.gameObject().GetComponent<engine::UiItem>() &&
               item->onClick.operation == "OnView" && item->onClick.target.Get() == &cell.gameObject();
    }
    // Taps a cell, sees the information open on its piece in the mode, and closes it.
    void TapAndSeeTheView(const EquipmentInventoryItem& cell, game::EquipmentInfo::EquipmentInfoMode mode,
                          const char* screenshot = nullptr) {
        // Noted before the tap, so the later comparison does not depend on the cell.
        const int inventoryId = cell.inventoryId;
        Tap(cell.transform());
        game::EquipmentInfo* info = game::EquipmentInfo::Get();
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_NE(info, nullptr);
        EXPECT_TRUE(InCanvas("EquipmentInfoDialog").gameObject().activeInHierarchy());
        EXPECT_TRUE(info->isReady);
        EXPECT_EQ(info->mode, mode);
        EXPECT_EQ(info->inventoryId, inventoryId);
        if (screenshot) test_support::SaveScreenshot(*render, screenshot);
        // The dialog is closed again so that the test can go on tapping the page beneath it.
        Tap("EquipmentInfoDialog/CloseButton");
        EXPECT_FALSE(InCanvas("EquipmentInfoDialog").gameObject().activeInHierarchy());
    }
    void TapEquip(const EquipmentInventory& grid, int inventoryId) {
        EquipmentInventoryItem* cell = CellOf(grid, inventoryId);
        ASSERT_NE(cell, nullptr);
        // Presses the cell's Equip child, not its centre, which opens the information instead.
        Tap(*cell->transform().Find("Equip"));
    }
    static std::set<std::string> EquipmentKeys(int slot, std::initializer_list<const char*> fields) {
        std::set<std::string> keys;
        // Slot 0 with "_EquipSlot" gives "KVR_Equipment0_EquipSlot", the same form as the stored
        // rows.
        for (const char* field : fields) keys.insert("KVR_Equipment" + std::to_string(slot) + field);
        return keys;
    }
};

TEST_F(EquipmentInventorySceneTest, EquippingFromTheHeroPagesGridWearsThePieceAndStoresOnlyTheEquipmentRows) {
    const std::vector<int> armor = PiecesOf(EquipmentSlotType::Armor, 2);
    const std::vector<int> glove = PiecesOf(EquipmentSlotType::Glove, 1);
    // Inventory slot 0 holds an armour, slot 1 a glove and slot 2 a second armour, so the two
    // armours compete for the one Armor wear slot.
    HoldOnSave({armor[0], glove[0], armor[1]});
    EnterHub();
    Tap("MainMenu/HeroButton");
    ASSERT_EQ(Title(), "CHARACTER INFO");
    EquipmentInventory& grid = Grid(kHeroGrid);
    EXPECT_EQ(Listed(grid), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(ShownWornAt(0), -1);
    for (EquipmentInventoryItem* cell : Cells(grid)) {
        EXPECT_EQ(cell->viewMode, EquipmentInventoryItem::EquipmentItemViewMode::Manage);
        EXPECT_TRUE(TapOpensTheView(*cell));
    }
    test_support::SaveScreenshot(*render, "hero_page_grid");
    auto before = Rows();
    TapAndSeeTheView(*CellOf(grid, 1), game::EquipmentInfo::EquipmentInfoMode::Manage);
    EXPECT_TRUE(test_support::ChangedKeys(before, Rows()).empty()) << "looking stores nothing";

    // Into the free Armor slot: the piece leaves the grid and shows in the panel.
    before = Rows();
    TapEquip(grid, 0);
    auto after = Rows();
    // The update time is missing from the set on purpose: putting a piece on keeps the time it
    // came into the inventory.
    EXPECT_EQ(test_support::ChangedKeys(before, after), EquipmentKeys(0, {"_EquipSlot", "_CharacterId"}));
    // Wear slot 0 is the hero's Armor slot.
    EXPECT_EQ(test_support::StoredLiteral(after, "KVR_Equipment0_EquipSlot"), "0");
    EXPECT_EQ(test_support::StoredLiteral(after, "KVR_Equipment0_CharacterId"),
              std::to_string(GameData::playerCharacter));
    EXPECT_EQ(Listed(grid), (std::vector<int>{1, 2}));
    EXPECT_EQ(ShownWornAt(0), 0);

    // The other armour takes the slot; the first one comes back at the end of the grid.
    engine::Clock::AdvanceFake(10);
    // The rows from after the first equip are the starting point for the second, so the comparison
    // covers the swap alone.
    before = after;
    TapEquip(grid, 2);
    after = Rows();
    std::set<std::string> swapped = EquipmentKeys(2, {"_EquipSlot", "_CharacterId"});
    // The returned piece also gets a new update time, so the swap changes five rows: two for slot
    // 2 and three for slot 0.
    swapped.merge(EquipmentKeys(0, {"_EquipSlot", "_CharacterId", "_UpdateTime"}));
    EXPECT_EQ(test_support::ChangedKeys(before, after), swapped);
    EXPECT_EQ(test_support::StoredLiteral(after, "KVR_Equipment0_EquipSlot"), "-1");
    // Slot 0 was stamped when it came off, later than slot 1, so it now comes last.
    EXPECT_EQ(Listed(grid), (std::vector<int>{1, 0}));
    EXPECT_EQ(ShownWornAt(0), 2);
    test_support::SaveScreenshot(*render, "hero_page_after_swap");

    // The inventory dialog's grid lists the held pieces the hero does not wear, to sell.
    Tap("CharacterBaseDialog/CloseButton");
    Tap("MainMenu/InventoryButton");
    ASSERT_EQ(Title(), "INVENTORY");
    EquipmentInventory& sell = Grid(kSellGrid);
    EXPECT_EQ(Listed(sell), (std::vector<int>{1, 0}));
    for (EquipmentInventoryItem* cell : Cells(sell)) {
        EXPECT_EQ(cell->viewMode, EquipmentInventoryItem::EquipmentItemViewMode::Sell);
        EXPECT_TRUE(cell->isReady);
        // Cells in the selling grid keep their equip button hidden, unlike those on the hero page.
        EXPECT_FALSE(cell->transform().Find("Equip")->gameObject().activeSelf());
        EXPECT_TRUE(TapOpensTheView(*cell));
    }
    test_support::SaveScreenshot(*render, "inventory_sell_grid");
    TapAndSeeTheView(*Cells(sell).front(), game::EquipmentInfo::EquipmentInfoMode::Sell,
                     "inventory_sell_view");
}

TEST_F(EquipmentInventorySceneTest, TheStatPanelShowsEveryWornPieceInItsSlotToManage) {
    const std::vector<int> accessories = PiecesOf(EquipmentSlotType::Accessory, 2);
    // The pieces go in the order of the wear slots, Armor, Glove, Shoes and then two accessories,
    // so inventory slot n should end up worn in wear slot n.
    HoldOnSave({PiecesOf(EquipmentSlotType::Armor, 1)[0], PiecesOf(EquipmentSlotType::Glove, 1)[0],
                PiecesOf(EquipmentSlotType::Shoes, 1)[0], accessories[0], accessories[1]});
    // Worn before the hub is entered, so the panel has to build from existing data and not from an
    // equip event. The second accessory finds slot 3 taken and goes to the free slot 4.
    for (int slot = 0; slot < 5; ++slot) ASSERT_TRUE(GameData::PutOnEquipment(slot));
    // HoldOnSave stored the pieces unworn, so a second save is needed to store them as worn.
    GameData::SaveEquipment();
    EnterHub();
    Tap("MainMenu/HeroButton");
    auto* panel = Only<game::CharacterBase>();
    for (int wearSlot = 0; wearSlot < 5; ++wearSlot) {
        SCOPED_TRACE(wearSlot);
        // Asserted first, because the code below takes the point's first child as the worn cell.
        ASSERT_EQ(ShownWornAt(wearSlot), wearSlot);  // the slots follow the kinds' order
        auto* worn = panel->equipmentSlotPoint[static_cast<size_t>(wearSlot)]
                         ->GetChild(0)
                         ->gameObject()
                         .GetComponent<EquipmentInventoryItem>();
        EXPECT_EQ(worn->viewMode, EquipmentInventoryItem::EquipmentItemViewMode::Manage);
        EXPECT_TRUE(worn->isReady);
        EXPECT_FALSE(worn->transform().Find("Equip")->gameObject().activeSelf()) << "worn: no equip button";
        EXPECT_TRUE(TapOpensTheView(*worn));
    }
    EXPECT_TRUE(Listed(Grid(kHeroGrid)).empty());
    test_support::SaveScreenshot(*render, "hero_page_all_worn");
    // Wear slot 3 holds the first accessory, so the tap is tried away from the first slot too.
    TapAndSeeTheView(
        *panel->equipmentSlotPoint[3]->GetChild(0)->gameObject().GetComponent<EquipmentInventoryItem>(),
        game::EquipmentInfo::EquipmentInfoMode::Manage);
}

TEST_F(EquipmentInventorySceneTest, TheToursEquipStepPointsAtTheGridAndEquippingThereCompletesIt) {
    HoldOnSave(PiecesOf(EquipmentSlotType::Glove, 1));
    // Puts the tour at its start and saves it before the hub is entered, so that the hub comes up
    // with the guide active.
    GameData::guide = 0;
    GameData::SavePlayer();
    EnterHub();
    // The cast gives null if the current scene is of another type, which the assert then reports.
    auto* hub = dynamic_cast<game::Scene_Main*>(game::Scene::Get());
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(hub->guideActive);
    Tap("MainMenu/HeroButton");
    EquipmentInventory& grid = Grid(kHeroGrid);
    EquipmentInventoryItem* cell = CellOf(grid, 0);
    ASSERT_NE(cell, nullptr);
    const engine::Vec3 button = cell->transform().Find("Equip")->position();
    const engine::Vec3 pointer = hub->guidePointer->transform().position();
    // Compares x and y alone, so the pointer may lie at another depth than the button.
    EXPECT_FLOAT_EQ(pointer.x, button.x);
    EXPECT_FLOAT_EQ(pointer.y, button.y);
    test_support::SaveScreenshot(*render, "hero_page_tour_step");

    TapEquip(grid, 0);
    // Completing the step moves the stored guide from 0 to 1.
    EXPECT_EQ(test_support::StoredLiteral(Rows(), "KVR_Player_Guide"), "1");
    // The glove from inventory slot 0 now shows in wear slot 1, the Glove slot.
    EXPECT_EQ(ShownWornAt(1), 0);
}

TEST_F(EquipmentInventorySceneTest, TheFullInventoryDrawsNothingOutsideItsFrameWhereverItScrolls) {
    const auto& table = game::EquipmentSettings::Id();
    std::vector<int> pieces;
    // Stepping by seven varies the neighbouring cells: slots 0, 1 and 2 ask for ids 0, 7 and 14.
    // The remainder keeps each id inside the table, so some pieces may repeat.
    for (size_t slot = 0; slot < GameData::equipments.size(); ++slot)
        pieces.push_back(static_cast<int>((slot * 7) % table.size()));
    ASSERT_EQ(pieces.size(), 100u);
    HoldOnSave(pieces);
    EnterHub();
    Tap("MainMenu/InventoryButton");
    EquipmentInventory& sell = Grid(kSellGrid);
    ASSERT_EQ(Cells(sell).size(), 100u);
    engine::UiScrollArea& area = *sell.inventoryArea;
    // If the content fitted in the frame there would be nothing to scroll, and the checks below
    // would prove nothing.
    ASSERT_GT(area.ContentLength(), area.VisibleLength());
    const test_support::ClipFrame frame = test_support::ClipFrameOf(area);
    ASSERT_NE(frame.camera, nullptr);
    // The frame comes in two forms: world coordinates to compare with cell positions, and screen
    // coordinates to sort the changed pixels.
    const engine::ClipRect& clip = frame.world;
    const engine::Camera* camera = frame.camera;

    // Every pixel outside the frame is as it is with the grid emptied.
    for (float position : {0.0f, 0.5f, 1.0f}) {
        SCOPED_TRACE(position);
        area.SetPosition(position);
        if (position == 0.5f) test_support::SaveScreenshot(*render, "inventory_full_scrolled_to_middle");
        const auto change =
            test_support::PixelsChangedByShowing(*render, area.content->gameObject(), frame.screen);
        EXPECT_EQ(change.outside, 0);
        // Without this, a grid that drew nothing at all would pass the check on the outside.
        EXPECT_GT(change.inside, 0) << "the grid shows";
    }

    // A finger on a cell just above the frame does not reach it.
    area.SetPosition(0.5f);
    EquipmentInventoryItem* above = nullptr;
    for (EquipmentInventoryItem* cell : Cells(sell)) {
        const float y = cell->transform().position().y;
        // World y grows upwards. The band is one row pitch high, item height plus gap, starting at
        // the frame's top edge, so it picks a cell from the row whose centre has just scrolled
        // out.
        if (y > clip.max.y && y < clip.max.y + sell.displayItemHeight + sell.displayItemSpace) above = cell;
    }
    ASSERT_NE(above, nullptr);
    const engine::Vec3 p = above->transform().position();
    // The point is the hidden cell's own centre, where its item would be hit if touches were not
    // limited to the frame.
    EXPECT_NE(engine::UiSystem::ItemAt(camera->WorldToScreen({p.x, p.y})),
              above->gameObject().GetComponent<engine::UiItem>());
}

}  // namespace
