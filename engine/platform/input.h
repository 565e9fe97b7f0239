#pragma once
// Device input: the one reader of SDL's event queue. It turns touches (several fingers), the mouse (one
// finger) and mapped keys into this frame's list of input events in logical screen coordinates, keeps the
// fingers that are down, and raises the back key, quit and fullscreen requests. The UI system turns the
// events into presses of touch items. Headless runs feed it a script of timed touches and keys.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/platform/input_key_map.h"
#include "engine/platform/input_script.h"

union SDL_Event;

namespace engine {

// One thing that happened to a finger or a mapped control during the frame, in the order it happened.
struct InputEvent {
    enum class Kind { FingerDown, FingerMove, FingerUp, ControlDown, ControlUp };
    Kind kind = Kind::FingerDown;
    int finger = 0;       // finger id; a held key has its own id from kFirstKeyFinger up
    Vec2 screen;          // logical screen position (finger events)
    std::string control;  // named on-screen control (control events)
    Vec2 point;           // where on the control: -1..1 across its hit area per axis (control events)
};

// A finger that is down now.
struct Finger {
    int id = 0;
    Vec2 position;       // logical screen position
    Vec2 startPosition;  // where it went down
};

class Input : public EngineService {
  public:
    static constexpr int kMouseFinger = 0;        // the mouse's left button
    static constexpr int kFirstKeyFinger = 1000;  // mapped keys press their control with ids from here
    static constexpr int kBackKeyFinger = -1;     // the back key pressing a screen's close button

    Input();
    ~Input() override;

    // The running engine's input service, or nullptr.
    static Input* Get();

    // Engine hook: starts a new frame of events, plays the script's due entries, drains SDL's queue.
    void PollEvents() override;
    // Engine hook: this frame's events and the back key are used up.
    void EndFrame() override;

    // Handles one SDL event as if it had been polled (tests and tools inject events here).
    void HandleEvent(const SDL_Event& event);
    // Every polled SDL event is passed on to these (the window listens for resize and close).
    int AddEventListener(std::function<void(const SDL_Event&)> listener);
    void RemoveEventListener(int id);

    // Direct finger and key input in logical screen coordinates (scripts, tools, tests).
    void FingerDown(int id, Vec2 screen);
    void FingerMove(int id, Vec2 screen);
    void FingerUp(int id, Vec2 screen);
    void FingerUp(int id);  // at its last position
    // A key by SDL keycode; modifiers as SDL's KMOD_* bits. Repeats are ignored by the caller.
    void KeyDown(int32_t keycode, uint16_t modifiers = 0);
    void KeyUp(int32_t keycode);
    // A key by its SDL name ("Left", "J", "Escape", "AC Back"); false for an unknown name.
    bool KeyDown(std::string_view keyName);
    bool KeyUp(std::string_view keyName);
    // Lifts every finger and held key (focus lost, app sent to the background).
    void ReleaseAll();
    // Presses the named control again, from the next frame on, for each mapped key that is still held down
    // on it: a control that was put away (and so let go of its presses) and is back takes the held key
    // without a new key press.
    void PressHeldKeysAgain(std::string_view control);

    // This frame's events, oldest first (with any given since the last frame ended).
    const std::vector<InputEvent>& Events() const { return events_; }
    const std::vector<Finger>& Fingers() const { return fingers_; }
    const Finger* FindFinger(int id) const;

    // The back key (Escape, Android back) went down this frame (or since the last frame ended).
    bool BackPressed() const { return backPressed_; }
    // Takes this frame's back key, so a modal that handled it keeps the screen below from seeing it too.
    bool ConsumeBackPressed() { return std::exchange(backPressed_, false); }
    // The window was asked to close (stays set).
    bool QuitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }
    // F11 or Alt+Enter since the last call; the window toggles fullscreen when this answers true.
    bool ConsumeFullscreenToggle();

    // The key map; loaded from the KeyMap settings asset on first use unless set here.
    void SetKeyMap(const KeyMap& map);

    // Scripted input: plays the file's timed entries from the next frame on; false when it cannot be read.
    bool PlayScript(const std::filesystem::path& file);
    void PlayScript(InputScript script);
    bool ScriptFinished() const { return script_.Finished(); }
    // Takes the script's advert answers (the runtime points it at the adverts service); unset, they are
    // logged.
    void SetAdvertAnswerHandler(std::function<void(std::string_view answer)> handler) {
        advertAnswerHandler_ = std::move(handler);
    }

  private:
    struct ResolvedBinding {
        int32_t keycode = 0;
        std::string control;
        Vec2 point;
    };
    void EnsureKeyMap();
    void Push(InputEvent event);
    int TouchFingerId(int64_t sdlFinger, bool create);
    // An event's position (mouse: window points; touch: 0..1 across the window) in logical screen
    // coordinates.
    Vec2 MouseToScreen(uint32_t windowId, int x, int y) const;
    Vec2 TouchToScreen(uint32_t windowId, float x, float y) const;
    void Deliver(const InputScript::Entry& entry);

    std::vector<InputEvent> events_;
    std::vector<InputEvent> nextFrameEvents_;  // given during a frame, handed out with the next one
    std::vector<Finger> fingers_;
    std::unordered_map<int64_t, int> touchIds_;  // SDL finger id -> our finger id
    std::vector<ResolvedBinding> bindings_;
    bool keyMapLoaded_ = false;
    std::vector<int32_t> heldKeys_;  // mapped keys that are down
    bool backPressed_ = false;
    bool quitRequested_ = false;
    bool fullscreenToggle_ = false;
    struct Listener {
        int id;
        std::function<void(const SDL_Event&)> fn;
    };
    std::vector<Listener> listeners_;
    int nextListener_ = 1;
    InputScript script_;
    std::function<void(std::string_view)> advertAnswerHandler_;
};

}  // namespace engine
