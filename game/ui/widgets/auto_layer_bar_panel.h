#pragma once
// AutoLayerBarPanel: one value spread over stacked layers, each with its own main and trailing bar, for a
// boss with several bars of health. Slot i covers the fractions from i to i + 1 times `layerShare`: layers
// above the value are empty, the layer holding it shows its part, the layers below are full. The main
// and trailing bars follow a change in two stages like AutoBarPanel's.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/ui_animation.h"
#include "engine/ui/ui_progress_bar.h"

namespace game {

// One layer slot: its main bar and its trailing bar.
struct LayerBar {
    engine::Ref<engine::UiProgressBar> mainBar;
    engine::Ref<engine::UiProgressBar> subBar;
    template <class V>
    void Fields(V& v) {
        v("mainBar", mainBar);
        v("subBar", subBar);
    }
};

class AutoLayerBarPanel : public engine::Behaviour<AutoLayerBarPanel> {
  public:
    static constexpr std::string_view kTypeName = "AutoLayerBarPanel";
    template <class V>
    void Fields(V& v) {
        v("animation", animation);
        v("barDelay", barDelay);
        v("barSpeed", barSpeed);
        v("layerSize", layerSize);
        v("layerBar", layerBar);
        v("progressText", progressText);
        v("currentValue", currentValue);
        v("mainValue", mainValue);
        v("subValue", subValue);
        v("layerShare", layerShare);
        v("isShown", isShown);
    }

    engine::Ref<engine::UiAnimation> animation;
    float barDelay = 0.5f;
    float barSpeed = 0.5f;
    int layerSize = 1;                           // layers in use; changed by SetLayerCount
    std::vector<LayerBar> layerBar{5};           // the slots, bottom layer first
    engine::Ref<engine::TextMesh> progressText;  // may be unset
    float currentValue = 1;                      // the last target given to SetValue
    float mainValue = 1;                         // the fraction last drawn on the main bars
    float subValue = 1;                          // the fraction last drawn on the trailing bars
    float layerShare = 1;                        // the part of the whole one layer covers
    bool isShown = false;

    // Full bars over the authored number of layers once created.
    void Awake() override;

    void SetValue(float value, bool immediate);
    void SetText(const std::string& text);
    void Show(bool force);
    void Hide();
    bool IsShown() const { return isShown; }
    // Layers in use, held to 1..the number of slots: those show full, the other slots empty.
    void SetLayerCount(int count);
    // Draw a fraction over the main or the trailing bars of the layers in use.
    void SetMainLayers(float value);
    void SetSubLayers(float value);

  private:
    // Spreads a fraction over one bar of each slot in use.
    void DrawLayers(float value, engine::Ref<engine::UiProgressBar> LayerBar::*bar, const char* what);
    engine::Routine IncreaseRoutine(float value);
    engine::Routine DecreaseRoutine(float value);
};

}  // namespace game
