#pragma once
// Scene_Home: the controller of the title screen. Its title dialog slides in at the first frame, and
// the dialog's start button opens the main scene, or the tutorial battle while the tutorial is not
// done, through the loading scene (the game mode it sets, None or Tutorial, tells the loading scene
// which).
#include <string>

#include "engine/core/behaviour.h"
#include "game/ui/scene/scene.h"

namespace game {

class Scene_Home : public engine::Behaviour<Scene_Home, Scene> {
  public:
    static constexpr std::string_view kTypeName = "Scene_Home";

    template <class V>
    void Fields(V& v) {
        SceneFields(v);
        v("startDialog", startDialog);
    }
    static void Methods(engine::MethodTable<Scene_Home>& m) {
        SceneMethods(m);
        m.Add<&Scene_Home::OnStart>("OnStart");
    }

    engine::Ref<engine::GameObject> startDialog;  // the title dialog with the start button

    // The start button: the main scene once the tutorial is done, the tutorial battle before, each through
    // the loading scene.
    void OnStart();
    // The scene the start button opens now (what the first loading screen decodes besides the title):
    // the main scene once the tutorial is done or when no tutorial battle ships, the tutorial battle before.
    static std::string SceneAfterTitle();

  protected:
    void OnSceneStart() override;
};

}  // namespace game
