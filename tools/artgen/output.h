#pragma once
// Writes the generated atlases, clip libraries and sounds into the generated folder.
#include <set>
#include <string>
#include <vector>

#include "tools/artgen/art_sets.h"
#include "tools/artgen/sound.h"

namespace artgen {

// Encodes the canvas as the game's atlas image (engine/render/lz4_image.h), the one image file of each
// atlas; empty on failure.
std::vector<uint8_t> AtlasImageBytes(const Canvas& canvas);

// Writes atlases/<atlas>.lz4 and .json, clips/<library>.json and sounds/<name>.wav under `outDir` and adds
// the path of each file, relative to `outDir`, to `files`; false when any write failed.
bool WriteOutputs(const ArtOutput& art, const std::vector<SoundOut>& sounds, const std::string& outDir,
                  Report& report, std::vector<std::string>& files);
// Removes the files the previous manifest of `outDir` names that `files` does not, then records `files` as
// the new manifest; false when the manifest could not be written.
bool ReplaceManifest(const std::string& outDir, const std::set<std::string>& files, Report& report);

// Writes atlases/<atlas>.lz4 and .json, clips/<library>.json and sounds/<name>.wav under `outDir`,
// removes files an earlier run wrote that this run no longer makes, and returns false when any write failed.
bool WriteAll(const ArtOutput& art, const std::vector<SoundOut>& sounds, const std::string& outDir,
              Report& report);

}  // namespace artgen
