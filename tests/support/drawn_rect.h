#pragma once
// Where drawn things land: the world rectangle a sprite or text covers as it would be drawn now, under
// the camera that draws it, and tests on such rectangles (inside another, apart from another).
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/clip_area.h"
#include "engine/render/draw_context.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/ui_system.h"

namespace test_support {

// "[x0, y0 .. x1, y1]", for messages.
inline std::string Describe(const engine::ClipRect& r) {
    std::ostringstream out;
    out << "[" << r.min.x << ", " << r.min.y << " .. " << r.max.x << ", " << r.max.y << "]";
    return out.str();
}

// The camera that draws the object: the UI camera of its layer, else the main camera.
inline const engine::Camera* CameraDrawing(const engine::GameObject& object) {
    if (const engine::Camera* ui = engine::UiSystem::CameraFor(object)) return ui;
    return engine::Camera::Get();
}

// The rectangle the object's own sprite or text covers (nullopt: it draws neither, or nothing now).
inline std::optional<engine::ClipRect> DrawnRectOf(engine::RenderService& render,
                                                   engine::GameObject& object) {
    engine::ClipRect rect;
    if (auto* sprite = object.GetComponent<engine::SpriteRenderer>(); sprite && sprite->WorldBounds(rect))
        return rect;
    if (auto* text = object.GetComponent<engine::TextMesh>(); text && CameraDrawing(object)) {
        engine::DrawResources resources(render.renderer());
        engine::DrawContext context(render.renderer(), *CameraDrawing(object), resources);
        if (text->DrawBounds(context, rect)) return rect;
    }
    return std::nullopt;
}

// The rectangle covering what the object and its active descendants draw.
inline std::optional<engine::ClipRect> DrawnRectOfTree(engine::RenderService& render,
                                                       engine::GameObject& root) {
    std::optional<engine::ClipRect> all = DrawnRectOf(render, root);
    for (engine::Transform* child : root.transform().children()) {
        if (!child->gameObject().activeSelf()) continue;
        if (auto r = DrawnRectOfTree(render, child->gameObject())) {
            if (!all) all = r;
            all->min = {std::min(all->min.x, r->min.x), std::min(all->min.y, r->min.y)};
            all->max = {std::max(all->max.x, r->max.x), std::max(all->max.y, r->max.y)};
        }
    }
    return all;
}

// A world rectangle under a camera in logical screen units (origin bottom-left).
inline engine::ClipRect OnScreen(const engine::Camera& camera, const engine::ClipRect& world) {
    return {camera.WorldToScreen(world.min), camera.WorldToScreen(world.max)};
}

// The rectangle the object's own sprite or text covers on the screen.
inline std::optional<engine::ClipRect> ScreenRectOf(engine::RenderService& render, engine::GameObject& object,
                                                    bool withChildren = false) {
    const engine::Camera* camera = CameraDrawing(object);
    auto world = withChildren ? DrawnRectOfTree(render, object) : DrawnRectOf(render, object);
    if (!camera || !world) return std::nullopt;
    return OnScreen(*camera, *world);
}

inline engine::ClipRect Screen() {
    return {{0, 0}, {1280, 720}};
}

inline bool Inside(const engine::ClipRect& inner, const engine::ClipRect& outer, float slack = 0.5f) {
    return inner.min.x >= outer.min.x - slack && inner.max.x <= outer.max.x + slack &&
           inner.min.y >= outer.min.y - slack && inner.max.y <= outer.max.y + slack;
}

inline engine::ClipRect ViewOf(const engine::Camera& camera) {
    const engine::WorldRect v = camera.VisibleWorldRect();
    return {{v.xMin, v.yMin}, {v.xMax, v.yMax}};
}

}  // namespace test_support
