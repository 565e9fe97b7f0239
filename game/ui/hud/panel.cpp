/*
 * Wires the HUD's touch controls to their handlers, hands out the running HUD's widgets, and moves
 * its groups and dialogs in and out. Awake goes through Init, which makes this object the current
 * HUD; the static calls then find it through Require or FieldOf. Opening a dialog drops a pending
 * close, activates the dialog and then brings up the frame. Closing a dialog with its frame only
 * starts the hide animations and leaves switching the objects off to the HideFrame routine.
 * hideFrameRoutine_ is the one handle on that delayed close, shared by the code that starts it and
 * the code that has to prevent it.
 */
#include "game/ui/hud/panel.h"

#include <fmt/format.h>

#include "engine/core/component_type.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/input/controller.h"
#include "game/input/vpad.h"
#include "game/ui/hud/battle_controls.h"
#include "game/ui/hud/navigator_panel.h"
#include "game/ui/hud/tutorial_panel.h"
#include "game/ui/widgets/auto_bar_panel.h"
#include "game/ui/widgets/auto_layer_bar_panel.h"
#include "game/ui/widgets/text_panel.h"

namespace game {

engine::CurrentInstance<Panel> Panel::current_;
// Static, so the count outlives a HUD. Until RefreshConsumables has run it is 0, and
// SelectNextConsumable returns without doing anything.
int Panel::ConsumableAvailableSlot = 0;
// Indexes both GameData::consumables and ConsumableSettings::Id(), so the two lists have to keep
// the same order.
int Panel::ConsumableSelectedId = 0;

namespace {

// Seconds the frame's children take to slide away before the frame and the dialogs are put away.
constexpr float kFrameCloseSeconds = 0.75f;

// An empty reference is skipped silently, so a HUD may leave elements unset.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.Get()) go->SetActive(active);
}
// Component references land here and switch the whole object that carries the component. A
// GameObject reference matches both overloads, and the non-template one wins.
template <class T>
void SetActive(const engine::Ref<T>& component, bool active) {
    if (T* c = component.Get()) c->gameObject().SetActive(active);
}
// Only asks for the animation. A caller whose object may be inactive calls SetActive first, as
// OpenDialog and ShowFrame do.
void PlayShow(const engine::Ref<engine::GameObject>& element, engine::UiScope scope) {
    if (engine::GameObject* go = element.Get()) engine::UiAnimation::Show(*go, scope);
}
void PlayHide(const engine::Ref<engine::GameObject>& element, engine::UiScope scope) {
    if (engine::GameObject* go = element.Get()) engine::UiAnimation::Hide(*go, scope);
}

}  // namespace

// Pairs handlers with text names. The left, right and jump handlers and the dialog buttons get no
// Bind call in Init, so an entry that Init does not use is not a leftover for that reason.
void Panel::Methods(engine::MethodTable<Panel>& m) {
    m.Add<&Panel::OnVpadControlDown>("OnVpadControlDown");
    m.Add<&Panel::OnVpadControlRelease>("OnVpadControlRelease");
    m.Add<&Panel::OnLeftControlDown>("OnLeftControlDown");
    m.Add<&Panel::OnRightControlDown>("OnRightControlDown");
    m.Add<&Panel::OnLeftControlRelease>("OnLeftControlRelease");
    m.Add<&Panel::OnRightControlRelease>("OnRightControlRelease");
    m.Add<&Panel::OnAttackControlDown>("OnAttackControlDown");
    m.Add<&Panel::OnAttackControlRelease>("OnAttackControlRelease");
    m.Add<&Panel::OnGuardControlDown>("OnGuardControlDown");
    m.Add<&Panel::OnGuardControlRelease>("OnGuardControlRelease");
    m.Add<&Panel::OnChargeControlDown>("OnChargeControlDown");
    m.Add<&Panel::OnChargeControlRelease>("OnChargeControlRelease");
    m.Add<&Panel::OnJumpControlDown>("OnJumpControlDown");
    m.Add<&Panel::OnSkill1ControlDown>("OnSkill1ControlDown");
    m.Add<&Panel::OnSkill2ControlDown>("OnSkill2ControlDown");
    m.Add<&Panel::OnSkill3ControlDown>("OnSkill3ControlDown");
    m.Add<&Panel::OnUltimateControlDown>("OnUltimateControlDown");
    m.Add<&Panel::OnTransformControlDown>("OnTransformControlDown");
    m.Add<&Panel::OnItemControlDown>("OnItemControlDown");
    m.Add<&Panel::OnSwitchControlDown>("OnSwitchControlDown");
    m.Add<&Panel::ShowSettingDialog>("ShowSettingDialog");
    m.Add<&Panel::HideSettingDialog>("HideSettingDialog");
    m.Add<&Panel::StateControl>("StateControl");
    m.Add<&Panel::StateExit>("StateExit");
    m.Add<&Panel::StateRestart>("StateRestart");
    m.Add<&Panel::WatchVideo>("WatchVideo");
    m.Add<&Panel::OnWatchVideoComplete>("OnWatchVideoComplete");
}

// --- Set-up ---

void Panel::Awake() {
    Init();
}

void Panel::Init() {
    current_.Set(*this);

    // Generic because the pad and the buttons are different reference types. An unset control
    // becomes nullptr, which Bind ignores without a warning.
    auto item = [](const auto& control) -> engine::GameObject* {
        return control ? &control->gameObject() : nullptr;
    };
    // These four take a release handler as well; guard and charge need it because they last as
    // long as the button is held.
    Bind(item(vpad), &Panel::OnVpadControlDown, &Panel::OnVpadControlRelease);
    Bind(item(attackControl), &Panel::OnAttackControlDown, &Panel::OnAttackControlRelease);
    Bind(item(guardControl), &Panel::OnGuardControlDown, &Panel::OnGuardControlRelease);
    Bind(item(chargeControl), &Panel::OnChargeControlDown, &Panel::OnChargeControlRelease);
    // From here on a press is the whole command, so no release handler is given.
    Bind(item(skill1Control), &Panel::OnSkill1ControlDown, nullptr);
    Bind(item(skill2Control), &Panel::OnSkill2ControlDown, nullptr);
    Bind(item(skill3Control), &Panel::OnSkill3ControlDown, nullptr);
    Bind(item(ultimateControl), &Panel::OnUltimateControlDown, nullptr);
    Bind(item(transformControl), &Panel::OnTransformControlDown, nullptr);
    Bind(item(itemControl), &Panel::OnItemControlDown, nullptr);
    Bind(item(switchControl), &Panel::OnSwitchControlDown, nullptr);

    // Hidden until RefreshConsumables has counted: the item control needs at least one kind held,
    // the switch control at least two.
    SetActive(itemControl, false);
    SetActive(switchControl, false);
    // Within this class only Init lowers the cover; ShowBlackScreen raises it.
    SetActive(blackScreen, false);
    // The dialogs keep their authored (closed) state: they sit beside the frame, not inside it, because
    // the frame's show plays on every animated element below it and would open them all.
    SetActive(control, true);
    SetActive(display, true);
    SetActive(healthBar, true);
    SetActive(staminaBar, true);
    SetActive(bossHealthBar, true);
    // The list holds pointers so that the loop works on the fields themselves without copying the
    // references.
    for (const auto* text : {&comboPanel, &coinPanel, &diamondPanel, &rubyPanel, &infoPanel, &noticePanel,
                             &timePanel, &titlePanel})
        SetActive(*text, true);
    SetActive(navigator, true);
    SetActive(tutorial, true);
}

void Panel::Bind(engine::GameObject* source, void (Panel::*down)(), void (Panel::*up)()) {
    engine::UiItem* touch = nullptr;
    if (source) {
        if (auto* c = source->GetComponent<Controller>()) touch = c->uiItem.Get();
        // Read after the Controller, so on an object with both components the pad's touch item is
        // the one used.
        if (auto* p = source->GetComponent<VPad>()) touch = p->uiItem.Get();
    }
    if (!touch) {
        // A control that is set but has no touch item is reported, while an unset one was left out
        // on purpose as far as this check can tell.
        if (source)
            engine::LogOnce(spdlog::level::warn, fmt::format("Panel: control {} has no touch item; it stays "
                                                             "unbound",
                                                             source->name()));
        return;
    }
    // The lambdas hold a bare this, so the panel is passed along as the owner of both
    // subscriptions.
    engine::Ref<engine::Component> owner(this);
    touch->pressEvent.Subscribe(owner, [this, down] { (this->*down)(); });
    if (up) touch->releaseEvent.Subscribe(owner, [this, up] { (this->*up)(); });
}

// --- Class-wide access ---

// A HUD copied from its template cannot point at the level's camera; the scene's main camera stands in.
engine::Camera* Panel::GetMainCamera() {
    // Asks Require first, so without a HUD the result is nullptr even if the scene has a main
    // camera.
    Panel* p = Require<"GetMainCamera">();
    if (!p) return nullptr;
    return p->mainCamera ? p->mainCamera.Get() : engine::Camera::Get();
}
// The text argument names the operation in the log and gives it its own log-once site, so a new
// getter needs its own name. nullptr means either no HUD, which is logged, or an empty field,
// which is not.
VPad* Panel::GetVPad() {
    return FieldOf<"GetVPad">(&Panel::vpad);
}
Controller* Panel::GetAttackControl() {
    return FieldOf<"GetAttackControl">(&Panel::attackControl);
}
Controller* Panel::GetGuardControl() {
    return FieldOf<"GetGuardControl">(&Panel::guardControl);
}
Controller* Panel::GetChargeControl() {
    return FieldOf<"GetChargeControl">(&Panel::chargeControl);
}
Controller* Panel::GetSkill1Control() {
    return FieldOf<"GetSkill1Control">(&Panel::skill1Control);
}
Controller* Panel::GetSkill2Control() {
    return FieldOf<"GetSkill2Control">(&Panel::skill2Control);
}
Controller* Panel::GetSkill3Control() {
    return FieldOf<"GetSkill3Control">(&Panel::skill3Control);
}
Controller* Panel::GetUltimateControl() {
    return FieldOf<"GetUltimateControl">(&Panel::ultimateControl);
}
Controller* Panel::GetTransformControl() {
    return FieldOf<"GetTransformControl">(&Panel::transformControl);
}
AutoBarPanel* Panel::GetHealthBar() {
    return FieldOf<"GetHealthBar">(&Panel::healthBar);
}
AutoBarPanel* Panel::GetStaminaBar() {
    return FieldOf<"GetStaminaBar">(&Panel::staminaBar);
}
AutoLayerBarPanel* Panel::GetBossHealthBar() {
    return FieldOf<"GetBossHealthBar">(&Panel::bossHealthBar);
}
TextPanel* Panel::GetComboPanel() {
    return FieldOf<"GetComboPanel">(&Panel::comboPanel);
}
TextPanel* Panel::GetCoinPanel() {
    return FieldOf<"GetCoinPanel">(&Panel::coinPanel);
}
TextPanel* Panel::GetDiamondPanel() {
    return FieldOf<"GetDiamondPanel">(&Panel::diamondPanel);
}
TextPanel* Panel::GetRubyPanel() {
    return FieldOf<"GetRubyPanel">(&Panel::rubyPanel);
}
TextPanel* Panel::GetInfoPanel() {
    return FieldOf<"GetInfoPanel">(&Panel::infoPanel);
}
TextPanel* Panel::GetNoticePanel() {
    return FieldOf<"GetNoticePanel">(&Panel::noticePanel);
}
TextPanel* Panel::GetTimePanel() {
    return FieldOf<"GetTimePanel">(&Panel::timePanel);
}
TextPanel* Panel::GetTitlePanel() {
    return FieldOf<"GetTitlePanel">(&Panel::titlePanel);
}
NavigatorPanel* Panel::GetNavigator() {
    return FieldOf<"GetNavigator">(&Panel::navigator);
}
TutorialPanel* Panel::GetTutorial() {
    return FieldOf<"GetTutorial">(&Panel::tutorial);
}

// --- Groups ---

void Panel::Show() {
    // Each half looks up the HUD itself, so without one the log names ShowControl and ShowDisplay,
    // not Show.
    ShowControl();
    ShowDisplay();
}
void Panel::Hide() {
    HideControl();
    HideDisplay();
}
void Panel::ShowControl() {
    if (Panel* p = Require<"ShowControl">()) PlayShow(p->control, engine::UiScope::SelfAndChildren);
}
void Panel::HideControl() {
    if (Panel* p = Require<"HideControl">()) PlayHide(p->control, engine::UiScope::SelfAndChildren);
}
// The bars and counters each show and hide themselves (a boss bar only while a boss holds it); the group
// slides alone, so hiding and showing it again brings back just what was on screen.
void Panel::ShowDisplay() {
    if (Panel* p = Require<"ShowDisplay">()) PlayShow(p->display, engine::UiScope::Self);
}
void Panel::HideDisplay() {
    if (Panel* p = Require<"HideDisplay">()) PlayHide(p->display, engine::UiScope::Self);
}
void Panel::ShowBlackScreen() {
    if (Panel* p = Require<"ShowBlackScreen">()) SetActive(p->blackScreen, true);
}

// --- Dialogs and the frame ---

void Panel::ShowFrame() {
    Panel* p = Require<"ShowFrame">();
    if (!p) return;
    // HideFrame leaves the frame inactive, so it is switched on before its children animate. This
    // does not stop a pending close, which would still switch the frame off; OpenDialog stops it
    // beforehand.
    SetActive(p->frame, true);
    PlayShow(p->frame, engine::UiScope::Children);
}

void Panel::OpenDialog(const engine::Ref<engine::GameObject>& dialog) {
    // A close still waiting would put this dialog away with the old one.
    StopRoutine(hideFrameRoutine_);
    // The dialog may be inactive from its authored state or from the last HideFrame, so activation
    // comes before the animation.
    SetActive(dialog, true);
    PlayShow(dialog, engine::UiScope::SelfAndChildren);
    ShowRestartControls();
    // Static, so it looks up the current HUD again; the callers pass a dialog of that same HUD.
    ShowFrame();
}

// AllowRetry is read again at each dialog opening, so a change made while a dialog is open shows
// only at the next one.
void Panel::ShowRestartControls() {
    for (const auto& button : restartControls) SetActive(button, BattleControls::Current().AllowRetry());
}

void Panel::ShowStartDialog() {
    if (Panel* p = Require<"ShowStartDialog">()) p->OpenDialog(p->startDialog);
}
void Panel::ShowPauseDialog() {
    if (Panel* p = Require<"ShowPauseDialog">()) p->OpenDialog(p->pauseDialog);
}
// This dialog has no hide call of its own, but HideFrame puts it away together with the others.
void Panel::ShowCompleteDialog() {
    if (Panel* p = Require<"ShowCompleteDialog">()) p->OpenDialog(p->completeDialog);
}
void Panel::ShowFailDialog() {
    if (Panel* p = Require<"ShowFailDialog">()) p->OpenDialog(p->failDialog);
}

void Panel::HideStartDialog() {
    Panel* p = Require<"HideStartDialog">();
    if (!p) return;
    // The dialog stays active while it animates; HideFrame switches it off once the wait is over.
    PlayHide(p->startDialog, engine::UiScope::SelfAndChildren);
    p->StartHideFrame();
}
void Panel::HidePauseDialog() {
    Panel* p = Require<"HidePauseDialog">();
    if (!p) return;
    // The settings may be open over the pause dialog, so both are sent away.
    PlayHide(p->settingDialog, engine::UiScope::SelfAndChildren);
    PlayHide(p->pauseDialog, engine::UiScope::SelfAndChildren);
    p->StartHideFrame();
}
void Panel::HideFailDialog() {
    Panel* p = Require<"HideFailDialog">();
    if (!p) return;
    PlayHide(p->failDialog, engine::UiScope::SelfAndChildren);
    p->StartHideFrame();
}

// Leaves the frame and the retry buttons as they are. The pending close is stopped because
// HideFrame would switch this dialog off too.
void Panel::ShowSettingDialog() {
    StopRoutine(hideFrameRoutine_);
    SetActive(settingDialog, true);
    PlayShow(settingDialog, engine::UiScope::Self);
}
// Starts no frame close, so the dialog underneath stays up. The settings object itself stays
// active until the next HideFrame.
void Panel::HideSettingDialog() {
    PlayHide(settingDialog, engine::UiScope::Self);
}

void Panel::StartHideFrame() {
    // Keeps a single close in flight. With closes started at 0 s and 0.5 s, the first would
    // otherwise end at 0.75 s and cut the second short; restarted, the frame goes at 1.25 s.
    StopRoutine(hideFrameRoutine_);
    hideFrameRoutine_ = StartRoutine(HideFrame());
}

engine::Routine Panel::HideFrame() {
    PlayHide(frame, engine::UiScope::Children);
    // Switching the objects off at once would cut the slide short. A StopRoutine during this wait
    // keeps the lines below from running.
    co_await engine::WaitSeconds(kFrameCloseSeconds);
    SetActive(frame, false);
    // Covers all five dialogs, not just the one being closed, so no dialog stays active without
    // its frame.
    for (const auto* dialog : {&startDialog, &completeDialog, &failDialog, &pauseDialog, &settingDialog})
        SetActive(*dialog, false);
}

// --- Control switch ---

void Panel::EnableControl() {
    // Gates only the part of ProcessInput after the back key. The held flags survive
    // DisableControl, so a held direction moves the hero again once enabled, unless
    // ClearAllControls ran in between.
    if (Panel* p = Require<"EnableControl">()) p->controlEnabled = true;
}
void Panel::DisableControl() {
    if (Panel* p = Require<"DisableControl">()) p->controlEnabled = false;
}
bool Panel::IsControlEnabled() {
    // Uses Get instead of Require: having no HUD is a plain false here and logs nothing.
    Panel* p = Get();
    return p && p->controlEnabled;
}
void Panel::ClearAllControls() {
    if (Panel* p = Require<"ClearAllControls">()) p->ClearAllControlPress();
}

// --- State buttons ---

void Panel::StateControl() {
    // ProcessInput makes this same call for the back key, so the button and the key behave alike.
    BattleControls::Current().StateControl();
}
void Panel::StateExit() {
    BattleControls::Current().StateExit();
}
void Panel::StateRestart() {
    BattleControls::Current().StateRestart();
}

}  // namespace game
