// The battle HUD's item control (which consumable it uses and how many are left), the skill icons of the
// hero's form, the money counters and the rewarded video of the fail dialog.
#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/adverts/video_ads_helper.h"
#include "game/combat/battle_arena.h"
#include "game/combat/character/character.h"
#include "game/data/game_data.h"
#include "game/data/settings/consumable_settings.h"
#include "game/data/settings/game_settings.h"
#include "game/data/settings/skill_settings.h"
#include "game/input/controller.h"
#include "game/ui/hud/battle_controls.h"
#include "game/ui/hud/panel.h"
#include "game/ui/widgets/text_panel.h"

namespace game {

namespace {

// Length of the saved list, including entries whose amount is 0, so it bounds the ids and does not
// tell how many kinds are in stock. Signed, to compare directly with ids that may be negative.
int HeldKinds() {
    return static_cast<int>(GameData::consumables.size());
}

// Units held of a consumable; 0 for an index the saved list does not have.
int AmountHeld(int id) {
    if (id < 0 || id >= HeldKinds()) return 0;
    return GameData::consumables[static_cast<size_t>(id)].amount;
}

void ShowIf(const engine::Ref<Controller>& control, bool shown) {
    if (Controller* c = control.Get()) c->gameObject().SetActive(shown);
}

}  // namespace

// --- Consumables ---

void Panel::RefreshConsumables() {
    Panel* p = Require<"RefreshConsumables">();
    if (!p) return;
    // True when the selection has run out or lies outside the list; the loop then moves it to the
    // first kind in stock. With amounts 0, 3, 2 and selection 0, the selection becomes 1 and the
    // count 2.
    bool empty = AmountHeld(ConsumableSelectedId) < 1;
    ConsumableAvailableSlot = 0;
    for (int id = 0; id < HeldKinds(); ++id) {
        if (AmountHeld(id) <= 0) continue;
        ++ConsumableAvailableSlot;
        if (empty) {
            ConsumableSelectedId = id;
            // Cleared so that later kinds are counted but do not take over the selection.
            empty = false;
        }
    }
    // With nothing in stock the selection keeps its old value and both controls are hidden.
    ShowIf(p->itemControl, ConsumableAvailableSlot > 0);
    ShowIf(p->switchControl, ConsumableAvailableSlot > 1);
    p->DrawItemControl();
}

void Panel::SelectNextConsumable() {
    Panel* p = Require<"SelectNextConsumable">();
    // Trusts the last count, so RefreshConsumables has to run after amounts change for switching
    // to follow.
    if (!p || ConsumableAvailableSlot < 2) return;
    const int kinds = HeldKinds();
    if (kinds == 0) return;
    // One lap at most: with nothing held after all (the count is stale), the selection stays.
    int id = ConsumableSelectedId;
    for (int step = 0; step < kinds; ++step) {
        // Wraps to 0 after the last entry, and from an id outside the list. With amounts 1, 0, 4
        // and selection 0, id 1 is passed over and 2 is chosen; the next call wraps back to 0.
        id = (id < 0 || id + 1 >= kinds) ? 0 : id + 1;
        if (AmountHeld(id) >= 1) {
            ConsumableSelectedId = id;
            break;
        }
    }
    p->DrawItemControl();
}

void Panel::DrawItemControl() {
    Controller* item = itemControl.Get();
    if (!item) return;
    const auto& settings = ConsumableSettings::Id();
    // The settings list has its own length, so the id is checked against it separately from the
    // saved list.
    if (ConsumableSelectedId >= 0 && static_cast<size_t>(ConsumableSelectedId) < settings.size())
        item->SetIcon(settings[static_cast<size_t>(ConsumableSelectedId)].controlIconName);
    else
        engine::LogOnce(spdlog::level::warn,
                        fmt::format("Panel: consumable {} is not in the consumable settings; the item "
                                    "control keeps its icon",
                                    ConsumableSelectedId));
    // Written even when the icon was not found; an id outside the saved list reads "x0".
    item->SetText("x" + std::to_string(AmountHeld(ConsumableSelectedId)));
}

void Panel::OnItemControlDown() {
    // Held controls are let go even when there is no hero or the item cannot be used.
    ClearAllControlPress();
    Character* hero = BattleArena::Current().Player();
    // Goes straight to the hero, so actionSent does not fire for items. After a successful use the
    // recount moves the selection on if that kind has run out.
    if (hero && hero->UseConsumable(static_cast<ConsumableId>(ConsumableSelectedId))) RefreshConsumables();
}

void Panel::OnSwitchControlDown() {
    SelectNextConsumable();
}

// --- Skill icons ---

void Panel::UpdateSkillIcons(int form) {
    Panel* p = Require<"UpdateSkillIcons">();
    if (!p) return;
    // Paired by position with the slots below; the loop runs over the length of slots, so both
    // arrays need the same order and size.
    const engine::Ref<Controller>* controls[] = {&p->skill1Control, &p->skill2Control, &p->skill3Control,
                                                 &p->ultimateControl};
    const SkillSlot slots[] = {SkillSlot::Skill1, SkillSlot::Skill2, SkillSlot::Skill3, SkillSlot::Ultimate};
    const auto& skills = SkillSettings::Id();
    for (size_t i = 0; i < std::size(slots); ++i) {
        Controller* control = controls[i]->Get();
        if (!control) continue;
        const int id = static_cast<int>(GameData::SkillInSlot(static_cast<int>(slots[i]), form, -1));
        // The negative check comes before the cast, which would turn -1 into a huge index. A bad
        // id skips only its own control.
        if (id < 0 || static_cast<size_t>(id) >= skills.size()) {
            engine::LogOnce(spdlog::level::warn,
                            fmt::format("Panel: skill {} is not in the skill settings; its control keeps its "
                                        "icon",
                                        id));
            continue;
        }
        control->SetIcon(skills[static_cast<size_t>(id)].iconName);
    }
}

void Panel::UpdateSkillIcons(int form, float delay) {
    // No handle is kept, so a later call does not cancel an earlier one. A 2 s call followed at
    // once by a 0.5 s call ends with the icons of the first.
    if (Panel* p = Require<"UpdateSkillIcons">()) p->StartRoutine(p->SkillIconsLater(form, delay));
}

engine::Routine Panel::SkillIconsLater(int form, float delay) {
    co_await engine::WaitSeconds(delay);
    // Looks up the current HUD again after the wait.
    UpdateSkillIcons(form);
}

// --- Money counters ---

void Panel::UpdateCoinPanel() {
    // Reads the amount once per call, so the counter changes only when this is called after the
    // money does.
    if (TextPanel* text = FieldOf<"UpdateCoinPanel">(&Panel::coinPanel))
        text->SetText(GameData::ShortNumberText(BattleArena::Current().Currency(CurrencyType::Coin), true));
}
void Panel::UpdateDiamondPanel() {
    if (TextPanel* text = FieldOf<"UpdateDiamondPanel">(&Panel::diamondPanel))
        text->SetText(
            GameData::ShortNumberText(BattleArena::Current().Currency(CurrencyType::Diamond), true));
}
void Panel::UpdateRubyPanel() {
    if (TextPanel* text = FieldOf<"UpdateRubyPanel">(&Panel::rubyPanel))
        text->SetText(GameData::ShortNumberText(BattleArena::Current().Currency(CurrencyType::Ruby), true));
}

// --- Rewarded video ---

void Panel::WatchVideo() {
    const std::string& zone = GameSettings::RewardVideoZoneId();
    // Returns before the callback is touched, so a press with no video ready changes nothing.
    if (!VideoAdsHelper::IsReady(zone)) return;
    // A skipped or failed video gives nothing; a HUD gone with its scene hears nothing.
    VideoAdsHelper::onFinished = VideoAdsHelper::Callback::Of<&Panel::OnWatchVideoComplete>(*this);
    // Comes after the callback is set, so even a result delivered during this call finds its
    // handler.
    VideoAdsHelper::ShowAd(zone);
}

void Panel::OnWatchVideoComplete() {
    // Only starts the close; the hero is revived right away, while the dialog is still sliding
    // out.
    HideFailDialog();
    BattleControls::Current().Reborn();
}

}  // namespace game
