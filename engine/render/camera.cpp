#include "engine/render/camera.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/platform/display.h"

namespace engine {

namespace {
std::vector<Camera*>& enabledList() {
    static std::vector<Camera*> list;
    return list;
}
// Every camera that has woken and is not yet freed, in waking order. A camera wakes before its object
// first counts as active, so this holds every camera a scan of a scene's active objects can find.
std::vector<Camera*>& awakeList() {
    static std::vector<Camera*> list;
    return list;
}
}  // namespace

Camera::~Camera() {
    // Normally OnDisable and OnDestroy have taken it out already; this covers an owner freed without its
    // hooks.
    if (listed_) OnDisable();
    OnDestroy();
}

void Camera::OnDestroy() {
    if (!awake_) return;
    awake_ = false;
    auto& list = awakeList();
    list.erase(std::find(list.begin(), list.end(), this));
}

void Camera::Awake() {
    if (awake_) return;
    awake_ = true;
    awakeList().push_back(this);
}

void Camera::OnEnable() {
    if (listed_) return;
    listed_ = true;
    enabledList().push_back(this);
}

void Camera::OnDisable() {
    if (!listed_) return;
    listed_ = false;
    auto& list = enabledList();
    list.erase(std::find(list.begin(), list.end(), this));
}

const std::vector<Camera*>& Camera::Enabled() {
    // A stable insertion sort: in place, and a no-op pass when no depth changed.
    auto& list = enabledList();
    for (size_t i = 1; i < list.size(); ++i)
        for (size_t j = i; j > 0 && list[j]->depth < list[j - 1]->depth; --j) std::swap(list[j], list[j - 1]);
    return list;
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    Vec2 c = transform().position().xy();
    float u = screen.x / Display::kLogicalWidth - 0.5f;
    float v = screen.y / Display::kLogicalHeight - 0.5f;
    return {c.x + u * 2 * halfWidth(), c.y + v * 2 * orthographicSize};
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    Vec2 c = transform().position().xy();
    float hw = halfWidth(), hh = orthographicSize;
    float u = hw == 0 ? 0 : (world.x - c.x) / (2 * hw) + 0.5f;
    float v = hh == 0 ? 0 : (world.y - c.y) / (2 * hh) + 0.5f;
    return {u * Display::kLogicalWidth, v * Display::kLogicalHeight};
}

WorldRect Camera::VisibleWorldRect() const {
    Vec2 c = transform().position().xy();
    float hw = halfWidth();
    return {c.x - hw, c.y - orthographicSize, c.x + hw, c.y + orthographicSize};
}

bool Camera::DrawsLayer(const std::string& layer) const {
    return layers.empty() || std::find(layers.begin(), layers.end(), layer) != layers.end();
}

bool Camera::TouchesLayer(const std::string& layer) const {
    return std::find(touchLayers.begin(), touchLayers.end(), layer) != touchLayers.end();
}

const std::vector<Camera*>& Camera::InRunningScene() {
    static std::vector<Camera*> found;  // reused: asked for every frame
    found.clear();
    Engine* e = Engine::Get();
    if (!e) return found;
    const Scene& scene = e->scene();
    for (Camera* c : awakeList()) {
        const GameObject& o = c->gameObject();
        if (o.scene() == &scene && !o.IsDestroying() && o.activeInHierarchy() && !c->IsDestroying())
            found.push_back(c);
    }
    return found;
}

// The picks below depend on the scene's order only among equals; then the scene itself is scanned, as
// few scenes hold more than one camera of a kind.
Camera* Camera::Get() {
    const std::vector<Camera*>& cams = InRunningScene();
    const auto mains = std::count_if(cams.begin(), cams.end(), [](Camera* c) { return c->isMain; });
    const auto worlds = std::count_if(cams.begin(), cams.end(), [](Camera* c) { return !c->isUi; });
    if (mains == 1) return *std::find_if(cams.begin(), cams.end(), [](Camera* c) { return c->isMain; });
    if (mains == 0 && worlds == 1)
        return *std::find_if(cams.begin(), cams.end(), [](Camera* c) { return !c->isUi; });
    if (mains == 0 && worlds == 0) return nullptr;
    auto scanned = Engine::Get()->scene().FindObjectsOfType<Camera>();
    for (Camera* c : scanned)
        if (c->isMain) return c;
    for (Camera* c : scanned)
        if (!c->isUi) return c;
    return nullptr;
}

std::vector<Camera*> Camera::UiCameras() {
    std::vector<Camera*> out;
    UiCameras(out);
    return out;
}

void Camera::UiCameras(std::vector<Camera*>& out) {
    out.clear();
    Engine* e = Engine::Get();
    if (!e) return;
    for (Camera* c : InRunningScene())
        if (c->isUi) out.push_back(c);
    auto byDepth = [](Camera* a, Camera* b) { return a->depth < b->depth; };
    std::sort(out.begin(), out.end(), byDepth);
    auto sameDepth = [](Camera* a, Camera* b) { return a->depth == b->depth; };
    if (std::adjacent_find(out.begin(), out.end(), sameDepth) == out.end()) return;
    // Cameras of one depth keep the scene's order.
    out.clear();
    for (Camera* c : e->scene().FindObjectsOfType<Camera>())
        if (c->isUi) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), byDepth);
}

}  // namespace engine
