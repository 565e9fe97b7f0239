/*
 * Draws one fraction across a stack of bars and animates changes in two stages. SetValue clamps
 * the target, then either draws both bar sets at once or starts a routine that moves one set
 * immediately and the other step by step. The routines keep their progress in mainValue and
 * subValue, while currentValue already holds the final target. Both sets go through DrawLayers,
 * which relies on the share computed by SetLayerCount.
 */
#include "game/ui/widgets/auto_layer_bar_panel.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "game/ui/widgets/bar_common.h"

namespace game {

void AutoLayerBarPanel::Awake() {
    currentValue = 1;
    // The layer count comes first because drawing divides by the share it sets.
    SetLayerCount(layerSize);
    SetMainLayers(1);
    SetSubLayers(1);
}

void AutoLayerBarPanel::SetValue(float value, bool immediate) {
    const float v = bars::Fraction(value);
    if (immediate) {
        SetMainLayers(v);
        SetSubLayers(v);
    } else if (currentValue > v) {
        // Two routines running together would both write the same bars, so the older one ends
        // here. A repeated target matches neither branch and lets a running routine finish.
        StopAllRoutines();
        StartRoutine(DecreaseRoutine(v));
    } else if (currentValue < v) {
        StopAllRoutines();
        StartRoutine(IncreaseRoutine(v));
    }
    currentValue = v;
}

void AutoLayerBarPanel::SetText(const std::string& text) {
    if (engine::TextMesh* t = progressText.Get()) t->text = text;
}

void AutoLayerBarPanel::Show(bool force) {
    if (isShown && !force) return;
    isShown = true;
    bars::PlayShow(animation, "layered bar panel");
}

void AutoLayerBarPanel::Hide() {
    if (!isShown) return;
    isShown = false;
    bars::PlayHide(animation, "layered bar panel");
}

void AutoLayerBarPanel::SetLayerCount(int count) {
    const int slots = static_cast<int>(layerBar.size());
    // At least 1 even without slots, which keeps the clamp range valid and the division below away
    // from zero. With five slots, a count of 8 becomes 5 and the share 0.2.
    const int most = std::max(1, slots);
    const int held = std::clamp(count, 1, most);
    if (held != count)
        engine::LogOnce(spdlog::level::warn, "AutoLayerBarPanel: layer count " + std::to_string(count) +
                                                 " held to 1.." + std::to_string(most));
    layerSize = held;
    layerShare = 1.0f / static_cast<float>(held);
    for (int i = 0; i < slots; ++i) {
        const float fill = i < held ? 1.0f : 0.0f;
        bars::Write(layerBar[i].mainBar, fill, "layer main bar");
        bars::Write(layerBar[i].subBar, fill, "layer trailing bar");
    }
}

void AutoLayerBarPanel::SetMainLayers(float value) {
    mainValue = bars::Fraction(value);
    DrawLayers(mainValue, &LayerBar::mainBar, "layer main bar");
}

void AutoLayerBarPanel::SetSubLayers(float value) {
    subValue = bars::Fraction(value);
    DrawLayers(subValue, &LayerBar::subBar, "layer trailing bar");
}

// From the top layer down: empty until the layer that holds the value, that one partly, all below full.
// A value on a boundary fills the layer below it and leaves the one above empty.
void AutoLayerBarPanel::DrawLayers(float value, engine::Ref<engine::UiProgressBar> LayerBar::*bar,
                                   const char* what) {
    const int used = std::min(layerSize, static_cast<int>(layerBar.size()));
    bool filledPartly = false;
    for (int i = used - 1; i >= 0; --i) {
        const float floor = static_cast<float>(i) * layerShare;
        float fill = 1;
        // With four layers and a value of 0.6, layer 3 (floor 0.75) is empty, layer 2 (floor 0.5)
        // gets 0.1 / 0.25 = 0.4, and layers 1 and 0 are full.
        if (!filledPartly) {
            filledPartly = floor < value;
            fill = filledPartly ? (value - floor) / layerShare : 0;
        }
        bars::Write(layerBar[i].*bar, fill, what);
    }
}

engine::Routine AutoLayerBarPanel::IncreaseRoutine(float value) {
    SetSubLayers(value);
    co_await engine::WaitSeconds(barDelay);
    while (mainValue < value) {
        SetMainLayers(mainValue + bars::Step(barSpeed));
        co_await engine::WaitFixedStep();
    }
    // The last step may overshoot, so the exact target is drawn at the end.
    SetMainLayers(value);
}

engine::Routine AutoLayerBarPanel::DecreaseRoutine(float value) {
    SetMainLayers(value);
    co_await engine::WaitSeconds(barDelay);
    while (subValue > mainValue) {
        SetSubLayers(subValue - bars::Step(barSpeed));
        co_await engine::WaitFixedStep();
    }
    SetSubLayers(value);
}

}  // namespace game
