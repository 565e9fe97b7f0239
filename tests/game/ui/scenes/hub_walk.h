#pragma once
// The hub walked as a player walks it: a tap lands only on a control a finger can press (the touch item
// under its centre is the control's own, so nothing covers it and no scroll frame clips it away), and the
// shops' entries are read the way the player sees them, in list order.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_item.h"
#include "engine/ui/ui_system.h"
#include "game/ui/scenes/scene_main.h"
#include "main_scene.h"
#include "menu_test_scene.h"

namespace test_support {

inline bool Reachable(const engine::Transform& control) {
    const engine::Vec3 p = control.position();
    const engine::Camera* camera = engine::UiSystem::CameraFor(control.gameObject());
    const engine::UiItem* own = control.gameObject().GetComponent<engine::UiItem>();
    return camera && own && engine::UiSystem::ItemAt(camera->WorldToScreen({p.x, p.y})) == own;
}

class HubWalkTest : public MainSceneTest {
  protected:
    game::Scene_Main& Hub() { return *dynamic_cast<game::Scene_Main*>(game::Scene::Get()); }
    engine::Transform& InCanvas(const std::string& path) {
        engine::Transform* t = engine.scene().Find("Canvas", true)->transform().Find(path);
        EXPECT_NE(t, nullptr) << path;
        return *t;
    }

    // A tap on a control the player can reach.
    void Press(const engine::Transform& control) {
        ASSERT_TRUE(Reachable(control)) << control.gameObject().name() << " is covered or outside its frame";
        Tap(control);
    }
    void Press(const engine::Ref<engine::GameObject>& control) {
        ASSERT_NE(control.Get(), nullptr);
        Press(control->transform());
    }
    void Press(const std::string& pathInCanvas) { Press(InCanvas(pathInCanvas)); }

    // The live entries of a list's content, in list order.
    template <class Item>
    static std::vector<Item*> Entries(const engine::Ref<engine::Transform>& content) {
        return content ? testing_support::ListEntries<Item>(*content) : std::vector<Item*>{};
    }
    // The one component of a kind in the scene.
    template <class Shop>
    Shop& The() {
        Shop* shop = Only<Shop>();
        EXPECT_NE(shop, nullptr);
        return *shop;
    }
};

}  // namespace test_support
