// The build-time art and sound generator: descriptions in, atlases, clip libraries and WAVs out.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/artgen/art_sets.h"
#include "tools/artgen/output.h"
#include "tools/artgen/sound.h"

int main(int argc, char** argv) {
    std::string artDir, soundDir, outDir, stamp;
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
    }
    if (artDir.empty() || soundDir.empty() || outDir.empty()) {
        std::fprintf(stderr, "usage: artgen --art <dir> --sound <dir> --out <dir> [--stamp <file>]\n");
        return 2;
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) std::fprintf(stderr, "artgen: %s\n", IMG_GetError());

    artgen::Report report;
    const artgen::ArtOutput art = artgen::BuildAllArt(artDir, report);
    const auto sounds = artgen::BuildSounds(artgen::LoadJsonFile(soundDir + "/sounds.json", report), report);
    const bool ok = artgen::WriteAll(art, sounds, outDir, report);
    // Description problems are reported but do not fail the build; the art falls back to defaults.
    for (const auto& line : report.lines) std::fprintf(stderr, "artgen: %s\n", line.c_str());
    std::printf("artgen: %zu atlases, %zu clip libraries, %zu sounds into %s\n", art.atlases.size(),
                art.clipLibraries.size(), sounds.size(), outDir.c_str());
    IMG_Quit();
    if (!ok) return 1;
    if (!stamp.empty()) std::ofstream(stamp) << "done\n";
    return 0;
}
