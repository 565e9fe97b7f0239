#pragma once
// ScrollingLoop: scrolls its object at a constant speed from startPoint towards endPoint (local
// positions), once per physics step, and starts over from startPoint on reaching it (the credit roll).
// While enabled it also goes back to startPoint whenever the scene raises RestartScroll; disabled, it
// keeps its position and scrolls on from there when enabled again.
#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace game {

class ScrollingLoop : public engine::Behaviour<ScrollingLoop> {
  public:
    static constexpr std::string_view kTypeName = "ScrollingLoop";
    template <class V>
    void Fields(V& v) {
        v("speed", speed);
        v("startPoint", startPoint);
        v("endPoint", endPoint);
    }

    float speed = 50;  // units per second
    engine::Vec3 startPoint;
    engine::Vec3 endPoint;

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    // The RestartScroll listener: back to startPoint.
    void OnRestartScroll();
};

}  // namespace game
