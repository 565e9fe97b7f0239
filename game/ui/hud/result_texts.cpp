/*
 * Turns the stored scores, the battle time and the picked-up currencies into the lines of a result
 * dialog. Fill takes the values from GameData, the current BattleArena and the current
 * BattleControls, formats them with the text helpers here and writes them through SetTextOf, which
 * skips an absent text. Stage scores pass through bounds-checked lookups, so a stage outside the
 * tables shows 0 instead of reading past a vector.
 */
#include "game/ui/hud/result_texts.h"

#include <fmt/format.h>

#include <vector>

#include "engine/core/enum.h"
#include "engine/core/log.h"
#include "engine/platform/text_format.h"
#include "game/combat/battle_arena.h"
#include "game/data/game_data.h"
#include "game/ui/hud/battle_controls.h"

namespace game {
namespace {

// One stored score out of a table, 0 with a log line when the played stage lies outside it.
int ScoreAt(const std::vector<int>& scores, int index, const char* table) {
    // The sign is tested before the cast to size_t, which would turn -1 into a huge index. With
    // scores {500, 900}, index 1 gives 900 and index 2 falls through to the log line.
    if (index >= 0 && index < static_cast<int>(scores.size())) return scores[static_cast<size_t>(index)];
    engine::LogOnce(spdlog::level::warn,
                    fmt::format("DATA : no {} score for index {}; showing 0", table, index));
    return 0;
}

// Checks the outer row here and leaves the sub-stage to ScoreAt; the two log different messages,
// so the log tells which index was out of range.
int StageScoreAt(const std::vector<std::vector<int>>& scores, int stage, int subStage, const char* table) {
    if (stage >= 0 && stage < static_cast<int>(scores.size()))
        return ScoreAt(scores[static_cast<size_t>(stage)], subStage, table);
    engine::LogOnce(spdlog::level::warn, fmt::format("DATA : no {} stage {}; showing 0", table, stage));
    return 0;
}

}  // namespace

std::optional<int> BestScoreOf(GameMode mode) {
    switch (mode) {
        case GameMode::StoryMode:
            return StageScoreAt(GameData::storyScore, GameData::playStage, GameData::playSubStage, "story");
        case GameMode::ChallengeMode:
            return StageScoreAt(GameData::challengeScore, GameData::playStage, GameData::playSubStage,
                                "challenge");
        case GameMode::DailyBattleMode:
            return GameData::dailyBattleScore;
        case GameMode::TournamentMode:
            return GameData::tournamentScore;
        case GameMode::SpecialMode:
            // This table has one level: playStage alone picks the score.
            return ScoreAt(GameData::specialScore, GameData::playStage, "special");
        default:
            return std::nullopt;
    }
}

// 125.9 seconds is cut to 125, then 125 / 60 gives 2 and 125 % 60 gives 5, shown as "2:05". A NaN
// fails the comparison too and shows as 0.
std::string BattleTimeText(float seconds) {
    // A negative time can only come from broken data; it shows as the start of the battle.
    const int whole = seconds > 0 ? static_cast<int>(seconds) : 0;
    return std::to_string(whole / 60) + ":" + engine::Format00(whole % 60);
}

std::string PickedUpText(int amount) {
    return "x" + GameData::ShortNumberText(amount, true);
}

std::string ModeText(GameMode mode) {
    return std::string(engine::EnumName(mode));
}

void SetTextOf(const engine::Ref<engine::TextMesh>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void ResultTexts::Fill() const {
    const BattleArena& arena = BattleArena::Current();
    // Tests that a score exists, not its value: a best of 0 is still written, while nullopt keeps
    // the text the layout came with.
    if (const std::optional<int> best = BestScoreOf(GameData::gameMode))
        SetTextOf(hightScoreText, GameData::ShortNumberText(*best, true));
    SetTextOf(timeText, BattleTimeText(BattleControls::Current().LevelTime()));
    SetTextOf(coinText, PickedUpText(arena.Currency(CurrencyType::Coin)));
    SetTextOf(diamondText, PickedUpText(arena.Currency(CurrencyType::Diamond)));
    SetTextOf(rubyText, PickedUpText(arena.Currency(CurrencyType::Ruby)));
    SetTextOf(modeText, ModeText(GameData::gameMode));
}

}  // namespace game
