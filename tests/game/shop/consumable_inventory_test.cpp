// The consumable inventory grid and the consumable information panel: what the grid holds and where,
// its rebuilds, each entry's texts, and the panel's texts, icon, opening and closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "consumable_fixture.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/shop/consumable_info.h"
#include "game/shop/consumable_inventory.h"

namespace {

using consumable_test::kMaxAmount;
using game::ConsumableInfo;
using game::ConsumableInventory;
using game::ConsumableInventoryItem;
using game::FireKind;
using game::GameData;
using game::SceneEvent;

// A cell and its gap take 350 + 10 = 360 across and 180 + 10 = 190 down. The position and length
// checks below are built from these two steps.
constexpr float kItemWidth = 350;
constexpr float kItemHeight = 180;
constexpr float kSpace = 10;

class ConsumableInventoryTest : public consumable_test::ConsumableTest {
  protected:
    // A grid of three columns over the fixture's consumables, made inactive.
    ConsumableInventory& MakeGrid(bool displayAllType, FireKind displayType) {
        // The area sits away from the world origin, so cell positions have to be compared relative
        // to the grid's contentOrigin.
        engine::UiScrollArea& area = MakeArea("InventoryArea", {-550, 212, 0});
        engine::GameObject& go = engine.scene().CreateObject("Inventory");
        // Activation builds the cells from the fields below, so they are set first. A test that
        // calls MakeGrid directly must activate the grid itself.
        go.SetActive(false);
        auto& grid = go.AddComponent<ConsumableInventory>();
        grid.itemPrefab.name = "consumable_inventory_item";
        grid.inventoryArea = &area;
        grid.displayAllType = displayAllType;
        grid.displayType = displayType;
        grid.displayColumn = 3;
        grid.displayHeight = 410;
        grid.displayItemWidth = kItemWidth;
        grid.displayItemHeight = kItemHeight;
        grid.displayItemSpace = kSpace;
        return grid;
    }
    // The default kind is Bullet while the fixture's consumables are Support, so a grid made with
    // the defaults shows them only because displayAllType overrides displayType.
    ConsumableInventory& ActiveGrid(bool displayAllType = true, FireKind displayType = FireKind::Bullet) {
        ConsumableInventory& grid = MakeGrid(displayAllType, displayType);
        grid.gameObject().SetActive(true);
        return grid;
    }
    // Reads the content afresh on each call. A rebuild replaces the entries, so pointers kept from
    // an earlier call must not be used after one.
    static std::vector<ConsumableInventoryItem*> Cells(const ConsumableInventory& grid) {
        return Entries<ConsumableInventoryItem>(*grid.content);
    }
    // Ids in cell order. This name hides the fixture's Shown for game objects, which has to be
    // qualified to be called from this class.
    static std::vector<int> Shown(const ConsumableInventory& grid) {
        std::vector<int> ids;
        for (const ConsumableInventoryItem* cell : Cells(grid)) ids.push_back(cell->consumableId);
        return ids;
    }

    // A panel with every part set, in the scene.
    ConsumableInfo& MakePanel() {
        // Unlike the grid, the panel is added to an active object, and its parts are assigned
        // afterwards.
        engine::GameObject& go = engine.scene().CreateObject("Info");
        auto& panel = go.AddComponent<ConsumableInfo>();
        panel.consumableIcon = &Part<engine::SpriteRenderer>(go);
        panel.consumableIcon->sprite = "template_icon";
        panel.titleText = &Part<engine::TextMesh>(go);
        panel.descText = &Part<engine::TextMesh>(go);
        panel.typeText = &Part<engine::TextMesh>(go);
        panel.amountText = &Part<engine::TextMesh>(go);
        return panel;
    }
    template <class T>
    T& Part(engine::GameObject& owner) {
        // Gives every part a child object of its own, so two parts of the same type, such as the
        // text meshes, don't share one object. The scene owns the result.
        return engine.scene().CreateObject("Part", &owner.transform()).AddComponent<T>();
    }
};

TEST_F(ConsumableInventoryTest, NothingHeldLeavesTheGridEmptyAndOneGapLong) {
    ConsumableInventory& grid = ActiveGrid();
    EXPECT_TRUE(Cells(grid).empty());
    // With no rows the length is the leading gap alone: 10 + 0 * 190 = 10.
    EXPECT_FLOAT_EQ(grid.inventoryArea->ContentLength(), kSpace);
    EXPECT_FLOAT_EQ(grid.inventoryArea->VisibleLength(), 410);
    EXPECT_EQ(grid.inventoryArea->axis, engine::UiAxis::Vertical);
}

TEST_F(ConsumableInventoryTest, ThreeColumnsHoldThreeInOneRowAndFourInTwo) {
    struct Case {
        // Amounts by consumable id, and the rows they should fill. The amounts don't affect the
        // layout: {0, 5, 0, 0} takes one cell, and that cell is the first one, not the second.
        std::vector<int> held;
        int rows;
    } cases[] = {{{1, 1, 1, 0}, 1}, {{1, 2, 3, 4}, 2}, {{0, 5, 0, 0}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held.size());
        for (int id = 0; id < 4; ++id) Hold(id, c.held[static_cast<size_t>(id)]);
        // Every case gets a new grid and area. Those of earlier cases stay in the scene, but Cells
        // reads just the content of the grid it is given.
        ConsumableInventory& grid = ActiveGrid();
        const std::vector<ConsumableInventoryItem*> cells = Cells(grid);
        std::vector<int> expected;
        for (int id = 0; id < 4; ++id)
            if (c.held[static_cast<size_t>(id)] > 0) expected.push_back(id);
        EXPECT_EQ(Shown(grid), expected);
        // One row gives 10 + 190 = 200 and two rows give 10 + 2 * 190 = 390.
        EXPECT_FLOAT_EQ(grid.inventoryArea->ContentLength(), kSpace + c.rows * (kItemHeight + kSpace));
        for (size_t i = 0; i < cells.size(); ++i) {
            const engine::Vec3 offset = cells[i]->transform().position() - grid.contentOrigin;
            // The row relies on integer division before the cast. Cell 3 is column 0, row 1, so
            // its centre is at x = 175 + 10 = 185 and y = -(90 + 10) - 190 = -290.
            const float column = static_cast<float>(i % 3), row = static_cast<float>(i / 3);
            EXPECT_FLOAT_EQ(offset.x, kItemWidth / 2 + kSpace + column * (kItemWidth + kSpace));
            EXPECT_FLOAT_EQ(offset.y, -(kItemHeight / 2 + kSpace) - row * (kItemHeight + kSpace));
        }
    }
}

TEST_F(ConsumableInventoryTest, AnEntryShowsItsKindAsWrittenAndTheAmountHeld) {
    // Kinds, icons and amounts are set before the grid is activated, because entries take their
    // texts when they are built. The text "null" as an icon name stands for no icon.
    Entry(1).type = FireKind::Bullet;
    Entry(2).iconName = "null";
    Hold(1, 3);
    Hold(2, 12);
    ConsumableInventory& grid = ActiveGrid();
    const std::vector<ConsumableInventoryItem*> cells = Cells(grid);
    ASSERT_EQ(cells.size(), 2u);
    const ConsumableInventoryItem& bullet = *cells[0];
    EXPECT_TRUE(bullet.isReady);
    EXPECT_EQ(bullet.names, "C1");
    EXPECT_EQ(bullet.titleText->text, "C1");
    EXPECT_EQ(bullet.descText->text, "About C1");
    EXPECT_EQ(bullet.typeText->text, "Bullet");
    EXPECT_EQ(bullet.amountText->text, "x3");
    EXPECT_EQ(bullet.amount, 3);
    EXPECT_EQ(bullet.consumableIcon->sprite, "icon_consumable_1");
    EXPECT_EQ(bullet.consumableIcon->sortingLayer, "Default");
    EXPECT_EQ(bullet.consumableIcon->order, 5);
    const ConsumableInventoryItem& support = *cells[1];
    EXPECT_EQ(support.typeText->text, "Support");
    EXPECT_EQ(support.amountText->text, "x12");
    // The template's own sprite stays for a consumable without an icon.
    const engine::GameObject* original = grid.itemPrefab.Get();
    // The expected sprite is read from the template itself, so this check still holds if the
    // template's artwork changes.
    ASSERT_NE(original, nullptr);
    const auto* templateCell = original->GetComponent<ConsumableInventoryItem>();
    ASSERT_TRUE(templateCell && templateCell->consumableIcon);
    EXPECT_EQ(support.consumableIcon->sprite, templateCell->consumableIcon->sprite);
}

TEST_F(ConsumableInventoryTest, TheGridRebuildsOnUpdateConsumableOnlyWhileActive) {
    Hold(0, 2);
    Hold(3, 1);
    ConsumableInventory& grid = ActiveGrid();
    ASSERT_EQ(Shown(grid), (std::vector<int>{0, 3}));
    // Writing the amounts directly raises no event, so the grid can't know of the change until
    // UpdateConsumable is triggered.
    Hold(0, 0);
    Hold(2, 4);
    EXPECT_EQ(Shown(grid), (std::vector<int>{0, 3})) << "entries are not updated in place";
    game::Scene::TriggerEvent(SceneEvent::UpdateConsumable);
    // No frame runs in between: the rebuild has to finish inside TriggerEvent. Consumable 0 leaves
    // and 2 moves into the first cell.
    EXPECT_EQ(Shown(grid), (std::vector<int>{2, 3}));
    EXPECT_EQ(Cells(grid)[0]->amountText->text, "x4");

    grid.gameObject().SetActive(false);
    // Consumable 1 is now held, but the inactive grid misses the event and keeps its old entries
    // until it is activated again.
    Hold(1, 1);
    game::Scene::TriggerEvent(SceneEvent::UpdateConsumable);
    EXPECT_EQ(Shown(grid), (std::vector<int>{2, 3}));
    grid.gameObject().SetActive(true);
    EXPECT_EQ(Shown(grid), (std::vector<int>{1, 2, 3})) << "an activation rebuilds";
    // If activation added entries instead of replacing them, three more rounds would leave 12
    // cells rather than 3.
    for (int i = 0; i < 3; ++i) {
        grid.gameObject().SetActive(false);
        grid.gameObject().SetActive(true);
    }
    EXPECT_EQ(Cells(grid).size(), 3u) << "every rebuild replaces the entries";
}

TEST_F(ConsumableInventoryTest, OneKindOnlyNeverShowsTheOther) {
    Entry(1).type = FireKind::Bullet;
    for (int id = 0; id < 4; ++id) Hold(id, 1);
    // With displayAllType off, displayType decides. Consumable 1 was made a Bullet above, so it is
    // left out although it is held.
    ConsumableInventory& grid = MakeGrid(false, FireKind::Support);
    grid.gameObject().SetActive(true);
    EXPECT_EQ(Shown(grid), (std::vector<int>{0, 2, 3}));
    Hold(0, 0);
    // The filter has to survive a rebuild as well as the first build.
    game::Scene::TriggerEvent(SceneEvent::UpdateConsumable);
    EXPECT_EQ(Shown(grid), (std::vector<int>{2, 3}));
}

TEST_F(ConsumableInventoryTest, SavedAmountsBeyondTheSettingsAreSkippedAndSaidOnce) {
    engine::LogCapture log;
    // The save now has rows 0 to 5 while the settings know ids 0 to 3. The resize must come before
    // Hold(4, 2), which indexes the row directly.
    GameData::consumables.resize(6);
    Hold(4, 2);
    Hold(1, 1);
    ConsumableInventory& grid = ActiveGrid();
    EXPECT_EQ(Shown(grid), std::vector<int>{1});
    // A second rebuild meets the same bad row again, yet the message count must stay at one.
    game::Scene::TriggerEvent(SceneEvent::UpdateConsumable);
    EXPECT_EQ(log.Count("DATA : consumable 4 is outside its table of 4"), 1u);
}

TEST_F(ConsumableInventoryTest, AnEntryOpensTheInformationOfItsConsumable) {
    Hold(2, 3);
    // The panel must be in the scene before OnView, which opens the information through it.
    ConsumableInfo& panel = MakePanel();
    ConsumableInventory& grid = ActiveGrid();
    ASSERT_EQ(Cells(grid).size(), 1u);
    recorder->events.clear();
    Cells(grid)[0]->OnView();
    EXPECT_EQ(recorder->events, std::vector<SceneEvent>{SceneEvent::ShowConsumableInfo});
    EXPECT_EQ(panel.consumableId, 2);
    EXPECT_EQ(panel.amountText->text, "3/10");

    // This entry was never filled in by a grid. A panel is present, so the lack of an event comes
    // from the entry and not from a missing panel.
    ConsumableInventoryItem& loose =
        engine.scene().CreateObject("Loose").AddComponent<ConsumableInventoryItem>();
    recorder->events.clear();
    loose.OnView();
    EXPECT_TRUE(recorder->events.empty()) << "an entry not set up opens nothing";
}

TEST_F(ConsumableInventoryTest, ThePanelShowsTheKindInCapitalsAndTheAmountAgainstTheLimit) {
    Entry(0).type = FireKind::Bullet;
    // The three cases cover a part-held Bullet, a Support item at its own lower limit with no
    // icon, and one that isn't held at all, which the panel still shows as "0/10".
    Entry(3).iconName = "null";
    Entry(3).maxAmount = 5;
    Hold(0, 3);
    Hold(3, 5);
    ConsumableInfo& panel = MakePanel();
    struct Case {
        int id;
        const char* type;
        const char* amount;
        const char* icon;
    } cases[] = {{0, "BULLET", "3/10", "icon_consumable_0"},
                 {3, "SUPPORT", "5/5", "consumable-default"},
                 {1, "SUPPORT", "0/10", "icon_consumable_1"}};
    // One panel serves all cases in turn, so anything left over from the previous consumable would
    // show, such as the default icon of 3 remaining when 1 is shown.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ConsumableInfo::Show(c.id);
        EXPECT_EQ(panel.consumableId, c.id);
        EXPECT_EQ(panel.titleText->text, "C" + std::to_string(c.id));
        EXPECT_EQ(panel.descText->text, "About C" + std::to_string(c.id));
        EXPECT_EQ(panel.typeText->text, c.type);
        EXPECT_EQ(panel.amountText->text, c.amount);
        EXPECT_EQ(panel.consumableIcon->sprite, c.icon);
        // The panel's icon goes on the Popup layer, whereas a grid entry's icon is on Default.
        EXPECT_EQ(panel.consumableIcon->sortingLayer, "Popup");
        EXPECT_EQ(panel.consumableIcon->order, 3);
    }
    // The case before the last set a limit of 5, so 10 here proves that the limit is refreshed on
    // each Show.
    EXPECT_EQ(panel.maxAmount, kMaxAmount);
}

TEST_F(ConsumableInventoryTest, ThePanelClosesOnUpdateConsumableWhileShown) {
    ConsumableInfo& panel = MakePanel();
    recorder->events.clear();
    game::Scene::TriggerEvent(SceneEvent::UpdateConsumable);
    // The panel answers the event by raising HideConsumableInfo within the same call, so both are
    // recorded in this order without running a frame.
    EXPECT_EQ(recorder->events,
              (std::vector<SceneEvent>{SceneEvent::UpdateConsumable, SceneEvent::HideConsumableInfo}));
    ConsumableInfo::Hide();
    EXPECT_EQ(recorder->events.back(), SceneEvent::HideConsumableInfo);

    // While inactive the panel must not react, so the trigger below records nothing but itself.
    panel.gameObject().SetActive(false);
    recorder->events.clear();
    game::Scene::TriggerEvent(SceneEvent::UpdateConsumable);
    EXPECT_EQ(recorder->events, std::vector<SceneEvent>{SceneEvent::UpdateConsumable});
    // Each round switches the panel on and off again. Registrations that piled up would add
    // further HideConsumableInfo events to the exact list compared below.
    for (int i = 0; i < 3; ++i) {
        panel.gameObject().SetActive(true);
        panel.gameObject().SetActive(false);
    }
    panel.gameObject().SetActive(true);
    recorder->events.clear();
    game::Scene::TriggerEvent(SceneEvent::UpdateConsumable);
    EXPECT_EQ(recorder->events,
              (std::vector<SceneEvent>{SceneEvent::UpdateConsumable, SceneEvent::HideConsumableInfo}))
        << "one registration however often it is switched";
}

TEST_F(ConsumableInventoryTest, ThePanelIsFoundInAHiddenDialogAndBadCallsDoNothing) {
    engine::LogCapture log;
    recorder->events.clear();
    // No panel exists yet. Both calls must return without raising an event, and the second must
    // not repeat the message.
    ConsumableInfo::Show(1);
    ConsumableInfo::Show(1);
    EXPECT_TRUE(recorder->events.empty());
    EXPECT_EQ(log.Count("no consumable information panel in this scene"), 1u);

    // A panel in a dialog hidden since the scene began has not woken; it is found all the same.
    engine::GameObject& dialog = engine.scene().CreateObject("Dialog");
    dialog.SetActive(false);
    engine::GameObject& go = engine.scene().CreateObject("Info", &dialog.transform());
    // This panel has none of its icon or text parts assigned, so Show also has to cope with unset
    // parts.
    auto& panel = go.AddComponent<ConsumableInfo>();
    // The lookups above found nothing, so a failed search must not be remembered once a panel has
    // been added.
    EXPECT_EQ(ConsumableInfo::Get(), &panel);
    Hold(1, 2);
    ConsumableInfo::Show(1);
    EXPECT_EQ(recorder->events, std::vector<SceneEvent>{SceneEvent::ShowConsumableInfo});
    EXPECT_EQ(panel.amount, 2);

    // An id outside the settings leaves the panel as it was and opens nothing.
    recorder->events.clear();
    // Ids are checked at both ends of the table, 0 to 3, and each bad id gets a message of its
    // own.
    ConsumableInfo::Show(9);
    ConsumableInfo::Show(-1);
    EXPECT_TRUE(recorder->events.empty());
    // Still the consumable from the last valid Show: a bad id is refused before the panel is
    // changed.
    EXPECT_EQ(panel.consumableId, 1);
    EXPECT_EQ(log.Count("DATA : consumable 9 is outside its table of 4"), 1u);
    EXPECT_EQ(log.Count("DATA : consumable -1 is outside its table of 4"), 1u);
}

}  // namespace
