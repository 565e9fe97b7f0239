#pragma once
// ClipArea: a rectangle (world units, axis-aligned) that cuts everything drawn under its object to its
// edges. A drawn component whose bounds lie wholly outside is skipped before any draw work, and a sprite
// animator whose sprite lies wholly outside stands still until it shows again: a long list pays for the
// cells in view only. Nested areas clip to where their rectangles overlap. The UI's scroll areas are clip
// areas, and the touch dispatch ignores touches outside them too. While no clip area is enabled (a
// battle) drawing and animating ask nothing of them.
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Transform;

struct ClipRect {
    Vec2 min, max;
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    // Holds no point: what two areas that do not overlap leave.
    bool Empty() const { return min.x > max.x || min.y > max.y; }
    // Shares some area with o (touching edges share none).
    bool Overlaps(const ClipRect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    // The smallest rectangle holding four points (a quad's corners).
    static ClipRect Around(const Vec2 (&corners)[4]) {
        ClipRect r{corners[0], corners[0]};
        for (const Vec2& c : corners) {
            r.min = {c.x < r.min.x ? c.x : r.min.x, c.y < r.min.y ? c.y : r.min.y};
            r.max = {c.x > r.max.x ? c.x : r.max.x, c.y > r.max.y ? c.y : r.max.y};
        }
        return r;
    }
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

// The rectangles of the enabled clip areas, read once for a pass over many objects (a frame's drawing,
// its animation step), so each object costs one walk up its parents however many areas there are, and
// no area's rectangle is worked out again per object.
class ClipSnapshot {
  public:
    static constexpr size_t kAreasReserved = 32;  // far more than any screen opens at once
    ClipSnapshot() { areas_.reserve(kAreasReserved); }

    // Reads the rectangle of every enabled area that clips; false when none does (nothing to ask).
    bool Take();
    // As ClipArea::ClipOf, from the rectangles taken.
    bool ClipOf(const Transform& t, ClipRect& rect) const;

  private:
    struct Area {
        const Transform* transform;
        ClipRect rect;
    };
    std::vector<Area> areas_;
};

// Whether something drawn under a clip shows nothing: the clip is empty, or the world bounds it
// covers (when known) lie wholly outside it.
inline bool ClippedAway(const ClipRect& clip, const ClipRect* bounds) {
    return clip.Empty() || (bounds && !bounds->Overlaps(clip));
}

}  // namespace engine
