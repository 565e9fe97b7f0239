#include "engine/render/renderable.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <unordered_set>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/render_settings.h"

namespace engine {

namespace {
bool DrawsBefore(const Renderable::DrawEntry& a, const Renderable::DrawEntry& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.group != b.group) return a.group < b.group;
    if (a.order != b.order) return a.order < b.order;
    return a.serial < b.serial;
}
uint64_t g_nextSerial = 1;

// One kept copy of each sorting layer name the entries point at; never freed (a set's names stay put).
const std::string* KeptLayerName(const std::string& name) {
    static auto* names = new std::unordered_set<std::string>;
    auto it = names->find(name);
    if (it == names->end()) it = names->insert(name).first;
    return &*it;
}
}  // namespace

// The list behind DrawOrder. Entries before `sorted` are in drawing order; those after it joined since.
// An entry whose renderable left (disabled: still alive, no longer registered; ended: nullptr) stays
// until the list is next read, so a renderable that comes back before then keeps its entry.
struct DrawList {
    std::vector<Renderable::DrawEntry> entries;
    std::vector<Renderable::DrawEntry> merged;  // room for merging newcomers in, kept between reads
    size_t sorted = 0;
    size_t left = 0;  // entries marked as left

    static DrawList& Get() {
        static DrawList list;
        return list;
    }

    void Join(Renderable& r) {
        // Room is made by dropping the entries marked as left before the list grows, so it grows only
        // past the most renderables ever registered at once: a warm pooled copy coming back into play
        // allocates nothing.
        if (entries.size() == entries.capacity() && left > 0) DropLeft();
        const std::string& layer = r.RenderSortingLayer();
        r.entry_ = entries.size();
        entries.push_back({&r, KeptLayerName(layer), RenderSettings::Instance().SortingLayerIndex(layer),
                           r.RenderOrder(), r.serial_, r.RenderGroup()});
    }
    void MarkLeft() {
        ++left;
        // Nobody may read the list for long (a headless run draws only frames it reads): marked entries
        // are dropped before they outnumber the live ones.
        constexpr size_t kFewLeft = 256;
        if (left > kFewLeft && 2 * left > entries.size()) DropLeft();
    }
    // Drops the entries marked as left, keeping the others' order.
    void DropLeft() {
        size_t kept = 0, keptSorted = 0;
        for (size_t i = 0; i < entries.size(); ++i) {
            Renderable* r = entries[i].renderable;
            if (!r || !r->registered_) {
                if (r) r->entry_ = Renderable::kNoEntry;
                continue;
            }
            if (i < sorted) ++keptSorted;
            if (kept != i) entries[kept] = std::move(entries[i]);
            r->entry_ = kept++;
        }
        entries.resize(kept);
        sorted = keptSorted;
        left = 0;
    }
    // Puts the newcomers in place: sorted among themselves and merged into the sorted entries, or, when
    // the sorted entries moved too, everything sorted again.
    void Order(bool sortedMoved) {
        if (sortedMoved) {
            std::sort(entries.begin(), entries.end(), DrawsBefore);
        } else if (sorted < entries.size()) {
            const auto middle = entries.begin() + static_cast<std::ptrdiff_t>(sorted);
            std::sort(middle, entries.end(), DrawsBefore);
            merged.clear();
            merged.reserve(entries.capacity());
            std::merge(std::make_move_iterator(entries.begin()), std::make_move_iterator(middle),
                       std::make_move_iterator(middle), std::make_move_iterator(entries.end()),
                       std::back_inserter(merged), DrawsBefore);
            entries.swap(merged);
        } else {
            return;
        }
        for (size_t i = 0; i < entries.size(); ++i) entries[i].renderable->entry_ = i;
        sorted = entries.size();
    }
};

Renderable::Renderable() : serial_(g_nextSerial++) {}

Renderable::~Renderable() {
    if (entry_ == kNoEntry) return;
    DrawList& list = DrawList::Get();
    list.entries[entry_].renderable = nullptr;
    if (!registered_) return;  // already marked as left
    registered_ = false;
    list.MarkLeft();
}

const std::vector<Renderable::DrawEntry>& Renderable::DrawOrder() {
    DrawList& list = DrawList::Get();
    if (list.left > 0) list.DropLeft();
    const RenderSettings& settings = RenderSettings::Instance();
    bool sortedMoved = false;
    for (size_t i = 0; i < list.entries.size(); ++i) {
        DrawEntry& e = list.entries[i];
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
        if (i < list.sorted) sortedMoved = true;
    }
    // Serials are unique, so the order is total and an unstable sort gives the same result.
    list.Order(sortedMoved);
    return list.entries;
}

size_t Renderable::HeldEntryCount() {
    return DrawList::Get().entries.size();
}

void Renderable::RegisterRenderable() {
    if (registered_) return;
    registered_ = true;
    DrawList& list = DrawList::Get();
    if (entry_ != kNoEntry) {
        --list.left;  // back before its entry was dropped
        return;
    }
    list.Join(*this);
}

void Renderable::UnregisterRenderable() {
    if (!registered_) return;
    registered_ = false;
    DrawList::Get().MarkLeft();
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
