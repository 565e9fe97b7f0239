/*
 * Presents a tutorial step by switching on one gesture animation and placing the panel over a HUD
 * control. ShowGuide looks up the animation with GuideOf and the place with ControlOf, which asks
 * Panel's static accessors; either lookup may give null, and that part of the step is then
 * skipped. Awake switches the guides off, so nothing shows until ShowGuide picks one.
 */
#include "game/ui/hud/tutorial_panel.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/input/controller.h"
#include "game/input/vpad.h"
#include "game/ui/hud/panel.h"

namespace game {

namespace {

// Passes null through, so a control the HUD lacks becomes a null transform and ShowGuide keeps the
// panel in place.
template <class T>
engine::Transform* TransformOf(T* component) {
    return component ? &component->transform() : nullptr;
}

}  // namespace

void TutorialPanel::Awake() {
    for (const auto* guide :
         {&tapGuide, &holdGuide, &dragLeftGuide, &dragRightGuide, &swipeLeftGuide, &swipeRightGuide})
        if (engine::GameObject* go = guide->Get()) go->SetActive(false);
}

// Gives the address of the field rather than the object in it, so ShowGuide can tell the guides
// apart even when some refs are empty.
const engine::Ref<engine::GameObject>* TutorialPanel::GuideOf(GestureType gesture) const {
    switch (gesture) {
        case GestureType::Tap:
            return &tapGuide;
        case GestureType::Hold:
            return &holdGuide;
        case GestureType::DragLeft:
            return &dragLeftGuide;
        case GestureType::DragRight:
            return &dragRightGuide;
        case GestureType::SwipeLeft:
            return &swipeLeftGuide;
        case GestureType::SwipeRight:
            return &swipeRightGuide;
    }
    return nullptr;
}

engine::Transform* TutorialPanel::ControlOf(ActionType action) {
    // Tested first, so the accessors below are reached only while a panel exists.
    if (!Panel::Get()) return nullptr;
    switch (action) {
        case ActionType::Charge:
            return TransformOf(Panel::GetChargeControl());
        case ActionType::Guard:
            return TransformOf(Panel::GetGuardControl());
        // Both directions share one pad and so one position; only the gesture passed to ShowGuide
        // can make their guides differ.
        case ActionType::Forward:
        case ActionType::Backward:
            return TransformOf(Panel::GetVPad());
        case ActionType::Attack:
            return TransformOf(Panel::GetAttackControl());
        case ActionType::Skill1:
            return TransformOf(Panel::GetSkill1Control());
        case ActionType::Skill2:
            return TransformOf(Panel::GetSkill2Control());
        case ActionType::Skill3:
            return TransformOf(Panel::GetSkill3Control());
        case ActionType::Ultimate:
            return TransformOf(Panel::GetUltimateControl());
        case ActionType::TransformMode:
            return TransformOf(Panel::GetTransformControl());
        default:
            return nullptr;
    }
}

void TutorialPanel::ShowGuide(GestureType gesture, ActionType action) {
    // Called every physics step while a step waits, so nothing here changes what is already so.
    if (const engine::Ref<engine::GameObject>* shown = GuideOf(gesture)) {
        // guide == shown compares field addresses and is the active state wanted for that guide.
        // For Hold it is true for holdGuide and false for the other five; a second call with Hold
        // finds the states equal and calls SetActive on none.
        for (const auto* guide :
             {&tapGuide, &holdGuide, &dragLeftGuide, &dragRightGuide, &swipeLeftGuide, &swipeRightGuide})
            if (engine::GameObject* go = guide->Get(); go && go->activeSelf() != (guide == shown))
                go->SetActive(guide == shown);
    }
    // The position is copied on every call, so the panel follows a control that has moved since
    // the last one. It is set before the panel is activated, which keeps it from appearing at its
    // old place.
    if (const engine::Transform* control = ControlOf(action)) transform().SetPosition(control->position());
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
}

// The guide's own active flag stays set, so showing the same gesture again only has to reactivate
// the panel.
void TutorialPanel::Hide() {
    gameObject().SetActive(false);
}

}  // namespace game
