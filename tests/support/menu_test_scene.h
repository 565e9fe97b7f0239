#pragma once
// What the menu tests build their screens on: a bare menu scene controller (the scene bus, the notice
// line and the audio of game::Scene, nothing else), one with a notice line made here, the entries of a
// list, and recorders of the scene events a screen raises, in the order raised.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/enum.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "game/ui/scene/scene.h"

namespace testing_support {

class MenuTestScene : public engine::Behaviour<MenuTestScene, game::Scene> {
  public:
    static constexpr std::string_view kTypeName = "MenuTestScene";
    template <class V>
    void Fields(V&) {}
};

// The components of T on a list's entries (the children of its content), in order, leaving aside those
// on their way out.
template <class T>
std::vector<T*> ListEntries(const engine::Transform& content) {
    std::vector<T*> found;
    for (engine::Transform* child : content.children())
        if (T* entry = child->gameObject().template GetComponent<T>();
            entry && !child->gameObject().IsDestroying())
            found.push_back(entry);
    return found;
}

// A bare scene controller with a notice line ("Notice" text, "NoticeBg" backdrop). The parts are set
// before the controller wakes, which takes their colours.
inline MenuTestScene& MakeNoticeScene(engine::Scene& world) {
    engine::GameObject& controller = world.CreateObject("SceneController");
    controller.SetActive(false);
    auto& scene = controller.AddComponent<MenuTestScene>();
    scene.noticeText = &world.CreateObject("Notice").AddComponent<engine::TextMesh>();
    scene.noticeBg = &world.CreateObject("NoticeBg").AddComponent<engine::SpriteRenderer>();
    controller.SetActive(true);
    return scene;
}

// The base of an event recorder: while enabled it hears every scene event `Hears` lets through, keeps
// them in `events` in the order raised and hands each to `Heard` (where a recorder notes what else it
// wants to know of that moment).
class SceneEventRecorder : public engine::Component {
  public:
    // Room for every value of SceneEvent (checked as the recorder starts listening).
    static constexpr int kEventRoom = 64;

    std::vector<game::SceneEvent> events;

    void OnEnable() override {
        EXPECT_LE(engine::EnumCount<game::SceneEvent>(), static_cast<size_t>(kEventRoom));
        Each(std::make_index_sequence<kEventRoom>{}, true);
    }
    void OnDisable() override { Each(std::make_index_sequence<kEventRoom>{}, false); }

  protected:
    virtual bool Hears(game::SceneEvent) const { return true; }
    virtual void Heard(game::SceneEvent) {}

    static bool OneOf(game::SceneEvent event, std::initializer_list<game::SceneEvent> events) {
        for (game::SceneEvent e : events)
            if (e == event) return true;
        return false;
    }

  private:
    template <int E>
    void On() {
        events.push_back(static_cast<game::SceneEvent>(E));
        Heard(static_cast<game::SceneEvent>(E));
    }
    template <size_t... E>
    void Each(std::index_sequence<E...>, bool add) {
        const int count = static_cast<int>(engine::EnumCount<game::SceneEvent>());
        ((static_cast<int>(E) < count ? Listen<static_cast<int>(E)>(add) : void()), ...);
    }
    template <int E>
    void Listen(bool add) {
        const auto event = static_cast<game::SceneEvent>(E);
        if (!Hears(event)) return;
        if (add)
            game::Scene::AddListener<&SceneEventRecorder::On<E>>(event, *this);
        else
            game::Scene::RemoveListener<&SceneEventRecorder::On<E>>(event, *this);
    }
};

// Records every scene event while enabled, in the order raised; `onEvent` runs at each one.
class EventRecorder : public engine::Behaviour<EventRecorder, SceneEventRecorder> {
  public:
    static constexpr std::string_view kTypeName = "TestEventRecorder";
    template <class V>
    void Fields(V&) {}

    std::function<void(game::SceneEvent)> onEvent;

  protected:
    void Heard(game::SceneEvent event) override {
        if (onEvent) onEvent(event);
    }
};

}  // namespace testing_support
