/*
 * Keeps the panels' arithmetic and reference checks in one place. Writes and animations resolve
 * their reference on each call and warn if it is unset, while a read quietly gives 0. Write passes
 * its value on unclamped, so callers use Fraction first where the range matters.
 */
#include "game/ui/widgets/bar_common.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace game::bars {

namespace {
void ReportUnset(std::string_view what) {
    std::string line = "Bar panel: ";
    line += what;
    line += " is not set";
    engine::LogOnce(spdlog::level::warn, line);
}
}  // namespace

float Fraction(float value) {
    // Not-a-number fails both comparisons below and would come out unchanged.
    if (std::isnan(value)) return 0;
    return value < 0 ? 0 : (value > 1 ? 1 : value);
}

float Step(float barSpeed) {
    // At a barSpeed of 0.5 this adds up to 0.25 per second of fixed time, so a full bar drains in
    // about four seconds.
    return engine::Time::FixedDeltaTime() * 0.5f * barSpeed;
}

void Write(const engine::Ref<engine::UiProgressBar>& bar, float value, std::string_view what) {
    if (engine::UiProgressBar* b = bar.Get()) {
        b->SetValue(value);
        return;
    }
    ReportUnset(what);
}

float Read(const engine::Ref<engine::UiProgressBar>& bar) {
    const engine::UiProgressBar* b = bar.Get();
    return b ? b->Value() : 0;
}

void PlayShow(const engine::Ref<engine::UiAnimation>& animation, std::string_view panel) {
    if (engine::UiAnimation* a = animation.Get()) {
        engine::UiAnimation::Show(a->gameObject(), engine::UiScope::SelfAndChildren);
        return;
    }
    ReportUnset(std::string(panel) + " animation");
}

void PlayHide(const engine::Ref<engine::UiAnimation>& animation, std::string_view panel) {
    if (engine::UiAnimation* a = animation.Get()) {
        engine::UiAnimation::Hide(a->gameObject(), engine::UiScope::SelfAndChildren);
        return;
    }
    ReportUnset(std::string(panel) + " animation");
}

}  // namespace game::bars
