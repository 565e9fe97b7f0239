#pragma once
// Whether a player's finger can press a control: the touch item under the control's centre is the
// control's own, so nothing covers it and no scroll frame clips it away.
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_item.h"
#include "engine/ui/ui_system.h"

namespace test_support {

inline bool Reachable(const engine::Transform& control) {
    const engine::Vec3 p = control.position();
    const engine::Camera* camera = engine::UiSystem::CameraFor(control.gameObject());
    const engine::UiItem* own = control.gameObject().GetComponent<engine::UiItem>();
    return camera && own && engine::UiSystem::ItemAt(camera->WorldToScreen({p.x, p.y})) == own;
}

}  // namespace test_support
