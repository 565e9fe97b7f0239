#pragma once
// ButtonRow: keeps the buttons that show in a dialog's row centred under the dialog. The active children
// stand one step apart (a button's width and the gap between two), in their order, centred on the row's
// origin; a hidden button leaves no empty slot. They are placed again in every frame, so a button
// shown or hidden by any part of the game takes its place before the frame is drawn.
#include "engine/core/behaviour.h"

namespace game {

class ButtonRow : public engine::Behaviour<ButtonRow> {
  public:
    static constexpr std::string_view kTypeName = "ButtonRow";
    template <class V>
    void Fields(V& v) {
        v("itemWidth", itemWidth);
        v("itemSpace", itemSpace);
    }

    float itemWidth = 160;  // width of one button
    float itemSpace = 40;   // gap between two neighbours

    void OnEnable() override { Arrange(); }
    void LateUpdate() override { Arrange(); }
    // Puts the active children in their places now.
    void Arrange();
};

}  // namespace game
