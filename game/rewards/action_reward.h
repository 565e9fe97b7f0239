#pragma once
// ActionReward: the "FREE COIN" panel of the main scene. When its object is created it lays out one
// ActionRewardItem per action reward that its kind filter takes and that the story has unlocked (an
// entry unlocked later shows the next time the panel is made). Its alert icon, on the hub's button,
// is lit exactly while some action reward can be taken: it follows every UpdateActionReward while the
// panel is open, and is checked again every second while it is closed, so a cooldown that ends behind
// another screen still lights it.
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/enum.h"
#include "engine/core/ref.h"
#include "game/data/types.h"
#include "game/rewards/reward_list.h"

namespace game {

// itemPrefab: a template whose root holds an ActionRewardItem.
class ActionReward : public engine::Behaviour<ActionReward, RewardList> {
  public:
    static constexpr std::string_view kTypeName = "ActionReward";
    template <class V>
    void Fields(V& v) {
        HeadFields(v, "actionArea", "actionAxes");
        v("displayAllType", displayAllType);
        v("displayType", displayType);
        SizeFields(v);
        v("alertIcon", alertIcon);
    }
    static void Methods(engine::MethodTable<ActionReward>& m) {
        m.Add<&ActionReward::RefreshAlert>("RefreshAlert");
    }

    // Seconds between two checks of the alert while the panel is closed.
    static constexpr float kClosedAlertCheck = 1;

    bool displayAllType = true;  // else only displayType
    ActionKind displayType = ActionKind::WatchVideo;
    engine::Ref<engine::GameObject> alertIcon;  // may be unset

    // Whether the entry of an index is shown: in the settings, of a shown kind, and unlocked.
    bool Accepts(int index) const;
    // Lights the alert icon exactly while an action reward can be taken.
    void RefreshAlert();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
