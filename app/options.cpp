/*
 * Turns the argument list into an Options in one left-to-right pass, and holds the usage text that
 * main prints for help or after a parse error. The first bad argument ends the pass with its
 * reason in error; on success error is left untouched. A repeated option overwrites its earlier
 * value.
 */
#include "app/options.h"

#include <charconv>

#include "engine/core/log.h"

namespace app {

std::string UsageText() {
    return "usage: brawl [--headless] [--frames N] [--scene NAME] [--data-dir DIR] [--screenshot FILE.png]\n"
           "             [--input FILE]\n"
           "  --headless        run without a window (offscreen drawing, no sound device)\n"
           "  --frames N        run N frames, then exit\n"
           "  --scene NAME      start in the scene NAME instead of the start scene\n"
           "  --data-dir DIR    keep saved progress in DIR instead of the per-user folder\n"
           "  --screenshot FILE write the last frame to FILE as PNG\n"
           "  --input FILE      play scripted touches and keys from FILE\n"
           "environment: BRAWL_ASSETS and BRAWL_GENERATED name the folders of the game's data and art\n"
           "             (for development; the game finds its own beside its executable)\n"
           "exit codes: 0 done and saved; 1 the progress or the screenshot could not be written in full;\n"
           "            2 nothing run (game data not found, bad option, scene, input script, data folder or\n"
           "            screenshot path)\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the option's value, whatever it looks like: "--scene
        // --headless" names a scene "--headless". It moves the loop's own i, so with "--frames 10"
        // at 0 and 1 the loop goes on at 2. Empty values are refused, so an empty string in
        // Options means the option was not given.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after help, so a bad argument later in the list is still an error.
            o.help = true;
        } else if (a == "--frames") {
            std::string v;
            if (!value(v)) return std::nullopt;
            int n = 0;
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            // The whole text must be the number: "10x" stops before the end, "99999999999"
            // overflows int, and "-1" would read as no count given.
            if (ec != std::errc() || p != v.data() + v.size() || n < 0) {
                error = "--frames needs a whole number of 0 or more";
                return std::nullopt;
            }
            o.frames = n;
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (a == "--input") {
            if (!value(o.inputScript)) return std::nullopt;
        } else {
            error = "unknown option " + engine::LogExcerpt(a);
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace app
