#pragma once
// Panel: the battle HUD of a level scene: the touch controls that steer the player's hero, the bars and
// counters of the fight and the level's dialogs inside a common frame. One per level scene, reached
// through the class-wide operations below, which act on the HUD created last; with no HUD they do
// nothing (or give nothing) and log once.
//
// The class is defined across this folder, one file per topic:
//   panel.cpp          set-up, the field accessors, showing and hiding the groups and the dialogs
//   panel_input.cpp    the control handlers and the per-frame input step
//   panel_items.cpp    the item control, the skill icons, the money counters and the rewarded video
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/current.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_animation.h"
#include "game/data/types.h"
#include "game/input/controller.h"
#include "game/input/vpad.h"
#include "game/ui/hud/navigator_panel.h"
#include "game/ui/hud/tutorial_panel.h"
#include "game/ui/widgets/auto_bar_panel.h"
#include "game/ui/widgets/auto_layer_bar_panel.h"
#include "game/ui/widgets/text_panel.h"

namespace game {

// A class-wide operation's name, given as a template argument (`Require<"Name">()`): each operation then
// has its own once-logged place, so the fighters' asks every step in a scene without a HUD allocate nothing.
template <size_t N>
struct PanelOperation {
    char name[N] = {};
    consteval PanelOperation(const char (&text)[N]) {  // implicit, from the literal
        for (size_t i = 0; i < N; ++i) name[i] = text[i];
    }
    constexpr std::string_view Name() const { return {name, N - 1}; }
};

class Panel : public engine::Behaviour<Panel> {
  public:
    static constexpr std::string_view kTypeName = "Panel";

    template <class V>
    void Fields(V& v) {
        v("mainCamera", mainCamera);
        v("blackScreen", blackScreen);
        v("control", control);
        v("display", display);
        v("startDialog", startDialog);
        v("completeDialog", completeDialog);
        v("failDialog", failDialog);
        v("pauseDialog", pauseDialog);
        v("settingDialog", settingDialog);
        v("frame", frame);
        v("vpad", vpad);
        v("attackControl", attackControl);
        v("guardControl", guardControl);
        v("chargeControl", chargeControl);
        v("skill1Control", skill1Control);
        v("skill2Control", skill2Control);
        v("skill3Control", skill3Control);
        v("ultimateControl", ultimateControl);
        v("transformControl", transformControl);
        v("itemControl", itemControl);
        v("switchControl", switchControl);
        v("healthBar", healthBar);
        v("staminaBar", staminaBar);
        v("bossHealthBar", bossHealthBar);
        v("comboPanel", comboPanel);
        v("coinPanel", coinPanel);
        v("diamondPanel", diamondPanel);
        v("rubyPanel", rubyPanel);
        v("infoPanel", infoPanel);
        v("noticePanel", noticePanel);
        v("timePanel", timePanel);
        v("titlePanel", titlePanel);
        v("navigator", navigator);
        v("tutorial", tutorial);
        v("restartControls", restartControls);
    }
    static void Methods(engine::MethodTable<Panel>& m);

    // The HUD of the running level, or nullptr.
    static Panel* Get() { return current_.Get(); }

    // Number of consumable kinds held at least once, as last counted by RefreshConsumables.
    static int ConsumableAvailableSlot;
    // The consumable the item control uses; kept between levels.
    static int ConsumableSelectedId;

    // The fields of the running HUD (nullptr without one).
    static engine::Camera* GetMainCamera();
    static VPad* GetVPad();
    static Controller* GetAttackControl();
    static Controller* GetGuardControl();
    static Controller* GetChargeControl();
    static Controller* GetSkill1Control();
    static Controller* GetSkill2Control();
    static Controller* GetSkill3Control();
    static Controller* GetUltimateControl();
    static Controller* GetTransformControl();
    static AutoBarPanel* GetHealthBar();
    static AutoBarPanel* GetStaminaBar();
    static AutoLayerBarPanel* GetBossHealthBar();
    static TextPanel* GetComboPanel();
    static TextPanel* GetCoinPanel();
    static TextPanel* GetDiamondPanel();
    static TextPanel* GetRubyPanel();
    static TextPanel* GetInfoPanel();
    static TextPanel* GetNoticePanel();
    static TextPanel* GetTimePanel();
    static TextPanel* GetTitlePanel();
    static NavigatorPanel* GetNavigator();
    static TutorialPanel* GetTutorial();

    // The controls and then the bars and counters slide in (Show) or out (Hide).
    static void Show();
    static void Hide();
    static void ShowControl();
    static void HideControl();
    static void ShowDisplay();
    static void HideDisplay();
    static void ShowFrame();
    static void ShowStartDialog();
    static void HideStartDialog();
    static void ShowPauseDialog();
    static void HidePauseDialog();
    static void ShowCompleteDialog();
    static void ShowFailDialog();
    static void HideFailDialog();
    static void ShowBlackScreen();
    static void EnableControl();
    static void DisableControl();
    static bool IsControlEnabled();
    static void ClearAllControls();
    static void UpdateCoinPanel();
    static void UpdateDiamondPanel();
    static void UpdateRubyPanel();
    // The skill and ultimate controls show the chosen hero's skills of the form, now or after `delay`
    // seconds of game time.
    static void UpdateSkillIcons(int form);
    static void UpdateSkillIcons(int form, float delay);
    static void RefreshConsumables();
    static void SelectNextConsumable();

    // --- Editor-set references ---
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::GameObject> blackScreen;  // full-screen cover while the next scene loads
    engine::Ref<engine::GameObject> control;      // the touch controls
    engine::Ref<engine::GameObject> display;      // the bars and counters
    engine::Ref<engine::GameObject> startDialog, completeDialog, failDialog, pauseDialog, settingDialog;
    engine::Ref<engine::GameObject> frame;  // drawn behind an open dialog
    engine::Ref<VPad> vpad;
    engine::Ref<Controller> attackControl, guardControl, chargeControl;
    engine::Ref<Controller> skill1Control, skill2Control, skill3Control, ultimateControl, transformControl;
    engine::Ref<Controller> itemControl, switchControl;
    engine::Ref<AutoBarPanel> healthBar, staminaBar;
    engine::Ref<AutoLayerBarPanel> bossHealthBar;
    engine::Ref<TextPanel> comboPanel, coinPanel, diamondPanel, rubyPanel;
    engine::Ref<TextPanel> infoPanel, noticePanel, timePanel, titlePanel;
    engine::Ref<NavigatorPanel> navigator;
    engine::Ref<TutorialPanel> tutorial;  // the tutorial's guide over the controls
    // The dialogs' retry buttons: shown only while the level allows a retry.
    std::vector<engine::Ref<engine::GameObject>> restartControls;

    // --- Held controls ---
    bool leftPressed = false;
    bool rightPressed = false;
    bool guardPressed = false;
    bool chargePressed = false;
    float guardHoldTime = 0;  // seconds since the guard press
    float chargeHoldTime = 0;
    bool controlEnabled = false;  // the HUD passes input to the hero

    // Every command the HUD gives the player's hero, in order, whether or not a hero is there to take it
    // (the tutorial and the tests follow the player's input through these).
    engine::Signal<ActionType> actionSent;
    engine::Signal<StopActionType> stopSent;

    void Awake() override;
    // The input step runs once the pad has read this frame's touch.
    void LateUpdate() override;

    // Set-up: becomes the current HUD, binds the controls and puts the groups in their start state.
    void Init();
    // The per-frame input step: the back key, the pad's sides and dashes, and the held controls.
    void ProcessInput();
    // Lets go of every held control: the pad, the directions, guard and charge.
    void ClearAllControlPress();
    // Lets go of guard and charge.
    void ClearActionControlPress();

    // --- Control handlers ---
    void OnVpadControlDown();
    void OnVpadControlRelease();
    void OnVpadControlForce();
    void OnLeftControlDown();
    void OnRightControlDown();
    void OnLeftControlRelease();
    void OnRightControlRelease();
    void OnAttackControlDown();
    void OnAttackControlRelease();
    void OnGuardControlDown();
    void OnGuardControlRelease();
    void OnChargeControlDown();
    void OnChargeControlRelease();
    void OnJumpControlDown();
    void OnSkill1ControlDown();
    void OnSkill2ControlDown();
    void OnSkill3ControlDown();
    void OnUltimateControlDown();
    void OnTransformControlDown();
    void OnItemControlDown();
    void OnSwitchControlDown();

    // --- Dialog buttons ---
    void ShowSettingDialog();
    void HideSettingDialog();
    void StateControl();
    void StateExit();
    void StateRestart();
    // Shows a rewarded video when one is ready; a watched one revives the hero.
    void WatchVideo();
    void OnWatchVideoComplete();

  private:
    // The running HUD; nullptr (logged once per operation, naming it) without one.
    template <PanelOperation kOperation>
    static Panel* Require() {
        Panel* panel = Get();
        if (!panel) {
            static engine::LogOnceSite site;
            if (site.Claim()) engine::Log().warn("Panel.{}: no battle HUD in this scene", kOperation.Name());
        }
        return panel;
    }
    // The running HUD's field (defined here: both of the panel's source files use it).
    template <PanelOperation kOperation, class T>
    static T* FieldOf(engine::Ref<T> Panel::*field) {
        Panel* panel = Require<kOperation>();
        return panel ? (panel->*field).Get() : nullptr;
    }

    void SendAction(ActionType action);
    void SendStop(StopActionType action);
    // Binds a control's touch item: the press (and, when given, the release) run the handlers.
    void Bind(engine::GameObject* source, void (Panel::*down)(), void (Panel::*up)());
    // Plays a dialog's show animation (itself and children) and opens the frame behind it.
    void OpenDialog(const engine::Ref<engine::GameObject>& dialog);
    void ShowRestartControls();
    // Starts closing the frame (dropping a close still pending).
    void StartHideFrame();
    engine::Routine HideFrame();
    engine::Routine SkillIconsLater(int form, float delay);
    // Sets the item control's icon and "x" + amount for the selected consumable.
    void DrawItemControl();

    engine::RoutineHandle hideFrameRoutine_;

    static engine::CurrentInstance<Panel> current_;
};

}  // namespace game
