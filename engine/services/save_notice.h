#pragma once
// The player is told while progress is not being saved: whenever the store's saves fail (a full disk, a
// locked or read-only save file), every scene shows a bar at the bottom of the screen, "Progress could not
// be saved: the disk is full", drawn by its own UI camera over the scene and under any modal. It goes away
// with the first save that reaches the file again. It takes no touches.
#include <string>

#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/platform/key_value_store.h"

namespace engine {

class GameObject;

class SaveNoticeService : public EngineService {
  public:
    static constexpr const char* kLayer = "SaveNotice";
    static constexpr const char* kTitle = "Progress could not be saved";

    // The running engine's notice, or nullptr.
    static SaveNoticeService* Get();

    // The root of the bar in the current scene, or nullptr while saves reach the file.
    GameObject* Overlay() const { return overlay_.Get(); }
    // What the bar says: kTitle and what is wrong, e.g. "Progress could not be saved: the disk is full".
    static std::string Text(StoreFault fault);

    void EndFrame() override;
    void SceneUnloading(Scene& scene) override;

  private:
    void Show(StoreFault fault);
    void Remove();

    Ref<GameObject> overlay_;
    StoreFault shown_ = StoreFault::None;
};

}  // namespace engine
