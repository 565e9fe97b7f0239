#pragma once
// The UI system (the toolkit's UI manager): in the touch-dispatch phase it turns this frame's input events
// into presses and releases of touch items. A finger that goes down is offered to the UI cameras from the
// highest depth down; each camera tests the active items on its touch layers under the finger, and the
// nearest item (lowest world z, then the one made last) takes the finger for the whole press. A mapped
// key presses the active item registered under its control name.
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/platform/input.h"

namespace engine {

class Camera;
class UiItem;

class UiSystem : public EngineService {
  public:
    UiSystem() { owners_.reserve(kFingersReserved); }
    // The running engine's UI system, or nullptr.
    static UiSystem* Get();

    void PollEvents() override;
    void DispatchInput() override;
    void SceneUnloading(Scene& scene) override;

    // Handles one input event (DispatchInput runs this over the frame's events).
    void Dispatch(const InputEvent& event);

    // The item holding a finger, or nullptr.
    UiItem* OwnerOf(int finger) const;
    // Takes a finger from its item without a click (scroll areas dragging their content).
    void TakeOver(int finger);

    // The topmost touchable item under a screen point, and the camera it was found through.
    static UiItem* ItemAt(Vec2 screen, Camera** camera = nullptr);
    // The active item registered under a control name, or nullptr.
    static UiItem* FindControl(std::string_view name);
    // The UI camera for an object: the first (by depth, highest first) that touches its layer, else one that
    // draws it; nullptr when no UI camera shows it.
    static Camera* CameraFor(const GameObject& object);

    // True while a scene is being torn down (items then drop presses without telling anyone).
    static bool SceneEnding();

  private:
    // The item each finger pressed; a lifted finger's entry is emptied, not removed, so pressing again
    // reuses it. Finger ids are few (touches, the mouse, held keys) and room for them is made up front,
    // so a finger's first press in a battle allocates nothing either.
    static constexpr size_t kFingersReserved = 64;
    std::vector<std::pair<int, Ref<UiItem>>> owners_;
    // The entry of a finger, or nullptr; Entry adds one when there is none.
    Ref<UiItem>* Find(int finger);
    const Ref<UiItem>* Find(int finger) const;
    Ref<UiItem>& Entry(int finger);
};

// Adds the input service (when missing) and the UI system to the engine; returns the UI system.
UiSystem& AddUiServices(Engine& engine);

}  // namespace engine
