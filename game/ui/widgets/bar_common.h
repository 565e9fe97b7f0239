#pragma once
// What the two bar panels share: the fraction they accept, the rate of a following bar, and the
// writes to bars and animations that the editor must have set (an unset one is logged once and skipped).
#include <string_view>

#include "engine/core/ref.h"
#include "engine/ui/ui_animation.h"
#include "engine/ui/ui_progress_bar.h"

namespace game::bars {

// Not-a-number counts as 0 and anything else is held to 0..1, so a bad hit point total can neither
// stall a following bar nor push it past the ends.
float Fraction(float value);

// How far a following bar moves in one physics step, in fractions of the whole value.
float Step(float barSpeed);

// Writes a fraction to a bar; `what` names the bar in the log line when it is unset.
void Write(const engine::Ref<engine::UiProgressBar>& bar, float value, std::string_view what);
// The bar's stored fraction; 0 when it is unset.
float Read(const engine::Ref<engine::UiProgressBar>& bar);

// Plays the show or hide animation on the animated element and the animated elements below it.
void PlayShow(const engine::Ref<engine::UiAnimation>& animation, std::string_view panel);
void PlayHide(const engine::Ref<engine::UiAnimation>& animation, std::string_view panel);

}  // namespace game::bars
