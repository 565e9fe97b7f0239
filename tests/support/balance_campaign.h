#pragma once
// A new player's way through the maps, simulated: from a new save with the start hero, before each
// sub-stage the wallet is spent by the shopping policy (balance_shopper.h), then the sub-stage is played
// N times, each run on a copy of that save with its own seed. The way on continues from the save of the
// first won run (its coins, rewards and progress), as a player who retries until the stage falls; a
// sub-stage that no run wins ends the way through its map, and the ones after it are not reached (the
// next map starts from the last won save).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "balance_play.h"
#include "balance_shopper.h"
#include "game/data/game_data.h"
#include "game/data/game_modes.h"

namespace game::balance {

// What the player had when a sub-stage was played, after shopping.
struct PlayerAtStage {
    int coins = 0, diamonds = 0;  // left in the wallet
    int rating = 0;               // the hero's total rating (own status values and equipment)
    int statusLevels = 0;         // the sum of the hero's status levels
    std::string worn;             // the pieces worn, in wear-slot order
    Purchases bought;             // what this stop's shopping bought
};

// The runs of one sub-stage.
struct StageReport {
    StageRef where;
    bool reached = false;
    PlayerAtStage player;
    int runs = 0, wins = 0, timeUps = 0, deaths = 0, unopened = 0, reborns = 0;
    std::vector<float> winSeconds;                // one per won run, in run order
    int64_t coinsEarned = 0, diamondsEarned = 0;  // over every run

    double WinRate() const { return runs > 0 ? static_cast<double>(wins) / runs : 0; }
    // The highest win rate these runs leave plausible: the Wilson score bound at `z` standard deviations
    // (0: the rate seen). A few runs of a stage won 9 times in 10 may well lose one more; the bound says
    // how low the rate seen may fall before the runs show the stage below a threshold.
    double WinRateUpperBound(double z) const {
        if (runs <= 0) return 0;
        const double n = runs, rate = WinRate(), z2 = z * z;
        const double spread = z * std::sqrt(rate * (1 - rate) / n + z2 / (4 * n * n));
        return std::min(1.0, (rate + z2 / (2 * n) + spread) / (1 + z2 / n));
    }
    double MeanWinSeconds() const {
        if (winSeconds.empty()) return 0;
        return std::accumulate(winSeconds.begin(), winSeconds.end(), 0.0) /
               static_cast<double>(winSeconds.size());
    }
    double MedianWinSeconds() const {
        if (winSeconds.empty()) return 0;
        std::vector<float> sorted = winSeconds;
        std::sort(sorted.begin(), sorted.end());
        const size_t mid = sorted.size() / 2;
        return sorted.size() % 2 ? sorted[mid] : (sorted[mid - 1] + static_cast<double>(sorted[mid])) / 2;
    }
    double MeanCoins() const { return runs > 0 ? static_cast<double>(coinsEarned) / runs : 0; }
    double MeanDiamonds() const { return runs > 0 ? static_cast<double>(diamondsEarned) / runs : 0; }
};

// Every sub-stage of a map mode, in the order a player opens them.
inline std::vector<StageRef> MapSubStages(GameMode mode) {
    std::vector<StageRef> stages;
    const ModeRow& row = ModeRowOf(mode);
    if (!row.mainStages || !row.mapPages) return stages;
    const auto& table = row.mainStages();
    for (int stage = 1; stage <= row.mapPages() && stage < static_cast<int>(table.size()); ++stage) {
        const int subStages =
            std::min(table[static_cast<size_t>(stage)].maxSubStage,
                     static_cast<int>(table[static_cast<size_t>(stage)].subStage.size()) - 1);
        for (int sub = 1; sub <= subStages; ++sub) stages.push_back({mode, stage, sub});
    }
    return stages;
}

// The story's sub-stages, then the challenge's.
inline std::vector<StageRef> EveryMapSubStage() {
    std::vector<StageRef> stages = MapSubStages(GameMode::StoryMode);
    const std::vector<StageRef> challenge = MapSubStages(GameMode::ChallengeMode);
    stages.insert(stages.end(), challenge.begin(), challenge.end());
    return stages;
}

// The seed of one run: every sub-stage and run gets its own, all drawn from the campaign's seed.
inline uint32_t RunSeed(uint32_t campaignSeed, size_t stageIndex, int run) {
    return campaignSeed * 2654435761u + static_cast<uint32_t>(stageIndex) * 40503u +
           static_cast<uint32_t>(run);
}

namespace campaign_detail {

inline PlayerAtStage ShopBeforeStage(const std::filesystem::path& save) {
    OpenSave(save);
    PlayerAtStage player;
    player.bought = GoShopping();
    player.coins = GameData::coin;
    player.diamonds = GameData::diamond;
    player.rating = GameData::HeroTotalRating(GameData::playerCharacter);
    player.statusLevels = StatusLevelSum();
    player.worn = WornPieces();
    CloseSave();
    return player;
}

inline void CountRun(const BattleOutcome& outcome, StageReport& report) {
    ++report.runs;
    report.unopened += outcome.opened ? 0 : 1;
    report.wins += outcome.won ? 1 : 0;
    report.timeUps += outcome.timeUp && outcome.opened ? 1 : 0;
    report.deaths += outcome.died ? 1 : 0;
    report.reborns += outcome.reborns;
    if (outcome.won) report.winSeconds.push_back(outcome.seconds);
    report.coinsEarned += outcome.coins;
    report.diamondsEarned += outcome.diamonds;
}

}  // namespace campaign_detail

// How a campaign plays: runs per sub-stage, the seed all run seeds come from, whether deaths are
// continued where a sub-stage allows it (a player who watches the video), and the folder of its saves
// (made anew, removed afterwards), and who plays the hero.
struct CampaignOptions {
    int runs = 20;
    uint32_t seed = 1;
    bool takeReborn = true;
    Player player = Player::Auto;
    std::filesystem::path folder;
};

// Plays the sub-stages in order.
inline std::vector<StageReport> RunCampaign(const std::vector<StageRef>& stages,
                                            const CampaignOptions& options) {
    const std::filesystem::path& folder = options.folder;
    namespace fs = std::filesystem;
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path way = folder / "way.db", run = folder / "run.db", won = folder / "won.db";
    OpenSave(way);  // a new save with the start hero
    CloseSave();

    std::vector<StageReport> reports;
    bool reachable = true;
    for (size_t index = 0; index < stages.size(); ++index) {
        StageReport& report = reports.emplace_back();
        report.where = stages[index];
        if (index > 0 && stages[index - 1].mode != report.where.mode) reachable = true;
        if (!reachable) continue;
        report.reached = true;
        report.player = campaign_detail::ShopBeforeStage(way);
        fs::remove(won);
        for (int r = 0; r < options.runs; ++r) {
            fs::copy_file(way, run, fs::copy_options::overwrite_existing);
            OpenSave(run);
            const BattleOutcome outcome =
                PlayBattle(report.where, RunSeed(options.seed, index, r), options.takeReborn, options.player);
            CloseSave();
            campaign_detail::CountRun(outcome, report);
            if (outcome.won && !fs::exists(won)) fs::copy_file(run, won);
        }
        reachable = fs::exists(won);
        if (reachable) fs::copy_file(won, way, fs::copy_options::overwrite_existing);
    }
    fs::remove_all(folder);
    return reports;
}

}  // namespace game::balance
