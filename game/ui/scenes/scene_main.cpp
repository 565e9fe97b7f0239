#include "game/ui/scenes/scene_main.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/services/links.h"
#include "engine/services/rate_dialog.h"
#include "game/data/game_data.h"
#include "game/data/scene_names.h"

namespace game {

using engine::UiScope;
using E = Scene_Main::Element;

namespace {

// The information dialogs, whose shown flags decide the touch layers.
constexpr E kInfoDialogs[] = {E::StageInfo, E::CharacterInfo, E::SkillInfo, E::EquipmentInfo,
                              E::ConsumableInfo};

// The elements woken when the hub is created; the daily reward keeps its authored state.
constexpr E kWokenAtCreation[] = {E::Frame,         E::MainMenu,      E::SubMenu,           E::Popup,
                                  E::StageSelect,   E::StageInfo,     E::CharacterSelected, E::CharacterList,
                                  E::CharacterShop, E::CharacterBase, E::CharacterInfo,     E::SkillInfo,
                                  E::Inventory,     E::EquipmentInfo, E::ConsumableInfo,    E::Shop,
                                  E::ActionReward,  E::Achievement,   E::Setting,           E::Credit};

}  // namespace

void Scene_Main::Methods(engine::MethodTable<Scene_Main>& m) {
    SceneMethods(m);
    m.Add<&Scene_Main::ShowFrame>("ShowFrame");
    m.Add<&Scene_Main::HideFrame>("HideFrame");
    m.Add<&Scene_Main::ShowMainMenu>("ShowMainMenu");
    m.Add<&Scene_Main::HideMainMenu>("HideMainMenu");
    m.Add<&Scene_Main::ShowSubMenu>("ShowSubMenu");
    m.Add<&Scene_Main::HideSubMenu>("HideSubMenu");
    m.Add<&Scene_Main::ShowPopup>("ShowPopup");
    m.Add<&Scene_Main::HidePopup>("HidePopup");
    m.Add<&Scene_Main::ShowharacterSelected>("ShowharacterSelected");
    m.Add<&Scene_Main::HideCharacterSelected>("HideCharacterSelected");
    m.Add<&Scene_Main::ShowharacterList>("ShowharacterList");
    m.Add<&Scene_Main::HideCharacterList>("HideCharacterList");
    m.Add<&Scene_Main::ShowMainScreen>("ShowMainScreen");
    m.Add<&Scene_Main::HideMainScreen>("HideMainScreen");
    m.Add<&Scene_Main::ShowMenu>("ShowMenu");
    m.Add<&Scene_Main::HideMenu>("HideMenu");
    m.Add<&Scene_Main::ShowMainDialog>("ShowMainDialog");
    m.Add<&Scene_Main::HideMainDialog>("HideMainDialog");
    m.Add<&Scene_Main::ShowStageSelectDialog>("ShowStageSelectDialog");
    m.Add<&Scene_Main::HideStageSelectDialog>("HideStageSelectDialog");
    m.Add<&Scene_Main::ShowCharacterBase>("ShowCharacterBase");
    m.Add<&Scene_Main::HideCharacterBase>("HideCharacterBase");
    m.Add<&Scene_Main::ShowharacterShop>("ShowharacterShop");
    m.Add<&Scene_Main::HideCharacterShop>("HideCharacterShop");
    m.Add<&Scene_Main::ShowShop>("ShowShop");
    m.Add<&Scene_Main::HideShop>("HideShop");
    m.Add<&Scene_Main::ShowInventory>("ShowInventory");
    m.Add<&Scene_Main::HideInventory>("HideInventory");
    m.Add<&Scene_Main::ShowAction>("ShowAction");
    m.Add<&Scene_Main::HideAction>("HideAction");
    m.Add<&Scene_Main::ShowAchievement>("ShowAchievement");
    m.Add<&Scene_Main::HideAchievement>("HideAchievement");
    m.Add<&Scene_Main::ShowSettingDialog>("ShowSettingDialog");
    m.Add<&Scene_Main::HideSettingDialog>("HideSettingDialog");
    m.Add<&Scene_Main::ShowCreditDialog>("ShowCreditDialog");
    m.Add<&Scene_Main::HideCreditDialog>("HideCreditDialog");
    m.Add<&Scene_Main::ShowDailyReward>("ShowDailyReward");
    m.Add<&Scene_Main::HideDailyReward>("HideDailyReward");
    m.Add<&Scene_Main::ShowStageInfo>("ShowStageInfo");
    m.Add<&Scene_Main::HideStageInfo>("HideStageInfo");
    m.Add<&Scene_Main::ShowCharacterInfo>("ShowCharacterInfo");
    m.Add<&Scene_Main::HideCharacterInfo>("HideCharacterInfo");
    m.Add<&Scene_Main::ShowSkillInfo>("ShowSkillInfo");
    m.Add<&Scene_Main::HideSkillInfo>("HideSkillInfo");
    m.Add<&Scene_Main::ShowEquipmentInfo>("ShowEquipmentInfo");
    m.Add<&Scene_Main::HideEquipmentInfo>("HideEquipmentInfo");
    m.Add<&Scene_Main::ShowConsumableInfo>("ShowConsumableInfo");
    m.Add<&Scene_Main::HideConsumableInfo>("HideConsumableInfo");
    m.Add<&Scene_Main::OnStageSelect>("OnStageSelect");
    m.Add<&Scene_Main::OnTutorial>("OnTutorial");
    m.Add<&Scene_Main::OnRateApp>("OnRateApp");
    m.Add<&Scene_Main::UpdateGuide>("UpdateGuide");
    m.Add<&Scene_Main::OnEquipEquipment>("OnEquipEquipment");
    m.Add<&Scene_Main::OnUpgradeStatus>("OnUpgradeStatus");
    m.Add<&Scene_Main::OnUpgradeSkill>("OnUpgradeSkill");
}

engine::GameObject* Scene_Main::ElementObject(Element element) const {
    const engine::Ref<engine::GameObject>* refs[kElementCount] = {&frame,
                                                                  &mainMenu,
                                                                  &subMenu,
                                                                  &popup,
                                                                  &characterSelectedDialog,
                                                                  &characterListDialog,
                                                                  &dailyRewardDialog,
                                                                  &stageSelectDialog,
                                                                  &characterShopDialog,
                                                                  &characterBaseDialog,
                                                                  &inventoryDialog,
                                                                  &shopDialog,
                                                                  &actionRewardDialog,
                                                                  &achievementDialog,
                                                                  &settingDialog,
                                                                  &creditDialog,
                                                                  &stageInfoDialog,
                                                                  &characterInfoDialog,
                                                                  &skillInfoDialog,
                                                                  &equipmentInfoDialog,
                                                                  &consumableInfoDialog};
    return refs[static_cast<size_t>(element)]->Get();
}

// ---- Creation and first frame ----

void Scene_Main::OnSceneAwake() {
    Scene::OnSceneAwake();
    SetTouchLayers({kUiLayer, kDefaultLayer});
    Invoke("UpdateGuide", kOpenDelay);
}

void Scene_Main::OnSceneStart() {
    Scene::OnSceneStart();
    // Waking an element runs its views' creation, so their class-wide instances exist before anything
    // asks them to fill in. In this engine an element's hidden look is inactive, so each goes back to
    // sleep at once, except the frame, which animates only its children and stays up under them. This
    // waits for the first frame: while the scene file is still being taken in, the roots after this
    // controller's are not active yet, and an element under them would not wake.
    for (E element : kWokenAtCreation) {
        engine::GameObject* o = ElementObject(element);
        if (!o) continue;
        o->SetActive(true);
        if (element != E::Frame) o->SetActive(false);
    }
    RegisterListeners();
    if (GameData::IsTimerReady(kDailyRewardTimer)) {
        // Woken now so its views exist; it stays in its hidden look until its show plays.
        if (engine::GameObject* o = dailyRewardDialog.Get()) {
            o->SetActive(true);
            o->SetActive(false);
        }
        Invoke("ShowDailyReward", kOpenDelay);
    } else {
        Invoke("ShowMainScreen", kOpenDelay);
    }
    if (!GameData::rateApp && IsRatePoint(GameData::storyStage, GameData::storySubStage))
        Invoke("OnRateApp", kOpenDelay);
}

void Scene_Main::RegisterListeners() {
    AddListener<&Scene_Main::ShowFrame>(SceneEvent::ShowFrame, *this);
    AddListener<&Scene_Main::HideFrame>(SceneEvent::HideFrame, *this);
    AddListener<&Scene_Main::ShowMenu>(SceneEvent::ShowMenu, *this);
    AddListener<&Scene_Main::HideMenu>(SceneEvent::HideMenu, *this);
    AddListener<&Scene_Main::ShowPopup>(SceneEvent::ShowPopup, *this);
    AddListener<&Scene_Main::HidePopup>(SceneEvent::HidePopup, *this);
    AddListener<&Scene_Main::UpdateGuide>(SceneEvent::UpdateCoin, *this);
    AddListener<&Scene_Main::UpdateGuide>(SceneEvent::UpdateDiamond, *this);
    AddListener<&Scene_Main::UpdateGuide>(SceneEvent::UpdateRuby, *this);
    AddListener<&Scene_Main::ShowStageInfo>(SceneEvent::ShowStageInfo, *this);
    AddListener<&Scene_Main::HideStageInfo>(SceneEvent::HideStageInfo, *this);
    AddListener<&Scene_Main::ShowCharacterInfo>(SceneEvent::ShowCharacterInfo, *this);
    AddListener<&Scene_Main::HideCharacterInfo>(SceneEvent::HideCharacterInfo, *this);
    AddListener<&Scene_Main::ShowSkillInfo>(SceneEvent::ShowSkillInfo, *this);
    AddListener<&Scene_Main::HideSkillInfo>(SceneEvent::HideSkillInfo, *this);
    AddListener<&Scene_Main::ShowEquipmentInfo>(SceneEvent::ShowEquipmentInfo, *this);
    AddListener<&Scene_Main::HideEquipmentInfo>(SceneEvent::HideEquipmentInfo, *this);
    AddListener<&Scene_Main::ShowConsumableInfo>(SceneEvent::ShowConsumableInfo, *this);
    AddListener<&Scene_Main::HideConsumableInfo>(SceneEvent::HideConsumableInfo, *this);
    AddListener<&Scene_Main::OnStageSelect>(SceneEvent::StageSelect, *this);
    AddListener<&Scene_Main::OnEquipEquipment>(SceneEvent::EquipEquipment, *this);
    AddListener<&Scene_Main::OnUpgradeStatus>(SceneEvent::UpdateStatus, *this);
    AddListener<&Scene_Main::OnUpgradeSkill>(SceneEvent::UpdateSkill, *this);
}

// ---- The show and hide rule ----

bool Scene_Main::ShowElement(Element element, UiScope scope) {
    engine::GameObject* o = ElementObject(element);
    bool& shown = shown_[static_cast<size_t>(element)];
    if (!o) {
        engine::LogOnce(spdlog::level::warn,
                        "Scene_Main element " + std::to_string(static_cast<int>(element)),
                        "Scene_Main: a hub element is not set in the scene");
        return false;
    }
    if (shown || engine::UiAnimation::IsAnimating(*o)) return false;
    shown = true;
    engine::UiAnimation::Show(*o, scope);
    return true;
}

bool Scene_Main::HideElement(Element element, UiScope scope) {
    engine::GameObject* o = ElementObject(element);
    bool& shown = shown_[static_cast<size_t>(element)];
    if (!o || !shown || engine::UiAnimation::IsAnimating(*o)) return false;
    shown = false;
    engine::UiAnimation::Hide(*o, scope);
    return true;
}

void Scene_Main::SetTitle(const std::string& title) {
    if (titleText) titleText->SetText(title);
}

void Scene_Main::SetTouchLayers(std::vector<std::string> layers) {
    if (uiControl) uiControl->touchLayers = std::move(layers);
}

// ---- The main screen ----

void Scene_Main::ShowFrame() {
    ShowElement(E::Frame, UiScope::Children);
}
void Scene_Main::HideFrame() {
    HideElement(E::Frame, UiScope::Children);
}
void Scene_Main::ShowMainMenu() {
    ShowElement(E::MainMenu, UiScope::SelfAndChildren);
}
void Scene_Main::HideMainMenu() {
    HideElement(E::MainMenu, UiScope::SelfAndChildren);
}
void Scene_Main::ShowSubMenu() {
    ShowElement(E::SubMenu, UiScope::SelfAndChildren);
}
void Scene_Main::HideSubMenu() {
    HideElement(E::SubMenu, UiScope::SelfAndChildren);
}
void Scene_Main::ShowPopup() {
    ShowElement(E::Popup, UiScope::SelfAndChildren);
}
void Scene_Main::HidePopup() {
    HideElement(E::Popup, UiScope::SelfAndChildren);
}
void Scene_Main::ShowharacterSelected() {
    ShowElement(E::CharacterSelected, UiScope::SelfAndChildren);
}
void Scene_Main::HideCharacterSelected() {
    HideElement(E::CharacterSelected, UiScope::SelfAndChildren);
}
void Scene_Main::ShowharacterList() {
    ShowElement(E::CharacterList, UiScope::SelfAndChildren);
}
void Scene_Main::HideCharacterList() {
    HideElement(E::CharacterList, UiScope::SelfAndChildren);
}

void Scene_Main::ShowMainScreen() {
    ShowFrame();
    ShowMainMenu();
    ShowSubMenu();
    ShowPopup();
    ShowharacterSelected();
    ShowharacterList();
    SetTitle(mainTitle);
}

void Scene_Main::HideMainScreen() {
    HideFrame();
    HideMainMenu();
    HideSubMenu();
    HidePopup();
    HideCharacterSelected();
    HideCharacterList();
}

void Scene_Main::ShowMenu() {
    ShowMainMenu();
    ShowSubMenu();
}

void Scene_Main::HideMenu() {
    HideMainMenu();
    HideSubMenu();
}

void Scene_Main::ShowMainDialog() {
    ShowharacterSelected();
    ShowharacterList();
}

void Scene_Main::HideMainDialog() {
    HideCharacterSelected();
    HideCharacterList();
}

// ---- Full-screen dialogs ----

void Scene_Main::ShowFullScreen(Element element, const char* title) {
    const UiScope scope = element == E::DailyReward ? UiScope::Self : UiScope::SelfAndChildren;
    if (!ShowElement(element, scope)) return;
    // The credit roll starts from its beginning each time the credits open.
    if (element == E::Credit) TriggerEvent(SceneEvent::RestartScroll);
    HideMainScreen();
    SetTitle(title);
}

void Scene_Main::HideFullScreen(Element element) {
    const UiScope scope = element == E::DailyReward ? UiScope::Self : UiScope::SelfAndChildren;
    if (!HideElement(element, scope)) return;
    ShowMainScreen();
}

void Scene_Main::ShowStageSelectDialog() {
    ShowFullScreen(E::StageSelect, "STAGE SELECT");
}
void Scene_Main::HideStageSelectDialog() {
    HideFullScreen(E::StageSelect);
}
void Scene_Main::ShowCharacterBase() {
    ShowFullScreen(E::CharacterBase, "CHARACTER INFO");
}
void Scene_Main::HideCharacterBase() {
    HideFullScreen(E::CharacterBase);
}
void Scene_Main::ShowharacterShop() {
    ShowFullScreen(E::CharacterShop, "CHARACTER SHOP");
}
void Scene_Main::HideCharacterShop() {
    HideFullScreen(E::CharacterShop);
}
void Scene_Main::ShowShop() {
    ShowFullScreen(E::Shop, "SHOP");
}
void Scene_Main::HideShop() {
    HideFullScreen(E::Shop);
}
void Scene_Main::ShowInventory() {
    ShowFullScreen(E::Inventory, "INVENTORY");
}
void Scene_Main::HideInventory() {
    HideFullScreen(E::Inventory);
}
void Scene_Main::ShowAction() {
    ShowFullScreen(E::ActionReward, "FREE COIN");
}
void Scene_Main::HideAction() {
    HideFullScreen(E::ActionReward);
}
void Scene_Main::ShowAchievement() {
    ShowFullScreen(E::Achievement, "ACHIEVEMENT");
}
void Scene_Main::HideAchievement() {
    HideFullScreen(E::Achievement);
}
void Scene_Main::ShowSettingDialog() {
    ShowFullScreen(E::Setting, "SETTING");
}
void Scene_Main::HideSettingDialog() {
    HideFullScreen(E::Setting);
}
void Scene_Main::ShowCreditDialog() {
    ShowFullScreen(E::Credit, "CREDIT");
}
void Scene_Main::HideCreditDialog() {
    HideFullScreen(E::Credit);
}
void Scene_Main::ShowDailyReward() {
    ShowFullScreen(E::DailyReward, "DAILY REWARD");
}
void Scene_Main::HideDailyReward() {
    HideFullScreen(E::DailyReward);
}

// ---- Information dialogs ----

void Scene_Main::ShowInfo(Element element) {
    if (!ShowElement(element, UiScope::Self)) return;
    SetTouchLayers({kUiLayer});
}

void Scene_Main::HideInfo(Element element) {
    if (!HideElement(element, UiScope::Self)) return;
    // Another information dialog still open keeps the rest of the hub untouchable.
    for (E info : kInfoDialogs)
        if (IsShown(info)) return;
    SetTouchLayers({kUiLayer, kDefaultLayer});
}

void Scene_Main::ShowStageInfo() {
    ShowInfo(E::StageInfo);
}
void Scene_Main::HideStageInfo() {
    HideInfo(E::StageInfo);
}
void Scene_Main::ShowCharacterInfo() {
    ShowInfo(E::CharacterInfo);
}
void Scene_Main::HideCharacterInfo() {
    HideInfo(E::CharacterInfo);
}
void Scene_Main::ShowSkillInfo() {
    ShowInfo(E::SkillInfo);
}
void Scene_Main::HideSkillInfo() {
    HideInfo(E::SkillInfo);
}
void Scene_Main::ShowEquipmentInfo() {
    ShowInfo(E::EquipmentInfo);
}
void Scene_Main::HideEquipmentInfo() {
    HideInfo(E::EquipmentInfo);
}
void Scene_Main::ShowConsumableInfo() {
    ShowInfo(E::ConsumableInfo);
}
void Scene_Main::HideConsumableInfo() {
    HideInfo(E::ConsumableInfo);
}

// ---- Leaving, and the rate prompt ----

void Scene_Main::OnStageSelect() {
    nextScene = kLoadScene;
    Invoke("LoadNextScene", kLeaveDelay);
}

void Scene_Main::OnTutorial() {
    GameData::gameMode = GameMode::Tutorial;
    GameData::playStage = 0;
    GameData::playSubStage = 0;
    GameData::stageRewardSlots = 1;
    OnStageSelect();
}

bool Scene_Main::IsRatePoint(int stage, int subStage) {
    return (stage == 1 && subStage == 5) || (subStage == 1 && stage >= 2 && stage <= 4);
}

void Scene_Main::OnRateApp() {
    // The answer only touches the saved progress, so it is safe after the scene is gone.
    engine::RateDialog::Open(
        kRateTitle, kRateMessage, engine::Links::StorePage(GameData::StoreAppId()),
        [](engine::RateResult result) {
            if (result != engine::RateResult::Rate && result != engine::RateResult::Decline) return;
            GameData::rateApp = true;
            GameData::SavePlayer();
        });
}

}  // namespace game
