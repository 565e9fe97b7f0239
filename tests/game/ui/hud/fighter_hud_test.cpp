// The fighters' binding to the battle HUD: who takes the player HUD, the boss bar and a small bar, what
// the end of a step raises into them, how they are given back, and the combo counter.
#include <gtest/gtest.h>

#include "allocation_counter.h"
#include "engine/assets/template_library.h"
#include "engine/core/scene.h"
#include "engine/platform/text_format.h"
#include "game/combat/character/character_fixture.h"
#include "game/ui/hud/fighter_hud.h"
#include "game/ui/hud/panel.h"

namespace game::testing {
namespace {

using Kind = Character::PanelKind;
using ButtonState = Controller::State;

// Each test stands fighters beside its own copy of the battle HUD, changes their plain fields and
// then reads the widgets through hud. A field write alone shows nothing: the bars and buttons are
// expected to move when RaiseChanges runs, when a signal is emitted, or when a widget is taken or
// given back. The isUse flags on the fighter tell which widget it holds, and a refused request
// leaves its flag false.
struct FighterHudTest : FighterWorld {
    FighterHudTest() {
        engine::GameObject* original = engine::TemplateLibrary::Instance().Get("battle_hud");
        EXPECT_NE(original, nullptr);
        // The copy lives in the scene, so hud is only a borrowed pointer.
        hud = engine.scene().Instantiate(*original).GetComponent<Panel>();
    }
    // Level::allowRetry is static and outlives the test, so it is put back to true for whichever
    // test runs next.
    ~FighterHudTest() override { Level::allowRetry = true; }

    // The first call in a test gets a hero that holds the player HUD. A later call gets one that
    // is refused it for as long as the first still holds it.
    Character& Hero() {
        Character& c = AddFighter();
        c.SetPlayer(Character::ControlSource::Manual);
        return c;
    }
    // A fighter whose hit points are set once it is up, when it takes the widget of the kind.
    Character& WithPanel(Kind kind, int hp = 500, int maxHp = 1000, engine::GameObject* mini = nullptr) {
        // The callback fills in the bar settings before AddFighter returns. The 3 set here is what
        // the boss test reads back as the bar's layerSize.
        Character& c = AddFighter({}, [&](Character& f) {
            f.bossBarLevel = 3;
            f.miniBarPanel = mini;
        });
        // Hit points go in before the widget is asked for, because taking a bar writes it at once:
        // 600 of 1000 already shows 0.6 with no RaiseChanges.
        c.hp = hp;
        c.maxHp = maxHp;
        // This is a request, not a guarantee. Callers check the isUse flags, since a second boss
        // or a fighter that is not the player's hero is turned away.
        FighterHud::SwitchPanelMode(c, kind);
        return c;
    }

    Panel* hud = nullptr;
};

TEST_F(FighterHudTest, ThePlayersHeroTakesThePlayerHudOnce) {
    ASSERT_NE(hud, nullptr);
    // The stranger asks while the HUD is still free, so the refusal can only come from who it is,
    // not from another holder.
    Character& stranger = WithPanel(Kind::Player);
    EXPECT_FALSE(stranger.isUsePlayerPanel) << "only the player's hero takes the player HUD";
    EXPECT_FALSE(Panel::IsControlEnabled());
    Character& hero = Hero();
    EXPECT_TRUE(hero.isUsePlayerPanel);
    EXPECT_TRUE(Panel::IsControlEnabled());
    EXPECT_TRUE(hud->healthBar->isShown);
    EXPECT_TRUE(hud->staminaBar->isShown);
    // No RaiseChanges has been called by the test, so the text must have been written when the HUD
    // was taken.
    EXPECT_EQ(hud->healthBar->progressText->text, engine::FormatN0(hero.hp));

    // A proper hero is refused too while the HUD is held; taking it does not push out the holder.
    Character& second = Hero();
    EXPECT_FALSE(second.isUsePlayerPanel);
}

TEST_F(FighterHudTest, AStepWritesHitPointsAndSpiritIntoTheBars) {
    Character& hero = Hero();
    hero.maxHp = 2000;
    hero.hp = 1234;
    // The bars show fractions of the maximum: 1234 / 2000 = 0.617 and 50 / 200 = 0.25, while the
    // text shows the hit points themselves with a thousands separator.
    hero.maxSp = 200;
    hero.sp = 50;
    hero.RaiseChanges();
    EXPECT_EQ(hud->healthBar->progressText->text, "1,234");
    EXPECT_FLOAT_EQ(hud->healthBar->currentValue, 0.617f);
    EXPECT_FLOAT_EQ(hud->staminaBar->currentValue, 0.25f);

    hero.maxHp = 0;  // a fighter with no maximum shows an empty bar rather than a broken one
    // hp is still 1234 here, so a plain hp / maxHp would divide by zero; the bar must read 0
    // instead.
    hero.RaiseChanges();
    EXPECT_FLOAT_EQ(hud->healthBar->currentValue, 0);
}

TEST_F(FighterHudTest, ButtonsFollowSpiritAndABusyHero) {
    Character& hero = Hero();
    // The attack column is checked against both the attack and the charge button; guard has its
    // own because it alone depends on spirit.
    struct Case {
        int sp;
        bool ignoreSp, processed;
        ButtonState guard, attack;
    };
    // Guard needs spirit above zero or ignoreSp, and a busy hero overrides both: the last row has
    // 10 spirit and still expects every button Unready.
    const Case cases[] = {
        {0, false, false, ButtonState::Unready, ButtonState::Ready},
        {10, false, false, ButtonState::Ready, ButtonState::Ready},
        {0, true, false, ButtonState::Ready, ButtonState::Ready},
        {10, false, true, ButtonState::Unready, ButtonState::Unready},
    };
    // One hero runs through all rows, so each row sets all three inputs and inherits nothing from
    // the row before.
    for (const Case& c : cases) {
        hero.sp = c.sp;
        hero.ignoreSp = c.ignoreSp;
        hero.isProcessed = c.processed;
        hero.RaiseChanges();
        EXPECT_EQ(hud->guardControl->state(), c.guard) << c.sp << " " << c.ignoreSp << " " << c.processed;
        EXPECT_EQ(hud->attackControl->state(), c.attack);
        EXPECT_EQ(hud->chargeControl->state(), c.attack);
        // The pad follows only the busy flag; the first row has no spirit and leaves it Ready.
        EXPECT_EQ(hud->vpad->state(), c.processed ? VPad::State::Unready : VPad::State::Ready);
    }
}

TEST_F(FighterHudTest, GivingThePlayerHudBackLetsGoOfEverything) {
    Character& hero = Hero();
    // The presses and the reload are started by hand so that giving the HUD back has something to
    // clear; otherwise the next hero could inherit a held button or a running reload.
    hud->leftPressed = hud->guardPressed = true;
    hud->skill1Control->StartReload(5);
    FighterPanels::Current().resetPanel(hero);
    EXPECT_FALSE(hero.isUsePlayerPanel);
    EXPECT_FALSE(Panel::IsControlEnabled());
    EXPECT_FALSE(hud->leftPressed || hud->guardPressed);
    EXPECT_FALSE(hud->healthBar->isShown || hud->staminaBar->isShown);
    EXPECT_EQ(hud->healthBar->progressText->text, "0");
    EXPECT_FALSE(hud->skill1Control->IsReloading());
    EXPECT_EQ(hud->skill1Control->state(), ButtonState::Unready);
    EXPECT_EQ(hud->attackControl->state(), ButtonState::Unready);

    // Clearing the widgets is not enough: the hold itself must end, or this hero would be refused
    // like a second one.
    Character& next = Hero();
    EXPECT_TRUE(next.isUsePlayerPanel) << "a given-back HUD is free for the next hero";
}

TEST_F(FighterHudTest, TheComboCounterShowsFromTheSecondHit) {
    Character& hero = Hero();
    TextPanel* combo = hud->comboPanel.Get();
    // The count goes 1, hidden, then 2, shown as "2".
    hero.increaseHitCombo();
    EXPECT_FALSE(combo->isShown);
    hero.increaseHitCombo();
    EXPECT_TRUE(combo->isShown);
    EXPECT_EQ(combo->mainText->text, "2");
    hero.resetCombo();
    EXPECT_FALSE(combo->isShown);

    // A fighter that does not hold the player HUD leaves the counter alone.
    Character& second = Hero();
    // Two hits would be enough to show the counter, so it stays hidden only because this fighter
    // does not hold the HUD.
    second.increaseHitCombo();
    second.increaseHitCombo();
    EXPECT_FALSE(combo->isShown);
    // The reset took the hero's count back to zero, so it needs two hits again. The other
    // fighter's reset must then not hide the counter.
    hero.increaseHitCombo();
    hero.increaseHitCombo();
    second.resetCombo();
    EXPECT_TRUE(combo->isShown);
}

TEST_F(FighterHudTest, OneBossAtATimeHoldsTheBossBar) {
    Character& first = WithPanel(Kind::Boss, 600, 1000);
    // Both ask for the same bar; the first keeps it and its values, so the bar reads 0.6 and not
    // this fighter's 0.5.
    Character& second = WithPanel(Kind::Boss);
    AutoLayerBarPanel* bar = hud->bossHealthBar.Get();
    EXPECT_TRUE(first.isUseBossPanel);
    EXPECT_FALSE(second.isUseBossPanel);
    EXPECT_TRUE(bar->IsShown());
    EXPECT_EQ(bar->layerSize, 3);
    EXPECT_FLOAT_EQ(bar->currentValue, 0.6f);

    first.hp = 250;
    first.RaiseChanges();
    EXPECT_EQ(bar->progressText->text, "250");
    EXPECT_FLOAT_EQ(bar->currentValue, 0.25f);

    FighterPanels::Current().resetPanel(first);
    EXPECT_FALSE(bar->IsShown());
    EXPECT_EQ(bar->progressText->text, "0");
    // Raising changes never claims a widget. Only setPanel does, and it is passed no kind, so it
    // goes by the Boss kind chosen in WithPanel.
    second.RaiseChanges();
    EXPECT_FALSE(second.isUseBossPanel) << "the free bar waits for the second boss's own set-up";
    FighterPanels::Current().setPanel(second);
    EXPECT_TRUE(second.isUseBossPanel);
}

TEST_F(FighterHudTest, SwitchingFromBossToSmallBar) {
    engine::GameObject& mini =
        engine.scene().Instantiate(*engine::TemplateLibrary::Instance().Get("stamina_bar"));
    // Switched off first, so that finding it active later proves that taking the small bar turned
    // it on.
    mini.SetActive(false);
    Character& boss = WithPanel(Kind::Boss, 300, 1200, &mini);
    ASSERT_TRUE(boss.isUseBossPanel);
    // One call gives the boss bar back and takes the small one, which is filled at once: 300 /
    // 1200 = 0.25.
    FighterHud::SwitchPanelMode(boss, Kind::Mini);
    EXPECT_FALSE(hud->bossHealthBar->IsShown());
    EXPECT_FALSE(boss.isUseBossPanel);
    EXPECT_TRUE(boss.isUseMiniPanel);
    EXPECT_TRUE(mini.activeSelf());
    EXPECT_FLOAT_EQ(mini.GetComponent<AutoBarPanel>()->currentValue, 0.25f);

    FighterHud::SwitchPanelMode(boss, Kind::None);
    EXPECT_FALSE(mini.activeSelf());
    EXPECT_FALSE(boss.isUseMiniPanel);
}

// The HUD writes a bar when the fighter raises a change, not every step: a step without a change
// leaves what the bar shows alone, and makes no heap allocation.
TEST_F(FighterHudTest, AStepWithoutAChangeLeavesTheBarsAloneAndAllocatesNothing) {
    Character& hero = Hero();
    // This uses up whatever changes are pending from the set-up, so the measured call below has
    // none to report.
    hero.RaiseChanges();
    // A marker the HUD would never write; if it survives, the bar was not touched.
    hud->healthBar->progressText->text = "stale";
    {
        // The counter lives only for this block, around the single call being measured.
        testing_support::AllocationCounter allocations;
        hero.RaiseChanges();
        EXPECT_EQ(allocations.Count(), 0u);
    }
    EXPECT_EQ(hud->healthBar->progressText->text, "stale");
    // A real change must still get through, which shows that the marker survived for lack of a
    // change and not for lack of a listener.
    hero.hp -= 1;
    hero.RaiseChanges();
    EXPECT_EQ(hud->healthBar->progressText->text, engine::FormatN0(hero.hp));
}

// Only the fighter holding a widget is followed, once, and no longer once it gave the widget back.
TEST_F(FighterHudTest, OnlyTheHolderOfAWidgetIsFollowedAndOnlyWhileItHoldsIt) {
    Character& stranger = WithPanel(Kind::Player);
    EXPECT_EQ(stranger.changed.Count(), 0u);
    Character& hero = Hero();
    // The holder has one listener on each signal: changed feeds the bars, stepped the buttons. A
    // second listener would do the work twice, and one left behind would write into a HUD that was
    // given back.
    EXPECT_EQ(hero.changed.Count(), 1u);
    EXPECT_EQ(hero.stepped.Count(), 1u);
    FighterPanels::Current().setPanel(hero);  // taken already: not followed twice
    EXPECT_EQ(hero.changed.Count(), 1u);
    FighterPanels::Current().resetPanel(hero);
    EXPECT_EQ(hero.changed.Count(), 0u);
    EXPECT_EQ(hero.stepped.Count(), 0u);
    hud->healthBar->progressText->text = "given back";
    hero.hp -= 1;
    hero.RaiseChanges();
    EXPECT_EQ(hud->healthBar->progressText->text, "given back");

    Character& boss = WithPanel(Kind::Boss);
    EXPECT_EQ(boss.changed.Count(), 1u);
    EXPECT_EQ(boss.stepped.Count(), 0u) << "only the player's hero drives the buttons";
}

// The skill and transformation cues reach the buttons of the player's HUD.
TEST_F(FighterHudTest, ButtonCuesReachTheHeldHudsButtons) {
    Character& hero = Hero();
    // The signals are emitted directly, so no skill has to be played. The ActionButton value picks
    // the button, which is why skill 1 stays idle below.
    hero.buttonProcessed.Emit(Character::ActionButton::Skill2);
    EXPECT_EQ(hud->skill2Control->state(), ButtonState::Processed);
    hero.reloadStarted.Emit(Character::ActionButton::Transform, 4);
    EXPECT_TRUE(hud->transformControl->IsReloading());
    EXPECT_FALSE(hud->skill1Control->IsReloading());
}

// A collected currency shows the battle's new total on the HUD of the hero that collected it.
TEST_F(FighterHudTest, ACollectedCurrencyShowsTheBattlesTotal) {
    Character& hero = Hero();
    Character& second = Hero();  // holds no HUD
    // The totals belong to the battle, not to a fighter; the signal says only which currency to
    // read again.
    Level::coin = 1520;
    Level::ruby = 3;
    second.changed.Emit(Character::Change::Coin);
    EXPECT_NE(hud->coinPanel->mainText->text, GameData::ShortNumberText(1520, true));
    hero.changed.Emit(Character::Change::Coin);
    EXPECT_EQ(hud->coinPanel->mainText->text, GameData::ShortNumberText(1520, true));
    // Level::ruby is already 3 at this point, but the panel waits for its own change.
    EXPECT_NE(hud->rubyPanel->mainText->text, "3") << "only the currency that changed";
    hero.changed.Emit(Character::Change::Ruby);
    EXPECT_EQ(hud->rubyPanel->mainText->text, "3");
    // The totals are static and would carry over into later tests.
    Level::coin = 0;
    Level::ruby = 0;
}

}  // namespace
}  // namespace game::testing
