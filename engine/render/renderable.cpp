#include "engine/render/renderable.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {

namespace {
std::vector<Renderable*>& registry() {
    static std::vector<Renderable*> all;
    return all;
}
uint64_t g_nextSerial = 1;
}  // namespace

Renderable::Renderable() : serial_(g_nextSerial++) {}

Renderable::~Renderable() { UnregisterRenderable(); }

const std::vector<Renderable*>& Renderable::All() { return registry(); }

void Renderable::RegisterRenderable() {
    if (registered_) return;
    registered_ = true;
    registry().push_back(this);
}

void Renderable::UnregisterRenderable() {
    if (!registered_) return;
    registered_ = false;
    auto& all = registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

WorldPlacement WorldPlacement::Of(const Transform& t) {
    WorldPlacement p;
    p.position = t.position().xy();
    Vec3 s = t.lossyScale();
    p.scale = {s.x, s.y};
    float r = t.rotation() * kPi / 180.0f;
    p.cosR = std::cos(r);
    p.sinR = std::sin(r);
    return p;
}

}  // namespace engine
