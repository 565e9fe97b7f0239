// The balance report: a new player's way through every story and challenge sub-stage, simulated headless
// (tests/support/balance_campaign.h), printed as a table with the rules the stage tables keep.
//   balance [--runs N] [--seed S] [--stages K] [--csv FILE] [--no-continue] [--player auto|keyboard]
// N runs per sub-stage (20), campaign seed S (1), only the first K sub-stages (all), the table also as
// CSV; with --no-continue a death is never continued with the fail dialog's video. The hero is played
// by its own AI in Auto mode (auto, the default) or by the keyboard player of the tests (keyboard). Exit code
// 0 when every rule holds, 1 when one breaks, 2 for bad arguments.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "balance_report.h"
#include "engine/core/log.h"
#include "game/game.h"

namespace {

struct Options {
    int runs = 20;
    uint32_t seed = 1;
    int stages = -1;
    std::string csv;
    bool takeReborn = true;
    game::balance::Player player = game::balance::Player::Auto;
};

bool ReadNumber(const char* text, long min, long& out) {
    char* end = nullptr;
    out = std::strtol(text, &end, 10);
    return end && *end == '\0' && end != text && out >= min;
}

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--no-continue") {
            options.takeReborn = false;
            continue;
        }
        if (i + 1 >= argc) return false;
        const char* value = argv[++i];
        long number = 0;
        if (arg == "--runs" && ReadNumber(value, 1, number))
            options.runs = static_cast<int>(number);
        else if (arg == "--seed" && ReadNumber(value, 0, number))
            options.seed = static_cast<uint32_t>(number);
        else if (arg == "--stages" && ReadNumber(value, 1, number))
            options.stages = static_cast<int>(number);
        else if (arg == "--csv")
            options.csv = value;
        else if (arg == "--player" &&
                 (std::string_view(value) == "auto" || std::string_view(value) == "keyboard"))
            options.player = std::string_view(value) == "auto" ? game::balance::Player::Auto
                                                               : game::balance::Player::Keyboard;
        else
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: balance [--runs N] [--seed S] [--stages K] [--csv FILE] [--no-continue] "
                     "[--player auto|keyboard]\n");
        return 2;
    }
    // Headless: no window and no sound device.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::Log().set_level(spdlog::level::err);  // the battles' own lines would bury the table
    game::InstallGame();

    std::vector<game::balance::StageRef> stages = game::balance::EveryMapSubStage();
    if (options.stages > 0 && options.stages < static_cast<int>(stages.size()))
        stages.resize(static_cast<size_t>(options.stages));
    const auto folder =
        std::filesystem::temp_directory_path() / ("brawl-balance-" + std::to_string(getpid()));
    const auto reports = game::balance::RunCampaign(stages, {.runs = options.runs,
                                                             .seed = options.seed,
                                                             .takeReborn = options.takeReborn,
                                                             .player = options.player,
                                                             .folder = folder});

    std::printf("%d runs per sub-stage, seed %u, deaths %s, the hero played by %s\n\n%s\n", options.runs,
                options.seed, options.takeReborn ? "continued where allowed" : "never continued",
                options.player == game::balance::Player::Auto ? "its AI (Auto mode)" : "the keyboard player",
                game::balance::ReportTable(reports).c_str());
    if (!options.csv.empty()) std::ofstream(options.csv) << game::balance::ReportCsv(reports);
    for (const std::string& line : game::balance::EasierThanBefore(reports))
        std::printf("plays easier than the sub-stage before: %s\n", line.c_str());
    const auto broken = game::balance::BrokenRules(reports);
    for (const std::string& line : broken) std::printf("RULE BROKEN: %s\n", line.c_str());
    if (broken.empty()) std::printf("every rule holds\n");
    return broken.empty() ? 0 : 1;
}
