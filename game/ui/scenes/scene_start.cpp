/*
 * Turns on the logo, then queues LoadNextScene by name after setting its target.
 */
#include "game/ui/scenes/scene_start.h"

#include "game/data/scene_names.h"

namespace game {

void Scene_Start::OnSceneAwake() {
    if (logo) logo->SetActive(true);
    nextScene = kLoadScene;
    Invoke("LoadNextScene", kLogoSeconds);
}

}  // namespace game
