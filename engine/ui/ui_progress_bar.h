#pragma once
// UiProgressBar: a fraction from 0 to 1. Whatever is written is clamped to 0..1 (not-a-number counts as 0)
// before it is stored, drawn and read back. Drawing scales the `fill` object's local x scale to
// value × `fullScaleX`. A fill drawn about its centre also sets `fillLength` (its full width in the fill's
// parent space): the fill then moves so that its left end stays put. The fill is authored full. With
// `fillLength` 0 only the scale changes, for a fill whose origin is its left end.
#include "engine/core/behaviour.h"
#include "engine/core/transform.h"

namespace engine {

class UiProgressBar : public Behaviour<UiProgressBar> {
  public:
    static constexpr std::string_view kTypeName = "UiProgressBar";
    template <class V>
    void Fields(V& v) {
        v("value", value_);
        v("fill", fill);
        v("fullScaleX", fullScaleX);
        v("fillLength", fillLength);
    }

    Ref<Transform> fill;
    float fullScaleX = 1;
    float fillLength = 0;

    float Value() const { return value_; }
    void SetValue(float value);

    void Awake() override;

  private:
    void Draw();
    float value_ = 1;
    float fullX_ = 0;  // the fill's local x when full
    bool placed_ = false;
};

}  // namespace engine
