#pragma once
// UiScrollArea: shows part of a longer `content` along one axis. `position` runs from 0 (the start: the
// left end, or the top) to 1 (the far end) and is clamped; with content no longer than the visible length
// it stays 0. At position p the content sits p × (contentLength − visibleLength) from its authored place:
// to the left for a horizontal area, up for a vertical one. Every change of position notifies (handlers,
// then the bound operation), whether it came from code or from a drag.
//
// Dragging: a finger pressed on the area's own item or on any item inside it that moves more than
// `dragThreshold` along the axis is taken over by the area (the item it pressed is released without a
// click) and drags the content until it lifts.
//
// Clipping: with a UiItem on its own object, the area's rectangle is that item's hit area. Everything
// under the area is drawn cut to it (a cell wholly outside is neither drawn nor animated), and a touch
// outside it reaches nothing under the area (see ClipArea). Without a UiItem the area clips nothing.
#include "engine/core/behaviour.h"
#include "engine/core/enum.h"
#include "engine/core/transform.h"
#include "engine/render/clip_area.h"
#include "engine/ui/ui_event.h"

namespace engine {

ENGINE_ENUM(UiAxis, Horizontal, Vertical)

class UiScrollArea : public Behaviour<UiScrollArea>, public ClipArea {
  public:
    static constexpr std::string_view kTypeName = "UiScrollArea";
    template <class V>
    void Fields(V& v) {
        v("content", content);
        v("contentLength", contentLength_);
        v("visibleLength", visibleLength_);
        v("axis", axis);
        v("position", position_);
        v("dragThreshold", dragThreshold);
        v("onScroll", onScroll);
    }

    Ref<Transform> content;
    UiAxis axis = UiAxis::Horizontal;
    float dragThreshold = 10;  // world units a finger moves along the axis before the area takes it
    UiCall onScroll;
    UiEvent scrollEvent;

    float Position() const { return position_; }
    void SetPosition(float position);
    float ContentLength() const { return contentLength_; }
    void SetContentLength(float length);
    float VisibleLength() const { return visibleLength_; }
    void SetVisibleLength(float length);
    // How far the content can move: contentLength − visibleLength, at least 0.
    float ScrollRange() const;
    bool IsDragging() const { return dragFinger_ >= 0; }

    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    // The world bounds of the UiItem's hit area on this object; false without one.
    bool ClipWorldRect(ClipRect& rect) const override;
    const Transform& ClipTransform() const override { return transform(); }

  private:
    void Place();
    void Change(float position);
    float AlongAxis(Vec2 v) const { return axis == UiAxis::Horizontal ? v.x : v.y; }

    float contentLength_ = 0;
    float visibleLength_ = 0;
    float position_ = 0;
    Vec3 origin_;  // the content's local position at position 0
    bool placed_ = false;
    int dragFinger_ = -1;
    Vec2 dragLastWorld_;
};

}  // namespace engine
