#include "game/ui/scenes/scene_home.h"

#include <string>

#include "engine/assets/scene_loader.h"
#include "engine/core/log.h"
#include "engine/ui/ui_animation.h"
#include "game/data/game_data.h"
#include "game/data/game_modes.h"
#include "game/data/scene_names.h"

namespace game {

void Scene_Home::OnSceneStart() {
    Scene::OnSceneStart();
    if (startDialog) engine::UiAnimation::Show(*startDialog, engine::UiScope::SelfAndChildren);
}

std::string Scene_Home::SceneAfterTitle() {
    // A build that ships no tutorial battle lets a new player in through the main scene instead of
    // leaving the start button dead.
    const std::string tutorialScene(ModeRowOf(GameMode::Tutorial).battleScene);
    if (GameData::tutorial) return std::string(kMainScene);
    if (engine::SceneFileExists(tutorialScene)) return tutorialScene;
    engine::LogOnce(spdlog::level::warn,
                    "Scene_Home: no tutorial battle in this build; opening the main scene");
    return std::string(kMainScene);
}

void Scene_Home::OnStart() {
    // Through the loading screen, which routes by the mode set here: the scene after the title is built on
    // its frames, with its atlases decoded, and never inside the frame of the tap.
    GameData::gameMode = SceneAfterTitle() == kMainScene ? GameMode::None : GameMode::Tutorial;
    nextScene = kLoadScene;
    LoadNextScene();
}

}  // namespace game
