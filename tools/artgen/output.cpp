/*
 * Writes everything a run made into one folder and keeps a manifest there, so that a later run can
 * delete what is no longer made. A failed write goes into the report and turns the result false,
 * but the remaining files are still written. The relative paths gathered while writing become the
 * set that the old manifest is compared with, so the writing comes first and the manifest is
 * replaced last.
 */
#include "tools/artgen/output.h"

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/render/lz4_image.h"

namespace artgen {

namespace fs = std::filesystem;

namespace {

constexpr const char* kManifest = "artgen_manifest.txt";

// One check after the write also covers a failed open, since a stream that has already failed
// ignores the write.
bool WriteBytes(const fs::path& path, const void* data, size_t size, Report& report) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) {
        report.Add(path.string() + ": cannot write");
        return false;
    }
    return true;
}

bool WriteText(const fs::path& path, const std::string& text, Report& report) {
    return WriteBytes(path, text.data(), text.size(), report);
}

}  // namespace

std::vector<uint8_t> AtlasImageBytes(const Canvas& canvas) {
    const SDL_Surface* s = canvas.Surface();
    return engine::EncodeLz4Image(static_cast<const uint8_t*>(s->pixels), s->w, s->h, s->pitch);
}

bool WriteOutputs(const ArtOutput& art, const std::vector<SoundOut>& sounds, const std::string& outDir,
                  Report& report, std::vector<std::string>& files) {
    const fs::path root(outDir);
    std::error_code ec;
    // The error code is not read: a folder that could not be made shows up when WriteBytes fails
    // to open a file in it.
    for (const char* sub : {"atlases", "clips", "sounds"}) fs::create_directories(root / sub, ec);
    bool ok = true;
    auto note = [&](const fs::path& rel, bool good) {
        // Recorded even when the write failed, so ReplaceManifest does not take the path for a
        // stale one. generic_string gives forward slashes on every platform, as in
        // atlases/stage.json.
        files.push_back(rel.generic_string());
        ok = ok && good;
    };
    for (const PackedAtlas& a : art.atlases) {
        const std::vector<uint8_t> image = AtlasImageBytes(a.image);
        if (image.empty()) report.Add(a.name + ": the atlas image could not be encoded");
        note(fs::path("atlases") / (a.name + ".lz4"),
             !image.empty() &&
                 WriteBytes(root / "atlases" / (a.name + ".lz4"), image.data(), image.size(), report));
        note(fs::path("atlases") / (a.name + ".json"),
             WriteText(root / "atlases" / (a.name + ".json"), a.Json().dump(1) + "\n", report));
    }
    for (const auto& [name, lib] : art.clipLibraries)
        note(fs::path("clips") / (name + ".json"),
             WriteText(root / "clips" / (name + ".json"), lib.dump(1) + "\n", report));
    for (const SoundOut& s : sounds) {
        const std::vector<uint8_t> wav = WavBytes(s.samples);
        note(fs::path("sounds") / (s.name + ".wav"),
             WriteBytes(root / "sounds" / (s.name + ".wav"), wav.data(), wav.size(), report));
    }
    return ok;
}

bool ReplaceManifest(const std::string& outDir, const std::set<std::string>& files, Report& report) {
    const fs::path root(outDir);
    std::error_code ec;
    // Only files named in the previous manifest are removed, so nothing else in the folder is touched.
    std::ifstream old(root / kManifest);
    for (std::string line; std::getline(old, line);) {
        // A blank line would name the output folder itself, and a path in files has just been
        // written.
        if (line.empty() || files.count(line) || line.find("..") != std::string::npos) continue;
        fs::remove(root / line, ec);
    }
    // Closed before WriteText truncates this same path.
    old.close();
    std::string manifest;
    // The set is sorted, so the same files give the same manifest text.
    for (const auto& f : files) manifest += f + "\n";
    return WriteText(root / kManifest, manifest, report);
}

bool WriteAll(const ArtOutput& art, const std::vector<SoundOut>& sounds, const std::string& outDir,
              Report& report) {
    std::vector<std::string> files;
    const bool ok = WriteOutputs(art, sounds, outDir, report, files);
    // ReplaceManifest stands to the left of && so that it runs even after a failed write.
    return ReplaceManifest(outDir, {files.begin(), files.end()}, report) && ok;
}

}  // namespace artgen
