#pragma once
// StageAlert: sits on a button that leads to the daily battle, the tournament or the special stages and
// lights its alert icon as soon as one of the modes it watches is open. While nothing is open it checks
// again every 10 seconds, and only while the component is enabled; once lit it stops for good.
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game {

class StageAlert : public engine::Behaviour<StageAlert> {
  public:
    static constexpr std::string_view kTypeName = "StageAlert";
    // Seconds between two checks while no watched mode is open.
    static constexpr float kPollDelay = 10;

    template <class V>
    void Fields(V& v) {
        v("dailyBattleMode", dailyBattleMode);
        v("tournamentMode", tournamentMode);
        v("specialMode", specialMode);
        v("alertIcon", alertIcon);
    }
    static void Methods(engine::MethodTable<StageAlert>& m) { m.Add<&StageAlert::Poll>("Poll"); }

    void Awake() override { Refresh(); }
    void OnEnable() override;
    void OnDisable() override;

    bool dailyBattleMode = false;
    bool tournamentMode = false;
    bool specialMode = false;
    engine::Ref<engine::GameObject> alertIcon;
    // The first refresh has run.
    bool isInitialized = false;
    // A re-check is pending, or is to be re-armed when the component is enabled again.
    bool isPolling = false;

  private:
    void Refresh();
    void Poll();
    void CheckDailyBattle();
    void CheckTournament();
    void CheckSpecial();
    // True while the icon exists and is still hidden, so a check may still light it.
    bool IconUnlit() const;
    void Light();
};

}  // namespace game
