// The stage map: the pages built for the story and the challenge and the page the map opens on, paging,
// the page set-up of its buttons, what each button shows, its countdown, and what a tap opens.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/object_tree.h"
#include "engine/assets/template_library.h"
#include "engine/core/log.h"
#include "game/roster/stage_info.h"
#include "game/roster/stage_pad.h"
#include "game/roster/stage_pad_control.h"
#include "game/roster/stage_pad_item.h"
#include "stage_fixture.h"

namespace game::testing {
namespace {

// One stage button with every part the refresh touches; a button that is a template's root names its
// parts without its own name.
nlohmann::json ButtonData(const std::string& name, const std::string& mode, bool root = false) {
    // Refs are resolved from the template's root, so a button inside a page needs its own name in
    // the path. "Item1" gives "Item1/Button", while a root button gives plain "Button".
    const std::string prefix = root ? "" : name + "/";
    auto part = [&](const std::string& p) { return nlohmann::json{{"ref", prefix + p}}; };
    return {{"name", name},
            {"components",
             {{{"type", "StagePadItem"},
               {"mode", mode},
               {"stageButton", part("Button")},
               {"stageEffect", part("Effect")},
               {"stageStar", part("Stars")},
               {"starIcon1", part("Star1")},
               {"starIcon2", part("Star2")},
               {"starIcon3", part("Star3")},
               {"lockIcon", part("Lock")},
               {"stageText", part("Text")},
               {"cooldownText", part("Cooldown")}}}},
            {"children",
             {{{"name", "Button"}},
              {{"name", "Effect"}},
              {{"name", "Stars"}},
              {{"name", "Star1"}},
              {{"name", "Star2"}},
              {{"name", "Star3"}},
              {{"name", "Lock"}},
              {{"name", "Text"}, {"components", {{{"type", "TextMesh"}, {"text", "untouched"}}}}},
              {{"name", "Cooldown"}, {"components", {{{"type", "TextMesh"}}}}}}}};
}

// A page of `buttons` Auto buttons for a stage of a mode; its root is named after the template.
nlohmann::json PageData(const std::string& name, GameMode mode, int stage, int buttons) {
    // Refs and children are added in the same pass, so stagePadItem[i] is always the child "Item"
    // + i. The tests rely on this when they address a button by its index, with index 0 included
    // in the count.
    nlohmann::json items = nlohmann::json::array();
    nlohmann::json children = nlohmann::json::array();
    for (int i = 0; i < buttons; ++i) {
        const std::string item = "Item" + std::to_string(i);
        items.push_back({{"ref", item}});
        children.push_back(ButtonData(item, "Auto"));
    }
    // Enum values go in by name, as text. The StagePad is the first component, which is the entry
    // the manual page test overwrites to change the page's mode.
    return {{"name", name},
            {"components",
             {{{"type", "StagePad"},
               {"mode", "Auto"},
               {"gameMode", std::string(engine::EnumName(mode))},
               {"stage", stage},
               {"stagePadItem", items}}}},
            {"children", children}};
}

// Turns the JSON into an object tree and hands its ownership to the template library. Refs are
// only collected during the read and resolved afterwards, because a component names children that
// stand later in the data.
void AddTemplate(const std::string& name, const nlohmann::json& data) {
    engine::LoadReport report;
    std::vector<engine::PendingRef> pending;
    engine::ReadContext ctx{name + ".json", &report, &pending};
    auto tree = std::make_unique<engine::ObjectTree>();
    tree->Read(data, nullptr, ctx, "");
    tree->ResolveRefs(pending, ctx, false);
    // A problem reported by the read or by the ref pass stops here, before the tree reaches the
    // library, and the message names the template.
    ASSERT_EQ(report.Count(), 0u) << name;
    engine::TemplateLibrary::Instance().Add(name, std::move(tree));
}

// Builds level data, maps and lone buttons in code, so each test chooses its own stage counts and
// progress. Taps are observed through the StageInfo made here, whose mode and stage fields the
// tests read back, and through the counter of panels shown.
class StageMapTest : public StageTest {
  protected:
    // The base set-up comes first because the dialog is created in the engine's scene. The tests
    // that switch to a new scene do not read info afterwards.
    void SetUp() override {
        StageTest::SetUp();
        auto& dialog = engine.scene().CreateObject("StageInfoDialog");
        info = &dialog.AddComponent<StageInfo>();
    }

    // `count` story stages, each with a page template of `buttons` buttons, except the stages listed
    // in `missing`.
    void StoryMap(int count, int buttons, std::vector<int> missing = {}) {
        Level().maxStoryStage = count;
        // Stages count from 1, so the list has one entry more than there are stages and entry 0
        // stays unused: a count of 3 gives entries 0 to 3.
        Level().storyStage.resize(static_cast<size_t>(count) + 1);
        for (int s = 1; s <= count; ++s) {
            // The sub-stage list is as long as the button list and also leaves entry 0 unused. Six
            // buttons therefore stand for sub stages 1 to 5.
            Level().storyStage[static_cast<size_t>(s)].subStage.resize(static_cast<size_t>(buttons));
            // The skip comes after the sub stages are sized, so a missing stage differs from the
            // others only in having no page template.
            if (std::find(missing.begin(), missing.end(), s) != missing.end()) continue;
            const std::string name = "StoryPadTest" + std::to_string(s);
            AddTemplate(name, PageData(name, GameMode::StoryMode, s, buttons));
            Level().storyStage[static_cast<size_t>(s)].padTemplate.name = name;
        }
    }

    // A map controller under a moved parent, with its two paging buttons.
    StagePadControl& MakeMap(GameMode mode, std::vector<engine::GameObject*> pages = {}, int selected = 0) {
        auto& root = engine.scene().CreateObject("Map");
        // The root stays inactive while the controller is added and wired. Its start-up work then
        // runs at SetActive(true) below, when mode, parent, buttons and pages are all in place;
        // callers read the finished map as soon as this returns.
        root.SetActive(false);
        auto& parent = AddObject(root, "Pages");
        // The offset from the origin lets a test tell a page placed at its parent from one left at
        // zero.
        parent.transform().SetPosition({200, -40, 0});
        // Both pointers are replaced on every call, so they refer to the paging buttons of the
        // latest map.
        previous = &AddObject(root, "Previous");
        next = &AddObject(root, "Next");
        auto& map = root.AddComponent<StagePadControl>();
        map.gameMode = mode;
        map.stagePadParent = engine::Ref<engine::Transform>(&parent.transform());
        map.previousButton = engine::Ref<engine::GameObject>(previous);
        map.nextButton = engine::Ref<engine::GameObject>(next);
        // Story and challenge tests pass no pages and expect the controller to fill the list. The
        // other modes pass pages that already stand in the scene.
        for (engine::GameObject* page : pages) map.stagePad.emplace_back(page);
        map.selectedIndex = selected;
        root.SetActive(true);
        return map;
    }

    // The page shown, as an index into the map's pages; -1 when none shows.
    static int ShownPage(const StagePadControl& map) {
        int shown = -1;
        // The scan goes on after the first hit so that a second active page fails the check below.
        // Empty slots are skipped, which is why a stage without a template gives -1.
        for (size_t i = 0; i < map.stagePad.size(); ++i)
            if (map.stagePad[i] && map.stagePad[i]->activeSelf()) {
                EXPECT_EQ(shown, -1) << "one page at a time";
                shown = static_cast<int>(i);
            }
        return shown;
    }

    // A Manual button placed in the scene, as the daily battle and tournament screens hold them.
    StagePadItem& SceneButton(GameMode mode, int stage = 1) {
        AddTemplate("SceneButtonTest", ButtonData("SceneButtonTest", "Manual", true));
        auto* original = engine::TemplateLibrary::Instance().Get("SceneButtonTest");
        // Mode and stage are written to the template before it is copied, because a Manual button
        // sets itself up from its own values. By the time the instance is returned its effect,
        // lock and countdown already reflect them.
        original->GetComponent<StagePadItem>()->gameMode = mode;
        original->GetComponent<StagePadItem>()->stage = stage;
        return *engine.scene().Instantiate(*original).GetComponent<StagePadItem>();
    }

    // Reads the object's own flag and not that of its parents, so the answer for a part does not
    // depend on whether the page around it is shown.
    static bool Shown(const engine::Ref<engine::GameObject>& o) { return o->activeSelf(); }
    static bool Shown(const engine::Ref<engine::TextMesh>& t) { return t->gameObject().activeSelf(); }

    // Receives the mode, stage and sub stage of a tapped button. It belongs to the scene that
    // SetUp filled.
    StageInfo* info = nullptr;
    // Null until MakeMap runs.
    engine::GameObject* previous = nullptr;
    engine::GameObject* next = nullptr;
};

TEST_F(StageMapTest, StoryMapOpensOnTheProgressPage) {
    struct Case {
        int stages, progress, page;
        bool previous, next;
    };
    // The page is the progress stage minus one, held within the list. Progress 3 of 10 opens index
    // 2, progress 12 is held at index 9, and progress 0 at index 0. Previous shows only above the
    // first page and next only below the last, so a single page shows neither.
    for (const Case& c :
         {Case{10, 3, 2, true, true}, Case{10, 12, 9, true, false}, Case{10, 1, 0, false, true},
          Case{10, 10, 9, true, false}, Case{1, 1, 0, false, false}, Case{4, 0, 0, false, true}}) {
        StoryMap(c.stages, 2);
        GameData::storyStage = c.progress;
        GameData::storySubStage = 1;
        StagePadControl& map = MakeMap(GameMode::StoryMode);
        ASSERT_EQ(map.stagePad.size(), static_cast<size_t>(c.stages));
        EXPECT_EQ(map.selectedIndex, c.page) << c.progress;
        EXPECT_EQ(ShownPage(map), c.page) << c.progress;
        EXPECT_EQ(previous->activeSelf(), c.previous) << c.progress;
        EXPECT_EQ(next->activeSelf(), c.next) << c.progress;
        // Each case starts from a new scene, so the map and paging buttons of the case before play
        // no part in it.
        engine.NewScene("Next case");
    }
}

TEST_F(StageMapTest, BuiltPagesStandAtTheParentAndCarryTheirStage) {
    StoryMap(3, 2);
    GameData::storyStage = 2;
    StagePadControl& map = MakeMap(GameMode::StoryMode);
    // Index k holds stage k + 1. Each template carries its own stage number, so this also proves
    // that the pages were built in stage order.
    for (size_t k = 0; k < 3; ++k) {
        engine::GameObject* page = map.stagePad[k].Get();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->transform().parent(), map.stagePadParent.Get());
        EXPECT_EQ(page->transform().position(), (engine::Vec3{200, -40, 0}));
        EXPECT_EQ(page->GetComponent<StagePad>()->stage, static_cast<int>(k) + 1);
    }
}

TEST_F(StageMapTest, ChallengeMapReadsTheChallengeListsAndProgress) {
    Level().maxChallengeStage = 2;
    Level().challengeStage.resize(3);
    for (int s = 1; s <= 2; ++s) {
        const std::string name = "ChallengePadTest" + std::to_string(s);
        AddTemplate(name, PageData(name, GameMode::ChallengeMode, s, 3));
        Level().challengeStage[static_cast<size_t>(s)].padTemplate.name = name;
    }
    // Story data is made to disagree with the challenge data on purpose: three stages with
    // progress 1 against two stages with progress 2. A map that read the story lists would have
    // three pages and open on index 0, where two pages and index 1 are expected.
    StoryMap(3, 2);
    GameData::storyStage = 1;
    GameData::challengeStage = 2;
    StagePadControl& map = MakeMap(GameMode::ChallengeMode);
    ASSERT_EQ(map.stagePad.size(), 2u);
    EXPECT_EQ(ShownPage(map), 1);
    EXPECT_EQ(map.stagePad[1]->GetComponent<StagePad>()->gameMode, GameMode::ChallengeMode);
}

TEST_F(StageMapTest, PagingStopsAtBothEnds) {
    StoryMap(3, 2);
    GameData::storyStage = 1;
    StagePadControl& map = MakeMap(GameMode::StoryMode);
    // Already on the first page, so this call must change nothing.
    map.OnPrevious();
    EXPECT_EQ(ShownPage(map), 0);
    map.OnNext();
    EXPECT_EQ(ShownPage(map), 1);
    EXPECT_TRUE(previous->activeSelf() && next->activeSelf());
    map.OnNext();
    // One step more than there are pages. Had the index run on to 3, the OnPrevious at the end
    // would land on page 2 and not on page 1.
    map.OnNext();
    EXPECT_EQ(map.selectedIndex, 2);
    EXPECT_EQ(ShownPage(map), 2);
    EXPECT_FALSE(next->activeSelf());
    map.OnPrevious();
    EXPECT_EQ(ShownPage(map), 1);
}

TEST_F(StageMapTest, MissingTemplateLeavesAnEmptyPage) {
    StoryMap(3, 2, {2});
    GameData::storyStage = 1;
    StagePadControl& map = MakeMap(GameMode::StoryMode);
    // The slot of the stage without a template is kept empty and not dropped. Stage 3 therefore
    // stays at index 2, and the index still gives the stage number.
    EXPECT_FALSE(map.stagePad[1]);
    map.OnNext();
    // Paging stops on the empty slot like on any other: nothing shows, yet both paging buttons
    // stay so the player can move on.
    EXPECT_EQ(ShownPage(map), -1);
    EXPECT_TRUE(previous->activeSelf() && next->activeSelf());
    map.OnNext();
    EXPECT_EQ(ShownPage(map), 2);
    EXPECT_FALSE(next->activeSelf());
}

TEST_F(StageMapTest, SceneMapsKeepTheirPagesAndSelection) {
    std::vector<engine::GameObject*> pages;
    for (int i = 0; i < 3; ++i) {
        pages.push_back(&engine.scene().CreateObject("Page" + std::to_string(i)));
        // Pages start hidden, so a page found active later was shown by the map itself.
        pages.back()->SetActive(false);
    }
    StagePadControl& map = MakeMap(GameMode::SpecialMode, pages, 1);
    EXPECT_EQ(ShownPage(map), 1);
    EXPECT_TRUE(previous->activeSelf() && next->activeSelf());
    engine.NewScene("Out of range");
    pages = {&engine.scene().CreateObject("Only")};
    pages[0]->SetActive(false);
    // Index 4 with a single page is out of range. The map must show page 0, and with one page
    // there is nowhere to go in either direction.
    StagePadControl& single = MakeMap(GameMode::TournamentMode, pages, 4);
    EXPECT_EQ(ShownPage(single), 0) << "a selection outside the pages falls back to the first";
    EXPECT_FALSE(previous->activeSelf() || next->activeSelf());
}

TEST_F(StageMapTest, StoryPageShowsOpenLockedAndNextSubStages) {
    StoryMap(4, 6);
    GameData::storyStage = 3;
    GameData::storySubStage = 2;
    StagePadControl& map = MakeMap(GameMode::StoryMode);
    // Progress 3-2 opens index 2, the page of stage 3.
    ASSERT_EQ(map.selectedIndex, 2);
    const StagePad& page = *map.stagePad[2]->GetComponent<StagePad>();
    ASSERT_EQ(page.stagePadItem.size(), 6u);
    // Button 0 keeps the text from its template, which shows that the page's set-up never wrote to
    // it.
    const StagePadItem& untouched = *page.stagePadItem[0];
    EXPECT_FALSE(untouched.isReady) << "button 0 is not set up by the page";
    EXPECT_EQ(untouched.stageText->text, "untouched");
    for (size_t i = 1; i < 6; ++i) {
        const StagePadItem& b = *page.stagePadItem[i];
        // With progress at 3-2, buttons 1 and 2 are open and 3 to 5 are locked. The effect marks
        // button 2 alone, the one to play next.
        const bool open = i <= 2;
        EXPECT_TRUE(b.isReady);
        EXPECT_EQ(b.stage, 3);
        EXPECT_EQ(b.subStage, static_cast<int>(i));
        EXPECT_EQ(b.stageText->text, "3-" + std::to_string(i)) << "written also when hidden";
        EXPECT_EQ(Shown(b.stageText), open) << i;
        EXPECT_EQ(Shown(b.lockIcon), !open) << i;
        EXPECT_EQ(Shown(b.stageEffect), i == 2) << i;
        EXPECT_TRUE(Shown(b.stageButton) && Shown(b.stageStar));
    }
    // Checks a page that is not the progress page: its buttons are all open or all locked, and
    // none has the effect, since the next sub stage lies on another page. It starts at 1 because
    // button 0 is not set up.
    auto allOpen = [&](size_t pageIndex, bool open) {
        const StagePad& p = *map.stagePad[pageIndex]->GetComponent<StagePad>();
        for (size_t i = 1; i < p.stagePadItem.size(); ++i) {
            EXPECT_EQ(Shown(p.stagePadItem[i]->stageText), open) << pageIndex << "/" << i;
            EXPECT_EQ(Shown(p.stagePadItem[i]->lockIcon), !open) << pageIndex << "/" << i;
            EXPECT_FALSE(Shown(p.stagePadItem[i]->stageEffect));
        }
    };
    // Stage 2 lies before the progress stage, so everything on it is open. The two steps forward
    // then pass stage 3 and reach stage 4, which is still locked as a whole.
    map.OnPrevious();
    allOpen(1, true);
    map.OnNext();
    map.OnNext();
    allOpen(3, false);
}

TEST_F(StageMapTest, StarsFollowTheScoreOfEachButton) {
    StoryMap(1, 4);
    GameData::storyStage = GameData::storySubStage = 1;
    // The three scores sit on the edges: exactly the first threshold gives one star, the third
    // threshold gives all three, and one point below the first gives none. Progress is only 1-1,
    // so the stars of buttons 2 and 3 follow the score even past the progress.
    GameData::storyScore[1][1] = GameSettings::Star1score();
    GameData::storyScore[1][2] = GameSettings::Star3score();
    GameData::storyScore[1][3] = GameSettings::Star1score() - 1;
    StagePadControl& map = MakeMap(GameMode::StoryMode);
    const StagePad& page = *map.stagePad[0]->GetComponent<StagePad>();
    struct Case {
        size_t button;
        bool one, two, three;
    };
    for (const Case& c :
         {Case{1, true, false, false}, Case{2, true, true, true}, Case{3, false, false, false}}) {
        const StagePadItem& b = *page.stagePadItem[c.button];
        EXPECT_EQ(Shown(b.starIcon1), c.one) << c.button;
        EXPECT_EQ(Shown(b.starIcon2), c.two) << c.button;
        EXPECT_EQ(Shown(b.starIcon3), c.three) << c.button;
    }
}

TEST_F(StageMapTest, SpecialPageOpensTheSameStageFromEveryButton) {
    Open("SpecialA");
    Open("SpecialB");
    AddTemplate("SpecialPadTest", PageData("SpecialPadTest", GameMode::SpecialMode, 1, 3));
    auto& page = *engine.scene()
                      .Instantiate(*engine::TemplateLibrary::Instance().Get("SpecialPadTest"))
                      .GetComponent<StagePad>();
    // Button 0 is included here, unlike on a story page. Each button gets the page's stage and sub
    // stage 0 in place of its own index, so three buttons lead to one stage.
    for (const auto& b : page.stagePadItem) {
        EXPECT_EQ(b->stage, 1);
        EXPECT_EQ(b->subStage, 0);
        EXPECT_TRUE(Shown(b->stageEffect)) << "the special stage is open";
        // Cleared before each tap, so the values checked below must come from this button and not
        // from the one before.
        info->gameMode = GameMode::None;
        b->OnSelect();
        EXPECT_EQ(info->gameMode, GameMode::SpecialMode);
        EXPECT_EQ(info->stage, 1);
        EXPECT_EQ(info->subStage, 0);
    }
    EXPECT_EQ(counter->shown, 3);
}

TEST_F(StageMapTest, ManualPageLeavesItsButtonsAlone) {
    nlohmann::json data = PageData("ManualPadTest", GameMode::StoryMode, 2, 3);
    // Only the page becomes Manual; its buttons remain Auto. They wait for a set-up the page never
    // makes, so they stay not ready.
    data["components"][0]["mode"] = "Manual";
    AddTemplate("ManualPadTest", data);
    auto& page = *engine.scene()
                      .Instantiate(*engine::TemplateLibrary::Instance().Get("ManualPadTest"))
                      .GetComponent<StagePad>();
    for (const auto& b : page.stagePadItem) EXPECT_FALSE(b->isReady);
    // A Manual button keeps its own stage when a page sets it up.
    StagePadItem& manual = SceneButton(GameMode::StoryMode, 1);
    // The arguments differ from the button's own mode and stage, so a set-up that took them over
    // would show in the two checks below.
    manual.Setup(GameMode::ChallengeMode, 3, 3);
    EXPECT_EQ(manual.gameMode, GameMode::StoryMode);
    EXPECT_EQ(manual.stage, 1);
}

TEST_F(StageMapTest, TapOpensTheStageInformationOfItsMode) {
    // Progress is 1-1 while the story case taps 2-3, so a stage still ahead of the player opens
    // its information too.
    GameData::storyStage = GameData::storySubStage = 1;
    struct Case {
        GameMode mode;
        int stage, subStage;  // what the button holds
        int shownStage, shownSubStage;
        bool opens;
    };
    // Story and challenge pass on both numbers. Daily battle and tournament drop them, so 5 and 5
    // arrive as 0 and 0. Special keeps the stage but drops the sub stage, so 1 and 4 arrive as 1
    // and 0. The tutorial opens nothing.
    for (const Case& c :
         {Case{GameMode::StoryMode, 2, 3, 2, 3, true}, Case{GameMode::ChallengeMode, 1, 2, 1, 2, true},
          Case{GameMode::DailyBattleMode, 5, 5, 0, 0, true}, Case{GameMode::TournamentMode, 5, 5, 0, 0, true},
          Case{GameMode::SpecialMode, 1, 4, 1, 0, true}, Case{GameMode::Tutorial, 1, 1, 0, 0, false}}) {
        StagePadItem& b = SceneButton(c.mode, c.stage);
        b.subStage = c.subStage;
        // The counter runs on through all the cases, so each one compares against its value just
        // before the tap.
        const int before = counter->shown;
        info->gameMode = GameMode::None;
        // Expected values include 0, so -1 is used to tell "written as 0" from "not written".
        info->stage = info->subStage = -1;
        b.OnSelect();
        EXPECT_EQ(counter->shown - before, c.opens ? 1 : 0);
        if (!c.opens) continue;
        EXPECT_EQ(info->gameMode, c.mode);
        EXPECT_EQ(info->stage, c.shownStage);
        EXPECT_EQ(info->subStage, c.shownSubStage);
    }
}

TEST_F(StageMapTest, ButtonThatIsNotReadyIgnoresTaps) {
    AddTemplate("AutoButtonTest", ButtonData("AutoButtonTest", "Auto", true));
    auto& b = *engine.scene()
                   .Instantiate(*engine::TemplateLibrary::Instance().Get("AutoButtonTest"))
                   .GetComponent<StagePadItem>();
    // Story is a mode that opens the panel on a ready button. The tap can therefore only be
    // ignored because no page has set this Auto button up.
    b.gameMode = GameMode::StoryMode;
    b.OnSelect();
    EXPECT_EQ(counter->shown, 0);
}

TEST_F(StageMapTest, DailyBattleButtonCountsDownThenLights) {
    Open("DailyBattle");
    EXPECT_TRUE(Shown(SceneButton(GameMode::DailyBattleMode).stageEffect));
    // The extra half second keeps the reading away from a whole-second edge: 7500.5 seconds left
    // shows as 02:05:00, and after two seconds 7498.5 left shows as 02:04:58.
    CloseFor("DailyBattle", 2 * 3600 + 5 * 60 + 0.5);
    StagePadItem& b = SceneButton(GameMode::DailyBattleMode);
    EXPECT_EQ(b.cooldownText->text, "02:05:00");
    EXPECT_TRUE(Shown(b.cooldownText));
    EXPECT_FALSE(Shown(b.stageEffect));
    EXPECT_TRUE(Shown(b.stageButton));
    Wait(2);
    EXPECT_EQ(b.cooldownText->text, "02:04:58");
    // Moves the clock by 7497.5 of the 7498.5 seconds left. The one second that remains is used up
    // by the Wait below, in which the countdown runs and finds the timer due.
    ClockOnly(2 * 3600 + 5 * 60 - 2.5);
    Wait(1);
    EXPECT_TRUE(Shown(b.stageEffect));
    EXPECT_FALSE(Shown(b.cooldownText));
    EXPECT_FALSE(b.isCountingDown);
    // Reaching zero must also end the repeating call, not just hide the text.
    EXPECT_FALSE(b.IsInvoking());
}

TEST_F(StageMapTest, RationedButtonsLightOnlyWhenOpenNow) {
    using Limit = LevelSettings::LimitType;
    struct Case {
        const char* name;
        Limit limit;
        bool openToday, timerDue;
        bool lit, counting;
    };
    // Under the weekday limit the button lights only if the day is open and the timer is due;
    // either one alone leaves it counting. Under the cooldown limit the timer decides alone, so
    // openToday is false in both of those rows and "cooldown due" still lights.
    const std::vector<Case> cases = {
        {"weekday open, due", Limit::DayOfWeek, true, true, true, false},
        {"weekday open, ahead", Limit::DayOfWeek, true, false, false, true},
        {"weekday closed, ahead", Limit::DayOfWeek, false, false, false, true},
        {"weekday closed, due", Limit::DayOfWeek, false, true, false, true},
        {"cooldown due", Limit::Cooldown, false, true, true, false},
        {"cooldown ahead", Limit::Cooldown, false, false, false, true},
    };
    for (const Case& c : cases) {
        Level().tournamentLimitType = c.limit;
        // Clears the days set by the case before.
        Level().tournamentOpenDay = {};
        Level().tournamentOpenDay[3] = c.openToday;  // Wednesday
        // Friday is open in each case, so a closed Wednesday always has a later day to count down
        // to. With no open day at all the button would show the lock, as a later test checks.
        Level().tournamentOpenDay[5] = true;         // and Friday
        if (c.timerDue)
            Open("Tournament");
        else
            CloseFor("Tournament", 600);
        StagePadItem& b = SceneButton(GameMode::TournamentMode);
        EXPECT_EQ(Shown(b.stageEffect), c.lit) << c.name;
        EXPECT_EQ(b.isCountingDown, c.counting) << c.name;
        EXPECT_FALSE(Shown(b.lockIcon)) << c.name;
        EXPECT_TRUE(Shown(b.stageButton)) << c.name;
    }
}

TEST_F(StageMapTest, ClosedWeekdayWithADueTimerCountsToTheNextOpenDay) {
    Level().tournamentLimitType = LevelSettings::LimitType::DayOfWeek;
    Level().tournamentOpenDay = {};
    Level().tournamentOpenDay[4] = true;  // Thursday; the clock reads Wednesday 10:30
    // The timer is due, so the time shown can only come from the weekday rule: from Wednesday
    // 10:30 to midnight is 13 hours 30 minutes.
    Open("Tournament");
    StagePadItem& b = SceneButton(GameMode::TournamentMode);
    EXPECT_EQ(b.cooldownText->text, "13:30:00");
    Wait(1);
    // Checked after the countdown has run, when a refresh that scheduled another call on top would
    // raise the count to 2.
    EXPECT_EQ(engine.scheduler().Count(), 1u) << "one countdown, no refresh on every run";
    // One second has passed already, so 13.5 hours more brings the clock to 00:00:01 on Thursday.
    // The Wait then lets the countdown run and notice the open day.
    ClockOnly(13.5 * 3600);
    Wait(1);
    EXPECT_TRUE(Shown(b.stageEffect)) << "lit once the day opens";
    EXPECT_FALSE(b.isCountingDown);
}

TEST_F(StageMapTest, NoOpenWeekdayAtAllShowsTheLock) {
    Level().tournamentLimitType = LevelSettings::LimitType::DayOfWeek;
    Level().tournamentOpenDay = {};
    Open("Tournament");
    StagePadItem& b = SceneButton(GameMode::TournamentMode);
    EXPECT_TRUE(Shown(b.lockIcon));
    EXPECT_FALSE(b.isCountingDown);
    // With no day to count towards, nothing may be left scheduled, or the button would go on
    // refreshing without end.
    EXPECT_EQ(engine.scheduler().Count(), 0u);
}

TEST_F(StageMapTest, HiddenPageResumesItsCountdownsWithTheRightTime) {
    AddTemplate("SpecialPadTest", PageData("SpecialPadTest", GameMode::SpecialMode, 0, 2));
    CloseFor("SpecialA", 3 * 3600 + 0.5);
    auto& page = engine.scene().Instantiate(*engine::TemplateLibrary::Instance().Get("SpecialPadTest"));
    const StagePad& pad = *page.GetComponent<StagePad>();
    // One scheduled countdown for each of the page's two buttons.
    EXPECT_EQ(engine.scheduler().Count(), 2u);
    page.SetActive(false);
    EXPECT_EQ(engine.scheduler().Count(), 0u);
    // An hour passes while the page is hidden and no countdown is scheduled. On return the text
    // must be worked out from the clock again: 3:00:00.5 less one hour reads 02:00:00, where a
    // kept text would still read 03:00:00.
    ClockOnly(3600);
    page.SetActive(true);
    for (const auto& b : pad.stagePadItem) EXPECT_EQ(b->cooldownText->text, "02:00:00");
    // Back to two, so showing the page restarts each countdown once and does not stack a second
    // one.
    EXPECT_EQ(engine.scheduler().Count(), 2u);
    Wait(1);
    for (const auto& b : pad.stagePadItem) EXPECT_EQ(b->cooldownText->text, "01:59:59");
}

TEST_F(StageMapTest, SpecialButtonOutsideTheListStaysLocked) {
    // Stage 7 has no entry in the special list, so there is no timer to count and the button falls
    // back to the lock.
    StagePadItem& b = SceneButton(GameMode::SpecialMode, 7);
    EXPECT_TRUE(Shown(b.lockIcon));
    EXPECT_FALSE(b.isCountingDown);
    b.OnSelect();
    EXPECT_EQ(counter->shown, 1) << "a locked button still opens the panel";
}

TEST(ShippedStageMap, EveryStageHasAPageWithAButtonPerSubStage) {
    // Drops settings already in memory, so the checks read the shipped level data and not values
    // another test has put there. The Unload at the end does the same for the tests that follow.
    LevelSettings::Unload();
    for (GameMode mode : {GameMode::StoryMode, GameMode::ChallengeMode}) {
        const bool story = mode == GameMode::StoryMode;
        const auto& stages = story ? LevelSettings::StoryStage() : LevelSettings::ChallengeStage();
        const int count = story ? LevelSettings::MaxStoryStage() : LevelSettings::MaxChallengeStage();
        ASSERT_GE(count, 1);
        // Stages are read from index 1 up to count, so the list must hold at least count + 1
        // entries before the loop indexes it.
        ASSERT_GT(stages.size(), static_cast<size_t>(count));
        for (int n = 1; n <= count; ++n) {
            const auto& stage = stages[static_cast<size_t>(n)];
            engine::GameObject* page = stage.padTemplate.Get();
            ASSERT_NE(page, nullptr) << engine::EnumName(mode) << " " << n;
            const StagePad* pad = page->GetComponent<StagePad>();
            ASSERT_NE(pad, nullptr);
            EXPECT_EQ(pad->mode, InitMode::Auto);
            EXPECT_EQ(pad->gameMode, mode);
            EXPECT_EQ(pad->stage, n);
            // Both lists include the unused entry 0, so equal sizes mean one button for each sub
            // stage.
            ASSERT_EQ(pad->stagePadItem.size(), stage.subStage.size());
            // Entry 0 is skipped because a page does not set it up, so its ref may be empty. The
            // others must exist and be Auto, or the page could not give them their stage.
            for (size_t i = 1; i < pad->stagePadItem.size(); ++i) {
                ASSERT_TRUE(pad->stagePadItem[i]) << n << "-" << i;
                EXPECT_EQ(pad->stagePadItem[i]->mode, InitMode::Auto);
            }
        }
    }
    LevelSettings::Unload();
}

}  // namespace
}  // namespace game::testing
