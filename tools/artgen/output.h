#pragma once
// Writes the generated atlases, clip libraries and sounds into the generated folder.
#include <string>
#include <vector>

#include "tools/artgen/art_sets.h"
#include "tools/artgen/sound.h"

namespace artgen {

// Encodes the canvas as PNG bytes (SDL2_image); empty on failure.
std::vector<uint8_t> PngBytes(const Canvas& canvas);
// Encodes the canvas as an uncompressed 32-bit BMP with alpha; empty on failure. The game loads the
// atlases from these (several times faster than decoding the PNG); the PNG stays for people to open.
std::vector<uint8_t> BmpBytes(const Canvas& canvas);

// Writes atlases/<atlas>.png, .bmp and .json, clips/<library>.json and sounds/<name>.wav under `outDir`,
// removes files an earlier run wrote that this run no longer makes, and returns false when any write failed.
bool WriteAll(const ArtOutput& art, const std::vector<SoundOut>& sounds, const std::string& outDir,
              Report& report);

}  // namespace artgen
