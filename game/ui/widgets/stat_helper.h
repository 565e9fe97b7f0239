#pragma once
// StatHelper: shows one of the player's play statistic counters as short text, written each time it
// is enabled.
#include "engine/core/behaviour.h"
#include "engine/render/text_mesh.h"
#include "game/data/types.h"

namespace game {

class StatHelper : public engine::Behaviour<StatHelper> {
  public:
    static constexpr std::string_view kTypeName = "StatHelper";
    template <class V>
    void Fields(V& v) {
        v("statType", statType);
        v("statText", statText);
    }

    AchievementType statType = AchievementType::Kill;
    engine::Ref<engine::TextMesh> statText;

    void OnEnable() override { Refresh(); }
    // Writes the counter; a counter missing from the saved statistics shows 0.
    void Refresh();
};

}  // namespace game
