/*
 * Keeps a table from finger id to the item it pressed, and sends that finger's later moves and its
 * lift to the same item, wherever the finger is by then. A press finds its item by hit test or by
 * control name and writes the entry before the item hears of it. A lift or a takeover empties the
 * entry first and then tells the item.
 */
#include "engine/ui/ui_system.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/clip_area.h"
#include "engine/ui/ui_item.h"

namespace engine {

namespace {
// Set when a scene unloads and cleared by the next PollEvents or DispatchInput, whichever comes
// first.
bool g_sceneEnding = false;
}

UiSystem& AddUiServices(Engine& engine) {
    if (!engine.GetService<Input>()) engine.AddService<Input>();
    // A second call adds nothing and returns the system already there.
    if (UiSystem* ui = engine.GetService<UiSystem>()) return *ui;
    return engine.AddService<UiSystem>();
}

UiSystem* UiSystem::Get() {
    Engine* e = Engine::Get();
    return e ? e->GetService<UiSystem>() : nullptr;
}

bool UiSystem::SceneEnding() {
    return g_sceneEnding;
}

void UiSystem::PollEvents() {
    g_sceneEnding = false;
}

void UiSystem::SceneUnloading(Scene&) {
    // Items get no cancel here. A finger still down across the unload has no entry afterwards, so
    // its later moves and lift are ignored.
    owners_.clear();
    g_sceneEnding = true;
}

void UiSystem::DispatchInput() {
    g_sceneEnding = false;
    Input* input = Input::Get();
    if (!input) return;
    // By index and by copy: a handler may give input of its own (lifting every finger), which lands here too.
    for (size_t i = 0; i < input->Events().size(); ++i) {
        InputEvent event = input->Events()[i];
        Dispatch(event);
    }
}

// The result points into owners_, so it dangles once Entry grows the vector past its capacity or
// the scene unloads. Callers must be done with it before they call an item, whose handlers may
// press again.
Ref<UiItem>* UiSystem::Find(int finger) {
    for (auto& [id, owner] : owners_)
        if (id == finger) return &owner;
    return nullptr;
}

const Ref<UiItem>* UiSystem::Find(int finger) const {
    return const_cast<UiSystem*>(this)->Find(finger);
}

Ref<UiItem>& UiSystem::Entry(int finger) {
    if (Ref<UiItem>* found = Find(finger)) return *found;
    return owners_.emplace_back(finger, Ref<UiItem>()).second;
}

UiItem* UiSystem::OwnerOf(int finger) const {
    const Ref<UiItem>* owner = Find(finger);
    return owner ? owner->Get() : nullptr;
}

void UiSystem::TakeOver(int finger) {
    Ref<UiItem>* entry = Find(finger);
    if (!entry) return;
    // With the entry emptied, the lift that comes later finds no owner and so cannot turn into a
    // click.
    Ref<UiItem> owner = std::exchange(*entry, {});
    if (owner) owner->CancelFinger(finger);
}

void UiSystem::Dispatch(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    switch (event.kind) {
        case Kind::FingerDown: {
            Camera* camera = nullptr;
            if (UiItem* item = ItemAt(event.screen, &camera)) {
                // Recorded before the press, so a handler that asks OwnerOf or calls TakeOver
                // already finds this item.
                Entry(event.finger) = Ref<UiItem>(item);
                item->PressFinger(event.finger, event.screen, camera);
            }
            break;
        }
        case Kind::ControlDown:
            if (UiItem* item = FindControl(event.control)) {
                Entry(event.finger) = Ref<UiItem>(item);
                Vec2 point = event.point;
                item->PressFinger(event.finger, {}, CameraFor(item->gameObject()), point);
            }
            break;
        case Kind::FingerMove:
            if (UiItem* item = OwnerOf(event.finger)) item->MoveFinger(event.finger, event.screen);
            break;
        case Kind::FingerUp:
        case Kind::ControlUp: {
            Ref<UiItem>* entry = Find(event.finger);
            if (!entry) break;
            // Emptied before the handlers run: they may press again.
            Ref<UiItem> owner = std::exchange(*entry, {});
            if (UiItem* item = owner.Get()) item->ReleaseFinger(event.finger, event.screen);
            break;
        }
    }
}

UiItem* UiSystem::ItemAt(Vec2 screen, Camera** cameraOut) {
    Engine* e = Engine::Get();
    if (!e) return nullptr;
    // Kept: every touch looks its item up.
    static std::vector<Camera*> cameras;
    static std::vector<UiItem*> items;
    Camera::UiCameras(cameras);
    e->scene().FindObjectsOfType(items);
    // Walked from the back, where the highest camera is. The first camera with a hit ends the
    // search, so an item under a lower camera loses even if its z is smaller.
    for (auto cam = cameras.rbegin(); cam != cameras.rend(); ++cam) {
        Camera* camera = *cam;
        if (!camera->isActiveAndEnabled()) continue;
        Vec2 world = camera->ScreenToWorld(screen);
        UiItem* best = nullptr;
        float bestZ = 0;
        for (UiItem* item : items) {
            if (!item->isActiveAndEnabled() || !camera->TouchesLayer(item->gameObject().layer())) continue;
            if (!item->HitTest(world)) continue;
            if (!ClipArea::Shows(item->transform(), world)) continue;  // cut away by a scroll area
            float z = item->transform().position().z;
            // The <= gives a tie to the later item: with z values 5, 3, 3 in list order, the third
            // one wins.
            if (!best || z <= bestZ) {
                best = item;
                bestZ = z;
            }
        }
        if (best) {
            if (cameraOut) *cameraOut = camera;
            return best;
        }
    }
    return nullptr;
}

UiItem* UiSystem::FindControl(std::string_view name) {
    Engine* e = Engine::Get();
    // An empty name would match an item whose controlName is empty, so it finds nothing.
    if (!e || name.empty()) return nullptr;
    static std::vector<UiItem*> items;  // kept: every key press of the player looks up its control
    e->scene().FindObjectsOfType(items);
    for (UiItem* item : items)
        if (item->isActiveAndEnabled() && item->controlName == name) return item;
    return nullptr;
}

Camera* UiSystem::CameraFor(const GameObject& object) {
    static std::vector<Camera*> cameras;  // kept: the pad asks every frame
    Camera::UiCameras(cameras);
    for (auto cam = cameras.rbegin(); cam != cameras.rend(); ++cam)
        if ((*cam)->TouchesLayer(object.layer())) return *cam;
    for (auto cam = cameras.rbegin(); cam != cameras.rend(); ++cam)
        if ((*cam)->DrawsLayer(object.layer())) return *cam;
    return nullptr;
}

}  // namespace engine
