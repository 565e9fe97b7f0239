/*
 * Plays a chain of single fights on one entry. InitLevel spends the entry, shuffles the rivals and
 * starts the first round; each enemy death then leads through CheckRoundEnd to the next round or
 * the win. `round` counts the rounds begun, from 1, while `enemy` is the index of the next rival
 * in enemyOrder and moves only in TakeRival.
 */
#include "game/levels/level_tournament.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/clock.h"
#include "engine/platform/random.h"
#include "game/data/game_data.h"
#include "game/data/settings/level_settings.h"
#include "game/levels/stage_rationing.h"

namespace game {

void Level_Tournament::InitLevel() {
    Level::InitLevel();
    levelTitle = "Tournament";
    // Set before the timer is moved, because MoveTimerToNextOpening writes under this key.
    timerKey = LevelSettings::TournamentTimerKey();
    MoveTimerToNextOpening();
    engine::Log().info("Tournament - Next Battle Time : {}", GameData::GetTimer(timerKey).ToString());
    allowRetry = false;
    allowReborn = false;
    ApplyStage(LevelSettings::TournamentStage());
    ShuffleRivals();
    rounds_ = PlayableRounds();
    // The counters and the shuffled order must be ready before NextRound, which raises round
    // first, so the opening title reads "Round 1".
    round = 0;
    enemy = 0;
    isBattle = true;
    NextRound();
}

void Level_Tournament::MoveTimerToNextOpening() const {
    const engine::DateTime now = engine::Clock::Instance().Now();
    switch (LevelSettings::TournamentLimitType()) {
        case LevelSettings::LimitType::DayOfWeek:
            if (const std::optional<engine::DateTime> open =
                    NextOpenDayStart(LevelSettings::TournamentOpenDay(), now))
                GameData::SetTimer(timerKey, *open);
            break;
        case LevelSettings::LimitType::Cooldown:
            GameData::SetTimer(timerKey, now.AddSeconds(LevelSettings::TournamentCooldownDuration()));
            break;
        default:
            engine::LogOnce(spdlog::level::warn,
                            "DATA : the tournament has an unknown limit type; its timer stays");
            break;
    }
}

// Shuffles a copy, so the settings keep their order. Each place draws from the rivals not yet
// placed, itself included: with 3 rivals, place 0 draws from 0 to 2, place 1 from 1 to 2, and
// place 2 keeps what is left.
void Level_Tournament::ShuffleRivals() {
    enemyOrder = LevelSettings::TournamentEnemy();
    const int n = static_cast<int>(enemyOrder.size());
    for (int i = 0; i < n; ++i) {
        const int j = engine::Random::Instance().Range(i, n);
        std::swap(enemyOrder[static_cast<size_t>(i)], enemyOrder[static_cast<size_t>(j)]);
    }
}

// Caps the authored count by the rivals, with a floor of one: 5 rounds with 3 rivals gives 3, and
// 0 gives 1. With no rivals the result is still 1, and TakeRival then returns nullptr.
int Level_Tournament::PlayableRounds() {
    const int authored = LevelSettings::TournamentRound();
    const int rivals = static_cast<int>(LevelSettings::TournamentEnemy().size());
    if (authored > rivals && rivals > 0)
        engine::LogOnce(spdlog::level::warn, "DATA : TournamentRound " + std::to_string(authored) +
                                                 " is more than the " + std::to_string(rivals) +
                                                 " tournament rivals; " + std::to_string(rivals) +
                                                 " rounds are played");
    if (authored < 1)
        engine::LogOnce(spdlog::level::warn, "DATA : TournamentRound " + std::to_string(authored) +
                                                 " is below 1; one round is played");
    return std::max(1, std::min(authored, rivals));
}

std::string Level_Tournament::RoundTitle(int round, int rounds) {
    return "Round " + std::to_string(round) + " / " + std::to_string(rounds);
}

void Level_Tournament::NextRound() {
    round += 1;
    PrepareRival(RoundTitle(round, rounds_));
}

// The pointer refers into enemyOrder, so it holds only until that list is refilled or resized.
// Each successful call uses up one rival.
const engine::TemplateRef* Level_Tournament::TakeRival() {
    if (enemy < 0 || enemy >= static_cast<int>(enemyOrder.size())) {
        engine::Log().warn("No enemy data !!");
        return nullptr;
    }
    return &enemyOrder[static_cast<size_t>(enemy++)];
}

void Level_Tournament::OnEnemyDie() {
    // Every kill counts, also one after the battle has ended.
    CountStat(AchievementType::Kill);
    CheckRoundEnd();
}

void Level_Tournament::CheckRoundEnd() {
    // round is already the number of the fight just won: after round 2 of 3 another follows, after
    // round 3 the run is won.
    if (round < rounds_)
        NextRound();
    else
        WinBattle();
}

}  // namespace game
