// The hero stat panel: the figure, the worn equipment per wear slot, the power rating and the stat
// lines, and how the scene's events refresh it while it is enabled.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../formulas/formulas_fixture.h"
#include "engine/assets/object_tree.h"
#include "engine/assets/template_library.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/sprite_animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "game/shop/character_base.h"
#include "game/shop/equipment_inventory_item.h"
#include "game/ui/scene/scene.h"
#include "game/ui/scenes/scene_main.h"
#include "menu_test_scene.h"

namespace {

using formulas_test::kStatusCount;
using game::CharacterBase;
using game::Color32;
using game::EquipmentInventoryItem;
using game::GameData;
using game::Scene;
using game::SceneEvent;
using game::StatusType;
using game::ValueUnit;

// The status enum doubles as the index into the status table and each hero's base values, hence
// the casts to int.
constexpr int kHp = static_cast<int>(StatusType::MaxHp);
constexpr int kAttack = static_cast<int>(StatusType::Attack);
// Used both to register the template and to set the panel's itemTemplate; the two must agree for
// the panel to find it.
constexpr const char* kItemTemplate = "TestStatPanelItem";
constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kGreen{0, 255, 0, 255};

// The code is "^C" followed by two hex digits per byte. In the third row 10 becomes 0A, 171 AB,
// 205 CD and alpha 0 becomes 00.
TEST(CharacterBaseColorCode, FourBytesAsUpperCaseHexInRgbaOrder) {
    const struct {
        Color32 color;
        const char* code;
    } cases[] = {
        {kWhite, "^CFFFFFFFF"},
        {kGreen, "^C00FF00FF"},
        {{10, 171, 205, 0}, "^C0AABCD00"},  // leading zeros kept, letters upper case, alpha last
        {{0, 0, 0, 0}, "^C00000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(CharacterBase::ColorCode(c.color), c.code);
}

// Two heroes with their own figures, seven statuses with distinct base values, a Percent CriticalRate,
// a rated MaxHp, two wear slots and a menu scene controller on a running engine.
class CharacterBaseTest : public formulas_test::FormulasTest {
  protected:
    // The base class sets up first, and the heroes, statuses and equipment are then changed on top
    // of that. The figures are chosen so that a line reading the wrong status shows a different
    // number.
    void SetUp() override {
        FormulasTest::SetUp();
        engine.scene().CreateObject("SceneController").AddComponent<testing_support::MenuTestScene>();
        auto& statuses = status().status;
        statuses[static_cast<int>(StatusType::CriticalRate)].valueType = ValueUnit::Percent;
        statuses[kHp].upgradeStatus = true;
        // Full marks for MaxHp stand at 1000, so hero 0 with 250 rates a quarter of ten million
        // and hero 1 with 500 rates half.
        statuses[kHp].maxStatus = 1000;
        auto& heroes = characters().character;
        heroes.resize(2);
        // Each status gets 10 plus its own index, so the number in a line tells which status it
        // came from. MaxHp and Attack are overwritten just after.
        for (int k = 0; k < kStatusCount; ++k) heroes[0].baseStatus[k] = 10 + k;  // 10, 11, ... 20
        heroes[0].baseStatus[kHp] = 250;  // rating (250 / 1000) x ten million
        heroes[0].baseStatus[kAttack] = 120;
        heroes[1].baseStatus[kHp] = 500;
        // The sprite name is the only thing that differs between the two figures, and the tests
        // use it to tell which hero is shown.
        heroes[0].templateRef.name = AddFigure("TestHeroZero", "zero_idle");
        heroes[1].templateRef.name = AddFigure("TestHeroOne", "one_idle");
        equipment().equipmentSlot = 2;
        equipment().equipmentSlotType = {game::EquipmentSlotType::Armor, game::EquipmentSlotType::Glove};
        // A bonus above 999 also brings out the thousands separator, "+1,500".
        auto glove = formulas_test::Item(StatusType::Attack, 1500);
        glove.name = "Iron Glove";
        // The position in this list is the equipment index the tests pass to Wear: 0 is the
        // Defense item and 1 the glove.
        equipment().equipment = {formulas_test::Item(StatusType::Defense, 7), glove};
        // The tests wear inventory entries 0 to 3, so four are needed.
        BlankInventory(4);
        AddItemTemplate();
    }
    void TearDown() override {
        // The library is shared by the whole process, so the templates added here would otherwise
        // still be found by later tests.
        engine::TemplateLibrary::Instance().Clear();
        FormulasTest::TearDown();
    }

    // A fighter template whose figure is its child "Body" (sprite and animator), as the heroes have.
    static std::string AddFigure(const std::string& name, const char* sprite) {
        auto tree = std::make_unique<engine::ObjectTree>();
        tree->objects.push_back(std::make_unique<engine::GameObject>(name));
        // This reference stays valid when the next push_back grows the list, because only the
        // owning pointers move and not the objects they point to.
        engine::GameObject& root = *tree->objects.back();
        tree->objects.push_back(std::make_unique<engine::GameObject>("Body"));
        engine::GameObject& body = *tree->objects.back();
        body.transform().SetParent(&root.transform());
        body.AddComponent<engine::SpriteRenderer>().sprite = sprite;
        body.AddComponent<engine::SpriteAnimator>();
        tree->roots.push_back(&root);
        // The library takes over the whole tree, and the name is returned so that the caller can
        // set it on the hero in the same statement.
        engine::TemplateLibrary::Instance().Add(name, std::move(tree));
        return name;
    }
    static void AddItemTemplate() {
        auto tree = std::make_unique<engine::ObjectTree>();
        tree->objects.push_back(std::make_unique<engine::GameObject>(kItemTemplate));
        tree->objects.back()->AddComponent<EquipmentInventoryItem>();
        tree->roots.push_back(tree->objects.back().get());
        engine::TemplateLibrary::Instance().Add(kItemTemplate, std::move(tree));
    }

    // A panel with every line set, woken only once its fields are set, as when loaded from a scene.
    CharacterBase& MakePanel(bool withAttackLine = true) {
        engine::GameObject& go = engine.scene().CreateObject("CharacterBase");
        go.SetActive(false);
        auto& panel = go.AddComponent<CharacterBase>();
        panel.characterPoint = &Point(go, "CharacterPoint", {-300, -100});
        panel.itemTemplate.name = kItemTemplate;
        panel.equipmentSlotPoint = {&Point(go, "Slot0", {-400, 100}), &Point(go, "Slot1", {-400, 0})};
        panel.baseStatusColor = kWhite;
        panel.equipmentStatusColor = kGreen;
        // Goes through pointers to the panel's members, so each text field gets a child object of
        // its own and one of them can be left out by comparing its pointer.
        for (auto line : {&CharacterBase::powerLevelText, &CharacterBase::maxHpText,
                          &CharacterBase::attackText, &CharacterBase::defenseText,
                          &CharacterBase::criticalDamageText, &CharacterBase::criticalRateText,
                          &CharacterBase::blockRateText, &CharacterBase::dodgeRateText}) {
            // Leaves attackText unset, to see how the panel copes with a missing line.
            if (line == &CharacterBase::attackText && !withAttackLine) continue;
            engine::GameObject& text = engine.scene().CreateObject("Line", &go.transform());
            panel.*line = &text.AddComponent<engine::TextMesh>();
        }
        go.SetActive(true);
        return panel;
    }
    // The points are children of the panel but get distinct positions, so a test can tell from an
    // item's position at which point it was placed.
    engine::Transform& Point(engine::GameObject& panel, const char* name, engine::Vec2 at) {
        engine::GameObject& point = engine.scene().CreateObject(name, &panel.transform());
        point.transform().SetPosition({at.x, at.y, 0});
        return point.transform();
    }

    // The children of a point that are not on their way out.
    static std::vector<engine::GameObject*> Shown(engine::Transform& point) {
        std::vector<engine::GameObject*> shown;
        for (engine::Transform* child : point.children())
            if (!child->gameObject().IsDestroying()) shown.push_back(&child->gameObject());
        return shown;
    }
    // Gives null both for an empty point and for one with several objects, so a figure or item
    // drawn twice fails the tests just as a missing one does.
    static engine::GameObject* Only(engine::Transform& point) {
        const auto shown = Shown(point);
        return shown.size() == 1 ? shown[0] : nullptr;
    }
};

TEST_F(CharacterBaseTest, EachLineShowsItsOwnStatusWithTheEquipmentBonus) {
    Wear(2, 1, 0, 1);  // the glove in wear slot 1: Attack +1,500
    CharacterBase& panel = MakePanel();
    // The base value stands in the base colour and the bonus follows in the equipment colour. The
    // bonus is kept apart and not added to the 120.
    EXPECT_EQ(panel.attackText->text, "^CFFFFFFFF120^C00FF00FF +1,500");
    // 250 of 1000 times ten million. The glove's Attack bonus does not move the rating.
    EXPECT_EQ(panel.powerLevelText->text, "2,500,000");
    // The lines skip MaxSp 1, SuperCriticalRate 6, MoveSpeed 9 and AttackRange 10.
    const struct {
        // A pointer to the member, so that one loop can check every line on the same panel.
        engine::Ref<engine::TextMesh> CharacterBase::*line;
        const char* text;
    } lines[] = {
        {&CharacterBase::maxHpText, "^CFFFFFFFF250^C00FF00FF +0"},
        {&CharacterBase::defenseText, "^CFFFFFFFF13^C00FF00FF +0"},
        {&CharacterBase::criticalDamageText, "^CFFFFFFFF14^C00FF00FF +0"},
        {&CharacterBase::criticalRateText, "^CFFFFFFFF15%^C00FF00FF +0"},
        {&CharacterBase::blockRateText, "^CFFFFFFFF17^C00FF00FF +0"},
        {&CharacterBase::dodgeRateText, "^CFFFFFFFF18^C00FF00FF +0"},
    };
    // Defense has index 3 and shows 13, DodgeRate has index 8 and shows 18. Only CriticalRate is a
    // Percent status, and its sign follows the base value but not the "+0".
    for (const auto& l : lines) EXPECT_EQ((panel.*l.line)->text, l.text);
}

TEST_F(CharacterBaseTest, ALineLeftUnsetIsSkippedAndTheOthersAreFilled) {
    CharacterBase& panel = MakePanel(/*withAttackLine=*/false);
    // The panel must not create the missing line itself; the field stays empty.
    EXPECT_FALSE(panel.attackText);
    EXPECT_EQ(panel.defenseText->text, "^CFFFFFFFF13^C00FF00FF +0");
    EXPECT_EQ(panel.dodgeRateText->text, "^CFFFFFFFF18^C00FF00FF +0");
}

TEST_F(CharacterBaseTest, TheSelectedHerosFigureStandsAtItsPointInFrontOfTheDefaultLayer) {
    CharacterBase& panel = MakePanel();
    // The template carries its sprite on the child "Body", yet the renderer is expected directly
    // on the object at the point. What is shown there is thus the figure alone and not the fighter
    // around it.
    engine::GameObject* figure = Only(*panel.characterPoint);
    ASSERT_NE(figure, nullptr);
    auto* look = figure->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->sprite, "zero_idle");
    EXPECT_EQ(look->sortingLayer, "Default");
    EXPECT_EQ(look->order, 5);
    EXPECT_EQ(figure->transform().position(), (engine::Vec3{-300, -100, 0}));
}

TEST_F(CharacterBaseTest, WornItemsAppearAtTheirSlotsAndAnEmptiedSlotShowsNothing) {
    // The arguments are the inventory entry, the equipment index, the hero and the wear slot. This
    // puts entry 3, the Defense item, on hero 0 in slot 0.
    Wear(3, 0, 0, 0);
    Wear(1, 1, 0, 1);
    // Same wear slot as the armor but on hero 1. If the panel ignored the hero, slot 0 would show
    // two items or the wrong inventory id.
    Wear(2, 1, 1, 0);  // another hero's: not shown
    CharacterBase& panel = MakePanel();
    engine::GameObject* armor = Only(*panel.equipmentSlotPoint[0]);
    engine::GameObject* glove = Only(*panel.equipmentSlotPoint[1]);
    ASSERT_TRUE(armor && glove);
    EXPECT_EQ(armor->GetComponent<EquipmentInventoryItem>()->inventoryId, 3);
    EXPECT_EQ(glove->GetComponent<EquipmentInventoryItem>()->inventoryId, 1);
    EXPECT_EQ(glove->GetComponent<EquipmentInventoryItem>()->names, "Iron Glove");
    EXPECT_TRUE(glove->GetComponent<EquipmentInventoryItem>()->isReady);
    // The position of Slot1, so the item was placed by its wear slot and not by its inventory
    // entry.
    EXPECT_EQ(glove->transform().position(), (engine::Vec3{-400, 0, 0}));

    // This changes only the saved data; the panel follows when the event is triggered.
    GameData::UnequipSlot(1);
    Scene::TriggerEvent(SceneEvent::UpdateCharacter);
    // Lets the pending removal happen, so that childCount can be checked directly without
    // filtering out dying objects.
    engine.Frame(1.0f / 60);
    EXPECT_EQ(panel.equipmentSlotPoint[1]->childCount(), 0) << "the glove shown before is removed";
    ASSERT_NE(Only(*panel.equipmentSlotPoint[0]), nullptr);
    // The same event also refreshes the texts: the bonus goes from +1,500 back to +0.
    EXPECT_EQ(panel.attackText->text, "^CFFFFFFFF120^C00FF00FF +0");
}

// The events form steps: a status change redraws only the texts, a character change the items as
// well, and a change of player character the figure too. Each row says which objects must be
// replaced.
TEST_F(CharacterBaseTest, EachEventRedrawsItsPartAndWhatFollowsWhileEnabled) {
    const struct {
        SceneEvent event;
        bool figure, equipment;
    } cases[] = {
        {SceneEvent::UpdateStatus, false, false},
        {SceneEvent::UpdateCharacter, false, true},
        {SceneEvent::UpdatePlayerCharacter, true, true},
    };
    Wear(0, 0, 0, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.event));
        // The selected hero is static data that belongs to no panel, so each round sets it
        // explicitly.
        GameData::playerCharacter = 0;
        CharacterBase& panel = MakePanel();
        engine::GameObject* figure = Only(*panel.characterPoint);
        engine::GameObject* item = Only(*panel.equipmentSlotPoint[0]);
        ASSERT_TRUE(figure && item);
        // Changed behind the panel's back, so 121 can only appear if the event redraws the text.
        characters().character[0].baseStatus[kAttack] = 121;

        Scene::TriggerEvent(c.event);
        EXPECT_EQ(panel.attackText->text, "^CFFFFFFFF121^C00FF00FF +0") << "the texts always";
        // The old pointers may still be read here because no frame has run since the event. An
        // object due for replacement is marked as being destroyed, and one that is kept is not.
        EXPECT_EQ(figure->IsDestroying(), c.figure);
        EXPECT_EQ(item->IsDestroying(), c.equipment);
        // Whether kept or replaced, exactly one living figure must remain; two would mean that the
        // old one was not removed.
        EXPECT_EQ(Shown(*panel.characterPoint).size(), 1u);
        EXPECT_EQ(Shown(*panel.equipmentSlotPoint[0]).size(), 1u);

        // A disabled panel has to stop listening. The value moves on to 122, but the text must
        // stay at 121 until the panel is enabled again.
        panel.SetEnabled(false);
        characters().character[0].baseStatus[kAttack] = 122;
        Scene::TriggerEvent(c.event);
        EXPECT_EQ(panel.attackText->text, "^CFFFFFFFF121^C00FF00FF +0") << "not after it was disabled";
        EXPECT_EQ(Shown(*panel.characterPoint).size(), 1u);

        panel.SetEnabled(true);
        EXPECT_EQ(panel.attackText->text, "^CFFFFFFFF122^C00FF00FF +0") << "enabling shows it anew";
        // Takes effect in the frame below, so the next round starts without this panel in the
        // scene.
        panel.gameObject().Destroy();
        // Back to 120, so that the next panel starts from the old value and its change to 121
        // again shows the work of the event.
        characters().character[0].baseStatus[kAttack] = 120;
        engine.Frame(1.0f / 60);
    }
}

TEST_F(CharacterBaseTest, AnotherSelectedHeroRedrawsEverything) {
    Wear(0, 0, 0, 0);
    CharacterBase& panel = MakePanel();
    GameData::playerCharacter = 1;
    Scene::TriggerEvent(SceneEvent::UpdatePlayerCharacter);
    // Removes hero 0's figure and item for good before the children are counted.
    engine.Frame(1.0f / 60);
    engine::GameObject* figure = Only(*panel.characterPoint);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->GetComponent<engine::SpriteRenderer>()->sprite, "one_idle");
    EXPECT_EQ(panel.equipmentSlotPoint[0]->childCount(), 0) << "hero 1 wears nothing";
    EXPECT_EQ(panel.maxHpText->text, "^CFFFFFFFF500^C00FF00FF +0");
    // 500 of 1000 times ten million, twice the rating of hero 0.
    EXPECT_EQ(panel.powerLevelText->text, "5,000,000");
}

TEST_F(CharacterBaseTest, AHeroWithoutFigureShowsTheRestAndSaysSoOnce) {
    // An empty name refers to no template, so there is no figure to take.
    characters().character[0].templateRef.name.clear();
    // Starts before the panel is made, because the first draw already happens while it wakes.
    engine::LogCapture log;
    CharacterBase& panel = MakePanel();
    Scene::TriggerEvent(SceneEvent::UpdatePlayerCharacter);
    EXPECT_TRUE(Shown(*panel.characterPoint).empty());
    EXPECT_EQ(panel.attackText->text, "^CFFFFFFFF120^C00FF00FF +0");
    // The figure was asked for twice, on waking and on the event, but only one message may appear.
    EXPECT_EQ(log.Count("CharacterBase: no figure for hero 0"), 1u);
}

TEST_F(CharacterBaseTest, TheMainScenesPanelIsWiredAndShowsTheHero) {
    // Swaps the fixture's figure for a shipped hero, so the real scene is tested with a real
    // template.
    characters().character[0].templateRef.name = "hero_knight";
    Wear(0, 1, 0, 1);
    // Loading must add no reports to the running total, which may already hold some from before.
    const size_t reportsBefore = engine::LoadReport::TotalCount();
    ASSERT_TRUE(engine.LoadSceneNow("Main"));
    EXPECT_EQ(engine::LoadReport::TotalCount(), reportsBefore);
    auto* panel = engine.scene().FindObjectOfType<CharacterBase>(true);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->characterPoint && panel->powerLevelText && panel->maxHpText && panel->attackText &&
                panel->defenseText && panel->criticalDamageText && panel->criticalRateText &&
                panel->blockRateText && panel->dodgeRateText);
    // The scene has five points while the fixture's settings define two wear slots, so the panel
    // must cope with more points than slots.
    ASSERT_EQ(panel->equipmentSlotPoint.size(), 5u);
    for (const auto& point : panel->equipmentSlotPoint) EXPECT_TRUE(point);
    auto* hub = engine.scene().FindObjectOfType<game::Scene_Main>();
    ASSERT_NE(hub, nullptr);
    // The item and the stats were set before the scene was loaded, and no event is triggered here.
    // Opening the dialog enables the panel, and that alone must fill it.
    hub->Show(game::Scene_Main::Element::CharacterBase);
    ASSERT_TRUE(panel->isActiveAndEnabled()) << "the hero base dialog enables the panel";
    EXPECT_EQ(panel->attackText->text, "^CFFFFFFFF120^C00FF00FF +1,500");
    EXPECT_NE(Only(*panel->characterPoint), nullptr);
    engine::GameObject* glove = Only(*panel->equipmentSlotPoint[1]);
    ASSERT_NE(glove, nullptr);
    auto* view = glove->GetComponent<EquipmentInventoryItem>();
    ASSERT_NE(view, nullptr);
    // Here the item comes from the template wired in the scene, so unlike the bare test template
    // it has a title line to show the name in.
    EXPECT_EQ(view->titleText->text, "Iron Glove");
}

}  // namespace
