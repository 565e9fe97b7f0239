#pragma once
// StageInfo: the stage information panel. It shows what one stage of a mode offers (title, time limit,
// best score and stars, the clear reward and the drops), whether it may be played now (start button,
// lock, or the time left on its timer) and starts the battle: it writes the chosen stage into the game
// data, counts the fight, saves the counters and raises StageSelect, on which the main scene leaves for
// the loading scene. One panel per scene, reached through a class-wide instance; the main scene shows its
// dialog on ShowStageInfo.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/current.h"
#include "engine/core/ref.h"
#include "engine/core/template_ref.h"
#include "engine/platform/date_time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "game/data/settings/level_settings.h"
#include "game/data/types.h"

namespace game {

struct ModeRow;

class StageInfo : public engine::Behaviour<StageInfo> {
  public:
    static constexpr std::string_view kTypeName = "StageInfo";
    // How long the notice about too few blank inventory slots stays, in seconds.
    static constexpr float kSlotNoticeSeconds = 2;

    template <class V>
    void Fields(V& v) {
        v("itemWidth", itemWidth);
        v("itemSpace", itemSpace);
        v("itemPrefab", itemPrefab);
        v("bonusClearPoint", bonusClearPoint);
        v("bonusStagePoint", bonusStagePoint);
        v("bonusClaer", bonusClaer);
        v("bonusStage", bonusStage);
        v("startButton", startButton);
        v("lockIcon", lockIcon);
        v("stageStar", stageStar);
        v("starIcon1", starIcon1);
        v("starIcon2", starIcon2);
        v("starIcon3", starIcon3);
        v("bonusClearText", bonusClearText);
        v("bonusStageText", bonusStageText);
        v("stageText", stageText);
        v("substageText", substageText);
        v("cooldownText", cooldownText);
        v("descriptionText", descriptionText);
        v("durationText", durationText);
        v("hiscoreText", hiscoreText);
        v("modeText", modeText);
        v("modeBg", modeBg);
    }
    static void Methods(engine::MethodTable<StageInfo>& m) {
        m.Add<&StageInfo::OnStart>("OnStart");
        m.Add<&StageInfo::UpdateCooldown>("UpdateCooldown");
    }

    float itemWidth = 80;            // width of one reward tile, scene units
    float itemSpace = 5;             // gap between two tiles
    engine::TemplateRef itemPrefab;  // the reward tile (a StageInfoItem)
    engine::Ref<engine::Transform> bonusClearPoint;
    engine::Ref<engine::Transform> bonusStagePoint;
    engine::Ref<engine::GameObject> bonusClaer;  // the clear-reward section; spelled as the scenes have it
    engine::Ref<engine::GameObject> bonusStage;  // the drop section
    engine::Ref<engine::GameObject> startButton;
    engine::Ref<engine::GameObject> lockIcon;
    engine::Ref<engine::GameObject> stageStar;
    engine::Ref<engine::GameObject> starIcon1;
    engine::Ref<engine::GameObject> starIcon2;
    engine::Ref<engine::GameObject> starIcon3;
    engine::Ref<engine::TextMesh> bonusClearText;
    engine::Ref<engine::TextMesh> bonusStageText;
    engine::Ref<engine::TextMesh> stageText;
    engine::Ref<engine::TextMesh> substageText;
    engine::Ref<engine::TextMesh> cooldownText;
    engine::Ref<engine::TextMesh> descriptionText;
    engine::Ref<engine::TextMesh> durationText;
    engine::Ref<engine::TextMesh> hiscoreText;
    engine::Ref<engine::TextMesh> modeText;
    engine::Ref<engine::SpriteRenderer> modeBg;  // set in the scene only

    // The stage shown: story and challenge by stage and sub-stage (from 1), a special stage by its index
    // with sub-stage 0, the daily battle and the tournament with zeros.
    GameMode gameMode = GameMode::None;
    int stage = 0;
    int subStage = 0;
    std::string timerKey;  // the timer rationing the shown stage; empty for story and challenge
    engine::DateTime timerEnd;
    int requiredSlots = 1;  // blank inventory slots needed to start
    bool isReady = false;
    bool isCountingDown = false;

    // The panel of the running scene, or nullptr.
    static StageInfo* Get() { return instance_.Get(); }
    // Fills the panel for a stage, then raises ShowStageInfo; without a panel it does nothing (logged).
    static void Show(GameMode gameMode, int stage, int subStage);

    // Empties the panel and fills it for the stage shown.
    void Refresh();
    // The start button: checks the blank slots, then starts the shown mode when it is open now.
    void OnStart();
    // Once a second while counting: the time left, or a refresh once the timer is due.
    void UpdateCooldown();
    // Lays out one reward row under a parent, counting equipment into requiredSlots when asked.
    void SpawnRewardItems(engine::Transform* parent, const std::vector<LevelSettings::Bonus>& bonus,
                          bool claimed, bool countEquipment);

    // "1:30" for 90.7 s; "Unlimit" for no time limit.
    static std::string DurationText(float duration);
    // "27:03:09": whole hours, minutes and seconds left.
    static std::string TimeLeftText(engine::DateTime end, engine::DateTime now);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void HideAll();
    void FillMainStage();
    // The daily battle or the tournament: the mode's one record, titles and rationing.
    void FillSingleStage(const ModeRow& mode);
    void FillSpecial();
    void FillRewards(const LevelSettings::SubStage& record, bool claimed, bool countClear, bool withDrops);
    // The start button when the rationed stage is open now, else the countdown or, on a closed weekday,
    // the lock.
    void ShowRationedStart();
    void StartCountdown();
    // Runs the countdown at once and then every second, so at most one run is ever scheduled.
    void RunCountdown();
    // Writes the chosen stage into the game data, counts the fight, saves and raises StageSelect.
    void StartBattle(int playStage, int playSubStage);
    bool IsRationedOpen() const;

    static inline engine::CurrentInstance<StageInfo> instance_;
};

}  // namespace game
