// The battle HUD's item control and skill icons.
#include "game/data/settings/consumable_settings.h"
#include "game/data/settings/skill_settings.h"
#include "hud_fixture.h"

namespace {

using game::GameData;
using game::Panel;

// Checks the consumable half of the battle HUD's control area, then its skill icons and money
// counters. Each item test replaces the list of held amounts, sets the static selection, and calls
// the static Panel functions that redraw the one shared panel; results are read back from the
// scene objects and from the panel's item control. The order matters: a refresh must follow a
// change of amounts, because the number of kinds held is stored by the refresh and the switch step
// relies on it.
class PanelItems : public hud_test::HudFixture {
  protected:
    // The position in the list is the kind's id, the same number ConsumableSelectedId holds, so
    // {0, 2, 5} means none of kind 0, two of kind 1 and five of kind 2.
    void Hold(std::vector<int> amounts) {
        GameData::consumables.clear();
        for (int a : amounts) GameData::consumables.push_back({a});
    }
    bool ItemShown() { return At("Control/Buttons/Item").activeSelf(); }
    bool SwitchShown() { return At("Control/Buttons/Switch").activeSelf(); }
    std::string ItemText() { return panel->itemControl->controllerText->text; }
    std::string ItemIcon() { return panel->itemControl->controllerSprite->sprite; }
};

TEST_F(PanelItems, RefreshCountsTheKindsHeldAndFillsAnEmptySelection) {
    struct Case {
        std::vector<int> held;
        int selected;
        // The count is of kinds with a nonzero amount, not of items: {0, 2, 5} gives 2, not 7.
        int wantSelected, wantCount;
        bool item, switcher;
        const char* text;
    };
    const Case cases[] = {
        {{0, 2, 5}, 0, 1, 2, true, true, "x2"},       // the empty selection moves to the first held
        {{3, 0, 1, 0}, 2, 2, 2, true, true, "x1"},    // a held selection stays
        {{0, 0, 4, 0}, 0, 2, 1, true, false, "x4"},   // one kind: no switch
        {{0, 0, 0, 0}, 1, 1, 0, false, false, "x0"},  // none: both hidden, the stale selection shown
        {{0, 0, 0, 0}, 9, 9, 0, false, false, "x0"},  // a selection beyond the list reads as none held
    };
    for (const Case& c : cases) {
        Hold(c.held);
        Panel::ConsumableSelectedId = c.selected;
        Panel::RefreshConsumables();
        EXPECT_EQ(Panel::ConsumableSelectedId, c.wantSelected) << c.text;
        EXPECT_EQ(Panel::ConsumableAvailableSlot, c.wantCount) << c.text;
        EXPECT_EQ(ItemShown(), c.item) << c.text;
        EXPECT_EQ(SwitchShown(), c.switcher) << c.text;
        EXPECT_EQ(ItemText(), c.text);
    }
    // Kind 3 is the only one held, so the refresh moves the selection from 0 to 3 and the icon
    // must come from row 3 of the settings.
    Hold({0, 0, 0, 2});
    Panel::ConsumableSelectedId = 0;
    Panel::RefreshConsumables();
    EXPECT_EQ(ItemIcon(), game::ConsumableSettings::Id()[3].controlIconName);
}

TEST_F(PanelItems, SwitchMovesToTheNextHeldKindAndWrapsRound) {
    struct Case {
        std::vector<int> held;
        int selected;
        int want;
        const char* text;
    };
    const Case cases[] = {
        {{3, 0, 1, 0}, 2, 0, "x3"},  // past the end back to the first
        {{3, 0, 1, 0}, 0, 2, "x1"},
        {{0, 2, 5}, 1, 2, "x5"},
    };
    // With {3, 0, 1, 0} and kind 2 selected, the step passes kind 3, which is empty, wraps to kind
    // 0 and shows its amount, x3.
    for (const Case& c : cases) {
        Hold(c.held);
        Panel::ConsumableSelectedId = c.selected;
        // Refreshing first brings the stored count up to date; with a count left at one or none
        // the switch would not move.
        Panel::RefreshConsumables();
        Panel::SelectNextConsumable();
        EXPECT_EQ(Panel::ConsumableSelectedId, c.want) << c.text;
        EXPECT_EQ(ItemText(), c.text);
    }
    // The switch button runs the same step.
    Hold({3, 0, 1, 0});
    Panel::ConsumableSelectedId = 0;
    Panel::RefreshConsumables();
    panel->OnSwitchControlDown();
    EXPECT_EQ(Panel::ConsumableSelectedId, 2);
}

TEST_F(PanelItems, SwitchDoesNothingWithOneKindOrAfterALapWithNoneLeft) {
    Hold({0, 0, 4, 0});
    Panel::ConsumableSelectedId = 0;
    Panel::RefreshConsumables();
    Panel::SelectNextConsumable();
    EXPECT_EQ(Panel::ConsumableSelectedId, 2);

    // The count is only redone by a refresh: with two kinds counted but none held any more, one lap
    // finds nothing and the selection stays.
    Hold({1, 1});
    // Stores a count of two kinds, which the next Hold leaves stale on purpose, so the switch gets
    // past its one-kind check and has to end its search by itself.
    Panel::RefreshConsumables();
    Hold({0, 0});
    Panel::ConsumableSelectedId = 1;
    Panel::SelectNextConsumable();
    EXPECT_EQ(Panel::ConsumableSelectedId, 1);
    EXPECT_EQ(ItemText(), "x0");
}

TEST_F(PanelItems, SkillIconsChangeOnlyAfterTheirDelay) {
    auto iconOf = [](game::SkillSlot slot) {
        const int id = static_cast<int>(GameData::SkillInSlot(static_cast<int>(slot), 0, -1));
        return game::SkillSettings::Id()[static_cast<size_t>(id)].iconName;
    };
    // All three icons start from a known other sprite, so a later match can only come from the
    // delayed update.
    for (auto* control : {&panel->skill1Control, &panel->skill2Control, &panel->ultimateControl})
        (*control)->SetIcon("icon_coin");
    Panel::UpdateSkillIcons(0, 1.0f);
    Frames(45);  // 0.9 s
    EXPECT_EQ(panel->skill2Control->controllerSprite->sprite, "icon_coin");
    // Brings the total to 55 frames, 1.1 s, just past the delay of 1 s.
    Frames(10);
    EXPECT_EQ(panel->skill1Control->controllerSprite->sprite, iconOf(game::SkillSlot::Skill1));
    EXPECT_EQ(panel->skill2Control->controllerSprite->sprite, iconOf(game::SkillSlot::Skill2));
    EXPECT_EQ(panel->ultimateControl->controllerSprite->sprite, iconOf(game::SkillSlot::Ultimate));
}

TEST_F(PanelItems, MoneyCountersShowTheLevelsTakings) {
    game::Level::coin = 1520;
    game::Level::diamond = 7;
    Panel::UpdateCoinPanel();
    Panel::UpdateDiamondPanel();
    EXPECT_EQ(panel->coinPanel->mainText->text, GameData::ShortNumberText(1520, true));
    EXPECT_EQ(panel->diamondPanel->mainText->text, "7");
    // The takings are static and would carry over into later tests.
    game::Level::coin = 0;
    game::Level::diamond = 0;
}

}  // namespace
