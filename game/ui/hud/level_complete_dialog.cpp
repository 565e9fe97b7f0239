/*
 * Fills the won battle's dialog each time it is enabled, reading the result through BattleControls
 * and the rewards from the stage record of the played mode. RewardSourceOf picks that record and
 * its title; ShowRewardGroup decides whether the group appears and has the tiles spawned. The
 * tiles are pooled and remembered in shownItems_, which must be emptied before a new row is laid
 * out. Without a battle result nothing is touched.
 */
#include "game/ui/hud/level_complete_dialog.h"

#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "game/data/game_data.h"
#include "game/data/game_modes.h"
#include "game/data/settings/game_settings.h"
#include "game/pool/pool.h"
#include "game/ui/hud/battle_controls.h"
#include "game/ui/hud/result_texts.h"
#include "game/ui/widgets/part_helpers.h"
#include "game/ui/widgets/reward_row.h"
#include "game/ui/widgets/stage_info_item.h"

namespace game {
namespace {

using SubStage = LevelSettings::SubStage;

// The played sub-stage of a story or challenge table; nullptr (logged) when the save points outside it.
const SubStage* PlayedSubStage(const std::vector<LevelSettings::MainStage>& stages, std::string_view table) {
    const int stage = GameData::playStage, subStage = GameData::playSubStage;
    // Both indexes come from the save and are checked before use: with 3 main stages only 0 to 2
    // pass, and the sub-stage is then checked against that stage's own list.
    if (stage >= 0 && stage < static_cast<int>(stages.size())) {
        const auto& subStages = stages[static_cast<size_t>(stage)].subStage;
        if (subStage >= 0 && subStage < static_cast<int>(subStages.size()))
            return &subStages[static_cast<size_t>(subStage)];
    }
    engine::LogOnce(spdlog::level::warn, "No Stage data !! " + std::string(table) + " stage " +
                                             std::to_string(stage) + "-" + std::to_string(subStage));
    return nullptr;
}

// Special stages form a flat list, so playStage alone selects one and playSubStage plays no part.
const SubStage* PlayedSpecialStage() {
    const auto& stages = LevelSettings::SpecialStage();
    const int stage = GameData::playStage;
    if (stage >= 0 && stage < static_cast<int>(stages.size()))
        return &stages[static_cast<size_t>(stage)].stage;
    engine::LogOnce(spdlog::level::warn, "No Stage data !! special stage " + std::to_string(stage));
    return nullptr;
}

// The stage record whose clear rewards the mode shows, and the title over them.
struct RewardSource {
    // Points into the level settings and owns nothing; nullptr means there is no reward to show,
    // and ShowRewardGroup then hides the group.
    const SubStage* record = nullptr;
    std::string_view title;
};

RewardSource RewardSourceOf(const ModeRow& mode) {
    switch (mode.stages) {
        case StageKind::Map:
            return {PlayedSubStage(mode.mainStages(), mode.logName), mode.rewardTitle};
        case StageKind::Single:
            return {&mode.singleStage(), mode.rewardTitle};
        case StageKind::Special:
            return {PlayedSpecialStage(), mode.rewardTitle};
        default:
            return {};
    }
}

}  // namespace

void LevelCompleteDialog::Fill() {
    if (!BattleControls::Current().HasResult()) return;
    ShowStars();
    SetTextOf(scoreText, GameData::ShortNumberText(BattleControls::Current().Score(), true));
    ResultTexts{hightScoreText, timeText, coinText, diamondText, rubyText, modeText}.Fill();
    ShowRewardGroup();
}

// Each star is tested on its own and a score equal to the limit counts: with limits of 100, 200
// and 300, a score of 200 shows the first two.
void LevelCompleteDialog::ShowStars() {
    const int score = BattleControls::Current().Score();
    SetShown(starIcon1, score >= GameSettings::Star1score());
    SetShown(starIcon2, score >= GameSettings::Star2score());
    SetShown(starIcon3, score >= GameSettings::Star3score());
}

void LevelCompleteDialog::ShowRewardGroup() {
    const GameMode mode = GameData::gameMode;
    if (mode == GameMode::None) return;  // no battle of a mode: the group stays as it is
    // Runs before the returns below, so a showing without rewards also gets rid of the tiles of an
    // earlier one.
    ClearBonusItems();
    const RewardSource source = RewardSourceOf(ModeRowOf(mode));
    // The null test comes first because the next one reads the record. A repeated clear has
    // BonusClear false, so it hides the group even though the stage lists rewards.
    if (!source.record || source.record->sizeBonusClear <= 0 || !BattleControls::Current().BonusClear()) {
        SetShown(bonusClaer, false);
        return;
    }
    SetTextOf(bonusClearText, std::string(source.title));
    SetShown(bonusClaer, true);
    // The title is already visible at this point; without a place for the tiles only the row is
    // missing.
    if (!bonusClearPoint) {
        engine::LogOnce(spdlog::level::warn,
                        "LevelCompleteDialog: no bonusClearPoint; the reward row is left out");
        return;
    }
    ShowBonusItems(*bonusClearPoint, source.record->bonusClear);
}

void LevelCompleteDialog::ShowBonusItems(engine::Transform& point,
                                         const std::vector<LevelSettings::Bonus>& bonuses) {
    engine::GameObject* original = itemTemplate.Get();
    // The template is checked before any pool is made for it, so a wrong one costs the row and a
    // log line but spawns nothing.
    if (!original || !original->GetComponent<StageInfoItem>()) {
        engine::LogOnce(spdlog::level::warn, "LevelCompleteDialog: itemTemplate \"" + itemTemplate.name +
                                                 "\" is no StageInfoItem");
        return;
    }
    // Tiles of a cleared row go back to the pool for the next row instead of being destroyed.
    Pool::CreatePool(original, 0);
    // Every copy is remembered, since ClearBonusItems can hand back only what is listed in
    // shownItems_.
    for (engine::GameObject* copy : RewardRow{itemWidth, itemSpace}.Spawn(*original, point, bonuses, false))
        shownItems_.emplace_back(copy);
}

void LevelCompleteDialog::ClearBonusItems() {
    for (const engine::Ref<engine::GameObject>& item : shownItems_)
        if (item) Pool::Recycle(item.Get());
    // Emptied after the loop, so the next showing cannot recycle the same tile a second time.
    shownItems_.clear();
}

}  // namespace game
