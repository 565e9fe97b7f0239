#pragma once
// ClipArea: a rectangle (world units, axis-aligned) that cuts everything drawn under its object to its
// edges; a quad wholly outside is not drawn at all. Nested areas clip to where their rectangles overlap.
// The UI's scroll areas are clip areas, and the touch dispatch ignores touches outside them too. While
// no clip area is enabled (a battle) drawing asks nothing of them.
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Transform;

struct ClipRect {
    Vec2 min, max;
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

class ClipArea {
  public:
    virtual ~ClipArea();
    // The rectangle in world units; false when it clips nothing at the moment (no size given).
    virtual bool ClipWorldRect(ClipRect& rect) const = 0;
    // The object whose tree is clipped.
    virtual const Transform& ClipTransform() const = 0;

    static const std::vector<ClipArea*>& Enabled();
    // The overlap of the rectangles of every enabled area at or above the transform; false when none
    // clips it. Areas that do not overlap leave an empty rectangle (min above max): nothing shows.
    static bool ClipOf(const Transform& t, ClipRect& rect);
    // Whether a world point is visible for the transform's tree: outside no clip area's rectangle.
    static bool Shows(const Transform& t, Vec2 world);

  protected:
    ClipArea() = default;
    void EnableClip();
    void DisableClip();

  private:
    bool enabled_ = false;
};

}  // namespace engine
