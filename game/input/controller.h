#pragma once
// Controller: the look of one battle button (attack, guard, charge, skills, ultimate, transformation,
// item, switch) and its reload countdown. The battle panel reads the touches of `uiItem` itself; the
// player's hero asks for the states each frame and starts the reloads.
#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/enum.h"
#include "engine/core/routine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/ui_item.h"
#include "engine/ui/ui_progress_bar.h"

namespace game {

class Controller : public engine::Behaviour<Controller> {
  public:
    static constexpr std::string_view kTypeName = "Controller";
    ENGINE_NESTED_ENUM(State, Idle, Ready, Unready, Processed, Reload)

    template <class V>
    void Fields(V& v) {
        v("uiItem", uiItem);
        v("controllerSprite", controllerSprite);
        v("controllerText", controllerText);
        v("readyEffect", readyEffect);
        v("unreadyEffect", unreadyEffect);
        v("processedEffect", processedEffect);
        v("reloadEffect", reloadEffect);
        v("cooldownBar", cooldownBar);
        v("cooldownText", cooldownText);
    }

    engine::Ref<engine::UiItem> uiItem;  // the button's touch source (read by the battle panel)
    engine::Ref<engine::SpriteRenderer> controllerSprite;  // the face; its alpha shows availability
    engine::Ref<engine::TextMesh> controllerText;          // short text on the button; may be unset
    engine::Ref<engine::GameObject> readyEffect;           // shown in Ready; may be unset
    engine::Ref<engine::GameObject> unreadyEffect;         // shown in Unready; may be unset
    engine::Ref<engine::GameObject> processedEffect;       // shown in Processed; may be unset
    engine::Ref<engine::GameObject> reloadEffect;          // shown in Reload; may be unset
    engine::Ref<engine::UiProgressBar> cooldownBar;        // fraction of the reload still to run
    engine::Ref<engine::TextMesh> cooldownText;            // whole seconds of the reload still to run

    void Awake() override;
    // A countdown outlives the button being hidden: it picks up with the time left, or finishes.
    void OnEnable() override;
    void OnDisable() override;

    // Shows a state; without force it is ignored while the button is locked (Processed, Reload).
    void SetState(State s, bool force);
    // Starts the reload countdown (ending a running one first); 0 or less gives a forced Ready.
    void StartReload(float seconds);
    // Ends a running countdown at once, as if it had run out.
    void StopReload();
    // The end of a countdown: bar 0, text empty, forced Ready.
    void FinishReload();
    // Sets the short text when the button has one.
    void SetText(const std::string& text);
    // Switches the face to the named sprite; "null" keeps the current one.
    void SetIcon(const std::string& spriteName);
    // Activate or deactivate a scene object; an unset one is skipped.
    static void ShowObject(const engine::Ref<engine::GameObject>& object);
    static void HideObject(const engine::Ref<engine::GameObject>& object);

    State state() const { return state_; }
    bool IsLocked() const { return locked_; }
    bool IsReloading() const { return reloading_; }

  private:
    engine::Routine ReloadCountdown();

    State state_ = State::Idle;
    engine::RoutineHandle reloadRoutine_;
    float reloadTotal_ = 0;
    float reloadLeft_ = 0;  // seconds left as of the physics step reloadStep_
    int64_t reloadStep_ = 0;
    bool locked_ = false;
    bool reloading_ = false;
};

}  // namespace game
