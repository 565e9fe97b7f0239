/*
 * Clamps the value and pushes it into the fill's transform; loading and later writes both go
 * through Draw, which remembers the fill's full position on its first run.
 */
#include "engine/ui/ui_progress_bar.h"

#include <cmath>

namespace engine {

namespace {
float ClampFraction(float v) {
    return std::isnan(v) ? 0.0f : Clamp01(v);
}
}  // namespace

void UiProgressBar::Awake() {
    value_ = ClampFraction(value_);
    Draw();
}

void UiProgressBar::SetValue(float value) {
    value_ = ClampFraction(value);
    Draw();
}

void UiProgressBar::Draw() {
    Transform* f = fill.Get();
    if (!f) return;
    if (!placed_) {  // the fill's authored place is its place when full
        fullX_ = f->localPosition().x;
        placed_ = true;
    }
    Vec3 scale = f->localScale();
    scale.x = value_ * fullScaleX;
    f->SetLocalScale(scale);
    if (fillLength != 0) {
        Vec3 p = f->localPosition();
        // With fillLength 200 and value 0.25 the centre moves by -0.75 * 200 * 0.5 = -75.
        p.x = fullX_ + (value_ - 1) * fillLength * 0.5f;
        f->SetLocalPosition(p);
    }
}

}  // namespace engine
