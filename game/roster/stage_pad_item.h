#pragma once
// StagePadItem: one stage button of the stage map. It shows whether its stage is open (number, lock,
// highlight of the stage to play next or of a rationed mode open now), the stars of its best score and
// the time left on a rationed mode's timer; a tap opens the stage information panel. A Manual button
// sets itself up from its own values when created; an Auto one waits for its page's Setup.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/platform/date_time.h"
#include "engine/render/text_mesh.h"
#include "game/data/types.h"

namespace game {

class StagePadItem : public engine::Behaviour<StagePadItem> {
  public:
    static constexpr std::string_view kTypeName = "StagePadItem";
    template <class V>
    void Fields(V& v) {
        v("mode", mode);
        v("gameMode", gameMode);
        v("stage", stage);
        v("subStage", subStage);
        v("stageButton", stageButton);
        v("stageEffect", stageEffect);
        v("stageStar", stageStar);
        v("starIcon1", starIcon1);
        v("starIcon2", starIcon2);
        v("starIcon3", starIcon3);
        v("lockIcon", lockIcon);
        v("stageText", stageText);
        v("cooldownText", cooldownText);
    }
    static void Methods(engine::MethodTable<StagePadItem>& m) {
        m.Add<&StagePadItem::OnSelect>("OnSelect");
        m.Add<&StagePadItem::UpdateCooldown>("UpdateCooldown");
    }

    InitMode mode = InitMode::Manual;
    GameMode gameMode = GameMode::None;
    int stage = 1;
    int subStage = 1;
    engine::Ref<engine::GameObject> stageButton;
    engine::Ref<engine::GameObject> stageEffect;
    engine::Ref<engine::GameObject> stageStar;
    engine::Ref<engine::GameObject> starIcon1;
    engine::Ref<engine::GameObject> starIcon2;
    engine::Ref<engine::GameObject> starIcon3;
    engine::Ref<engine::GameObject> lockIcon;
    engine::Ref<engine::TextMesh> stageText;
    engine::Ref<engine::TextMesh> cooldownText;

    std::string timerKey;  // the rationing timer of a daily battle, tournament or special button
    engine::DateTime timerEnd;
    bool isReady = false;
    bool isCountingDown = false;
    // On a closed weekday with the timer already due, the countdown runs to the next open day instead.
    std::optional<engine::DateTime> openDayStart;

    // An Auto button takes its stage and refreshes; a Manual button keeps its own values.
    void Setup(GameMode gameMode, int stage, int subStage);
    // Fills the button for its mode and marks it ready.
    void Refresh();
    // Once a second while counting: the time left, or a refresh once the stage is due.
    void UpdateCooldown();
    // The stage button: opens the stage information panel on this stage.
    void OnSelect();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void FillMainStage();
    void FillRationed();
    void StartCountdown();
    void RunCountdown();
    // The moment the countdown runs to: the timer, or the next open day after a due timer.
    engine::DateTime CountdownEnd() const;
    bool IsCountdownDue() const;
};

}  // namespace game
