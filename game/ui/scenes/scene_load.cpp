#include "game/ui/scenes/scene_load.h"

#include "game/adverts/video_ads_helper.h"
#include "game/data/game_data.h"
#include "game/data/game_modes.h"
#include "game/data/scene_names.h"

namespace game {

void Scene_Load::OnSceneAwake() {
    if (!GameData::IsLoaded())
        StartRoutine(FirstVisit());
    else if (GameData::gameMode != GameMode::None)
        StartRoutine(OpenBattle());
    else
        StartRoutine(OpenMain());
}

engine::Routine Scene_Load::FirstVisit() {
    GameData::Load();
    co_await engine::WaitSeconds(kFirstVisitLoadWait);
    VideoAdsHelper::Initialize();
    for (int i = 0; i < kFirstVisitSteps; ++i) co_await engine::WaitSeconds(kFirstVisitStepWait);
    OpenScene(kHomeScene);
}

engine::Routine Scene_Load::OpenBattle() {
    co_await engine::WaitSeconds(kBattleWait);
    OpenScene(std::string(PlayedModeRow().battleScene));
}

engine::Routine Scene_Load::OpenMain() {
    co_await engine::WaitSeconds(kMainWait);
    OpenScene(kMainScene);
}

}  // namespace game
