#pragma once
// The broad phase's proxies as the circle probes look them up: sorted by layer into columns along x, each
// column listing its proxies in the order Box2D's own tree query visits them (their rank). A probe looks
// only at the columns its circle spans on the layers it asks for, so its cost follows the crowd around it,
// not the crowd on the stage. Proxies wider than a few columns (the ground) sit in one list per layer.
// Coordinates are metres.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

struct b2FixtureProxy;

namespace engine {

class Collider;

class ProbeIndex {
  public:
    static constexpr int kLayers = 16;  // as many as Box2D has category bits
    struct Item {
        float minX, minY, maxX, maxY;  // the tree's (fat) box
        int32_t proxy;
        uint32_t layer;                    // index, below kLayers
        uint32_t firstColumn, lastColumn;  // the columns it is listed in (both past the last when wide)
        // What a probe that meets the box goes on to test, kept here so it is not looked up again.
        const b2FixtureProxy* fixtureProxy;
        Collider* collider;
        bool uprightBox;  // the shape is a box with its sides along its body's axes
    };

    ProbeIndex();

    // Starts a new index; items are then added in the tree's query order.
    void Clear();
    // Keeps the first `count` items (those still the same) for a new index that goes on from there.
    void KeepFirst(size_t count);
    void Add(float minX, float minY, float maxX, float maxY, int layer, int32_t proxy,
             const b2FixtureProxy* fixtureProxy, Collider* collider, bool uprightBox);
    // Sorts the added items into their lists.
    void Build();

    // The columns a circle spanning [minX, maxX] meets.
    struct Span {
        uint32_t first, last;
    };
    Span Columns(float minX, float maxX) const { return {Column(minX), Column(maxX)}; }

    // Calls consider(item, rank) for every item on the layers (bit n = layer n) whose list may hold it
    // overlapping the span's columns, each item at most once. Within one list items come by rising rank;
    // consider returns false to skip the rest of that list.
    template <class F>
    void Scan(uint32_t layerBits, Span span, F&& consider) const {
        const uint32_t first = span.first, last = span.last;
        for (uint32_t bits = layerBits & presentLayers_; bits; bits &= bits - 1) {
            const uint32_t* starts = &starts_[layerBase_[static_cast<uint32_t>(__builtin_ctz(bits))]];
            for (uint32_t i = starts[columns_]; i < starts[columns_ + 1]; ++i)
                if (!consider(items_[entries_[i]], entries_[i])) break;
            if (first == last) {
                // A circle within one column (most probes): every item listed there is considered there.
                for (uint32_t i = starts[first]; i < starts[first + 1]; ++i)
                    if (!consider(items_[entries_[i]], entries_[i])) break;
                continue;
            }
            for (uint32_t column = first; column <= last; ++column) {
                for (uint32_t i = starts[column]; i < starts[column + 1]; ++i) {
                    const Item& item = items_[entries_[i]];
                    // An item in several of these columns is considered in the first of them only.
                    if (column != (item.firstColumn > first ? item.firstColumn : first)) continue;
                    if (!consider(item, entries_[i])) break;
                }
            }
        }
    }

    // Whether the item of that rank is that proxy with that box (box has lowerBound and upperBound).
    template <class Box>
    bool Holds(size_t rank, int32_t proxy, const b2FixtureProxy* fixtureProxy, const Box& box) const {
        if (rank >= items_.size()) return false;
        const Item& item = items_[rank];
        return item.proxy == proxy && item.fixtureProxy == fixtureProxy && box.lowerBound.x == item.minX &&
               box.lowerBound.y == item.minY && box.upperBound.x == item.maxX &&
               box.upperBound.y == item.maxY;
    }
    // Whether every item still has the box boxOf(proxy) gives (a box with lowerBound and upperBound).
    template <class F>
    bool BoxesStay(F&& boxOf) const {
        for (const Item& item : items_) {
            const auto& box = boxOf(item.proxy);
            if (box.lowerBound.x != item.minX || box.lowerBound.y != item.minY ||
                box.upperBound.x != item.maxX || box.upperBound.y != item.maxY)
                return false;
        }
        return true;
    }
    // Whether items on that layer are indexed at all (a layer without a category bit is not).
    static bool Indexes(int layer) { return layer >= 0 && layer < kLayers; }

    size_t size() const { return items_.size(); }

  private:
    static constexpr float kColumnWidth = 1;  // about one fighter
    static constexpr uint32_t kMaxColumns = 64;
    static constexpr float kWideWidth = 4;  // wider items go to their layer's own list

    // Asked twice by every probe: inline, and clamped without branches.
    uint32_t Column(float x) const {
        const float at = (x - originX_) * perColumn_;
        const float inside = at > 0 ? at : 0;  // NaN too
        return static_cast<uint32_t>(inside < lastColumnAt_ ? inside : lastColumnAt_);
    }
    bool IsWide(const Item& item) const { return item.maxX - item.minX > kWideWidth; }

    std::vector<Item> items_;        // by rank
    std::vector<uint32_t> entries_;  // item ranks, list after list
    // Where each list starts in entries_: per layer present, its columns then its wide list.
    std::array<uint32_t, kLayers*(kMaxColumns + 1) + 1> starts_{};
    uint32_t columns_ = 1;
    float originX_ = 0, columnWidth_ = kColumnWidth, perColumn_ = 1 / kColumnWidth;
    float lastColumnAt_ = 0;  // the last column's index
    uint32_t presentLayers_ = 0;
    // Only the layers present have lists, in the order of their indices: where each one's lists start.
    std::array<uint32_t, kLayers> layerBase_{};
};

}  // namespace engine
