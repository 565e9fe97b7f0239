#pragma once
// Achievement: the achievements panel. When it is created it lays out one AchievementItem per
// achievement, every one or only those of one counter, packed in the reward list's one row or column;
// an achievement missing from the settings or without levels gets no item. While it is enabled, and
// whenever the hub's main screen comes back, its alert icon (on the hub's button) shows exactly when a
// level can be claimed.
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/current.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/data/types.h"
#include "game/rewards/reward_list.h"
#include "game/roster/panel_instance.h"

namespace game {

// itemPrefab: a template whose root holds an AchievementItem.
class Achievement : public engine::Behaviour<Achievement, RewardList> {
  public:
    static constexpr std::string_view kTypeName = "Achievement";

    template <class V>
    void Fields(V& v) {
        HeadFields(v, "achievementArea", "achievementAxes");
        v("displayAllType", displayAllType);
        v("displayType", displayType);
        SizeFields(v);
        v("alertIcon", alertIcon);
    }

    bool displayAllType = false;                          // show every achievement
    AchievementType displayType = AchievementType::Kill;  // else only those of this counter
    engine::Ref<engine::GameObject> alertIcon;            // may be unset

    // The panel of the running scene, or nullptr.
    static Achievement* Get() { return PanelInstance(instance_); }

    // Whether the achievement gets an item: it has levels, and it is of the shown counter.
    bool Shows(int achievement) const;
    // Shows the alert icon exactly when some achievement has a level to claim.
    void RefreshAlert();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    static inline engine::CurrentInstance<Achievement> instance_;
};

}  // namespace game
