#pragma once
// Panel: the battle HUD of a level scene: the touch controls that steer the player's hero, the bars and
// counters of the fight and the level's dialogs inside a common frame. One per level scene, reached
// through the class-wide operations below, which act on the HUD created last; with no HUD they do
// nothing (or give nothing) and log once.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/current.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_animation.h"

namespace game {

class Controller;
class VPad;
class AutoBarPanel;
class AutoLayerBarPanel;
class TextPanel;
class NavigatorPanel;
class TutorialPanel;

class Panel : public engine::Behaviour<Panel> {
  public:
    static constexpr std::string_view kTypeName = "Panel";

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

  private:
    static engine::CurrentInstance<Panel> current_;
};

}  // namespace game
