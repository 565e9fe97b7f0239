#include "engine/physics/probe_index.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

ProbeIndex::ProbeIndex() {
    // Room for a crowded battle, so a new peak mid-fight grows no list.
    items_.reserve(512);
    entries_.reserve(2048);
}

void ProbeIndex::Clear() {
    items_.clear();
}

void ProbeIndex::KeepFirst(size_t count) {
    if (count < items_.size()) items_.resize(count);
}

void ProbeIndex::Add(float minX, float minY, float maxX, float maxY, int layer, int32_t proxy,
                     const b2FixtureProxy* fixtureProxy, Collider* collider, bool uprightBox) {
    if (!Indexes(layer)) return;  // no category bit, so no probe can ask for it
    items_.push_back({minX, minY, maxX, maxY, proxy, static_cast<uint32_t>(layer), 0, 0, fixtureProxy,
                      collider, uprightBox});
}

void ProbeIndex::Build() {
    // The columns cover the narrow items; anything beyond them (a shot far off) falls in an end column.
    float lo = std::numeric_limits<float>::infinity(), hi = -lo;
    for (const Item& item : items_) {
        if (IsWide(item)) continue;
        lo = std::min(lo, item.minX);
        hi = std::max(hi, item.maxX);
    }
    columns_ = 1;
    originX_ = 0;
    columnWidth_ = kColumnWidth;
    perColumn_ = 1 / kColumnWidth;
    if (lo <= hi && hi - lo < std::numeric_limits<float>::max()) {
        const float span = hi - lo;
        const float wanted = std::ceil(span / kColumnWidth);
        columns_ = wanted < 1 ? 1 : wanted > kMaxColumns ? kMaxColumns : static_cast<uint32_t>(wanted);
        originX_ = lo;
        columnWidth_ = std::max(kColumnWidth, span / static_cast<float>(columns_));
        perColumn_ = 1 / columnWidth_;
    }
    lastColumnAt_ = static_cast<float>(columns_ - 1);
    presentLayers_ = 0;
    for (const Item& item : items_) presentLayers_ |= 1u << item.layer;
    uint32_t slots = 0;
    for (uint32_t layer = 0; layer < kLayers; ++layer)
        if (presentLayers_ & (1u << layer)) layerBase_[layer] = slots++ * (columns_ + 1);
    // A counting sort, list k being entries_[starts_[k], starts_[k + 1]): first each list's length, then
    // its end, then the items put in from the last so each list keeps the rank order.
    const uint32_t lists = std::max(1u, slots) * (columns_ + 1);
    std::fill(starts_.begin(), starts_.begin() + lists + 1, 0u);
    // Each item's lists, worked out once: its columns, or its layer's list of wide items.
    for (Item& item : items_) {
        const bool wide = IsWide(item);
        item.firstColumn = wide ? columns_ : Column(item.minX);
        item.lastColumn = wide ? columns_ : Column(item.maxX);
    }
    auto forEachList = [this](const Item& item, auto&& f) {
        const uint32_t base = layerBase_[item.layer];
        for (uint32_t column = item.firstColumn; column <= item.lastColumn; ++column) f(base + column);
    };
    for (const Item& item : items_) forEachList(item, [this](uint32_t list) { ++starts_[list]; });
    for (uint32_t k = 1; k < lists; ++k) starts_[k] += starts_[k - 1];
    starts_[lists] = starts_[lists - 1];
    entries_.resize(starts_[lists]);
    for (size_t rank = items_.size(); rank-- > 0;)
        forEachList(items_[rank],
                    [&](uint32_t list) { entries_[--starts_[list]] = static_cast<uint32_t>(rank); });
}

}  // namespace engine
