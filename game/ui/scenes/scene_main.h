#pragma once
// Scene_Main: the controller of the main scene, the hub between battles. It shows and hides the hub's
// animated elements: the parts of the main screen, the full-screen dialogs that replace it (each with
// its title) and the information dialogs that lie over everything and leave only the "UI" layer
// touchable. It opens the daily reward when it is due, asks once to rate the game at four points of the
// story, walks a new player through the upgrade screens with a pointer (scene_main_tour.cpp) and leaves
// for the loading scene when a stage or the tutorial is chosen. The back key does what the close button
// of the dialog on top does (scene_main_back.cpp); with no dialog open it does nothing.
//
// Every show and hide follows one rule: a show of an element already shown, or a hide of one already
// hidden, or either while the element still animates, is dropped and runs none of what follows it.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/ui_animation.h"
#include "engine/ui/ui_item.h"
#include "game/ui/scene/scene.h"
#include "game/ui/scenes/guides.h"

namespace game {

class Scene_Main : public engine::Behaviour<Scene_Main, Scene> {
  public:
    static constexpr std::string_view kTypeName = "Scene_Main";

    // The hub's animated elements, in the order of their fields. Adding one: a value here and its row
    // in kElements.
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

    // What an element is to the hub.
    enum class ElementKind {
        Part,        // a part of the main screen
        FullScreen,  // replaces the main screen, titled; its hide brings the main screen back
        Info,        // lies over everything; while any is open only the "UI" layer can be touched
    };
    // One element of the hub: its field in the scene file, what it is, what its show and hide animate,
    // its step in the wake-up at creation (from 1; 0: it keeps its authored state), the operations by
    // which the scene's buttons and delayed calls show and hide it, a full-screen dialog's title, the
    // scene events that show and hide it, and one its show raises.
    struct ElementRow {
        Element element;
        const char* field;
        ElementKind kind;
        engine::UiScope scope;
        int wakeStep;
        const char* show;
        const char* hide;
        const char* title = "";
        std::optional<SceneEvent> showEvent = std::nullopt;
        std::optional<SceneEvent> hideEvent = std::nullopt;
        std::optional<SceneEvent> raisedOnShow = std::nullopt;  // the credits restart their roll
    };
    // The rows, at the end of this file.
    static const ElementRow kElements[kElementCount];
    static constexpr const ElementRow& Row(Element element) {
        return kElements[static_cast<size_t>(element)];
    }

    // Titles of the screens.
    static constexpr const char* kMainTitle = "MAIN MENU";
    // The touch layers: the information dialogs lie on the first, the rest of the hub on the second.
    static constexpr const char* kUiLayer = "UI";
    static constexpr const char* kDefaultLayer = "Default";
    // Seconds from the first frame to the first screen, and from a chosen stage to the loading scene.
    static constexpr float kOpenDelay = 0.1f;
    static constexpr float kLeaveDelay = 0.25f;

    template <class V>
    void Fields(V& v) {
        SceneFields(v);
        v("uiControl", uiControl);
        v("titleText", titleText);
        for (int i = 0; i < kElementCount; ++i) v(kElements[i].field, elements_[static_cast<size_t>(i)]);
        v("guidePointer", guidePointer);
        v("guides", guides);
        v("backButtons", backButtons);
    }
    static void Methods(engine::MethodTable<Scene_Main>& m);

    std::string mainTitle = kMainTitle;
    engine::Ref<engine::Camera> uiControl;  // its touch layers decide what can be touched
    engine::Ref<engine::TextMesh> titleText;
    // The guided tour.
    engine::Ref<engine::GameObject> guidePointer;
    std::vector<Guides> guides;
    int guideIndex = 0;        // the current step
    bool guideActive = false;  // the current step is offered and the pointer shown
    // The close buttons of the dialogs, each under its dialog's object: the back key presses the one of
    // the dialog on top.
    std::vector<engine::Ref<engine::UiItem>> backButtons;

    // Shows or hides one element by its kind: a part of the main screen alone; a full-screen dialog
    // with the main screen hidden and its title set, or the main screen back; an information dialog
    // with the touch layers narrowed to "UI", or widened again once the last one closes.
    void Show(Element element);
    void Hide(Element element);

    // The main screen's groups of parts.
    void ShowMainScreen();
    void HideMainScreen();
    void ShowMenu();
    void HideMenu();
    void ShowMainDialog();
    void HideMainDialog();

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

    // The back key (scene_main_back.cpp): a hero's unlock popup closes first, else the open dialog shown
    // last presses its close button as a tap does; nothing else on the hub answers it.
    void OnBackKey();
    // The open dialog shown last (nullopt when none is open).
    std::optional<Element> TopDialog() const;

    // Whether the element was last shown rather than hidden.
    bool IsShown(Element element) const { return shown_[static_cast<size_t>(element)]; }
    engine::GameObject* ElementObject(Element element) const;

  protected:
    void OnSceneAwake() override;
    void OnSceneLoaded() override;
    void OnSceneStart() override;
    void OnSceneUpdate() override;

  private:
    // Short names for the rows.
    using E = Element;
    using Kind = ElementKind;
    using Scope = engine::UiScope;

    // The show rule; true when the element was shown (false: refused, nothing else may follow).
    bool ShowElement(Element element, engine::UiScope scope);
    bool HideElement(Element element, engine::UiScope scope);
    void ShowFullScreen(Element element);
    void HideFullScreen(Element element);
    void ShowInfo(Element element);
    void HideInfo(Element element);
    // The named operations and listeners of the rows.
    template <Element element>
    void ShowRow() {
        Show(element);
    }
    template <Element element>
    void HideRow() {
        Hide(element);
    }
    // Wakes the elements woken at creation, once.
    void WakeElements();
    void SetTitle(const std::string& title);
    void SetTouchLayers(std::vector<std::string> layers);
    void RegisterListeners();
    // Whether the story progress is one of the points at which the rate prompt comes.
    static bool IsRatePoint(int stage, int subStage);

    // The tour's step completion, shared by its three listeners.
    void CompleteGuide(GuideAction action);
    void StepGuidePointer();
    void MovePointer(const engine::Ref<engine::GameObject>& target);
    void ScrollGuideList(const Guides& step);

    std::array<engine::Ref<engine::GameObject>, kElementCount> elements_;
    std::array<bool, kElementCount> shown_{};
    bool elementsWoken_ = false;
    std::vector<Element> openDialogs_;  // the shown dialogs (not parts), in the order they were shown
    // The step that was offered when the frame's touches began; an action started then still counts
    // for it when paying for the action took the balance below the step's requirement.
    int offeredAtFrameStart_ = -1;
};

// The hub's elements, one row each, in the order of Scene_Main::Element: element, field, kind, scope and
// wake step; then the show and hide operations, the title, the show and hide events and the event raised
// on show.
// clang-format off
inline constexpr Scene_Main::ElementRow Scene_Main::kElements[kElementCount] = {
    {E::Frame,             "frame",                   Kind::Part,       Scope::Children,        1,
     "ShowFrame", "HideFrame", "", SceneEvent::ShowFrame, SceneEvent::HideFrame},
    {E::MainMenu,          "mainMenu",                Kind::Part,       Scope::SelfAndChildren, 2,
     "ShowMainMenu", "HideMainMenu"},
    {E::SubMenu,           "subMenu",                 Kind::Part,       Scope::SelfAndChildren, 3,
     "ShowSubMenu", "HideSubMenu"},
    {E::Popup,             "popup",                   Kind::Part,       Scope::SelfAndChildren, 4,
     "ShowPopup", "HidePopup", "", SceneEvent::ShowPopup, SceneEvent::HidePopup},
    {E::CharacterSelected, "characterSelectedDialog", Kind::Part,       Scope::SelfAndChildren, 7,
     "ShowharacterSelected", "HideCharacterSelected"},
    {E::CharacterList,     "characterListDialog",     Kind::Part,       Scope::SelfAndChildren, 8,
     "ShowharacterList", "HideCharacterList"},
    {E::DailyReward,       "dailyRewardDialog",       Kind::FullScreen, Scope::Self,            0,
     "ShowDailyReward", "HideDailyReward", "DAILY REWARD"},
    {E::StageSelect,       "stageSelectDialog",       Kind::FullScreen, Scope::SelfAndChildren, 5,
     "ShowStageSelectDialog", "HideStageSelectDialog", "STAGE SELECT"},
    {E::CharacterShop,     "characterShopDialog",     Kind::FullScreen, Scope::SelfAndChildren, 9,
     "ShowharacterShop", "HideCharacterShop", "CHARACTER SHOP"},
    {E::CharacterBase,     "characterBaseDialog",     Kind::FullScreen, Scope::SelfAndChildren, 10,
     "ShowCharacterBase", "HideCharacterBase", "CHARACTER INFO"},
    {E::Inventory,         "inventoryDialog",         Kind::FullScreen, Scope::SelfAndChildren, 13,
     "ShowInventory", "HideInventory", "INVENTORY"},
    {E::Shop,              "shopDialog",              Kind::FullScreen, Scope::SelfAndChildren, 16,
     "ShowShop", "HideShop", "SHOP"},
    {E::ActionReward,      "actionRewardDialog",      Kind::FullScreen, Scope::SelfAndChildren, 17,
     "ShowAction", "HideAction", "FREE COIN"},
    {E::Achievement,       "achievementDialog",       Kind::FullScreen, Scope::SelfAndChildren, 18,
     "ShowAchievement", "HideAchievement", "ACHIEVEMENT"},
    {E::Setting,           "settingDialog",           Kind::FullScreen, Scope::SelfAndChildren, 19,
     "ShowSettingDialog", "HideSettingDialog", "SETTING"},
    {E::Credit,            "creditDialog",            Kind::FullScreen, Scope::SelfAndChildren, 20,
     "ShowCreditDialog", "HideCreditDialog", "CREDIT", std::nullopt, std::nullopt, SceneEvent::RestartScroll},
    {E::StageInfo,         "stageInfoDialog",         Kind::Info,       Scope::Self,            6,
     "ShowStageInfo", "HideStageInfo", "", SceneEvent::ShowStageInfo, SceneEvent::HideStageInfo},
    {E::CharacterInfo,     "characterInfoDialog",     Kind::Info,       Scope::Self,            11,
     "ShowCharacterInfo", "HideCharacterInfo", "",
     SceneEvent::ShowCharacterInfo, SceneEvent::HideCharacterInfo},
    {E::SkillInfo,         "skillInfoDialog",         Kind::Info,       Scope::Self,            12,
     "ShowSkillInfo", "HideSkillInfo", "", SceneEvent::ShowSkillInfo, SceneEvent::HideSkillInfo},
    {E::EquipmentInfo,     "equipmentInfoDialog",     Kind::Info,       Scope::Self,            14,
     "ShowEquipmentInfo", "HideEquipmentInfo", "",
     SceneEvent::ShowEquipmentInfo, SceneEvent::HideEquipmentInfo},
    {E::ConsumableInfo,    "consumableInfoDialog",    Kind::Info,       Scope::Self,            15,
     "ShowConsumableInfo", "HideConsumableInfo", "",
     SceneEvent::ShowConsumableInfo, SceneEvent::HideConsumableInfo},
};
// clang-format on

}  // namespace game
