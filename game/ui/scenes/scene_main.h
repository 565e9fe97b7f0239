#pragma once
// Scene_Main: the controller of the main scene, the hub between battles. It shows and hides the hub's
// animated elements: the parts of the main screen, the full-screen dialogs that replace it (each with
// its title) and the information dialogs that lie over everything and leave only the "UI" layer
// touchable. It opens the daily reward when it is due, asks once to rate the game at four points of the
// story, walks a new player through the upgrade screens with a pointer (scene_main_tour.cpp) and leaves
// for the loading scene when a stage or the tutorial is chosen.
//
// Every show and hide follows one rule: a show of an element already shown, or a hide of one already
// hidden, or either while the element still animates, is dropped and runs none of what follows it.
#include <array>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/ui_animation.h"
#include "game/ui/scene/scene.h"
#include "game/ui/scenes/guides.h"

namespace game {

class Scene_Main : public engine::Behaviour<Scene_Main, Scene> {
  public:
    static constexpr std::string_view kTypeName = "Scene_Main";

    // The hub's animated elements, in the order of their fields.
    enum class Element {
        Frame,
        MainMenu,
        SubMenu,
        Popup,
        CharacterSelected,
        CharacterList,
        DailyReward,
        StageSelect,
        CharacterShop,
        CharacterBase,
        Inventory,
        Shop,
        ActionReward,
        Achievement,
        Setting,
        Credit,
        StageInfo,
        CharacterInfo,
        SkillInfo,
        EquipmentInfo,
        ConsumableInfo,
    };
    static constexpr int kElementCount = 21;

    // Titles of the screens.
    static constexpr const char* kMainTitle = "MAIN MENU";
    // The touch layers: the information dialogs lie on the first, the rest of the hub on the second.
    static constexpr const char* kUiLayer = "UI";
    static constexpr const char* kDefaultLayer = "Default";
    // The saved timer that says when the next daily reward is due.
    static constexpr const char* kDailyRewardTimer = "DailyReward";
    // Seconds from the first frame to the first screen, and from a chosen stage to the loading scene.
    static constexpr float kOpenDelay = 0.1f;
    static constexpr float kLeaveDelay = 0.25f;
    // The rate prompt.
    static constexpr const char* kRateTitle = "Like this game";
    static constexpr const char* kRateMessage = "Please rate to support future updates!";

    template <class V>
    void Fields(V& v) {
        SceneFields(v);
        v("uiControl", uiControl);
        v("titleText", titleText);
        v("frame", frame);
        v("mainMenu", mainMenu);
        v("subMenu", subMenu);
        v("popup", popup);
        v("characterSelectedDialog", characterSelectedDialog);
        v("characterListDialog", characterListDialog);
        v("dailyRewardDialog", dailyRewardDialog);
        v("stageSelectDialog", stageSelectDialog);
        v("characterShopDialog", characterShopDialog);
        v("characterBaseDialog", characterBaseDialog);
        v("inventoryDialog", inventoryDialog);
        v("shopDialog", shopDialog);
        v("actionRewardDialog", actionRewardDialog);
        v("achievementDialog", achievementDialog);
        v("settingDialog", settingDialog);
        v("creditDialog", creditDialog);
        v("stageInfoDialog", stageInfoDialog);
        v("characterInfoDialog", characterInfoDialog);
        v("skillInfoDialog", skillInfoDialog);
        v("equipmentInfoDialog", equipmentInfoDialog);
        v("consumableInfoDialog", consumableInfoDialog);
        v("guidePointer", guidePointer);
        v("guides", guides);
    }
    static void Methods(engine::MethodTable<Scene_Main>& m);

    std::string mainTitle = kMainTitle;
    engine::Ref<engine::Camera> uiControl;  // its touch layers decide what can be touched
    engine::Ref<engine::TextMesh> titleText;
    engine::Ref<engine::GameObject> frame, mainMenu, subMenu, popup;
    engine::Ref<engine::GameObject> characterSelectedDialog, characterListDialog;
    engine::Ref<engine::GameObject> dailyRewardDialog, stageSelectDialog, characterShopDialog,
        characterBaseDialog, inventoryDialog, shopDialog, actionRewardDialog, achievementDialog,
        settingDialog, creditDialog;
    engine::Ref<engine::GameObject> stageInfoDialog, characterInfoDialog, skillInfoDialog,
        equipmentInfoDialog, consumableInfoDialog;

    // The guided tour.
    engine::Ref<engine::GameObject> guidePointer;
    std::vector<Guides> guides;
    int guideIndex = 0;        // the current step
    bool guideActive = false;  // the current step is offered and the pointer shown

    // The main screen's parts.
    void ShowFrame();
    void HideFrame();
    void ShowMainMenu();
    void HideMainMenu();
    void ShowSubMenu();
    void HideSubMenu();
    void ShowPopup();
    void HidePopup();
    void ShowharacterSelected();
    void HideCharacterSelected();
    void ShowharacterList();
    void HideCharacterList();
    void ShowMainScreen();
    void HideMainScreen();
    void ShowMenu();
    void HideMenu();
    void ShowMainDialog();
    void HideMainDialog();

    // Full-screen dialogs: a show hides the main screen and sets the title; a hide shows the main screen.
    void ShowStageSelectDialog();
    void HideStageSelectDialog();
    void ShowCharacterBase();
    void HideCharacterBase();
    void ShowharacterShop();
    void HideCharacterShop();
    void ShowShop();
    void HideShop();
    void ShowInventory();
    void HideInventory();
    void ShowAction();
    void HideAction();
    void ShowAchievement();
    void HideAchievement();
    void ShowSettingDialog();
    void HideSettingDialog();
    void ShowCreditDialog();
    void HideCreditDialog();
    void ShowDailyReward();
    void HideDailyReward();

    // Information dialogs: while any is open only the "UI" layer can be touched.
    void ShowStageInfo();
    void HideStageInfo();
    void ShowCharacterInfo();
    void HideCharacterInfo();
    void ShowSkillInfo();
    void HideSkillInfo();
    void ShowEquipmentInfo();
    void HideEquipmentInfo();
    void ShowConsumableInfo();
    void HideConsumableInfo();

    // Leaves for the loading scene 0.25 seconds later (a stage was chosen).
    void OnStageSelect();
    // The tutorial button: the tutorial battle, through the loading scene.
    void OnTutorial();
    // Asks the player to rate the game; rating or declining is remembered and saved.
    void OnRateApp();

    // The guided tour (scene_main_tour.cpp).
    void UpdateGuide();
    void OnEquipEquipment();
    void OnUpgradeStatus();
    void OnUpgradeSkill();

    // Whether the element was last shown rather than hidden.
    bool IsShown(Element element) const { return shown_[static_cast<size_t>(element)]; }
    engine::GameObject* ElementObject(Element element) const;

  protected:
    void OnSceneAwake() override;
    void OnSceneStart() override;
    void OnSceneUpdate() override;

  private:
    // The show rule; true when the element was shown (false: refused, nothing else may follow).
    bool ShowElement(Element element, engine::UiScope scope);
    bool HideElement(Element element, engine::UiScope scope);
    void ShowFullScreen(Element element, const char* title);
    void HideFullScreen(Element element);
    void ShowInfo(Element element);
    void HideInfo(Element element);
    void SetTitle(const std::string& title);
    void SetTouchLayers(std::vector<std::string> layers);
    void RegisterListeners();
    // Whether the story progress is one of the points at which the rate prompt comes.
    static bool IsRatePoint(int stage, int subStage);

    // The tour's step completion, shared by its three listeners.
    void CompleteGuide(GuideAction action);
    void MovePointer(const engine::Ref<engine::GameObject>& target);
    void ScrollGuideList(const Guides& step);

    std::array<bool, kElementCount> shown_{};
    // The step that was offered when the frame's touches began; an action started then still counts
    // for it when paying for the action took the balance below the step's requirement.
    int offeredAtFrameStart_ = -1;
};

}  // namespace game
