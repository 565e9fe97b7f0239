#pragma once
// A running engine with the input service, the UI system and one UI camera that sees world units as
// logical screen pixels (world = screen), touching the "UI" layer.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/fadable.h"
#include "engine/ui/ui_item.h"
#include "engine/ui/ui_system.h"
#include "test_world.h"

namespace ui_test {

// A drawn thing that only remembers its opacity.
class FadeProbe : public engine::Behaviour<FadeProbe>, public engine::Fadable {
  public:
    static constexpr std::string_view kTypeName = "FadeProbeTest";
    template <class V>
    void Fields(V&) {}
    void SetAlphaMultiplier(float a) override { alpha = a; }
    float AlphaMultiplier() const override { return alpha; }
    float alpha = 1;
};

// A component whose operations can be bound in data.
class Target : public engine::Behaviour<Target> {
  public:
    static constexpr std::string_view kTypeName = "UiTargetTest";
    template <class V>
    void Fields(V&) {}
    static void Methods(engine::MethodTable<Target>& m) { m.Add<&Target::Hit>("Hit"); }
    void Hit() { ++hits; }
    int hits = 0;
};

class UiFixture : public testing_support::TestWorld {
  protected:
    UiFixture() : ui(engine::AddUiServices(engine)), input(*engine.GetService<engine::Input>()) {
        input.SetKeyMap({});
        engine::GameObject& camObject = engine.scene().CreateObject("UiCamera");
        camObject.transform().SetPosition({640, 360, 0});
        camera = &camObject.AddComponent<engine::Camera>();
        camera->isUi = true;
        camera->layers = {"UI"};
        camera->touchLayers = {"UI"};
    }

    // An item on the UI layer centred at a screen point.
    engine::UiItem& MakeItem(const char* name, engine::Vec2 at, engine::Vec2 size = {100, 100},
                             engine::Transform* parent = nullptr) {
        engine::GameObject& go = engine.scene().CreateObject(name, parent);
        go.SetLayer("UI");
        go.transform().SetPosition({at.x, at.y, 0});
        auto& item = go.AddComponent<engine::UiItem>();
        item.size = size;
        return item;
    }

    void Frame(float dt = 1.0f / 60) { engine.Frame(dt); }

    engine::UiSystem& ui;
    engine::Input& input;
    engine::Camera* camera = nullptr;
};

// Counts the notifications of an item.
struct ItemLog {
    int presses = 0, releases = 0, clicks = 0;
    explicit ItemLog(engine::UiItem& item) {
        item.pressEvent.Subscribe([this] { ++presses; });
        item.releaseEvent.Subscribe([this] { ++releases; });
        item.clickEvent.Subscribe([this] { ++clicks; });
    }
};

}  // namespace ui_test
