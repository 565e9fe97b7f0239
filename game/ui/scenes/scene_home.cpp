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

void Scene_Home::OnStart() {
    // A build that ships no tutorial battle lets a new player in through the main scene instead of
    // leaving the start button dead.
    const std::string tutorialScene(ModeRowOf(GameMode::Tutorial).battleScene);
    const bool tutorialShipped = engine::SceneFileExists(tutorialScene);
    if (!tutorialShipped && !GameData::tutorial)
        engine::LogOnce(spdlog::level::warn,
                        "Scene_Home: no tutorial battle in this build; opening the main scene");
    if (GameData::tutorial || !tutorialShipped) {
        GameData::gameMode = GameMode::None;
        nextScene = kMainScene;
    } else {
        GameData::gameMode = GameMode::Tutorial;
        nextScene = tutorialScene;
    }
    LoadNextScene();
}

}  // namespace game
