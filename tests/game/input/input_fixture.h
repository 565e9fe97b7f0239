#pragma once
// A running engine with the input service, the UI system and one UI camera that sees world units as
// logical screen pixels (world = screen) on the "UI" layer, plus a small code-built atlas whose sprites
// have known sizes.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/ui_system.h"
#include "test_world.h"

namespace input_test {

inline constexpr const char* kTestAtlas = "controls_test";
inline constexpr const char* kPadSprite = "controls_test_pad";               // 200 x 200, pivot in the middle
inline constexpr const char* kCornerPadSprite = "controls_test_pad_corner";  // 200 x 200, pivot bottom left

class InputFixture : public testing_support::TestWorld {
  protected:
    InputFixture() : input(engine.AddService<engine::Input>()), ui(engine.AddService<engine::UiSystem>()) {
        input.SetKeyMap({});
        engine::GameObject& camObject = engine.scene().CreateObject("UiCamera");
        camObject.transform().SetPosition({640, 360, 0});
        camera = &camObject.AddComponent<engine::Camera>();
        camera->isUi = true;
        camera->layers = {"UI"};
        camera->touchLayers = {"UI"};

        engine::SpriteAtlas atlas;
        atlas.name = kTestAtlas;
        atlas.sprites[kPadSprite] = engine::SpriteFrame{kPadSprite, 0, 0, 200, 200, 0.5f, 0.5f};
        atlas.sprites[kCornerPadSprite] = engine::SpriteFrame{kCornerPadSprite, 0, 0, 200, 200, 0, 0};
        atlas.sprites["controls_test_icon"] =
            engine::SpriteFrame{"controls_test_icon", 0, 0, 64, 64, 0.5f, 0.5f};
        engine::SpriteLibrary::Instance().Add(std::move(atlas));
    }

    // An object on the UI layer at a screen point (world = screen).
    engine::GameObject& MakeUiObject(const char* name, engine::Vec2 at, engine::Transform* parent = nullptr) {
        engine::GameObject& go = engine.scene().CreateObject(name, parent);
        go.SetLayer("UI");
        go.transform().SetPosition({at.x, at.y, 0});
        return go;
    }

    void Frame() { engine.Frame(1.0f / 60); }

    engine::Input& input;
    engine::UiSystem& ui;
    engine::Camera* camera = nullptr;
};

}  // namespace input_test
