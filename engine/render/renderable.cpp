#include "engine/render/renderable.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/render_settings.h"

namespace engine {

namespace {
std::vector<Renderable::DrawEntry>& registry() {
    static std::vector<Renderable::DrawEntry> all;
    return all;
}
uint64_t g_nextSerial = 1;

bool DrawsBefore(const Renderable::DrawEntry& a, const Renderable::DrawEntry& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.group != b.group) return a.group < b.group;
    if (a.order != b.order) return a.order < b.order;
    return a.serial < b.serial;
}

// One kept copy of each sorting layer name the entries point at; never freed (a set's names stay put).
const std::string* KeptLayerName(const std::string& name) {
    static auto* names = new std::unordered_set<std::string>;
    auto it = names->find(name);
    if (it == names->end()) it = names->insert(name).first;
    return &*it;
}
}  // namespace

// Keeps a renderable's copy of its entry's keys in step with the entry.
struct DrawList {
    static void Sorted(Renderable::DrawEntry& e) {
        e.renderable->sortedLayer_ = e.layer;
        e.renderable->sortedGroup_ = e.group;
        e.renderable->sortedOrder_ = e.order;
    }
};

Renderable::Renderable() : serial_(g_nextSerial++) {}

Renderable::~Renderable() {
    UnregisterRenderable();
}

const std::vector<Renderable::DrawEntry>& Renderable::DrawOrder() {
    auto& all = registry();
    const RenderSettings& settings = RenderSettings::Instance();
    bool moved = false;
    for (DrawEntry& e : all) {
        const std::string& layer = e.renderable->RenderSortingLayer();
        int order = e.renderable->RenderOrder();
        int group = e.renderable->RenderGroup();
        if (order == e.order && group == e.group && layer == *e.layerName) continue;
        e.order = order;
        e.group = group;
        if (layer != *e.layerName) {
            e.layerName = KeptLayerName(layer);
            e.layer = settings.SortingLayerIndex(layer);
        }
        DrawList::Sorted(e);
        moved = true;
    }
    // Serials are unique, so the order is total and an unstable sort gives the same result.
    if (moved) std::sort(all.begin(), all.end(), DrawsBefore);
    return all;
}

void Renderable::RegisterRenderable() {
    if (registered_) return;
    registered_ = true;
    const std::string& layer = RenderSortingLayer();
    DrawEntry entry{
        this,    KeptLayerName(layer), RenderSettings::Instance().SortingLayerIndex(layer), RenderOrder(),
        serial_, RenderGroup()};
    DrawList::Sorted(entry);
    auto& all = registry();
    all.insert(std::upper_bound(all.begin(), all.end(), entry, DrawsBefore), entry);
}

void Renderable::UnregisterRenderable() {
    if (!registered_) return;
    registered_ = false;
    auto& all = registry();
    // The list is sorted by the keys kept here, and the serial makes them unique.
    const DrawEntry key{this, nullptr, sortedLayer_, sortedOrder_, serial_, sortedGroup_};
    auto it = std::lower_bound(all.begin(), all.end(), key, DrawsBefore);
    if (it == all.end() || it->renderable != this)
        it =
            std::find_if(all.begin(), all.end(), [this](const DrawEntry& e) { return e.renderable == this; });
    if (it != all.end()) all.erase(it);
}

bool Renderable::DrawBounds(DrawContext&, ClipRect&) {
    return false;
}

WorldPlacement WorldPlacement::Of(const Transform& t) {
    WorldPlacement p;
    p.position = t.position().xy();
    Vec3 s = t.lossyScale();
    p.scale = {s.x, s.y};
    // Nearly everything drawn is upright: the turn's cosine and sine are worked out only when there is one.
    if (const float degrees = t.rotation(); degrees != 0) {
        float r = degrees * kPi / 180.0f;
        p.cosR = std::cos(r);
        p.sinR = std::sin(r);
    }
    return p;
}

}  // namespace engine
