/*
 * Keeps the list of enabled clip areas and works out the rectangle that clips a transform, as the
 * intersection of the areas above it. ClipArea asks the live areas on each call, while
 * ClipSnapshot copies their rectangles once in Take and answers later queries from the copy.
 */
#include "engine/render/clip_area.h"

#include <algorithm>

#include "engine/core/transform.h"

namespace engine {

namespace {
std::vector<ClipArea*>& Areas() {
    static std::vector<ClipArea*> areas;
    return areas;
}

void Intersect(ClipRect& rect, const ClipRect& r) {
    // Rectangles that do not overlap give an inverted result, not an empty one at zero: x 0..10
    // with 20..30 gives min 20, max 10.
    rect.min = {std::max(rect.min.x, r.min.x), std::max(rect.min.y, r.min.y)};
    rect.max = {std::min(rect.max.x, r.max.x), std::min(rect.max.y, r.max.y)};
}
}  // namespace

ClipArea::~ClipArea() {
    DisableClip();
}

const std::vector<ClipArea*>& ClipArea::Enabled() {
    return Areas();
}

void ClipArea::EnableClip() {
    if (enabled_) return;
    enabled_ = true;
    Areas().push_back(this);
}

void ClipArea::DisableClip() {
    if (!enabled_) return;
    enabled_ = false;
    auto& areas = Areas();
    areas.erase(std::remove(areas.begin(), areas.end(), this), areas.end());
}

bool ClipArea::ClipOf(const Transform& t, ClipRect& rect) {
    bool clipped = false;
    for (const ClipArea* area : Areas()) {
        ClipRect r;
        if (!t.IsChildOf(area->ClipTransform()) || !area->ClipWorldRect(r)) continue;
        // The first match is copied, since the caller's rect has no meaning until then; it stays
        // untouched when the result is false.
        if (clipped)
            Intersect(rect, r);
        else
            rect = r;
        clipped = true;
    }
    return clipped;
}

bool ClipArea::Shows(const Transform& t, Vec2 world) {
    if (Areas().empty()) return true;
    ClipRect rect;
    return !ClipOf(t, rect) || rect.Contains(world);
}

bool ClipSnapshot::Take() {
    areas_.clear();
    for (const ClipArea* area : Areas()) {
        ClipRect r;
        // Holds a bare pointer to the transform, so take a new snapshot after areas change or go
        // away.
        if (area->ClipWorldRect(r)) areas_.push_back({&area->ClipTransform(), r});
    }
    return !areas_.empty();
}

bool ClipSnapshot::ClipOf(const Transform& t, ClipRect& rect) const {
    bool clipped = false;
    // Starts at the transform itself, so an area also clips its own object.
    for (const Transform* p = &t; p; p = p->parent())
        for (const Area& area : areas_) {
            if (area.transform != p) continue;
            if (clipped)
                Intersect(rect, area.rect);
            else
                rect = area.rect;
            clipped = true;
        }
    return clipped;
}

}  // namespace engine
