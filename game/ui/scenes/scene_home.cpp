#include "game/ui/scenes/scene_home.h"

#include "engine/ui/ui_animation.h"
#include "game/data/game_data.h"
#include "game/ui/scenes/scene_names.h"

namespace game {

void Scene_Home::OnSceneStart() {
    Scene::OnSceneStart();
    if (startDialog) engine::UiAnimation::Show(*startDialog, engine::UiScope::SelfAndChildren);
}

void Scene_Home::OnStart() {
    if (GameData::tutorial) {
        GameData::gameMode = GameMode::None;
        nextScene = kMainScene;
    } else {
        GameData::gameMode = GameMode::Tutorial;
        nextScene = BattleSceneName(GameMode::Tutorial);
    }
    LoadNextScene();
}

}  // namespace game
