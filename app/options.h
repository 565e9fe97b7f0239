#pragma once
// Command-line options of the game executable.
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    int frames = -1;    // < 0: run until the window closes (headless: one frame)
    std::string scene;  // empty: the first scene of the game
    std::string dataDir;
    std::string screenshot;
    std::string inputScript;
    bool help = false;
};

// Parses the arguments; nothing (with the reason in error) when they are wrong.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string UsageText();

}  // namespace app
