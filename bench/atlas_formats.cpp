// How fast each candidate file format of the generated atlases decodes, and how large it is on disk.
// Every generated atlas is read once, its pixels encoded in memory as each candidate, and each
// candidate's decode of each atlas is timed: PNG through SDL_image (libpng), the same PNG through libspng,
// raw pixels compressed with LZ4 at its highest HC level (the game's format, engine/render/lz4_image.h), and
// QOI (bench/qoi/qoi_codec.h). "bytes" is the encoded size; the "all_atlases" rows decode every atlas once
// per iteration. libspng is measured only where its development package is installed.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/asset_paths.h"
#include "engine/render/atlas_image.h"
#include "engine/render/lz4_image.h"
#include "engine/render/sprite_library.h"
#include "qoi/qoi_codec.h"

#if BRAWL_HAVE_SPNG
#include <spng.h>
#endif

namespace {

namespace fs = std::filesystem;

struct Pixels {
    std::string name;
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
};

std::vector<uint8_t> PngOf(const Pixels& p) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(p.rgba.data()), p.w, p.h, 32,
                                                        p.w * 4, SDL_PIXELFORMAT_RGBA32);
    std::vector<uint8_t> out;
    if (!s) return out;
    // PNGs are written as the art generator wrote them: SDL_image's encoder into a file.
    const fs::path tmp = fs::temp_directory_path() / ("brawl_bench_" + p.name + ".png");
    if (IMG_SavePNG(s, tmp.string().c_str()) == 0) {
        SDL_RWops* rw = SDL_RWFromFile(tmp.string().c_str(), "rb");
        if (rw) {
            out.resize(static_cast<size_t>(SDL_RWsize(rw)));
            SDL_RWread(rw, out.data(), 1, out.size());
            SDL_RWclose(rw);
        }
    }
    fs::remove(tmp);
    SDL_FreeSurface(s);
    return out;
}

struct Candidate {
    std::string format;
    std::function<std::vector<uint8_t>(const Pixels&)> encode;
    // Decodes into `out` (RGBA, the image's size); false on failure.
    std::function<bool(const std::vector<uint8_t>&, std::vector<uint8_t>& out)> decode;
};

std::vector<Candidate> Candidates() {
    std::vector<Candidate> list;
    list.push_back({"png_sdl_image", PngOf, [](const std::vector<uint8_t>& bytes, std::vector<uint8_t>& out) {
                        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
                        SDL_Surface* s = IMG_LoadPNG_RW(rw);
                        SDL_RWclose(rw);
                        const bool ok = s && s->format->format == SDL_PIXELFORMAT_RGBA32 &&
                                        out.size() == size_t(s->pitch) * s->h;
                        if (ok) std::memcpy(out.data(), s->pixels, out.size());
                        if (s) SDL_FreeSurface(s);
                        return ok;
                    }});
#if BRAWL_HAVE_SPNG
    list.push_back({"png_libspng", PngOf, [](const std::vector<uint8_t>& bytes, std::vector<uint8_t>& out) {
                        spng_ctx* ctx = spng_ctx_new(0);
                        spng_set_png_buffer(ctx, bytes.data(), bytes.size());
                        const bool ok =
                            spng_decode_image(ctx, out.data(), out.size(), SPNG_FMT_RGBA8, 0) == 0;
                        spng_ctx_free(ctx);
                        return ok;
                    }});
#endif
    list.push_back({"lz4hc_bgra",
                    [](const Pixels& p) { return engine::EncodeLz4Image(p.rgba.data(), p.w, p.h, p.w * 4); },
                    [](const std::vector<uint8_t>& bytes, std::vector<uint8_t>& out) {
                        std::string error;
                        return engine::DecodeLz4Image(bytes.data(), bytes.size(), out.data(), error);
                    }});
    list.push_back({"qoi", [](const Pixels& p) { return qoi::EncodeQoi(p.rgba.data(), p.w, p.h, p.w * 4); },
                    [](const std::vector<uint8_t>& bytes, std::vector<uint8_t>& out) {
                        std::string error;
                        return qoi::DecodeQoi(bytes.data(), bytes.size(), out.data(), error);
                    }});
    return list;
}

// Every generated atlas's pixels, by name.
std::vector<Pixels> ReadAtlases() {
    std::vector<Pixels> all;
    const fs::path dir = engine::AssetPaths::Generated() / "atlases";
    std::error_code ec;
    std::map<std::string, fs::path> images;
    for (const auto& entry : fs::directory_iterator(dir, ec))
        if (entry.path().extension() == ".json") images[entry.path().stem().string()] = entry.path();
    for (const auto& [name, json] : images) {
        const auto atlas = engine::SpriteLibrary::ReadAtlasFile(json.string(), name);
        std::string error;
        SDL_Surface* read = atlas ? engine::ReadAtlasImage(atlas->imagePath, error) : nullptr;
        SDL_Surface* s = read ? SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (read) SDL_FreeSurface(read);
        if (!s) continue;
        const auto* bytes = static_cast<const uint8_t*>(s->pixels);
        all.push_back({name, s->w, s->h, std::vector<uint8_t>(bytes, bytes + size_t(s->pitch) * s->h)});
        SDL_FreeSurface(s);
    }
    return all;
}

// Whether the candidate gives back exactly the atlas's pixels (checked once, outside the timing); the
// game's format gives them in the renderers' byte order, B, G, R, A.
bool RoundTrips(const Candidate& c, const std::vector<uint8_t>& bytes, const Pixels& p) {
    std::vector<uint8_t> out(p.rgba.size());
    if (!c.decode(bytes, out)) return false;
    if (c.format == "lz4hc_bgra")
        for (size_t i = 0; i < out.size(); i += 4) std::swap(out[i], out[i + 2]);
    return out == p.rgba;
}

void Register() {
    static const std::vector<Pixels> atlases = ReadAtlases();
    static const std::vector<Candidate> candidates = Candidates();
    for (const Candidate& c : candidates) {
        auto encoded = std::make_shared<std::vector<std::vector<uint8_t>>>();
        bool exact = true;
        double total = 0;
        for (const Pixels& p : atlases) {
            encoded->push_back(c.encode(p));
            exact = exact && RoundTrips(c, encoded->back(), p);
            total += static_cast<double>(encoded->back().size());
        }
        // Decodes atlas `i`, or every atlas when i is past the last.
        auto run = [&c, encoded, exact, total](size_t i) {
            return [&c, encoded, exact, total, i](benchmark::State& state) {
                if (!exact) state.SkipWithError("decoded pixels differ");
                std::vector<uint8_t> out;
                for (auto _ : state)
                    for (size_t k = 0; k < atlases.size(); ++k)
                        if (i == k || i >= atlases.size()) {
                            out.resize(atlases[k].rgba.size());
                            c.decode((*encoded)[k], out);
                        }
                state.counters["bytes"] =
                    i < atlases.size() ? static_cast<double>((*encoded)[i].size()) : total;
            };
        };
        for (size_t i = 0; i < atlases.size(); ++i)
            benchmark::RegisterBenchmark(("decode/" + c.format + "/" + atlases[i].name).c_str(), run(i))
                ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("decode/" + c.format + "/all_atlases").c_str(), run(atlases.size()))
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace

int main(int argc, char** argv) {
    SDL_Init(0);
    IMG_Init(IMG_INIT_PNG);
    Register();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    IMG_Quit();
    SDL_Quit();
    return 0;
}
