#pragma once
// Drawn components (sprites, texts, particles) register here while enabled; the renderer draws them
// sorted by sorting layer, then sorting group, then order, then creation. Registering and leaving cost
// the same however long the list is (a hub waking a dialog registers and drops thousands at once): a
// newcomer is appended, one that leaves is only marked, and the list is brought back into order when
// it is next read, sorted again only when something joined or a sorting layer or order changed.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class DrawContext;
class GameObject;
struct ClipRect;
class Transform;

class Renderable {
  public:
    Renderable();
    virtual ~Renderable();
    Renderable(const Renderable&) = delete;
    Renderable& operator=(const Renderable&) = delete;

    virtual const std::string& RenderSortingLayer() const = 0;
    virtual int RenderOrder() const = 0;
    // The order of the sorting group the renderable belongs to (see SortingGroup); 0 without one.
    virtual int RenderGroup() const { return 0; }
    virtual GameObject& RenderObject() const = 0;
    virtual void Render(DrawContext& context) = 0;
    // The world rectangle the next Render covers, found without drawing, so a component wholly outside
    // its clip area is skipped whole; false when not known (it is then drawn and cut quad by quad).
    virtual bool DrawBounds(DrawContext& context, ClipRect& world);

    // Creation sequence number: the last tie-breaker of the drawing order.
    uint64_t creationSerial() const { return serial_; }
    bool registered() const { return registered_; }

    // Plain data, so the list moves its entries as bytes when it drops, sorts and merges them.
    struct DrawEntry {
        Renderable* renderable;
        const std::string* layerName;  // the sorting layer the entry was sorted with (a kept copy)
        int layer;
        int order;
        uint64_t serial;
        int group = 0;
    };
    // Every registered renderable in drawing order, brought up to date with their layers and orders.
    static const std::vector<DrawEntry>& DrawOrder();
    // Entries held now, including those of renderables that left since the list was last read (tests).
    static size_t HeldEntryCount();

  protected:
    void RegisterRenderable();
    void UnregisterRenderable();

  private:
    friend struct DrawList;
    static constexpr size_t kNoEntry = ~size_t{0};

    uint64_t serial_;
    bool registered_ = false;
    size_t entry_ = kNoEntry;  // where its entry is in the list, while it has one
};

// A transform's world placement, taken once per draw (position, rotation, scale).
struct WorldPlacement {
    Vec2 position;
    Vec2 scale{1, 1};
    float cosR = 1, sinR = 0;

    static WorldPlacement Of(const Transform& t);
    Vec2 Apply(Vec2 local) const {
        Vec2 s{local.x * scale.x, local.y * scale.y};
        return {position.x + s.x * cosR - s.y * sinR, position.y + s.x * sinR + s.y * cosR};
    }
};

}  // namespace engine
