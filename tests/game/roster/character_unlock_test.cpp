// The hero unlock popup: owned heroes not yet announced are greeted one popup at a time, lowest index
// first, the announcement is saved when the popup opens, and the watcher is safe to reach when absent.
#include "game/roster/character_unlock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/object_tree.h"
#include "engine/assets/template_library.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/key_value_store.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "game/pool/pool.h"
#include "roster_fixture.h"

namespace {

using game::CharacterUnlock;
using game::CharacterUnlockPopup;
using game::GameData;
using roster_test::HeroSprite;

constexpr const char* kPopupTemplate = "TestUnlockPopup";
constexpr engine::Vec3 kWatcherAt{640, 360, 0};
// The offset is local to the popup root, which opens at the watcher. The figure therefore ends up
// at 640 - 120 = 520 and 360 - 40 = 320, the point the placement test expects.
constexpr engine::Vec3 kFigureOffset{-120, -40, 0};

// The roster's eight heroes, none of them owned, and a popup template.
class CharacterUnlockTest : public roster_test::RosterTest {
  protected:
    void SetUp() override {
        // The base fixture goes first because it builds the engine and the heroes. Its TearDown
        // clears the template library, so the popup template has to be added again for each test.
        RosterTest::SetUp();
        AddPopupTemplate();
    }

    // A popup whose figure point stands left of and below its root, and a name text.
    static void AddPopupTemplate() {
        // The tree owns its objects through unique_ptr, so the references taken below stay valid
        // while the vector grows, and also after the tree moves into the library. Only the popup
        // root is listed in roots; the point and the name are reached through their parent.
        auto tree = std::make_unique<engine::ObjectTree>();
        tree->objects.push_back(std::make_unique<engine::GameObject>(kPopupTemplate));
        engine::GameObject& root = *tree->objects.back();
        tree->objects.push_back(std::make_unique<engine::GameObject>("CharacterPoint"));
        engine::GameObject& point = *tree->objects.back();
        point.transform().SetParent(&root.transform());
        point.transform().SetLocalPosition(kFigureOffset);
        tree->objects.push_back(std::make_unique<engine::GameObject>("Name"));
        engine::GameObject& name = *tree->objects.back();
        name.transform().SetParent(&root.transform());
        auto& popup = root.AddComponent<CharacterUnlockPopup>();
        popup.characterPoint = &point.transform();
        popup.nameText = &name.AddComponent<engine::TextMesh>();
        tree->roots.push_back(&root);
        engine::TemplateLibrary::Instance().Add(kPopupTemplate, std::move(tree));
    }

    // The watcher, woken only once its fields are set, as when loaded from a scene.
    CharacterUnlock& MakeWatcher(const char* prefab = kPopupTemplate) {
        engine::GameObject& go = engine.scene().CreateObject("CharacterUnlock");
        go.SetActive(false);
        go.transform().SetPosition(kWatcherAt);
        auto& watcher = go.AddComponent<CharacterUnlock>();
        watcher.popupPrefab.name = prefab;
        go.SetActive(true);
        return watcher;
    }

    // The open popups under the watcher (those on their way out excluded).
    static std::vector<CharacterUnlockPopup*> Popups(CharacterUnlock& watcher) {
        std::vector<CharacterUnlockPopup*> open;
        // A closed popup can still be a child of the watcher until a frame has run, so the
        // destroying flag decides what counts as open, not the presence of the child.
        for (engine::Transform* child : watcher.transform().children())
            if (auto* popup = child->gameObject().GetComponent<CharacterUnlockPopup>();
                popup && !child->gameObject().IsDestroying())
                open.push_back(popup);
        return open;
    }
    static std::string Announced(CharacterUnlock& watcher) {
        // The name is returned only when exactly one popup is open. Two heroes greeted at once
        // would read as (2 popups) and fail the comparison, which is how the one-at-a-time rule is
        // checked.
        const auto open = Popups(watcher);
        return open.size() == 1 ? open[0]->nameText->text : "(" + std::to_string(open.size()) + " popups)";
    }
    static int StoredAlert(int hero) {
        // The default of -1 tells a key that was never written from a stored 0. Saving hero 3 also
        // writes the entry of hero 7, which the test expects to read as 0.
        return engine::KeyValueStore::Instance().GetInt("KVR_Character" + std::to_string(hero) + "_Alert",
                                                        -1);
    }
};

TEST_F(CharacterUnlockTest, WaitingHeroesAreAnnouncedOneAtATimeLowestIndexFirst) {
    // The heroes are given highest first, so announcing 3 before 7 must come from the order of the
    // table and not from the order in which they were unlocked.
    Own({7, 3});
    GameData::characters[0] = {};  // the starting hero: owned and saved as announced
    GameData::characters[0].isUnlock = GameData::characters[0].isAlert = true;
    GameData::characters[5].isAlert = true;  // announced but not owned: never waiting
    CharacterUnlock& watcher = MakeWatcher();
    EXPECT_EQ(CharacterUnlock::Get(), &watcher);

    const struct {
        float advance;
        const char* shown;
    } steps[] = {
        {0.9f, "(0 popups)"},  // the first check runs 1 second after the watcher is created
        {0.2f, "Hero 3"},
        {3.0f, "Hero 3"},  // no further check while the popup stays open
    };
    for (const auto& s : steps) {
        Advance(s.advance);
        EXPECT_EQ(Announced(watcher), s.shown);
    }
    // Saved when the popup opened, before it is closed.
    EXPECT_TRUE(GameData::characters[3].isAlert);
    EXPECT_EQ(StoredAlert(3), 1);
    EXPECT_FALSE(GameData::characters[7].isAlert);
    EXPECT_EQ(StoredAlert(7), 0);

    // Closing a popup is what schedules the next check. Hero 7 is still absent 0.4 seconds later
    // and present after 0.6, so the delay after closing lies between the two, shorter than the
    // first one.
    Popups(watcher)[0]->OnClose();
    Advance(0.4f);
    EXPECT_EQ(Announced(watcher), "(0 popups)");
    Advance(0.2f);
    EXPECT_EQ(Announced(watcher), "Hero 7");
    EXPECT_EQ(StoredAlert(7), 1);

    Popups(watcher)[0]->OnClose();
    Advance(2.0f);
    EXPECT_EQ(Announced(watcher), "(0 popups)");
    // The check that follows the last popup finds nobody waiting and leaves no timer behind, so an
    // idle menu does not keep polling.
    EXPECT_FALSE(watcher.IsInvoking("CheckUnlockAlerts"));
    // Heroes 0 and 5 keep the flag the test gave them, and the heroes not owned must not be marked
    // as announced along the way.
    for (int h : {0, 1, 2, 4, 5, 6}) EXPECT_EQ(GameData::characters[h].isAlert, h == 0 || h == 5) << h;
}

TEST_F(CharacterUnlockTest, ThePopupStandsOnTheWatcherWithTheHerosFigureOnThePopupLayer) {
    Own({4});
    CharacterUnlock& watcher = MakeWatcher();
    Advance(1.1f);
    const auto open = Popups(watcher);
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0]->transform().position(), kWatcherAt);
    EXPECT_EQ(open[0]->transform().rotation(), 0.0f);
    EXPECT_EQ(open[0]->nameText->text, "Hero 4");

    engine::Transform& point = *open[0]->characterPoint;
    ASSERT_EQ(point.children().size(), 1u);
    engine::GameObject& figure = point.children()[0]->gameObject();
    EXPECT_EQ(figure.transform().position(), (engine::Vec3{520, 320, 0}));
    auto* look = figure.GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->sprite, HeroSprite(4));
    EXPECT_EQ(look->sortingLayer, "Popup");
    EXPECT_EQ(look->order, 10);
}

TEST_F(CharacterUnlockTest, WithNoHeroWaitingNothingIsShownAndNothingIsScheduled) {
    GameData::characters[2].isUnlock = GameData::characters[2].isAlert = true;
    CharacterUnlock& watcher = MakeWatcher();
    EXPECT_TRUE(watcher.IsInvoking("CheckUnlockAlerts"));
    Advance(1.1f);
    EXPECT_TRUE(Popups(watcher).empty());
    EXPECT_FALSE(watcher.IsInvoking("CheckUnlockAlerts"));
}

TEST_F(CharacterUnlockTest, SchedulingWithoutAWatcherLogsOnceAndDoesNothing) {
    engine::LogCapture log;
    EXPECT_EQ(CharacterUnlock::Get(), nullptr);
    // Both calls must return without a watcher, and the second must not repeat the message.
    CharacterUnlock::ScheduleCheck();
    CharacterUnlock::ScheduleCheck();
    EXPECT_EQ(log.Count("CharacterUnlock: no watcher"), 1u);

    // A watcher that was destroyed counts as none.
    CharacterUnlock& watcher = MakeWatcher();
    watcher.gameObject().Destroy();
    // Destruction completes during a frame, so one has to run before Get can be expected to give
    // null.
    Advance(kStep);
    EXPECT_EQ(CharacterUnlock::Get(), nullptr);
    CharacterUnlock::ScheduleCheck();
    // Time runs on after the call, so a timer still tied to the destroyed watcher would have its
    // chance to fire within the test.
    Advance(1.0f);
}

TEST_F(CharacterUnlockTest, ClosingAPopupWhoseWatcherIsGoneStillRemovesIt) {
    Own({1, 2});
    CharacterUnlock& watcher = MakeWatcher();
    Advance(1.1f);
    ASSERT_EQ(Popups(watcher).size(), 1u);
    engine::GameObject& popup = Popups(watcher)[0]->gameObject();
    // The popup is taken out from under the watcher first; as a child it would be destroyed
    // together with its parent, and there would be nothing left to close.
    popup.transform().SetParent(nullptr);
    watcher.gameObject().Destroy();
    Advance(kStep);
    popup.GetComponent<CharacterUnlockPopup>()->OnClose();
    EXPECT_TRUE(popup.IsDestroying());
    Advance(1.0f);
    // Hero 2 was next in line, but no watcher is left to run a check, so it stays unannounced and
    // can still be greeted later.
    EXPECT_FALSE(GameData::characters[2].isAlert);
}

TEST_F(CharacterUnlockTest, AClosedPopupLeavesThePoolTrackingNothing) {
    engine::GameObject* prefab = engine::TemplateLibrary::Instance().Get(kPopupTemplate);
    // With a pool made for the template, the popup is counted as spawned while open. Closing must
    // lower that count to 0, so that the later RecycleAll has no destroyed popup to act on.
    game::Pool::CreatePool(prefab, 1);
    Own({4});
    CharacterUnlock& watcher = MakeWatcher();
    Advance(1.1f);
    ASSERT_EQ(Popups(watcher).size(), 1u);
    EXPECT_EQ(game::Pool::CountSpawned(prefab), 1);
    Popups(watcher)[0]->OnClose();
    Advance(kStep);
    EXPECT_EQ(game::Pool::CountSpawned(prefab), 0);
    game::Pool::RecycleAll(prefab);
    EXPECT_TRUE(Popups(watcher).empty());
}

TEST_F(CharacterUnlockTest, ABrokenPopupTemplateLogsOnceAndLeavesTheHeroWaiting) {
    Own({1});
    engine::LogCapture log;
    CharacterUnlock& watcher = MakeWatcher("NoSuchPopup");
    Advance(1.1f);
    EXPECT_TRUE(Popups(watcher).empty());
    EXPECT_FALSE(GameData::characters[1].isAlert);
    // The check is run a second time by hand: it fails in the same way, yet the message count
    // stays at 1. The hero keeps isAlert false because the announcement is saved only when a popup
    // really opens.
    watcher.CheckUnlockAlerts();
    EXPECT_EQ(log.Count("CharacterUnlock: popupPrefab 'NoSuchPopup'"), 1u);
}

TEST_F(CharacterUnlockTest, SetupOfAHeroOutsideTheTableLogsAndLeavesThePopupAsItIs) {
    engine::LogCapture log;
    auto& go = engine.scene().CreateObject("Popup");
    auto& popup = go.AddComponent<CharacterUnlockPopup>();
    popup.nameText = &engine.scene().CreateObject("Name", &go.transform()).AddComponent<engine::TextMesh>();
    popup.nameText->text = "kept";
    // These are the two nearest indices outside the table: -1 lies before the first hero and
    // kHeroes just past the last. Each call logs its own message, hence the count of 2.
    for (int hero : {-1, kHeroes}) popup.Setup(hero);
    EXPECT_EQ(popup.nameText->text, "kept");
    EXPECT_EQ(log.Count("is not in CharacterSettings"), 2u);
}

}  // namespace
