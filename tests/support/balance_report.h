#pragma once
// The rules the shipped stage tables keep, checked on a campaign's reports, and the reports as a table
// for people (and as CSV for a spreadsheet).
//   - the first story sub-stages (1-1 to 1-5) are won by the start hero at least 90% of the time;
//   - every sub-stage a player reaches is won at least 30% of the time;
//   - no sub-stage runs out of time more often than it is won.
// A win rate breaks its rule when even the highest rate the runs leave plausible (WinRateUpperBound) is
// below the threshold: the tool reports on the rates seen over many runs (z = 0), a short test on a few
// runs gives them a one-sided 95% margin (z = kMarginZ).
// That later stages play harder is reported (the stages that play easier than the one before), not
// required: the way through the maps may dip.
#include <fmt/format.h>

#include <string>
#include <vector>

#include "balance_campaign.h"

namespace game::balance {

inline constexpr double kFirstStagesWinRate = 0.9;
inline constexpr int kFirstStagesLastSubStage = 5;
inline constexpr double kLowestWinRate = 0.3;
inline constexpr double kMarginZ = 1.645;

inline std::string StageName(const StageRef& where) {
    return fmt::format("{}{}-{}", where.mode == GameMode::ChallengeMode ? "C" : "", where.stage,
                       where.subStage);
}

inline bool IsFirstStoryStage(const StageRef& where) {
    return where.mode == GameMode::StoryMode && where.stage == 1 &&
           where.subStage <= kFirstStagesLastSubStage;
}

// One line per broken rule, naming the sub-stage and the figures; empty when every rule holds.
inline std::vector<std::string> BrokenRules(const std::vector<StageReport>& reports, double z = 0) {
    std::vector<std::string> broken;
    for (const StageReport& report : reports) {
        const std::string name = StageName(report.where);
        if (!report.reached) {
            broken.push_back(fmt::format("{}: not reached (an earlier sub-stage was never won)", name));
            continue;
        }
        if (report.unopened > 0)
            broken.push_back(
                fmt::format("{}: {} of {} battles did not open", name, report.unopened, report.runs));
        const double rate = report.WinRate(), plausible = report.WinRateUpperBound(z);
        if (IsFirstStoryStage(report.where) && plausible < kFirstStagesWinRate)
            broken.push_back(fmt::format("{}: win rate {:.0f}% is below {:.0f}% for a first stage", name,
                                         rate * 100, kFirstStagesWinRate * 100));
        else if (plausible < kLowestWinRate)
            broken.push_back(
                fmt::format("{}: win rate {:.0f}% is below {:.0f}%", name, rate * 100, kLowestWinRate * 100));
        if (report.timeUps > report.wins)
            broken.push_back(
                fmt::format("{}: {} time-ups outnumber {} wins", name, report.timeUps, report.wins));
    }
    return broken;
}

// The reached sub-stages that play easier than the reached one before them: a higher win rate and a
// shorter median time to win.
inline std::vector<std::string> EasierThanBefore(const std::vector<StageReport>& reports) {
    std::vector<std::string> easier;
    const StageReport* before = nullptr;
    for (const StageReport& report : reports) {
        if (!report.reached) continue;
        if (before && before->where.mode == report.where.mode && report.WinRate() > before->WinRate() &&
            report.MedianWinSeconds() < before->MedianWinSeconds())
            easier.push_back(fmt::format("{} after {}", StageName(report.where), StageName(before->where)));
        before = &report;
    }
    return easier;
}

inline std::string ReportTable(const std::vector<StageReport>& reports) {
    std::string table =
        fmt::format("{:<6} {:>4} {:>5} {:>7} {:>7} {:>5} {:>5} {:>5} {:>7} {:>5} | {:>6} {:>6} {:>5} {}\n",
                    "stage", "runs", "win%", "mean s", "med s", "t-up", "death", "cont", "coins", "dia",
                    "wallet", "rating", "st.lv", "worn");
    for (const StageReport& r : reports) {
        if (!r.reached) {
            table += fmt::format("{:<6} not reached\n", StageName(r.where));
            continue;
        }
        table += fmt::format(
            "{:<6} {:>4} {:>5.0f} {:>7.1f} {:>7.1f} {:>5} {:>5} {:>5} {:>7.0f} {:>5.1f} | {:>6} {:>6} {:>5} "
            "{}\n",
            StageName(r.where), r.runs, r.WinRate() * 100, r.MeanWinSeconds(), r.MedianWinSeconds(),
            r.timeUps, r.deaths, r.reborns, r.MeanCoins(), r.MeanDiamonds(), r.player.coins, r.player.rating,
            r.player.statusLevels, r.player.worn);
    }
    return table;
}

inline std::string ReportCsv(const std::vector<StageReport>& reports) {
    std::string csv =
        "stage,reached,runs,wins,win_rate,mean_win_s,median_win_s,time_ups,deaths,continues,mean_coins,mean_"
        "diamonds,"
        "wallet_coins,wallet_diamonds,rating,status_levels,pieces_bought,status_levels_bought,worn\n";
    for (const StageReport& r : reports)
        csv += fmt::format(
            "{},{},{},{},{:.3f},{:.2f},{:.2f},{},{},{},{:.1f},{:.2f},{},{},{},{},{},{},\"{}\"\n",
            StageName(r.where), r.reached ? 1 : 0, r.runs, r.wins, r.WinRate(), r.MeanWinSeconds(),
            r.MedianWinSeconds(), r.timeUps, r.deaths, r.reborns, r.MeanCoins(), r.MeanDiamonds(),
            r.player.coins, r.player.diamonds, r.player.rating, r.player.statusLevels, r.player.bought.pieces,
            r.player.bought.statusLevels, r.player.worn);
    return csv;
}

}  // namespace game::balance
