// The build-time art and sound generator: descriptions in, atlases, clip libraries and WAVs out. Only the
// jobs whose descriptions (or the generator itself) changed since the last run into the folder are made.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "tools/artgen/art_jobs.h"

int main(int argc, char** argv) {
    std::string artDir, soundDir, outDir, stamp;
    unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i], value = argv[i + 1];
        if (key == "--art")
            artDir = value;
        else if (key == "--sound")
            soundDir = value;
        else if (key == "--out")
            outDir = value;
        else if (key == "--stamp")
            stamp = value;
        else if (key == "--jobs" && std::atoi(value.c_str()) > 0)
            threads = static_cast<unsigned>(std::atoi(value.c_str()));
    }
    if (artDir.empty() || soundDir.empty() || outDir.empty()) {
        std::fprintf(stderr,
                     "usage: artgen --art <dir> --sound <dir> --out <dir> [--stamp <file>] [--jobs <n>]\n");
        return 2;
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) std::fprintf(stderr, "artgen: %s\n", IMG_GetError());

    artgen::Report report;
    const auto jobs = artgen::ArtJobs(artDir, soundDir, report);
    // The generator's own executable is part of every job's inputs: a changed generator remakes it all.
    const artgen::JobRunOptions options{artgen::FileHash("/proc/self/exe"), threads};
    const artgen::JobRunResult result = artgen::RunArtJobs(jobs, outDir, options, report);
    // Description problems are reported but do not fail the build; the art falls back to defaults.
    for (const auto& line : report.lines) std::fprintf(stderr, "artgen: %s\n", line.c_str());
    std::printf("artgen: %zu of %zu jobs made (%zu files) into %s\n", result.made.size(), jobs.size(),
                result.files, outDir.c_str());
    IMG_Quit();
    if (!result.ok) return 1;
    if (!stamp.empty()) std::ofstream(stamp) << "done\n";
    return 0;
}
