/*
 * Turns SDL events and script entries into one ordered list of finger and control events, and
 * tracks which fingers and mapped keys are down. PollEvents takes the due script entries first and
 * then SDL's queue; both end in the same finger and key methods, which update the held state and
 * Push an event when something changed. Readers look at the list between PollEvents and EndFrame,
 * which replaces it. A key's finger id comes from its binding's place in bindings_, so KeyDown,
 * KeyUp and PressHeldKeysAgain agree on it.
 */
#include "engine/platform/input.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/clock.h"
#include "engine/platform/display.h"

namespace engine {

Input::Input() = default;
Input::~Input() = default;

Input* Input::Get() {
    Engine* e = Engine::Get();
    return e ? e->GetService<Input>() : nullptr;
}

void Input::EndFrame() {
    // Cleared here rather than when polling, so input given between frames counts for the next one.
    events_.clear();
    // Presses asked for during the frame come after its events were handed out: they count for the next.
    events_.swap(nextFrameEvents_);
    backPressed_ = false;
}

void Input::PollEvents() {
    // The script runs ahead of the SDL check below, so a headless run that never started SDL's
    // events still plays it.
    if (script_.Playing()) {
        Engine* e = Engine::Get();
        double delta = e ? e->time().unscaledDeltaTime : 0.0;
        for (const InputScript::Entry* entry : script_.NextFrame(delta)) Deliver(*entry);
    }
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return;  // headless without SDL: nothing to poll
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        HandleEvent(event);
        // A listener may remove itself; walk a copy.
        auto listeners = listeners_;
        // HandleEvent has already updated the input state when a listener runs. A listener removed
        // by an earlier one still gets this event from the copy, and one added now gets the next.
        for (auto& l : listeners) l.fn(event);
    }
}

// Listeners are called from PollEvents and not from here, so an event passed in directly changes
// the input state without reaching them.
void Input::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            quitRequested_ = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            ReleaseAll();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll();
            break;
        case SDL_KEYDOWN:
            // KeyDown raises the back and fullscreen requests before it looks at heldKeys_, so a
            // key held down would raise them again with each repeat if repeats got through.
            if (!event.key.repeat) KeyDown(event.key.keysym.sym, event.key.keysym.mod);
            break;
        case SDL_KEYUP:
            KeyUp(event.key.keysym.sym);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL also reports touches as mouse events marked SDL_TOUCH_MOUSEID; without this test
            // one touch would press twice, as its own finger and as kMouseFinger.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                FingerDown(kMouseFinger,
                           MouseToScreen(event.button.windowID, event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID && FindFinger(kMouseFinger))
                FingerMove(kMouseFinger,
                           MouseToScreen(event.motion.windowID, event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                FingerUp(kMouseFinger, MouseToScreen(event.button.windowID, event.button.x, event.button.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // SDL's copy of the mouse
            const Vec2 screen = TouchToScreen(event.tfinger.windowID, event.tfinger.x, event.tfinger.y);
            if (event.type == SDL_FINGERDOWN) {
                FingerDown(TouchFingerId(event.tfinger.fingerId, true), screen);
            } else {
                int id = TouchFingerId(event.tfinger.fingerId, false);
                // ReleaseAll forgets the touch ids, so a touch still on the glass after a focus
                // loss has its later motions and lift dropped here.
                if (id < 0) break;
                if (event.type == SDL_FINGERMOTION) {
                    FingerMove(id, screen);
                } else {
                    FingerUp(id, screen);
                    touchIds_.erase(event.tfinger.fingerId);
                }
            }
            break;
        }
        default:
            break;
    }
}

int Input::AddEventListener(std::function<void(const SDL_Event&)> listener) {
    listeners_.push_back({nextListener_, std::move(listener)});
    return nextListener_++;
}

void Input::RemoveEventListener(int id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

int Input::TouchFingerId(int64_t sdlFinger, bool create) {
    if (auto it = touchIds_.find(sdlFinger); it != touchIds_.end()) return it->second;
    if (!create) return -1;
    // The smallest free id from 1, so ids stay small and are reused like a device's finger indices.
    int id = 1;
    // Ids of fingers put down by a script or tool count as used too, so a touch does not take one
    // over. With 1 and 2 down and 1 lifted, the next touch gets 1 again.
    for (;;) {
        bool used = FindFinger(id) != nullptr || std::any_of(touchIds_.begin(), touchIds_.end(),
                                                             [id](const auto& p) { return p.second == id; });
        if (!used) break;
        ++id;
    }
    touchIds_[sdlFinger] = id;
    return id;
}

namespace {
// SDL's renderer of a window rewrites the positions of that window's events into its own frame before
// they are queued: with a logical size, mouse positions become logical pixels; touches always become
// fractions of its viewport, which with a logical size is the letterboxed frame. Positions of a window
// without a renderer (and of events given without a window) are still the window's own.
SDL_Renderer* RendererOf(uint32_t windowId) {
    SDL_Window* window = windowId != 0 ? SDL_GetWindowFromID(windowId) : nullptr;
    return window ? SDL_GetRenderer(window) : nullptr;
}
bool HasLogicalSize(SDL_Renderer* renderer) {
    int w = 0, h = 0;
    if (renderer) SDL_RenderGetLogicalSize(renderer, &w, &h);
    return w > 0 && h > 0;
}
}  // namespace

Vec2 Input::MouseToScreen(uint32_t windowId, int x, int y) const {
    Vec2 p{static_cast<float>(x), static_cast<float>(y)};
    // SDL has already undone the letterbox for these, so only y is flipped; going through
    // WindowToScreen would undo it twice.
    if (HasLogicalSize(RendererOf(windowId))) return Display::LogicalPixelsToScreen(p);
    // Mouse positions are in window points; the display works in drawable pixels (they differ on high-DPI).
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        Vec2 drawable = Display::WindowSize();
        // In a window of 800 x 450 points with a 1600 x 900 drawable, x 400 becomes 400 * 1600 /
        // 800 = 800. A window reporting no size keeps the points as they are.
        if (w > 0 && h > 0) p = {p.x * drawable.x / w, p.y * drawable.y / h};
    }
    return Display::WindowToScreen(p);
}

Vec2 Input::TouchToScreen(uint32_t windowId, float x, float y) const {
    // The fractions span the letterboxed frame here: (0.5, 0.25) is logical pixel (640, 180),
    // which is screen (640, 540) with y up.
    if (HasLogicalSize(RendererOf(windowId)))
        return Display::LogicalPixelsToScreen({x * Display::kLogicalWidth, y * Display::kLogicalHeight});
    const Vec2 window = Display::WindowSize();
    return Display::WindowToScreen({x * window.x, y * window.y});
}

void Input::Push(InputEvent event) {
    events_.push_back(std::move(event));
}

const Finger* Input::FindFinger(int id) const {
    for (const Finger& f : fingers_)
        if (f.id == id) return &f;
    return nullptr;
}

void Input::FingerDown(int id, Vec2 screen) {
    if (FindFinger(id)) {  // a down we missed the up of: treat as a move, never as a second press
        FingerMove(id, screen);
        return;
    }
    fingers_.push_back({id, screen, screen});
    Push({InputEvent::Kind::FingerDown, id, screen, {}, {}});
}

void Input::FingerMove(int id, Vec2 screen) {
    for (Finger& f : fingers_) {
        if (f.id != id) continue;
        if (f.position == screen) return;
        f.position = screen;
        Push({InputEvent::Kind::FingerMove, id, screen, {}, {}});
        return;
    }
}

// The lift carries its own position and no FingerMove comes before it, so a reader that follows
// moves has to take the last position from here. An id that is not down is ignored.
void Input::FingerUp(int id, Vec2 screen) {
    auto it = std::find_if(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; });
    if (it == fingers_.end()) return;
    fingers_.erase(it);
    Push({InputEvent::Kind::FingerUp, id, screen, {}, {}});
}

void Input::FingerUp(int id) {
    // The position goes in by value, as the call erases the finger f points to.
    if (const Finger* f = FindFinger(id)) FingerUp(id, f->position);
}

void Input::EnsureKeyMap() {
    if (!keyMapLoaded_) SetKeyMap(KeyMap::Instance());
}

// Builds the list KeyDown and KeyUp search. A binding's place in it gives its finger id, and
// skipped bindings take no place: if the second of three is refused, the third gets
// kFirstKeyFinger + 1 = 1001.
void Input::SetKeyMap(const KeyMap& map) {
    keyMapLoaded_ = true;
    bindings_.clear();
    for (const KeyBinding& b : map.bindings) {
        SDL_Keycode key = SDL_GetKeyFromName(b.key.c_str());
        if (key == SDLK_UNKNOWN) {
            Log().error("KeyMap: unknown key name \"{}\"; binding skipped", b.key);
            continue;
        }
        if (b.control.empty()) {
            Log().error("KeyMap: key \"{}\" names no control; binding skipped", b.key);
            continue;
        }
        // Keycodes have to be unique here because KeyDown and KeyUp stop at the first binding that
        // matches.
        if (std::any_of(bindings_.begin(), bindings_.end(),
                        [key](const ResolvedBinding& r) { return r.keycode == key; })) {
            Log().error("KeyMap: key \"{}\" is bound twice; the first binding stays", b.key);
            continue;
        }
        Vec2 point{std::clamp(b.point.x, -2.0f, 2.0f), std::clamp(b.point.y, -2.0f, 2.0f)};
        bindings_.push_back({key, b.control, point});
    }
}

void Input::KeyDown(int32_t keycode, uint16_t modifiers) {
    // Back and fullscreen work without a binding and are set even for a key already held; a bound
    // Escape also presses its control.
    if (keycode == SDLK_ESCAPE || keycode == SDLK_AC_BACK) backPressed_ = true;
    if (keycode == SDLK_F11 ||
        ((keycode == SDLK_RETURN || keycode == SDLK_KP_ENTER) && (modifiers & KMOD_ALT)))
        fullscreenToggle_ = true;
    EnsureKeyMap();
    for (size_t i = 0; i < bindings_.size(); ++i) {
        const ResolvedBinding& b = bindings_[i];
        if (b.keycode != keycode) continue;
        if (std::find(heldKeys_.begin(), heldKeys_.end(), keycode) != heldKeys_.end()) return;
        heldKeys_.push_back(keycode);
        Push({InputEvent::Kind::ControlDown, kFirstKeyFinger + static_cast<int>(i), {}, b.control, b.point});
        return;
    }
}

void Input::KeyUp(int32_t keycode) {
    auto held = std::find(heldKeys_.begin(), heldKeys_.end(), keycode);
    if (held == heldKeys_.end()) return;
    // Erased before the binding is looked up, so the key is let go even when the present map does
    // not have it. ReleaseAll loops until heldKeys_ is empty and counts on this.
    heldKeys_.erase(held);
    for (size_t i = 0; i < bindings_.size(); ++i) {
        const ResolvedBinding& b = bindings_[i];
        if (b.keycode == keycode) {
            Push(
                {InputEvent::Kind::ControlUp, kFirstKeyFinger + static_cast<int>(i), {}, b.control, b.point});
            return;
        }
    }
}

// Reuses the finger id of the first press, so the ControlUp from a later KeyUp matches both. The
// events wait in nextFrameEvents_ until EndFrame moves them into the new frame's list.
void Input::PressHeldKeysAgain(std::string_view control) {
    for (size_t i = 0; i < bindings_.size(); ++i) {
        const ResolvedBinding& b = bindings_[i];
        if (b.control != control ||
            std::find(heldKeys_.begin(), heldKeys_.end(), b.keycode) == heldKeys_.end())
            continue;
        nextFrameEvents_.push_back(
            {InputEvent::Kind::ControlDown, kFirstKeyFinger + static_cast<int>(i), {}, b.control, b.point});
    }
}

bool Input::KeyDown(std::string_view keyName) {
    SDL_Keycode key = SDL_GetKeyFromName(std::string(keyName).c_str());
    if (key == SDLK_UNKNOWN) return false;
    KeyDown(key, 0);
    return true;
}

bool Input::KeyUp(std::string_view keyName) {
    SDL_Keycode key = SDL_GetKeyFromName(std::string(keyName).c_str());
    if (key == SDLK_UNKNOWN) return false;
    KeyUp(key);
    return true;
}

// Goes through FingerUp and KeyUp so that readers get a lift for what was still pressed. Both
// erase the entry they are given, which is what ends the loops.
void Input::ReleaseAll() {
    while (!fingers_.empty()) FingerUp(fingers_.front().id);
    touchIds_.clear();
    while (!heldKeys_.empty()) KeyUp(heldKeys_.front());
}

bool Input::ConsumeFullscreenToggle() {
    return std::exchange(fullscreenToggle_, false);
}

bool Input::PlayScript(const std::filesystem::path& file) {
    auto script = InputScript::Load(file);
    // A file that fails to load leaves the script now playing untouched.
    if (!script) return false;
    PlayScript(std::move(*script));
    return true;
}

void Input::PlayScript(InputScript script) {
    script_ = std::move(script);
    script_.Restart();
}

void Input::Deliver(const InputScript::Entry& e) {
    using Action = InputScript::Entry::Action;
    // Script positions are logical pixels with y down: [100, 20] becomes screen (100, 700).
    const Vec2 screen = Display::LogicalPixelsToScreen(e.position);
    switch (e.action) {
        case Action::Down:
            FingerDown(e.finger, screen);
            break;
        case Action::Move:
            FingerMove(e.finger, screen);
            break;
        case Action::Up:
            // "up": true has no position, so the finger lifts where it last was.
            if (e.hasPosition)
                FingerUp(e.finger, screen);
            else
                FingerUp(e.finger);
            break;
        case Action::KeyDown:
        case Action::KeyUp: {
            bool known = e.action == Action::KeyDown ? KeyDown(e.key) : KeyUp(e.key);
            if (!known) Log().error("input script: unknown key name \"{}\"", e.key);
            break;
        }
        case Action::SetClock:
            Clock::SetFake(e.clockTime);
            break;
        case Action::AdvanceClock:
            Clock::AdvanceFake(e.seconds);
            break;
        case Action::Advert:
            if (advertAnswerHandler_)
                advertAnswerHandler_(e.answer);
            else
                Log().error("input script: no advert service takes the answer \"{}\"", e.answer);
            break;
    }
}

}  // namespace engine
