#include "game/ui/widgets/auto_bar_panel.h"

#include "game/ui/widgets/bar_common.h"

namespace game {

void AutoBarPanel::Awake() {
    currentValue = 1;
    SetValue(1, true);
}

void AutoBarPanel::SetValue(float value, bool immediate) {
    const float v = bars::Fraction(value);
    if (immediate) {
        bars::Write(mainBar, v, "main bar");
        bars::Write(subBar, v, "trailing bar");
    } else if (currentValue > v) {
        StopAllRoutines();
        StartRoutine(DecreaseRoutine(v));
    } else if (currentValue < v) {
        StopAllRoutines();
        StartRoutine(IncreaseRoutine(v));
    }
    currentValue = v;
}

void AutoBarPanel::SetText(const std::string& text) {
    if (engine::TextMesh* t = progressText.Get()) t->text = text;
}

void AutoBarPanel::Show(bool force) {
    if (isShown && !force) return;
    isShown = true;
    bars::PlayShow(animation, "bar panel");
}

void AutoBarPanel::Hide() {
    if (!isShown) return;
    isShown = false;
    bars::PlayHide(animation, "bar panel");
}

// The trailing bar takes the gain at once; the main bar fills up to it after the delay.
engine::Routine AutoBarPanel::IncreaseRoutine(float value) {
    bars::Write(subBar, value, "trailing bar");
    co_await engine::WaitSeconds(barDelay);
    for (;;) {
        if (!mainBar) break;  // logged by the first write
        const float main = bars::Read(mainBar);
        if (main >= value) break;
        bars::Write(mainBar, main + bars::Step(barSpeed), "main bar");
        co_await engine::WaitFixedStep();
    }
    bars::Write(mainBar, value, "main bar");
}

// The main bar takes the loss at once; the trailing bar drains down to it after the delay.
engine::Routine AutoBarPanel::DecreaseRoutine(float value) {
    bars::Write(mainBar, value, "main bar");
    co_await engine::WaitSeconds(barDelay);
    for (;;) {
        const float sub = bars::Read(subBar);
        if (sub <= bars::Read(mainBar)) break;
        bars::Write(subBar, sub - bars::Step(barSpeed), "trailing bar");
        co_await engine::WaitFixedStep();
    }
    bars::Write(subBar, value, "trailing bar");
}

}  // namespace game
