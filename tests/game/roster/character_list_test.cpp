// The hero list: which heroes it lists and where, its arrows and their steps, the one-second first
// build, and choosing a hero from it.
#include "game/roster/character_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/key_value_store.h"
#include "engine/ui/ui_item.h"
#include "game/pool/pool.h"
#include "game/roster/character_list_item.h"
#include "roster_fixture.h"

namespace {

using game::CharacterList;
using game::CharacterListItem;
using game::GameData;
using game::Scene;
using game::SceneEvent;
using roster_test::HeroName;
using roster_test::HeroSprite;

constexpr const char* kItemTemplate = "TestHeroListItem";
// Neighbouring entries are 200 + 10 = 210 apart, and n entries make the content 10 + n x 210 long.
constexpr float kItemWidth = 200, kItemHeight = 100, kSpace = 10;
constexpr engine::Vec3 kAreaAt{400, 300, 0};
constexpr engine::Vec3 kFigureOffset{0, -30, 0};
constexpr float kScreenWidth = 1280;

// Builds a list over a scroll area whose starting values are wrong on purpose, so that the tests
// can see what the list sets itself. Tests either call RefreshList for an immediate build or let
// the clock run for the delayed one.
class CharacterListTest : public roster_test::RosterTest {
  protected:
    void SetUp() override {
        RosterTest::SetUp();
        AddItemTemplate();
    }

    // An entry whose figure point stands below its root, with a select button and a name text.
    static void AddItemTemplate() {
        auto tree = std::make_unique<engine::ObjectTree>();
        // Adds an object to the tree and hands back a reference. It stays valid as more are added,
        // because each object is held by its own pointer.
        auto add = [&](const char* name, engine::GameObject* parent) -> engine::GameObject& {
            tree->objects.push_back(std::make_unique<engine::GameObject>(name));
            engine::GameObject& go = *tree->objects.back();
            if (parent) go.transform().SetParent(&parent->transform());
            return go;
        };
        engine::GameObject& root = add(kItemTemplate, nullptr);
        engine::GameObject& point = add("CharacterPoint", &root);
        point.transform().SetLocalPosition(kFigureOffset);
        engine::GameObject& select = add("Select", &root);
        // The button starts hidden, so a visible one proves that the entry's setup switched it on.
        select.SetActive(false);
        engine::GameObject& title = add("Title", &root);
        auto& item = root.AddComponent<CharacterListItem>();
        item.characterPoint = &point.transform();
        item.selectButton = &select;
        item.titleText = &title.AddComponent<engine::TextMesh>();
        tree->roots.push_back(&root);
        engine::TemplateLibrary::Instance().Add(kItemTemplate, std::move(tree));
    }

    // The list, woken only once its fields are set, as when loaded from a scene.
    CharacterList& MakeList(float displayOffset = 415) {
        engine::GameObject& go = UiObject("CharacterList", {0, 0, 0});
        // Kept inactive until the fields are set, because waking already fits the area to the
        // screen using displayOffset.
        go.SetActive(false);
        engine::GameObject& areaObject = UiObject("ListArea", kAreaAt, &go.transform());
        auto& drag = areaObject.AddComponent<engine::UiItem>();
        // The width and the x of the centre are placeholders that the list must replace, while 120
        // and -50 must survive.
        drag.size = {10, 120};
        drag.center = {3, -50};
        area = &areaObject.AddComponent<engine::UiScrollArea>();
        // Starts on the other axis, so the horizontal one seen later can only come from the list.
        area->axis = engine::UiAxis::Vertical;
        area->content = &UiObject("Content", kAreaAt, &areaObject.transform()).transform();
        auto& list = go.AddComponent<CharacterList>();
        list.itemPrefab.name = kItemTemplate;
        list.listArea = area;
        list.previousButton = &UiObject("Previous", {0, 0, 0}, &go.transform());
        list.nextButton = &UiObject("Next", {0, 0, 0}, &go.transform());
        list.displayOffset = displayOffset;
        list.displayItemWidth = kItemWidth;
        list.displayItemHeight = kItemHeight;
        list.displayItemSpace = kSpace;
        go.SetActive(true);
        return list;
    }

    // The entries of the list in order (those on their way out excluded).
    std::vector<CharacterListItem*> Entries() const {
        std::vector<CharacterListItem*> out;
        for (engine::GameObject* child : Shown(*area->content))
            if (auto* item = child->GetComponent<CharacterListItem>()) out.push_back(item);
        return out;
    }
    std::vector<int> Listed() const {
        std::vector<int> heroes;
        for (const CharacterListItem* item : Entries()) heroes.push_back(item->characterId);
        return heroes;
    }
    // Writes the two arrows as two characters, with a dash for a hidden one: "->" means that only
    // the next arrow shows.
    static std::string Arrows(const CharacterList& list) {
        return std::string(list.previousButton->activeSelf() ? "<" : "-") +
               (list.nextButton->activeSelf() ? ">" : "-");
    }

    // Points to the area of the list made last, and is null until MakeList has run.
    engine::UiScrollArea* area = nullptr;
};

TEST_F(CharacterListTest, SetUpFitsTheAreaToTheScreenLessTheOffsetAndHidesBothArrows) {
    CharacterList& list = MakeList();
    EXPECT_FLOAT_EQ(area->VisibleLength(), kScreenWidth - 415);
    EXPECT_EQ(area->axis, engine::UiAxis::Horizontal);
    auto* drag = area->gameObject().GetComponent<engine::UiItem>();
    // The drag region follows the visible length: 1280 - 415 = 865 wide, with its centre at half
    // of that, 432.5.
    EXPECT_EQ(drag->size, (engine::Vec2{865, 120})) << "height kept";
    EXPECT_EQ(drag->center, (engine::Vec2{432.5f, -50})) << "y kept";
    EXPECT_EQ(Arrows(list), "--");
}

TEST_F(CharacterListTest, TheFirstBuildComesOneSecondAfterEnabling) {
    Own({0, 2});
    MakeList();
    // Checks on both sides of the delay, at 0.9 and then 1.1 seconds in all. Hero 0 is the chosen
    // one, so only hero 2 is listed.
    Advance(0.9f);
    EXPECT_TRUE(Listed().empty());
    Advance(0.2f);
    EXPECT_EQ(Listed(), (std::vector<int>{2}));
}

// Owned heroes other than the chosen one, highest index first, one entry width plus a gap apart; the
// content ends one gap after the last entry.
TEST_F(CharacterListTest, ListsTheOtherOwnedHeroesFromTheHighestIndexDown) {
    // Three entries need 10 + 3 x 210 = 640 units and fit into the visible 865, so no arrow shows.
    // Six need 1,270, and as the list starts at its beginning only the next arrow appears.
    const struct {
        const char* name;
        std::vector<int> owned;
        int chosen;
        std::vector<int> listed;
        const char* arrows;
    } cases[] = {
        {"only the chosen hero", {3}, 3, {}, "--"},
        {"three besides the chosen", {0, 1, 4, 6}, 1, {6, 4, 0}, "--"},
        {"longer than the screen", {0, 1, 2, 3, 4, 5, 7}, 3, {7, 5, 4, 2, 1, 0}, "->"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The game data is shared by all the cases, so the heroes unlocked by the previous one are
        // locked again first.
        for (auto& hero : GameData::characters) hero.isUnlock = false;
        for (int h : c.owned) GameData::characters[h].isUnlock = true;
        GameData::playerCharacter = c.chosen;
        CharacterList& list = MakeList();
        // Called directly so that the test need not wait for the delayed first build.
        list.RefreshList();
        EXPECT_EQ(Listed(), c.listed);
        const auto entries = Entries();
        for (size_t i = 0; i < entries.size(); ++i) {
            const engine::Vec3 at = entries[i]->transform().position();
            // The first entry's centre is at (400 + 110, 300 - 60) = (510, 240), and each further
            // one lies 210 to the right on the same height.
            EXPECT_FLOAT_EQ(at.x, kAreaAt.x + kItemWidth * 0.5f + kSpace + i * (kItemWidth + kSpace));
            EXPECT_FLOAT_EQ(at.y, kAreaAt.y - (kItemHeight * 0.5f + kSpace));
            EXPECT_EQ(entries[i]->titleText->text, HeroName(entries[i]->characterId));
        }
        // With nothing to list the formula still leaves the one leading gap, 10.
        EXPECT_FLOAT_EQ(area->ContentLength(), kSpace + c.listed.size() * (kItemWidth + kSpace));
        EXPECT_EQ(Arrows(list), c.arrows);
        list.gameObject().Destroy();
        // Lets the destroyed list go before the next case builds its own.
        engine.Frame(kStep);
    }
}

TEST_F(CharacterListTest, AnEntryShowsItsHerosFigureSmallerAndASelectButtonWhenOwned) {
    Own({0, 5});
    MakeList().RefreshList();
    ASSERT_EQ(Entries().size(), 1u);
    CharacterListItem& item = *Entries()[0];
    EXPECT_TRUE(item.isReady);
    EXPECT_TRUE(item.isUnlocked);
    EXPECT_TRUE(item.selectButton->activeSelf());
    EXPECT_EQ(item.names, HeroName(5));
    EXPECT_EQ(FigureAt(*item.characterPoint), HeroSprite(5));
    engine::GameObject& figure = *Shown(*item.characterPoint)[0];
    EXPECT_EQ(figure.transform().localScale(), (engine::Vec3{0.9f, 0.9f, 0.9f}));
    EXPECT_EQ(figure.transform().position(), item.characterPoint->position());
    EXPECT_EQ(figure.GetComponent<engine::SpriteRenderer>()->sortingLayer, "Default");
    EXPECT_EQ(figure.GetComponent<engine::SpriteRenderer>()->order, 5);
}

// Six entries: 1,270 units of content in 865 visible, so one step of 220 units moves the scroll value
// by 220 / 1,270 and the end is reached in two steps.
TEST_F(CharacterListTest, ArrowsStepOneEntryAndNeverLeaveTheEnds) {
    Own({0, 1, 2, 3, 4, 5, 6});
    CharacterList& list = MakeList();
    list.RefreshList();
    ASSERT_FLOAT_EQ(area->ContentLength(), 1270);
    // About 0.173 of the scroll range, which runs from 0 to 1.
    const float step = 220.0f / 1270.0f;

    list.OnPrevious();
    EXPECT_FLOAT_EQ(area->Position(), 0) << "at the start the previous arrow changes nothing";
    EXPECT_EQ(Arrows(list), "->");
    list.OnNext();
    EXPECT_FLOAT_EQ(area->Position(), step);
    EXPECT_EQ(Arrows(list), "<>");
    // Together with the press above this asks for 7 x 0.173, about 1.21, which is past the end, so
    // the value has to be held at 1.
    for (int i = 0; i < 6; ++i) list.OnNext();
    EXPECT_FLOAT_EQ(area->Position(), 1) << "clamped at the end";
    EXPECT_EQ(Arrows(list), "<-");
    list.OnNext();
    EXPECT_FLOAT_EQ(area->Position(), 1);
    list.OnPrevious();
    EXPECT_FLOAT_EQ(area->Position(), 1 - step);
    EXPECT_EQ(Arrows(list), "<>");
    // From about 0.827 six steps back would end below zero, so this tests the clamp at the start.
    for (int i = 0; i < 6; ++i) list.OnPrevious();
    EXPECT_FLOAT_EQ(area->Position(), 0);
    EXPECT_EQ(Arrows(list), "->");
}

TEST_F(CharacterListTest, WithNoVisibleLengthNoArrowShowsAndNoStepDividesByIt) {
    Own({0, 1, 2, 3, 4, 5, 6});
    // The offset is larger than the screen, so 1280 - 1380 would give -100. The visible length
    // must stop at 0.
    CharacterList& list = MakeList(/*displayOffset=*/kScreenWidth + 100);
    list.RefreshList();
    EXPECT_EQ(area->VisibleLength(), 0);
    EXPECT_EQ(Arrows(list), "--");
    // Both arrows are pressed although neither shows, because a step worked out from a zero length
    // could leave the position infinite or not a number.
    list.OnNext();
    list.OnPrevious();
    EXPECT_TRUE(std::isfinite(area->Position()));
    EXPECT_EQ(Arrows(list), "--");
}

TEST_F(CharacterListTest, ChoosingAHeroSavesItAnnouncesItAndSwapsItWithThePreviousOne) {
    Own({0, 2, 5});
    GameData::playerCharacter = 0;
    MakeList().RefreshList();
    ASSERT_EQ(Listed(), (std::vector<int>{5, 2}));
    // Entry 1 is hero 2. Choosing it rebuilds the list from within the call, so the entry is not
    // used again afterwards and the list is read anew.
    Entries()[1]->OnSelect();
    EXPECT_EQ(GameData::playerCharacter, 2);
    // The default of -1 is no hero's index, so a value that was never saved cannot pass for the
    // right one.
    EXPECT_EQ(engine::KeyValueStore::Instance().GetInt("KVR_Player_Character", -1), 2);
    EXPECT_EQ(events->heroChanged, 1);
    EXPECT_EQ(Listed(), (std::vector<int>{5, 0})) << "rebuilt before the choice returned";
}

TEST_F(CharacterListTest, AnEntryIgnoresItsButtonBeforeSetupAndForAHeroNotOwned) {
    Own({0});
    GameData::playerCharacter = 0;
    auto& notReady = UiObject("Entry", {0, 0, 0}).AddComponent<CharacterListItem>();
    // The fields are filled by hand without Setup, so only the missing ready flag can hold the
    // choice back.
    notReady.characterId = 3;
    notReady.isUnlocked = true;
    notReady.OnSelect();
    auto& notOwned = UiObject("Entry", {0, 0, 0}).AddComponent<CharacterListItem>();
    // Here it is the other way round: Setup makes the entry ready, but hero 4 is not owned, so the
    // choice must still be refused.
    notOwned.Setup(4);
    EXPECT_TRUE(notOwned.isReady);
    EXPECT_FALSE(notOwned.isUnlocked);
    notOwned.OnSelect();
    EXPECT_EQ(GameData::playerCharacter, 0);
    EXPECT_EQ(events->heroChanged, 0);
}

TEST_F(CharacterListTest, RebuildsLeaveThePoolTrackingOnlyTheEntriesShown) {
    Own({0, 1, 2, 3});
    engine::GameObject* prefab = engine::TemplateLibrary::Instance().Get(kItemTemplate);
    // The pool starts with two while each build needs three entries, so it also has to grow.
    game::Pool::CreatePool(prefab, 2);
    CharacterList& list = MakeList();
    for (int i = 0; i < 3; ++i) {
        list.RefreshList();
        engine.Frame(kStep);
    }
    EXPECT_EQ(Entries().size(), 3u);
    // Three builds of three entries must leave 3 tracked, not 9. Each rebuild has to give the old
    // entries back to the pool before it takes new ones.
    EXPECT_EQ(game::Pool::CountSpawned(prefab), 3);
    game::Pool::RecycleAll(prefab);
    engine.Frame(kStep);
    EXPECT_TRUE(Entries().empty());
    EXPECT_EQ(game::Pool::CountSpawned(prefab), 0);
}

TEST_F(CharacterListTest, ADisabledListNoLongerFollowsTheChosenHero) {
    Own({0, 1, 2});
    CharacterList& list = MakeList();
    list.RefreshList();
    list.SetEnabled(false);
    GameData::playerCharacter = 2;
    Scene::TriggerEvent(SceneEvent::UpdatePlayerCharacter);
    // A list that still listened would now show 1 and 0, since hero 2 has become the chosen one.
    EXPECT_EQ(Listed(), (std::vector<int>{2, 1}));
    list.SetEnabled(true);
    // The list is read without letting the clock run, so the event itself must bring it up to
    // date, not the delayed build.
    Scene::TriggerEvent(SceneEvent::UpdatePlayerCharacter);
    EXPECT_EQ(Listed(), (std::vector<int>{1, 0}));
}

}  // namespace
