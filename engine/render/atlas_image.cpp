/*
 * Loads an atlas image either as a surface or as a renderer texture, choosing the way by file
 * extension and kind of renderer. An LZ4 file for the software renderer is decoded into the locked
 * memory of a streaming texture; the other cases go through ReadAtlasImage and an upload. Both
 * ways use BGRA32 pixels and show them to the caller's inspect function while they are still in
 * memory.
 */
#include "engine/render/atlas_image.h"

#include <SDL_image.h>

#include <filesystem>
#include <vector>

#include "engine/render/lz4_image.h"

namespace engine {

namespace {

bool ReadBytes(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) {
        error = SDL_GetError();
        return false;
    }
    const Sint64 size = SDL_RWsize(rw);
    bool ok = size >= 0;
    if (ok) {
        bytes.resize(static_cast<size_t>(size));
        // A short read counts as failure, so the decoder never gets a buffer whose tail was not
        // filled from the file.
        ok = SDL_RWread(rw, bytes.data(), 1, bytes.size()) == bytes.size();
    }
    SDL_RWclose(rw);
    if (!ok) error = "could not be read";
    return ok;
}

SDL_Surface* ReadLz4(const std::string& path, std::string& error) {
    std::vector<uint8_t> bytes;
    if (!ReadBytes(path, bytes, error)) return nullptr;
    int w = 0, h = 0;
    if (!Lz4ImageSize(bytes.data(), bytes.size(), w, h, error)) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_BGRA32);
    if (!s) {
        error = SDL_GetError();
        return nullptr;
    }
    // A 32-bit surface's rows are packed, so the pixels are one run of width * height * 4 bytes.
    if (s->pitch != w * 4 ||
        !DecodeLz4Image(bytes.data(), bytes.size(), static_cast<uint8_t*>(s->pixels), error)) {
        // When the pitch test fails the decoder has not run, so there may be no message yet; a
        // message from the decoder is kept.
        if (error.empty()) error = "unexpected surface layout";
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

bool IsLz4(const std::string& path) {
    // The match is case-sensitive: a name ending in .LZ4 goes to SDL_image.
    return std::filesystem::path(path).extension() == ".lz4";
}

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // If the query fails the renderer counts as not software, which leads to the ordinary upload.
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// An LZ4 image decoded into a streaming texture's own memory; nullptr (with `error`) on failure.
SDL_Texture* DecodeIntoTexture(SDL_Renderer* renderer, const std::string& path,
                               const std::function<void(const SDL_Surface&)>& inspect, std::string& error) {
    std::vector<uint8_t> bytes;
    int w = 0, h = 0;
    if (!ReadBytes(path, bytes, error) || !Lz4ImageSize(bytes.data(), bytes.size(), w, h, error))
        return nullptr;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STREAMING, w, h);
    void* pixels = nullptr;
    int pitch = 0;
    // The decoder gets no pitch and writes rows back to back, so a texture with padded rows cannot
    // be used.
    if (!texture || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0 || pitch != w * 4) {
        error = SDL_GetError();
        if (texture) SDL_DestroyTexture(texture);
        return nullptr;
    }
    const bool ok = DecodeLz4Image(bytes.data(), bytes.size(), static_cast<uint8_t*>(pixels), error);
    if (ok)
        if (SDL_Surface* view =
                SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch, SDL_PIXELFORMAT_BGRA32)) {
            // The view only borrows the locked pixels: it must be used before the unlock below,
            // and freeing it leaves the texture's memory alone. The callback must not keep the
            // surface or its pixel pointer after it returns.
            inspect(*view);
            SDL_FreeSurface(view);
        }
    SDL_UnlockTexture(texture);
    if (!ok) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    return texture;
}

}  // namespace

SDL_Texture* LoadAtlasTexture(SDL_Renderer* renderer, const std::string& path,
                              const std::function<void(const SDL_Surface&)>& inspect, std::string& error) {
    SDL_Texture* texture = nullptr;
    if (IsLz4(path) && IsSoftware(renderer)) {
        texture = DecodeIntoTexture(renderer, path, inspect, error);
    } else if (SDL_Surface* s = ReadAtlasImage(path, error)) {
        // The texture holds its own copy of the pixels, so the surface can be freed once inspect
        // has seen it.
        texture = SDL_CreateTextureFromSurface(renderer, s);
        if (!texture) error = SDL_GetError();
        inspect(*s);
        SDL_FreeSurface(s);
    }
    // Set here for both ways, because a texture made with SDL_CreateTexture does not blend by
    // default.
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

SDL_Surface* ReadAtlasImage(const std::string& path, std::string& error) {
    if (IsLz4(path)) return ReadLz4(path, error);
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        error = IMG_GetError();
        return nullptr;
    }
    // Ownership passes straight to the caller here; otherwise the loaded surface is freed below,
    // whether or not the conversion worked.
    if (loaded->format->format == SDL_PIXELFORMAT_BGRA32) return loaded;
    SDL_Surface* bgra = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_BGRA32, 0);
    SDL_FreeSurface(loaded);
    if (!bgra) error = SDL_GetError();
    return bgra;
}

}  // namespace engine
