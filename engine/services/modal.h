#pragma once
// In-game modal windows (the rate dialog, the advert countdown): one at a time on top of everything,
// drawn by its own UI camera on the "Modal" layer with a backdrop that takes every touch. Opening one
// while another shows queues it. A modal outlives scene loads: its objects are rebuilt in the new scene.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/ref.h"

namespace engine {

class GameObject;

struct ModalView {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;  // labels, left to right
    bool fullScreen = false;           // an opaque screen instead of a panel over the game
    int backButton = -1;               // the button the back key presses; -1: none
};

class ModalService : public EngineService {
  public:
    using ButtonHandler = std::function<void(int button)>;
    using TickHandler = std::function<void(float unscaledDelta)>;

    static constexpr const char* kLayer = "Modal";

    // The running engine's modal service, or nullptr.
    static ModalService* Get();
    // The running engine's modal service, added when missing; nullptr without an engine.
    static ModalService* Require();

    // Opens (or queues) a modal; the id names it later. onTick runs once a frame while it shows.
    int Open(ModalView view, ButtonHandler onButton, TickHandler onTick = {});
    // Replaces what an open or queued modal shows.
    void Change(int id, ModalView view);
    // Closes a modal (or drops it from the queue); the next queued one shows.
    void Close(int id);
    bool IsOpen(int id) const;

    // The modal on screen: its id (0 when none) and view (nullptr when none).
    int CurrentId() const;
    const ModalView* Current() const;
    // Presses a button of the modal on screen, as a touch on it does; false when there is no such button.
    bool Press(int button);
    // The root object of the drawn modal in the current scene (nullptr when none is drawn); changes
    // are drawn at the end of the frame.
    GameObject* Overlay() const { return overlay_.Get(); }

    // The back key presses the shown modal's back button.
    void DispatchInput() override;
    void EndFrame() override;
    void SceneUnloading(Scene& scene) override;

  private:
    struct Entry {
        int id = 0;
        ModalView view;
        ButtonHandler onButton;
        TickHandler onTick;
    };
    Entry* Front();
    const Entry* Front() const;
    void Rebuild();
    void RemoveOverlay();

    std::vector<Entry> entries_;    // front: on screen
    static inline int nextId_ = 1;  // ids stay unique across engines
    Ref<GameObject> overlay_;
    bool dirty_ = false;
};

}  // namespace engine
