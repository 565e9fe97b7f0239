// The battle HUD's controls: what each press and release asks of the player's hero, and the per-frame
// step that turns the pad and the held controls into movement, guard and charge.
#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "game/combat/battle_arena.h"
#include "game/combat/character/character.h"
#include "game/input/vpad.h"
#include "game/ui/hud/battle_controls.h"
#include "game/ui/hud/panel.h"

namespace game {

namespace {

// A guard or charge starts only once held this long (seconds), so a tap does not raise the guard.
constexpr float kHoldSeconds = 0.05f;

}  // namespace

void Panel::SendAction(ActionType action) {
    actionSent.Emit(action);
    if (Character* hero = BattleArena::Current().Player()) hero->Action(action);
}

void Panel::SendStop(StopActionType action) {
    stopSent.Emit(action);
    if (Character* hero = BattleArena::Current().Player()) hero->Action(action);
}

void Panel::LateUpdate() {
    ProcessInput();
}

void Panel::ProcessInput() {
    // The back key is the state button's while the HUD is up, with the hero's controls off too: it plays
    // from the start dialog (the hero takes the controls only once the fight starts), and leaves or
    // retries from the result dialogs.
    if (engine::Input* input = engine::Input::Get(); input && input->ConsumeBackPressed())
        BattleControls::Current().StateControl();
    if (!controlEnabled) return;

    if (VPad* pad = vpad.Get(); pad && pad->IsTouching()) {
        if (pad->IsLeft()) {
            leftPressed = true;
            if (rightPressed) OnRightControlRelease();
            if (pad->IsForceLeft()) OnVpadControlForce();
        }
        if (pad->IsRight()) {
            rightPressed = true;
            if (leftPressed) OnLeftControlRelease();
            if (pad->IsForceRight()) OnVpadControlForce();
        }
        // Back in the middle of the pad the hero stops, though the finger is still down.
        if (!pad->IsLeft() && !pad->IsRight()) {
            if (leftPressed) OnLeftControlRelease();
            if (rightPressed) OnRightControlRelease();
        }
    }

    if (leftPressed) SendAction(ActionType::Backward);
    if (rightPressed) SendAction(ActionType::Forward);

    const float dt = engine::Time::DeltaTime();
    if (guardPressed) {
        guardHoldTime += dt;
        if (guardHoldTime > kHoldSeconds) SendAction(ActionType::Guard);
    }
    if (chargePressed) {
        chargeHoldTime += dt;
        if (chargeHoldTime > kHoldSeconds) SendAction(ActionType::Charge);
    }
}

void Panel::ClearAllControlPress() {
    if (VPad* pad = vpad.Get()) pad->Reset();
    chargePressed = false;
    leftPressed = false;
    rightPressed = false;
    guardPressed = false;
    SendStop(StopActionType::ForwardStop);
    SendStop(StopActionType::BackwardStop);
    SendStop(StopActionType::ChargeStop);
    SendStop(StopActionType::GuardStop);
}

void Panel::ClearActionControlPress() {
    guardPressed = false;
    chargePressed = false;
    SendStop(StopActionType::ChargeStop);
    SendStop(StopActionType::GuardStop);
}

// --- The pad and the direction buttons ---

void Panel::OnVpadControlDown() {
    ClearAllControlPress();
    // The clearing resets the pad; the finger that just went down on it still holds it.
    if (VPad* pad = vpad.Get(); pad && pad->uiItem && pad->uiItem->IsPressed()) pad->Press();
}

void Panel::OnVpadControlRelease() {
    if (leftPressed) OnLeftControlRelease();
    if (rightPressed) OnRightControlRelease();
}

void Panel::OnVpadControlForce() {
    SendAction(ActionType::Dash);
    if (VPad* pad = vpad.Get()) pad->LockForce();
}

void Panel::OnLeftControlDown() {
    ClearAllControlPress();
    leftPressed = true;
}
void Panel::OnRightControlDown() {
    ClearAllControlPress();
    rightPressed = true;
}
void Panel::OnLeftControlRelease() {
    SendStop(StopActionType::BackwardStop);
    leftPressed = false;
}
void Panel::OnRightControlRelease() {
    SendStop(StopActionType::ForwardStop);
    rightPressed = false;
}

// --- Action buttons ---

void Panel::OnAttackControlDown() {
    ClearAllControlPress();
    SendAction(ActionType::Attack);
}
void Panel::OnAttackControlRelease() {}

void Panel::OnGuardControlDown() {
    ClearAllControlPress();
    guardPressed = true;
}
void Panel::OnGuardControlRelease() {
    SendStop(StopActionType::GuardStop);
    guardPressed = false;
    guardHoldTime = 0;
}

void Panel::OnChargeControlDown() {
    ClearAllControlPress();
    chargePressed = true;
}
void Panel::OnChargeControlRelease() {
    SendStop(StopActionType::ChargeStop);
    chargePressed = false;
    chargeHoldTime = 0;
}

void Panel::OnJumpControlDown() {
    ClearActionControlPress();
    SendAction(ActionType::Jump);
}

void Panel::OnSkill1ControlDown() {
    ClearAllControlPress();
    SendAction(ActionType::Skill1);
}
void Panel::OnSkill2ControlDown() {
    ClearAllControlPress();
    SendAction(ActionType::Skill2);
}
void Panel::OnSkill3ControlDown() {
    ClearAllControlPress();
    SendAction(ActionType::Skill3);
}
void Panel::OnUltimateControlDown() {
    ClearAllControlPress();
    SendAction(ActionType::Ultimate);
}
void Panel::OnTransformControlDown() {
    ClearAllControlPress();
    SendAction(ActionType::TransformMode);
}

}  // namespace game
