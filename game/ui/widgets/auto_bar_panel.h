#pragma once
// AutoBarPanel: a value shown on two bars that react to a change in two stages. On a loss the main bar
// drops at once and the trailing bar drains after it; on a gain the trailing bar jumps at once and the
// main bar fills after it. The following bar waits `barDelay` seconds, then moves each physics step.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/ui_animation.h"
#include "engine/ui/ui_progress_bar.h"

namespace game {

class AutoBarPanel : public engine::Behaviour<AutoBarPanel> {
  public:
    static constexpr std::string_view kTypeName = "AutoBarPanel";
    template <class V>
    void Fields(V& v) {
        v("animation", animation);
        v("barDelay", barDelay);
        v("barSpeed", barSpeed);
        v("mainBar", mainBar);
        v("subBar", subBar);
        v("progressText", progressText);
        v("currentValue", currentValue);
        v("isShown", isShown);
    }

    engine::Ref<engine::UiAnimation> animation;  // plays the panel's show and hide
    float barDelay = 0.5f;                       // seconds before the following bar moves
    float barSpeed = 0.5f;                       // speed factor of the following bar
    engine::Ref<engine::UiProgressBar> mainBar;
    engine::Ref<engine::UiProgressBar> subBar;   // the trailing bar
    engine::Ref<engine::TextMesh> progressText;  // may be unset
    float currentValue = 1;                      // the last target given to SetValue
    bool isShown = false;

    // Full bars once created.
    void Awake() override;

    // Shows a new fraction: at once on both bars, or in two stages.
    void SetValue(float value, bool immediate);
    void SetText(const std::string& text);
    // Plays the in-animation unless already shown; force replays it.
    void Show(bool force);
    void Hide();

  private:
    engine::Routine IncreaseRoutine(float value);
    engine::Routine DecreaseRoutine(float value);
};

}  // namespace game
