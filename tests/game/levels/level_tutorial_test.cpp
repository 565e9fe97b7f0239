// The tutorial's steps, their spirit and guides, the closing battle, and the first-entry grant, on a small
// battle scene with the shipped HUD and the shipped knight as the hero.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "crash_cut.h"
#include "engine/assets/template_library.h"
#include "engine/core/enum.h"
#include "game/data/settings/game_settings.h"
#include "game/data/settings/skill_settings.h"
#include "game/levels/level_tutorial.h"
#include "game/ui/hud/panel.h"
#include "game/ui/hud/tutorial_panel.h"
#include "level_fixture.h"

namespace game::testing {
namespace {

using Step = Level_Tutorial::Tutorials;

// Plays the tutorial from its first announcement to its closing battle, feeding it actions and
// deaths through Level's static calls and reading the result from the HUD panels. A step is first
// announced in the info panel, shows its notice and guide after a delay, and ends on its own
// action; after the last one a countdown brings the enemy. Tests hand their steps to Make or Play,
// wait with ShowNext and then send the action. The last tests cover what the first entry grants,
// which happens as the level wakes and needs no frame.
Step MakeStep(ActionType action, GestureType gesture, const std::string& text = "") {
    const std::string name(engine::EnumName(action));
    return Step{name, text.empty() ? "Do " + name : text, action, gesture};
}

// Adds the tutorial mode and the shipped HUD to the small battle scene. The panel helpers below
// look into that HUD, so they work only after Make or Play.
struct TutorialTest : LevelWorld {
    // The steps of the next tutorial made (the level copies them when it wakes).
    static inline std::vector<Step> pendingSteps;

    // The base has just emptied the store, so this loads a new save. The scene is left to Make,
    // which lets a test change settings or the inventory before the level wakes.
    TutorialTest() {
        GameData::Load();
        GameData::gameMode = GameMode::Tutorial;
    }

    // MakeLevel takes a plain function pointer, so the lambda cannot capture the steps; they
    // travel through the static pendingSteps. They must be on the level before it is activated,
    // which is why they are set in the configure call and not on the returned reference.
    Level_Tutorial& Make(std::vector<Step> steps) {
        pendingSteps = std::move(steps);
        BuildScene();
        engine.scene().Instantiate(*engine::TemplateLibrary::Instance().Get("battle_hud"));
        return MakeLevel<Level_Tutorial>([](Level_Tutorial& l) {
            l.tutorial = pendingSteps;
            l.tutorialEnemy = engine::TemplateRef{"enemy_trainee"};
        });
    }
    // Made and begun: the start dialog's play button was pressed.
    Level_Tutorial& Play(std::vector<Step> steps) {
        // Begin runs the first frame, which announces the first step, and then starts the battle
        // clock. On return the step is announced but not yet shown.
        Level_Tutorial& level = Make(std::move(steps));
        Begin();
        return level;
    }
    // Four steps of four different actions.
    static std::vector<Step> FourSteps() {
        // No two actions are alike, so an action sent for one step cannot end another by accident.
        return {MakeStep(ActionType::Forward, GestureType::DragRight),
                MakeStep(ActionType::Attack, GestureType::Tap),
                MakeStep(ActionType::Guard, GestureType::Hold),
                MakeStep(ActionType::Charge, GestureType::Hold)};
    }

    static Character& Hero() { return *Level::Player(); }
    static std::string InfoText() { return Panel::GetInfoPanel()->mainText->text; }
    static std::string NoticeText() { return Panel::GetNoticePanel()->mainText->text; }
    static std::string NoticeTitle() { return Panel::GetNoticePanel()->titleText->text; }
    static bool NoticeShown() { return Panel::GetNoticePanel()->isShown; }
    static TutorialPanel& Guide() { return *Panel::GetTutorial(); }
    // The gesture whose guide is on show, or nothing when the panel is away or shows none.
    static std::optional<GestureType> ShownGesture() {
        if (!Guide().gameObject().activeSelf()) return std::nullopt;
        // Looks through the gestures in this order and gives the first whose guide is active. A
        // gesture missing from this list would read as no guide at all.
        for (GestureType g : {GestureType::Tap, GestureType::Hold, GestureType::DragLeft,
                              GestureType::DragRight, GestureType::SwipeLeft, GestureType::SwipeRight})
            if (Guide().GuideOf(g)->Get()->activeSelf()) return g;
        return std::nullopt;
    }
    static engine::Vec3 GuideAt() { return Guide().transform().position(); }
    // Where the guide has to stand for an action. The whole panel is moved onto the control, so
    // the two positions are compared directly.
    static engine::Vec3 ControlAt(ActionType action) { return TutorialPanel::ControlOf(action)->position(); }
    // Waits out the second between a step's announcement and its showing.
    void ShowNext() { RunSeconds(Level_Tutorial::kStepDelay + kStep / 2); }
};

// The level is awake but has no step until the scene's first frame. Steps count from 0 inside and
// from 1 on the panel, so step 0 reads "Tutorial 1 / 4".
TEST_F(TutorialTest, SetUpNamesTheTutorialAndAnnouncesTheFirstStep) {
    Level_Tutorial& level = Make(FourSteps());
    EXPECT_EQ(level.levelTitle, "Tutorial");
    EXPECT_FALSE(Level::allowReborn);
    EXPECT_TRUE(Level::allowRetry);
    EXPECT_EQ(Level::direction, FlipDirection::None);
    EXPECT_EQ(Level::duration, 0);
    EXPECT_EQ(level.step, -1) << "before the scene's first frame";
    engine.RunFrames(1);
    EXPECT_EQ(level.step, 0);
    EXPECT_EQ(InfoText(), "Tutorial 1 / 4");
    EXPECT_TRUE(Panel::GetInfoPanel()->isShown);
    EXPECT_FLOAT_EQ(level.nextStepTime, 1);
    EXPECT_EQ(level.music->clip, "music_story") << "the scene's own music";
}

TEST_F(TutorialTest, AStepShowsOneSecondIntoTheBattleWithItsNoticeAndGuide) {
    Level_Tutorial& level = Make(FourSteps());
    engine.RunFrames(1);
    // Three seconds is well past the step delay, so a countdown that also ran in the ready state
    // would have shown the step by now.
    RunSeconds(3);
    EXPECT_FALSE(level.isWaitingForAction) << "the ready state does not count";
    Level::StateControl();
    // From here the waits close in on the delay: half a step short of it nothing shows, and one
    // step later the notice and the guide are there together.
    RunSeconds(Level_Tutorial::kStepDelay - kStep / 2);
    EXPECT_FALSE(level.isWaitingForAction);
    RunSeconds(kStep);
    ASSERT_TRUE(level.isWaitingForAction);
    EXPECT_EQ(NoticeTitle(), "Forward");
    EXPECT_EQ(NoticeText(), "Do Forward");
    EXPECT_TRUE(NoticeShown());
    EXPECT_EQ(ShownGesture(), GestureType::DragRight);
    EXPECT_EQ(GuideAt(), ControlAt(ActionType::Forward));
    EXPECT_EQ(level.requireSp, 0);
}

// The counter is read at the top of the loop with no time passed since the last action, so an
// action must announce the next step at once. After the fourth, the battle is announced in its
// place and the spawn countdown is set.
TEST_F(TutorialTest, TheStepCounterCountsEveryStepThenTheBattle) {
    Level_Tutorial& level = Play(FourSteps());
    const char* counters[] = {"Tutorial 1 / 4", "Tutorial 2 / 4", "Tutorial 3 / 4", "Tutorial 4 / 4"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(InfoText(), counters[i]);
        ShowNext();
        ASSERT_TRUE(level.isWaitingForAction) << i;
        Level::PlayerAction(level.tutorial[static_cast<size_t>(i)].requireAction);
        EXPECT_FALSE(level.isWaitingForAction) << i;
        EXPECT_FALSE(Guide().gameObject().activeSelf()) << "the guide goes with the step";
    }
    EXPECT_EQ(InfoText(), "Try to beat enemy");
    EXPECT_EQ(NoticeTitle(), "Ready to Battle !!");
    EXPECT_TRUE(NoticeShown());
    EXPECT_FLOAT_EQ(level.nextSpwanTime, Level_Tutorial::kBattleCountdown);
}

// An action counts only while its step is on show. It is tried too early, then every other action
// is tried during the step, and then the next step's own action before that step shows.
TEST_F(TutorialTest, OnlyTheStepsOwnActionEndsIt) {
    Level_Tutorial& level = Play(
        {MakeStep(ActionType::Guard, GestureType::Hold), MakeStep(ActionType::Attack, GestureType::Tap)});
    Level::PlayerAction(ActionType::Guard);
    EXPECT_EQ(level.step, 0) << "an action before the step shows does nothing";
    ShowNext();
    // Runs over the whole enum, so an action added later is covered without a change here.
    for (int a = 0; a < static_cast<int>(engine::EnumCount<ActionType>()); ++a) {
        const auto action = static_cast<ActionType>(a);
        if (action == ActionType::Guard) continue;
        Level::PlayerAction(action);
        EXPECT_TRUE(level.isWaitingForAction) << engine::EnumName(action);
        EXPECT_EQ(level.step, 0) << engine::EnumName(action);
    }
    EXPECT_EQ(ShownGesture(), GestureType::Hold);
    Level::PlayerAction(ActionType::Guard);
    EXPECT_EQ(level.step, 1);
    EXPECT_FALSE(NoticeShown());
    // Guard has just ended its step, and Attack belongs to a step whose delay is still running, so
    // neither may move the counter on.
    Level::PlayerAction(ActionType::Guard);
    Level::PlayerAction(ActionType::Attack);
    EXPECT_EQ(level.step, 1) << "the next step is only announced yet";
}

// The knight's skills of each form and its transformation, with the cost of its form-1 first skill
// raised so that a cost read from the wrong form shows.
TEST_F(TutorialTest, EachActionNeedsTheSpiritOfTheHerosSkillOrTransformationInItsForm) {
    // Works on a copy of the loaded skill settings. It is installed before Make, so the hero is
    // spawned with the raised cost already in place.
    auto skills = std::make_unique<SkillSettings>(SkillSettings::Instance());
    skills->skill.at(static_cast<size_t>(SkillId::KnightHolySlash)).requireSp = 35;
    SkillSettings::Override(std::move(skills));
    Make({});
    Character& hero = Hero();
    struct Case {
        ActionType action;
        int form;
        int sp;
    };
    // The first skill costs 20 in form 0 and 35 in form 1, so reading the wrong form gives a wrong
    // number. Actions that are neither a skill nor a transformation cost nothing in either form.
    const Case cases[] = {
        {ActionType::Skill1, 0, 20},         {ActionType::Skill2, 0, 30}, {ActionType::Skill3, 0, 40},
        {ActionType::Ultimate, 0, 100},      {ActionType::Skill1, 1, 35}, {ActionType::Skill2, 1, 30},
        {ActionType::TransformMode, 0, 100}, {ActionType::Attack, 0, 0},  {ActionType::Guard, 0, 0},
        {ActionType::Charge, 0, 0},          {ActionType::Forward, 0, 0}, {ActionType::Dash, 1, 0},
    };
    for (const Case& c : cases) {
        hero.mode = c.form;
        EXPECT_EQ(Level_Tutorial::RequiredSp(MakeStep(c.action, GestureType::Tap), hero), c.sp)
            << engine::EnumName(c.action) << " in form " << c.form;
    }
    hero.mode = 0;
    // The transformation's cost is read from the hero's own setting for his current form, so a
    // change there shows at once, without going through the skill settings.
    hero.setting[0].transformRequireSp = 55;
    EXPECT_EQ(Level_Tutorial::RequiredSp(MakeStep(ActionType::TransformMode, GestureType::Tap), hero), 55);
}

// A skill step with the hero short of spirit: the hold guide on the charge control and the charge notice
// until the hero has enough, the step's own text and guide from then on, and back when the spirit drops.
TEST_F(TutorialTest, TheHoldGuideShowsWhileTheHeroLacksTheStepsSpirit) {
    Level_Tutorial& level = Play({MakeStep(ActionType::Skill2, GestureType::Tap, "Use your skill")});
    Character& hero = Hero();
    hero.sp = 10;
    ShowNext();
    ASSERT_TRUE(level.isWaitingForAction);
    EXPECT_EQ(level.requireSp, 30) << "the knight's Rushing Blade";
    struct Case {
        int sp;
        const char* notice;
        GestureType gesture;
        ActionType control;
    };
    // The cost is 30 and having exactly 30 is enough. The rows go up to it, fall one below and
    // rise again, because the guide is judged anew on every step and not just once when the step
    // shows.
    const Case cases[] = {
        {10, "Hold to charge enegry.", GestureType::Hold, ActionType::Charge},
        {29, "Hold to charge enegry.", GestureType::Hold, ActionType::Charge},
        {30, "Use your skill", GestureType::Tap, ActionType::Skill2},
        {29, "Hold to charge enegry.", GestureType::Hold, ActionType::Charge},
        {100, "Use your skill", GestureType::Tap, ActionType::Skill2},
    };
    for (const Case& c : cases) {
        // Spirit is set by hand and one step is run, which is all the level needs to change the
        // notice, the gesture and the place of the guide together.
        hero.sp = c.sp;
        RunSeconds(kStep);
        EXPECT_EQ(NoticeText(), c.notice) << c.sp;
        EXPECT_EQ(ShownGesture(), c.gesture) << c.sp;
        EXPECT_EQ(GuideAt(), ControlAt(c.control)) << c.sp;
        EXPECT_EQ(level.NeedsMoreSp(), c.sp < 30);
    }
    // With too little spirit the guide asks for a charge, yet charging leaves the step open. The
    // step's own action ends it even at 10 spirit: PlayerAction looks at the action alone and
    // leaves the cost to the guide.
    hero.sp = 10;
    RunSeconds(kStep);
    Level::PlayerAction(ActionType::Charge);
    EXPECT_TRUE(level.isWaitingForAction) << "charging ends only a charge step";
    Level::PlayerAction(ActionType::Skill2);
    EXPECT_FALSE(level.isWaitingForAction);
}

// A charge step costs nothing, so a hero with no spirit sees the step's own notice, not the
// request to charge for something else. It is the only step, so ending it leads straight to the
// battle.
TEST_F(TutorialTest, AChargeStepEndsWithTheChargeWhateverTheSpirit) {
    Level_Tutorial& level = Play({MakeStep(ActionType::Charge, GestureType::Hold)});
    Hero().sp = 0;
    ShowNext();
    EXPECT_FALSE(level.NeedsMoreSp());
    EXPECT_EQ(GuideAt(), ControlAt(ActionType::Charge));
    Level::PlayerAction(ActionType::Charge);
    EXPECT_FALSE(level.isWaitingForAction);
    EXPECT_EQ(InfoText(), "Try to beat enemy");
}

// Steps the hero can never do are passed over with one log line, the next step announced as usual.
TEST_F(TutorialTest, AStepTheHeroCannotDoIsSkippedAndLoggedOnce) {
    struct Case {
        const char* name;
        ActionType action;
        void (*hero)(Character&);
        const char* why;
    };
    // It is the hero's maximum that decides, not what he holds now: a cost of 100 against a
    // maximum of 99 can never be met. Too little spirit at the moment only brings up the hold
    // guide.
    const Case cases[] = {
        {"transform in the last form", ActionType::TransformMode, [](Character& h) { h.mode = 1; },
         "the hero has no further form"},
        {"transform without forms", ActionType::TransformMode, [](Character& h) { h.setting.resize(1); },
         "the hero has no further form"},
        {"ultimate beyond the maximum", ActionType::Ultimate, [](Character& h) { h.maxSp = 99; },
         "it needs 100 spirit and the hero holds 99"},
        {"transform beyond the maximum", ActionType::TransformMode,
         [](Character& h) { h.setting[0].transformRequireSp = 150; },
         "it needs 150 spirit and the hero holds 100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.NewScene("TutorialSkip");
        // The first two cases log exactly the same line. Without this reset the second would find
        // it already logged and count none.
        engine::ResetLogOnce();
        log.Clear();
        Level_Tutorial& level =
            Play({MakeStep(ActionType::Attack, GestureType::Tap), MakeStep(c.action, GestureType::Tap),
                  MakeStep(ActionType::Guard, GestureType::Hold)});
        // Changed after Play, since the hero does not exist before, and ahead of the step in
        // question, which is the second of three.
        c.hero(Hero());
        ShowNext();
        Level::PlayerAction(ActionType::Attack);
        // The impossible step is passed over when it was due to show, and the next one gets a full
        // delay of its own. Had it been skipped at its announcement, the third step would already
        // be on show here.
        ShowNext();
        EXPECT_FALSE(level.isWaitingForAction);
        EXPECT_EQ(level.step, 2) << "the next step is announced";
        EXPECT_EQ(InfoText(), "Tutorial 3 / 3");
        const std::string line =
            "Tutorial: step 2 (" + std::string(engine::EnumName(c.action)) + ") is skipped: " + c.why;
        EXPECT_EQ(log.Count(line), 1u) << log.Lines().back();
        ShowNext();
        EXPECT_TRUE(level.isWaitingForAction);
        EXPECT_EQ(ShownGesture(), GestureType::Hold);
        // Counted again after another wait, so a skip that repeated itself on later steps would be
        // noticed.
        EXPECT_EQ(log.Count("is skipped"), 1u);
    }
}

// Asks CannotDo about each step directly instead of playing it. A change to the knight's costs,
// forms or maximum spirit that would make the tutorial skip a shipped step fails here.
TEST_F(TutorialTest, TheKnightCanDoEveryShippedStep) {
    // The steps as the shipped scene sets them, for the start hero as a new save has it.
    Play({MakeStep(ActionType::Forward, GestureType::DragRight),
          MakeStep(ActionType::Attack, GestureType::Tap), MakeStep(ActionType::Guard, GestureType::Hold),
          MakeStep(ActionType::Charge, GestureType::Hold), MakeStep(ActionType::Skill1, GestureType::Tap),
          MakeStep(ActionType::TransformMode, GestureType::Tap)});
    // The conditional yields a copy of the level's steps, which lives until the loop is over.
    for (const Step& s :
         Level::Get() ? static_cast<Level_Tutorial*>(Level::Get())->tutorial : std::vector<Step>{})
        EXPECT_EQ(Level_Tutorial::CannotDo(s, Hero()), "") << engine::EnumName(s.requireAction);
}

TEST_F(TutorialTest, WithoutStepsTheBattleIsAnnouncedAtOnce) {
    Level_Tutorial& level = Make({});
    engine.RunFrames(1);
    // No step was ever entered, so the index keeps its starting value while the battle is
    // announced.
    EXPECT_EQ(level.step, -1);
    EXPECT_EQ(InfoText(), "Try to beat enemy");
    EXPECT_EQ(NoticeTitle(), "Ready to Battle !!");
    EXPECT_FLOAT_EQ(level.nextSpwanTime, Level_Tutorial::kBattleCountdown);
    Level::StateControl();
    RunSeconds(Level_Tutorial::kBattleCountdown + kStep);
    EXPECT_TRUE(level.isBattle);
    EXPECT_EQ(EnemiesOut(), 1);
}

// The text drops the fraction of the time left. The countdown is three seconds, so after 1.01 s
// the 1.99 s left read as 01, and the last second reads as 00 with no enemy out yet.
TEST_F(TutorialTest, TheCountdownReadsTheWholeSecondsLeftThenTheEnemyComes) {
    Level_Tutorial& level = Play({});
    struct Case {
        float at;  // seconds into the countdown
        const char* text;
    };
    float elapsed = 0;
    for (const Case& c : {Case{kStep, "Start in 02"}, Case{0.99f, "Start in 02"}, Case{1.01f, "Start in 01"},
                          Case{2.01f, "Start in 00"}, Case{2.99f, "Start in 00"}}) {
        // Times in the table are measured from the start of the countdown, so only the difference
        // to the row before is run. The rows have to stay in rising order.
        RunSeconds(c.at - elapsed);
        elapsed = c.at;
        EXPECT_EQ(NoticeText(), c.text) << c.at;
        EXPECT_EQ(EnemiesOut(), 0) << c.at;
    }
    RunSeconds(Level_Tutorial::kBattleCountdown - elapsed + kStep / 2);
    ASSERT_EQ(EnemiesOut(), 1);
    EXPECT_TRUE(level.isBattle);
    EXPECT_FALSE(NoticeShown());
    // The enemy appears 100 inside the right bound, at x 600 with the wall at 700, and above y 0.
    const engine::Transform* enemy = enemies->transform().children().front();
    EXPECT_EQ(enemy->gameObject().name(), "enemy_trainee");
    EXPECT_FLOAT_EQ(enemy->position().x, level.rightBound - 100);
    EXPECT_GT(enemy->position().y, 0);
}

// Only a death during the battle counts. One before it is ignored, the first one in it decides the
// result, and the second finds the battle closed already.
TEST_F(TutorialTest, BeatingTheEnemyScoresTheFullRangeAndGrantsAndCountsNothing) {
    Level_Tutorial& level = Play({});
    const auto stats = GameData::stats;
    const auto story = GameData::storyScore;
    const int coins = GameData::coin, diamonds = GameData::diamond;
    Level::EnemyDie();
    EXPECT_EQ(Level::score, 0) << "an enemy death before the battle does nothing";
    EXPECT_FALSE(level.IsResultPending());
    RunSeconds(Level_Tutorial::kBattleCountdown + kStep);
    ASSERT_TRUE(level.isBattle);
    Level::EnemyDie();
    Level::EnemyDie();
    EXPECT_FALSE(level.isBattle);
    // The full score is given whatever the time: the rule for a battle without a limit would give
    // 10000 only at time 0, and about 9955 after the three second countdown.
    EXPECT_EQ(Level::score, 10000);
    // The two waits stop one step before the delay and one step after it, so the result must come
    // at that moment and not merely at some time.
    RunSeconds(level.completeDelay - kStep);
    EXPECT_EQ(Level::state, Level::State::Playing);
    RunSeconds(kStep * 2);
    EXPECT_EQ(Level::state, Level::State::Complete);
    EXPECT_FALSE(Level::bonusClear);
    EXPECT_EQ(GameData::stats, stats);
    EXPECT_EQ(GameData::storyScore, story);
    EXPECT_EQ(GameData::dailyBattleScore + GameData::tournamentScore, 0);
    EXPECT_EQ(GameData::coin, coins);
    EXPECT_EQ(GameData::diamond, diamonds);
}

// Before the battle a death decides nothing. The long wait proves that no fail was scheduled, and
// it also covers the step's own delay, so the step is on show when it ends.
TEST_F(TutorialTest, TheHeroCannotFailBeforeTheBattleAndFailsItWithoutAStatistic) {
    Level_Tutorial& level = Play({MakeStep(ActionType::Attack, GestureType::Tap)});
    const auto stats = GameData::stats;
    Level::PlayerDie();
    RunSeconds(level.failDelay + 1);
    EXPECT_EQ(Level::state, Level::State::Playing);
    EXPECT_TRUE(level.isWaitingForAction) << "the step goes on";
    Level::PlayerAction(ActionType::Attack);
    RunSeconds(Level_Tutorial::kBattleCountdown + kStep);
    ASSERT_TRUE(level.isBattle);
    Level::PlayerDie();
    // The battle closes and the hero is locked at once; the fail state itself follows after the
    // delay.
    EXPECT_FALSE(level.isBattle);
    EXPECT_TRUE(Hero().isLock);
    RunSeconds(level.failDelay + kStep);
    EXPECT_EQ(Level::state, Level::State::Fail);
    EXPECT_EQ(GameData::stats, stats);
    // Reborn is not allowed in the tutorial, so the call must do nothing. The wait goes past the
    // reborn delay to catch one that was scheduled all the same.
    Level::Reborn();
    RunSeconds(level.rebornDelay + 1);
    EXPECT_EQ(Level::state, Level::State::Fail) << "no reborn in the tutorial";
    EXPECT_TRUE(Level::allowRetry) << "the fail state's button retries";
}

// ---- The first entry ----

int HeldItems() {
    int held = 0;
    for (const auto& slot : GameData::equipments) held += slot.isBlank ? 0 : 1;
    return held;
}

// The grant goes by the saved tutorial flag. It is unset on a new save, and the level sets it in
// the same go as it puts the piece into the inventory, without equipping it.
TEST_F(TutorialTest, TheFirstEntryMarksTheTutorialAndGivesTheStartingEquipmentOnce) {
    ASSERT_FALSE(GameData::tutorial);
    ASSERT_EQ(HeldItems(), 0);
    Make({});
    EXPECT_TRUE(GameData::tutorial);
    ASSERT_EQ(HeldItems(), 1);
    EXPECT_EQ(GameData::equipments[0].equipmentId, GameSettings::EquipmentStart());
    EXPECT_FALSE(GameData::equipments[0].isEquip);
    // No frame has been run, so the commit that a frame would make is made by hand before the
    // store is read.
    engine::KeyValueStore::Instance().CommitFrame();
    EXPECT_EQ(engine::KeyValueStore::Instance().GetInt("KVR_Player_Tutorial"), 1);
    EXPECT_EQ(engine::KeyValueStore::Instance().GetInt("KVR_Equipment0_EquipmentId"),
              GameSettings::EquipmentStart());

    // The flag stays set in memory across scenes, so a second level finds the tutorial already
    // entered.
    engine.NewScene("SecondEntry");
    Make({});
    EXPECT_EQ(HeldItems(), 1) << "entering again gives nothing";
}

// A piece already held is never replaced: with slot 0 taken, the starting equipment goes to slot
// 1. With no slot free, nothing is given but the flag is still set.
TEST_F(TutorialTest, TheStartingEquipmentGoesIntoTheFirstFreeSlotOnlyWhenThereIsOne) {
    GameData::PutEquipmentInSlot(0, 1);
    Make({});
    EXPECT_EQ(GameData::equipments[0].equipmentId, 1);
    EXPECT_EQ(GameData::equipments[1].equipmentId, GameSettings::EquipmentStart());

    engine.NewScene("FullInventory");
    // Cleared so that the next level counts as a first entry again; otherwise it would not try to
    // give anything and the full inventory would go untested.
    GameData::tutorial = false;
    for (size_t i = 0; i < GameData::equipments.size(); ++i)
        if (GameData::equipments[i].isBlank) GameData::PutEquipmentInSlot(static_cast<int>(i), 2);
    const auto before = GameData::equipments.size();
    Make({});
    EXPECT_TRUE(GameData::tutorial) << "the tutorial counts as entered";
    EXPECT_EQ(HeldItems(), static_cast<int>(before));
    EXPECT_TRUE(log.Contains("the inventory is full; the starting equipment is not given"));
}

// The flag and the piece are one commit: a game killed while it stores them keeps both or neither.
TEST_F(TutorialTest, AGameKilledWhileTheFirstEntryIsStoredKeepsTheFlagAndThePieceTogether) {
    test_support::StoreFile file("tutorial_grant.db");
    // The commit is cut at several points. At 0 nothing may be stored, and the last value is large
    // enough to let the whole commit through. In between either outcome is fine, as long as the
    // flag and the piece agree.
    for (int killAt : {0, 1, 2, 5, 10, 30, 100000}) {
        SCOPED_TRACE(killAt);
        // Every cut starts without a file, so a flag and a piece stored by an earlier round cannot
        // pass for this one's.
        file.Remove();
        test_support::CutCommit(
            file, killAt, [this] { Make({}); },
            [] {
                // Builds a new save and commits it. The result is true only if the loaded data
                // says the tutorial has not been entered.
                ResetGameData();
                GameData::Load();
                engine::KeyValueStore::Instance().CommitFrame();
                return !GameData::tutorial;
            });
        // A second store on the same file sees only what reached the disk, not what the game still
        // holds in memory.
        engine::KeyValueStore reopened;
        ASSERT_TRUE(reopened.OpenFile(file));
        const bool flag = reopened.GetInt("KVR_Player_Tutorial") == 1;
        // The default of -1 keeps an absent key from being taken for a stored equipment id.
        const bool piece =
            reopened.GetInt("KVR_Equipment0_EquipmentId", -1) == GameSettings::EquipmentStart();
        EXPECT_EQ(flag, piece);
        if (killAt == 100000) {
            EXPECT_TRUE(flag && piece) << "a commit left alone stores both";
        }
        if (killAt == 0) {
            EXPECT_FALSE(flag || piece) << "killed before the commit, neither";
        }
    }
}

}  // namespace
}  // namespace game::testing
