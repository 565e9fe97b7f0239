/*
 * Runs the scene's event bus on the current controller. Add and Remove keep a signal subscription
 * and a listener record in step for each registration, and TriggerEvent emits the signal of one
 * event. OnSceneAwake has to come first: until it sets the current controller, the static
 * operations find none and return.
 */
#include "game/ui/scene.h"

#include <algorithm>

namespace game {

engine::CurrentInstance<Scene> Scene::current_;

void Scene::OnSceneAwake() {
    current_.Set(*this);
    events_.clear();
}

void Scene::Add(SceneEvent event, engine::Component& owner, const void* method, Thunk call) {
    Scene* scene = Get();
    if (!scene) return;
    // Creates the event's entry on its first listener; Remove and TriggerEvent use find instead
    // and add none.
    EventListeners& entry = scene->events_[event];
    // Listeners whose owner is gone have left the signal already; drop them here too.
    std::erase_if(entry.listeners, [](const Listener& l) { return !l.owner; });
    const engine::Ref<engine::Component> ref(owner);
    const int id = entry.signal.Subscribe(ref, [ref, call] {
        if (engine::Component* c = ref.Get()) call(*c);
    });
    entry.listeners.push_back({ref, method, id});
}

void Scene::Remove(SceneEvent event, engine::Component& owner, const void* method) {
    Scene* scene = Get();
    if (!scene) return;
    auto it = scene->events_.find(event);
    if (it == scene->events_.end()) return;
    std::vector<Listener>& listeners = it->second.listeners;
    const engine::Ref<engine::Component> ref(owner);
    auto match = std::find_if(listeners.begin(), listeners.end(),
                              [&](const Listener& l) { return l.owner == ref && l.method == method; });
    if (match == listeners.end()) return;
    // The subscription id lives in the record, so it is used before the erase invalidates match.
    it->second.signal.Unsubscribe(match->subscription);
    listeners.erase(match);
}

void Scene::TriggerEvent(SceneEvent event) {
    Scene* scene = Get();
    if (!scene) return;
    auto it = scene->events_.find(event);
    if (it != scene->events_.end()) it->second.signal.Emit();
}

// Any number outside 0 to 2, negative ones included, ends in UpdateMoney.
SceneEvent Scene::CurrencyEvent(int kind) {
    switch (kind) {
        case 0:
            return SceneEvent::UpdateCoin;
        case 1:
            return SceneEvent::UpdateDiamond;
        case 2:
            return SceneEvent::UpdateRuby;
        default:
            return SceneEvent::UpdateMoney;
    }
}

}  // namespace game
