#pragma once
// Scene_Load: the controller of the loading scene "Load", which every move from the title and between the
// hub and a battle passes through. On the run's first visit it loads the saved progress and starts the advert
// service, then opens the home scene; later visits only route: to the battle scene of the game mode
// that is set, or to the main scene when the mode is None. The loading scene has no event bus,
// notice line or saved volumes of its own. While it shows, it decodes the atlases of the scenes it opens
// (atlas_loading.h) and opens them only once that is done. A scene that cannot be loaded (missing, or its
// file broken) is never left for: the reason is logged and the player goes back to the scene they came
// from, whose notice line says so (scene_load_failure.cpp).
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"
#include "game/ui/scene/scene.h"
#include "game/ui/scenes/atlas_loading.h"

namespace game {

class Scene_Load : public engine::Behaviour<Scene_Load, Scene> {
  public:
    static constexpr std::string_view kTypeName = "Scene_Load";
    // How long each path stays on the loading scene, in seconds of game time.
    static constexpr float kFirstVisitLoadWait = 0.5f;  // after loading, before the adverts start
    static constexpr float kFirstVisitStepWait = 1.5f;  // three times after that
    static constexpr int kFirstVisitSteps = 3;
    static constexpr float kBattleWait = 1.5f;
    static constexpr float kMainWait = 0.5f;
    // What the scene gone back to shows when the next one could not be loaded, and for how long.
    static constexpr const char* kLoadFailedNotice = "Loading failed. Please try again.";
    static constexpr float kLoadFailedNoticeSeconds = 3;

    template <class V>
    void Fields(V& v) {
        SceneFields(v);
    }
    static void Methods(engine::MethodTable<Scene_Load>& m) { SceneMethods(m); }

  protected:
    void OnSceneAwake() override;

  private:
    engine::Routine FirstVisit();
    engine::Routine OpenBattle();
    engine::Routine OpenMain();
    // Decodes, one atlas a frame from the next frame on, what the scenes after this one draw.
    engine::Routine PrepareAtlases(std::vector<std::string> scenes);
    // Leaves for the scene, or, when it cannot be loaded, goes back with the notice.
    void OpenScene(std::string scene);
    void ReturnFromFailedLoad(const std::string& scene, const std::string& reason);

    AtlasLoading atlases_;
};

}  // namespace game
