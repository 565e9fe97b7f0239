#include "game/ui/scenes/scene_main.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/services/rate_dialog.h"
#include "game/data/game_data.h"
#include "game/data/rate_prompt.h"
#include "game/data/scene_names.h"
#include "game/data/settings/daily_reward_settings.h"
#include "game/rewards/achievement.h"

namespace game {

using engine::UiScope;
using E = Scene_Main::Element;

namespace {

// One row per element in the order of Element, and no two elements woken at the same step.
constexpr bool RowsAreWellFormed() {
    for (int i = 0; i < Scene_Main::kElementCount; ++i) {
        const Scene_Main::ElementRow& row = Scene_Main::kElements[i];
        if (static_cast<int>(row.element) != i) return false;
        for (int j = 0; j < i; ++j)
            if (row.wakeStep > 0 && Scene_Main::kElements[j].wakeStep == row.wakeStep) return false;
    }
    return true;
}
static_assert(RowsAreWellFormed(), "kElements: one row per element, in order, with distinct wake steps");

// The elements woken when the hub is created, in their wake-up order.
std::vector<E> WokenAtCreation() {
    std::vector<E> woken;
    for (const Scene_Main::ElementRow& row : Scene_Main::kElements)
        if (row.wakeStep > 0) woken.push_back(row.element);
    std::sort(woken.begin(), woken.end(),
              [](E a, E b) { return Scene_Main::Row(a).wakeStep < Scene_Main::Row(b).wakeStep; });
    return woken;
}

constexpr auto kRowIndices = std::make_index_sequence<Scene_Main::kElementCount>{};

}  // namespace

void Scene_Main::Methods(engine::MethodTable<Scene_Main>& m) {
    SceneMethods(m);
    const auto addRowOperations = [&m]<size_t... I>(std::index_sequence<I...>) {
        ((m.Add<&Scene_Main::ShowRow<static_cast<E>(I)>>(kElements[I].show),
          m.Add<&Scene_Main::HideRow<static_cast<E>(I)>>(kElements[I].hide)),
         ...);
    };
    addRowOperations(kRowIndices);
    m.Add<&Scene_Main::ShowMainScreen>("ShowMainScreen");
    m.Add<&Scene_Main::HideMainScreen>("HideMainScreen");
    m.Add<&Scene_Main::ShowMenu>("ShowMenu");
    m.Add<&Scene_Main::HideMenu>("HideMenu");
    m.Add<&Scene_Main::ShowMainDialog>("ShowMainDialog");
    m.Add<&Scene_Main::HideMainDialog>("HideMainDialog");
    m.Add<&Scene_Main::OnStageSelect>("OnStageSelect");
    m.Add<&Scene_Main::OnTutorial>("OnTutorial");
    m.Add<&Scene_Main::OnRateApp>("OnRateApp");
    m.Add<&Scene_Main::UpdateGuide>("UpdateGuide");
    m.Add<&Scene_Main::OnEquipEquipment>("OnEquipEquipment");
    m.Add<&Scene_Main::OnUpgradeStatus>("OnUpgradeStatus");
    m.Add<&Scene_Main::OnUpgradeSkill>("OnUpgradeSkill");
}

engine::GameObject* Scene_Main::ElementObject(Element element) const {
    return elements_[static_cast<size_t>(element)].Get();
}

// ---- Creation and first frame ----

void Scene_Main::OnSceneAwake() {
    Scene::OnSceneAwake();
    SetTouchLayers({kUiLayer, kDefaultLayer});
    Invoke("UpdateGuide", kOpenDelay);
}

void Scene_Main::OnSceneLoaded() {
    // Loaded from its file on the screen before it (the loading scene's, or the title's), the hub wakes
    // its elements there, so its first frame costs what the frames after it cost.
    WakeElements();
}

void Scene_Main::WakeElements() {
    if (elementsWoken_) return;
    elementsWoken_ = true;
    // Waking an element runs its views' creation, so their class-wide instances exist before anything
    // asks them to fill in. In this engine an element's hidden look is inactive, so each goes back to
    // sleep at once, except one that animates only its children (the frame) and stays up under them. This
    // waits for the whole scene: while the scene file is still being taken in, the roots after this
    // controller's are not active yet, and an element under them would not wake.
    for (E element : WokenAtCreation()) {
        engine::GameObject* o = ElementObject(element);
        if (!o) continue;
        o->SetActive(true);
        if (Row(element).scope != UiScope::Children) o->SetActive(false);
    }
}

void Scene_Main::OnSceneStart() {
    Scene::OnSceneStart();
    WakeElements();  // a hub put together in place rather than loaded wakes them now
    RegisterListeners();
    if (GameData::IsTimerReady(DailyRewardSettings::TimerKey())) {
        // Woken now so its views exist; it stays in its hidden look until its show plays.
        if (engine::GameObject* o = ElementObject(E::DailyReward)) {
            o->SetActive(true);
            o->SetActive(false);
        }
        Invoke(Row(E::DailyReward).show, kOpenDelay);
    } else {
        Invoke("ShowMainScreen", kOpenDelay);
    }
    if (!GameData::rateApp && IsRatePoint(GameData::storyStage, GameData::storySubStage))
        Invoke("OnRateApp", kOpenDelay);
}

void Scene_Main::RegisterListeners() {
    const auto addRowListeners = [this]<size_t... I>(std::index_sequence<I...>) {
        ((kElements[I].showEvent
              ? AddListener<&Scene_Main::ShowRow<static_cast<E>(I)>>(*kElements[I].showEvent, *this)
              : void()),
         ...);
        ((kElements[I].hideEvent
              ? AddListener<&Scene_Main::HideRow<static_cast<E>(I)>>(*kElements[I].hideEvent, *this)
              : void()),
         ...);
    };
    addRowListeners(kRowIndices);
    AddListener<&Scene_Main::ShowMenu>(SceneEvent::ShowMenu, *this);
    AddListener<&Scene_Main::HideMenu>(SceneEvent::HideMenu, *this);
    AddListener<&Scene_Main::UpdateGuide>(SceneEvent::UpdateCoin, *this);
    AddListener<&Scene_Main::UpdateGuide>(SceneEvent::UpdateDiamond, *this);
    AddListener<&Scene_Main::UpdateGuide>(SceneEvent::UpdateRuby, *this);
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
    if (Row(element).kind != ElementKind::Part) openDialogs_.push_back(element);
    engine::UiAnimation::Show(*o, scope);
    return true;
}

bool Scene_Main::HideElement(Element element, UiScope scope) {
    engine::GameObject* o = ElementObject(element);
    bool& shown = shown_[static_cast<size_t>(element)];
    if (!o || !shown || engine::UiAnimation::IsAnimating(*o)) return false;
    shown = false;
    std::erase(openDialogs_, element);
    engine::UiAnimation::Hide(*o, scope);
    return true;
}

void Scene_Main::SetTitle(const std::string& title) {
    if (titleText) titleText->SetText(title);
}

void Scene_Main::SetTouchLayers(std::vector<std::string> layers) {
    if (uiControl) uiControl->touchLayers = std::move(layers);
}

// ---- One element ----

void Scene_Main::Show(Element element) {
    switch (Row(element).kind) {
        case ElementKind::Part:
            ShowElement(element, Row(element).scope);
            break;
        case ElementKind::FullScreen:
            ShowFullScreen(element);
            break;
        case ElementKind::Info:
            ShowInfo(element);
            break;
    }
}

void Scene_Main::Hide(Element element) {
    switch (Row(element).kind) {
        case ElementKind::Part:
            HideElement(element, Row(element).scope);
            break;
        case ElementKind::FullScreen:
            HideFullScreen(element);
            break;
        case ElementKind::Info:
            HideInfo(element);
            break;
    }
}

// ---- The main screen ----

void Scene_Main::ShowMainScreen() {
    for (const ElementRow& row : kElements)
        if (row.kind == ElementKind::Part) Show(row.element);
    SetTitle(mainTitle);
    // The achievements panel sleeps while its dialog is closed, and the hub's shops move its counters;
    // its alert on the menu is brought up to date each time the menu comes back.
    if (Achievement* achievements = Achievement::Get()) achievements->RefreshAlert();
}

void Scene_Main::HideMainScreen() {
    for (const ElementRow& row : kElements)
        if (row.kind == ElementKind::Part) Hide(row.element);
}

void Scene_Main::ShowMenu() {
    Show(E::MainMenu);
    Show(E::SubMenu);
}

void Scene_Main::HideMenu() {
    Hide(E::MainMenu);
    Hide(E::SubMenu);
}

void Scene_Main::ShowMainDialog() {
    Show(E::CharacterSelected);
    Show(E::CharacterList);
}

void Scene_Main::HideMainDialog() {
    Hide(E::CharacterSelected);
    Hide(E::CharacterList);
}

// ---- Full-screen dialogs ----

void Scene_Main::ShowFullScreen(Element element) {
    const ElementRow& row = Row(element);
    if (!ShowElement(element, row.scope)) return;
    if (row.raisedOnShow) TriggerEvent(*row.raisedOnShow);
    HideMainScreen();
    SetTitle(row.title);
}

void Scene_Main::HideFullScreen(Element element) {
    if (!HideElement(element, Row(element).scope)) return;
    ShowMainScreen();
}

// ---- Information dialogs ----

void Scene_Main::ShowInfo(Element element) {
    if (!ShowElement(element, Row(element).scope)) return;
    SetTouchLayers({kUiLayer});
}

void Scene_Main::HideInfo(Element element) {
    if (!HideElement(element, Row(element).scope)) return;
    // Another information dialog still open keeps the rest of the hub untouchable.
    for (const ElementRow& row : kElements)
        if (row.kind == ElementKind::Info && IsShown(row.element)) return;
    SetTouchLayers({kUiLayer, kDefaultLayer});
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
    OpenRatePrompt([](engine::RateResult result) {
        if (result != engine::RateResult::Rate && result != engine::RateResult::Decline) return;
        GameData::rateApp = true;
        GameData::SavePlayer();
    });
}

}  // namespace game
