#include "tools/artgen/output.h"

#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

namespace artgen {

namespace fs = std::filesystem;

namespace {

constexpr const char* kManifest = "artgen_manifest.txt";

// SDL has no growing memory stream, so image encoding writes through a small custom one.
struct Growing {
    std::vector<uint8_t> bytes;
    Sint64 pos = 0;
};

Sint64 GrowSize(SDL_RWops* rw) {
    return static_cast<Sint64>(static_cast<Growing*>(rw->hidden.unknown.data1)->bytes.size());
}
Sint64 GrowSeek(SDL_RWops* rw, Sint64 off, int whence) {
    auto* g = static_cast<Growing*>(rw->hidden.unknown.data1);
    const Sint64 base = whence == RW_SEEK_SET   ? 0
                        : whence == RW_SEEK_CUR ? g->pos
                                                : static_cast<Sint64>(g->bytes.size());
    if (base + off < 0) return -1;
    g->pos = base + off;
    return g->pos;
}
size_t GrowRead(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}
size_t GrowWrite(SDL_RWops* rw, const void* p, size_t size, size_t n) {
    auto* g = static_cast<Growing*>(rw->hidden.unknown.data1);
    const size_t len = size * n;
    if (g->bytes.size() < static_cast<size_t>(g->pos) + len)
        g->bytes.resize(static_cast<size_t>(g->pos) + len);
    std::memcpy(g->bytes.data() + g->pos, p, len);
    g->pos += static_cast<Sint64>(len);
    return n;
}
int GrowClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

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

namespace {
// A stream that collects what is written into g.
SDL_RWops* GrowingStream(Growing& g) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->size = GrowSize;
    rw->seek = GrowSeek;
    rw->read = GrowRead;
    rw->write = GrowWrite;
    rw->close = GrowClose;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &g;
    return rw;
}
}  // namespace

std::vector<uint8_t> PngBytes(const Canvas& canvas) {
    Growing g;
    SDL_RWops* rw = GrowingStream(g);
    if (!rw || IMG_SavePNG_RW(canvas.Surface(), rw, 1) != 0) return {};
    return g.bytes;
}

std::vector<uint8_t> BmpBytes(const Canvas& canvas) {
    Growing g;
    SDL_RWops* rw = GrowingStream(g);
    if (!rw || SDL_SaveBMP_RW(canvas.Surface(), rw, 1) != 0) return {};
    return g.bytes;
}

bool WriteAll(const ArtOutput& art, const std::vector<SoundOut>& sounds, const std::string& outDir,
              Report& report) {
    const fs::path root(outDir);
    std::error_code ec;
    for (const char* sub : {"atlases", "clips", "sounds"}) fs::create_directories(root / sub, ec);
    bool ok = true;
    std::set<std::string> written;
    auto note = [&](const fs::path& rel, bool good) {
        written.insert(rel.generic_string());
        ok = ok && good;
    };
    for (const PackedAtlas& a : art.atlases) {
        const std::vector<uint8_t> png = PngBytes(a.image);
        if (png.empty()) report.Add(a.name + ": PNG encoding failed: " + IMG_GetError());
        note(
            fs::path("atlases") / (a.name + ".png"),
            !png.empty() && WriteBytes(root / "atlases" / (a.name + ".png"), png.data(), png.size(), report));
        const std::vector<uint8_t> bmp = BmpBytes(a.image);
        if (bmp.empty()) report.Add(a.name + ": BMP encoding failed: " + SDL_GetError());
        note(
            fs::path("atlases") / (a.name + ".bmp"),
            !bmp.empty() && WriteBytes(root / "atlases" / (a.name + ".bmp"), bmp.data(), bmp.size(), report));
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

    // Only files named in the previous manifest are removed, so nothing else in the folder is touched.
    std::ifstream old(root / kManifest);
    for (std::string line; std::getline(old, line);) {
        if (line.empty() || written.count(line) || line.find("..") != std::string::npos) continue;
        fs::remove(root / line, ec);
    }
    old.close();
    std::string manifest;
    for (const auto& w : written) manifest += w + "\n";
    ok = WriteText(root / kManifest, manifest, report) && ok;
    return ok;
}

}  // namespace artgen
