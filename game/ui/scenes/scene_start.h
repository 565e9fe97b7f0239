#pragma once
// Scene_Start: the controller of the start scene. It shows the logo and leaves for the loading scene
// one second later. The start scene has no event bus, notice line or saved volumes of its own.
#include "engine/core/behaviour.h"
#include "game/ui/scene/scene.h"

namespace game {

class Scene_Start : public engine::Behaviour<Scene_Start, Scene> {
  public:
    static constexpr std::string_view kTypeName = "Scene_Start";
    // Seconds the logo stays before the loading scene opens.
    static constexpr float kLogoSeconds = 1;

    template <class V>
    void Fields(V& v) {
        SceneFields(v);
        v("logo", logo);
    }
    static void Methods(engine::MethodTable<Scene_Start>& m) { SceneMethods(m); }

    engine::Ref<engine::GameObject> logo;

  protected:
    void OnSceneAwake() override;
};

}  // namespace game
