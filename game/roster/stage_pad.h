#pragma once
// StagePad: one page of the stage map, a group of stage buttons. A story or challenge page holds the
// sub-stages of one stage (button i is sub-stage i; button 0 is left to the page's design); a special
// page holds the buttons of one special stage. An Auto page sets up its buttons when created.
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/data/types.h"
#include "game/roster/stage_pad_item.h"

namespace game {

class StagePad : public engine::Behaviour<StagePad> {
  public:
    static constexpr std::string_view kTypeName = "StagePad";
    template <class V>
    void Fields(V& v) {
        v("mode", mode);
        v("gameMode", gameMode);
        v("stage", stage);
        v("stagePadItem", stagePadItem);
    }

    InitMode mode = InitMode::Manual;
    GameMode gameMode = GameMode::None;
    int stage = 1;  // the stage number, or a special stage's index
    std::vector<engine::Ref<StagePadItem>> stagePadItem;

    // Sets up the page's Auto buttons with their stage numbers.
    void Init();

    void Awake() override {
        if (mode == InitMode::Auto) Init();
    }
};

}  // namespace game
