#include "game/ui/scenes/scene_load.h"

#include "game/adverts/video_ads_helper.h"
#include "game/data/game_data.h"
#include "game/data/game_modes.h"
#include "game/data/scene_names.h"
#include "game/ui/scenes/scene_home.h"

namespace game {

void Scene_Load::OnSceneAwake() {
    if (!GameData::IsLoaded()) {
        StartRoutine(FirstVisit());
    } else if (GameData::gameMode != GameMode::None) {
        StartRoutine(PrepareAtlases({std::string(PlayedModeRow().battleScene)}));
        StartRoutine(OpenBattle());
    } else {
        StartRoutine(PrepareAtlases({kMainScene}));
        StartRoutine(OpenMain());
    }
}

engine::Routine Scene_Load::PrepareAtlases(std::vector<std::string> scenes) {
    co_await engine::NextFrame();
    atlases_.Begin(kLoadScene, scenes);
    while (atlases_.Step()) co_await engine::NextFrame();
}

engine::Routine Scene_Load::FirstVisit() {
    GameData::Load();
    // The title opens the hub, or the tutorial battle while it is not done, through this scene again:
    // that one is decoded with the title, so the loading screen after the title only waits its time.
    StartRoutine(PrepareAtlases({kHomeScene, Scene_Home::SceneAfterTitle()}));
    co_await engine::WaitSeconds(kFirstVisitLoadWait);
    VideoAdsHelper::Initialize();
    for (int i = 0; i < kFirstVisitSteps; ++i) co_await engine::WaitSeconds(kFirstVisitStepWait);
    while (!atlases_.done()) co_await engine::NextFrame();
    OpenScene(kHomeScene);
}

engine::Routine Scene_Load::OpenBattle() {
    co_await engine::WaitSeconds(kBattleWait);
    while (!atlases_.done()) co_await engine::NextFrame();
    OpenScene(std::string(PlayedModeRow().battleScene));
}

engine::Routine Scene_Load::OpenMain() {
    co_await engine::WaitSeconds(kMainWait);
    while (!atlases_.done()) co_await engine::NextFrame();
    OpenScene(kMainScene);
}

}  // namespace game
