// The loading scene's way out of a scene that cannot be loaded: the reason goes to the log and the player
// back to the scene they came from, where a notice says the loading failed. The loading scene has no
// notice line, so the notice rides along on an object kept across the change and shows once the scene
// gone back to has its controller.
#include <string_view>

#include "engine/assets/scene_loader.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "game/data/game_data.h"
#include "game/data/game_modes.h"
#include "game/data/scene_names.h"
#include "game/ui/scenes/scene_load.h"

namespace game {

namespace {

// Shows a notice on the named scene's notice line as soon as that scene runs, then goes.
class CarriedNotice : public engine::Behaviour<CarriedNotice> {
  public:
    static constexpr std::string_view kTypeName = "CarriedNotice";
    template <class V>
    void Fields(V&) {}

    std::string scene;
    std::string text;
    float seconds = 0;

    void Update() override {
        if (engine::Engine::Instance().scene().name() != scene || !Scene::Get()) return;
        Scene::ShowNotice(text, seconds);
        gameObject().Destroy();
    }
};

// Where the player goes back to: the scene before the loading scene, or the hub (the home scene when the
// hub itself failed) when that is not known or is the one that failed.
std::string SceneToGoBackTo(const std::string& failed) {
    const std::string& before = engine::Engine::Instance().previousScene();
    if (!before.empty() && before != kLoadScene && before != failed) return before;
    return failed != kMainScene ? kMainScene : kHomeScene;
}

}  // namespace

void Scene_Load::OpenScene(std::string scene) {
    std::string reason;
    if (!engine::CheckSceneFile(scene, reason)) {
        ReturnFromFailedLoad(scene, reason);
        return;
    }
    nextScene = std::move(scene);
    LoadNextScene();
}

void Scene_Load::ReturnFromFailedLoad(const std::string& scene, const std::string& reason) {
    const std::string back = SceneToGoBackTo(scene);
    std::string backReason;
    if (!engine::CheckSceneFile(back, backReason)) {
        engine::Log().error(
            "Load: the scene \"{}\" cannot be loaded ({}), nor the scene \"{}\" before it ({})",
            engine::LogExcerpt(scene), reason, back, backReason);
        return;
    }
    engine::Log().error("Load: the scene \"{}\" cannot be loaded ({}); back to \"{}\"",
                        engine::LogExcerpt(scene), reason, back);
    // The mode was not played: out of its battle the player is in no mode.
    if (back != PlayedModeRow().battleScene) GameData::gameMode = GameMode::None;
    engine::Scene& here = engine::Engine::Instance().scene();
    engine::GameObject& carrier = here.CreateObject("LoadFailedNotice");
    auto& notice = carrier.AddComponent<CarriedNotice>();
    notice.scene = back;
    notice.text = kLoadFailedNotice;
    notice.seconds = kLoadFailedNoticeSeconds;
    here.KeepAcrossScenes(carrier);
    nextScene = back;
    LoadNextScene();
}

}  // namespace game
