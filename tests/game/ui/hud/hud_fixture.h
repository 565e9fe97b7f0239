#pragma once
// The shipped battle HUD copied into a running UI scene (its own UI camera sits on the fixture's, so a
// screen point is the world point), with every command it gives the hero written down by name.
#include <string>
#include <vector>

#include "../../input/input_fixture.h"
#include "engine/assets/template_library.h"
#include "engine/core/enum.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "game/data/game_data.h"
#include "game/levels/level.h"
#include "game/ui/hud/panel.h"

namespace hud_test {

class HudFixture : public input_test::InputFixture {
  protected:
    HudFixture() {
        engine::ResetLogOnce();
        savedConsumables = game::GameData::consumables;
        engine::GameObject* original = engine::TemplateLibrary::Instance().Get("battle_hud");
        EXPECT_NE(original, nullptr);
        if (!original) return;
        root = &engine.scene().Instantiate(*original, {640, 360, 0}, 0);
        panel = root->GetComponent<game::Panel>();
        panel->actionSent.Subscribe(
            [this](game::ActionType a) { commands.emplace_back(engine::EnumName(a)); });
        panel->stopSent.Subscribe(
            [this](game::StopActionType a) { commands.emplace_back(engine::EnumName(a)); });
    }
    ~HudFixture() override {
        game::GameData::consumables = savedConsumables;
        game::Panel::ConsumableSelectedId = 0;
        game::Panel::ConsumableAvailableSlot = 0;
        game::Level::allowRetry = true;
    }

    // The object at a path below the HUD's root.
    engine::GameObject& At(const char* path) {
        engine::GameObject* go =
            root->transform().Find(path) ? &root->transform().Find(path)->gameObject() : nullptr;
        EXPECT_NE(go, nullptr) << path;
        return *go;
    }
    // The screen point of an object (world = screen here).
    engine::Vec2 ScreenOf(const engine::GameObject& go) {
        engine::Vec3 p = go.transform().position();
        return {p.x, p.y};
    }
    // Frames of a fixed length, in seconds of game time.
    void Frames(int count, float seconds = 0.02f) {
        for (int i = 0; i < count; ++i) engine.Frame(seconds);
    }
    int Count(const std::string& command) const {
        int n = 0;
        for (const std::string& c : commands) n += c == command;
        return n;
    }

    engine::GameObject* root = nullptr;
    game::Panel* panel = nullptr;
    std::vector<std::string> commands;
    std::vector<game::GameData::ConsumableData> savedConsumables;
};

}  // namespace hud_test
