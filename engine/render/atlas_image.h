#pragma once
// Reads an atlas image file into RGBA pixels: ".lz4" (what the art generator writes, lz4_image.h), anything
// else (PNG atlases made by hand or by tests) through SDL_image.
#include <SDL.h>

#include <functional>
#include <string>

namespace engine {

// The image as a BGRA32 surface (bytes B, G, R, A: the renderers' own ARGB8888 on little-endian machines;
// the caller frees it), or nullptr with `error` saying why: missing, unreadable, cut short or not an image.
SDL_Surface* ReadAtlasImage(const std::string& path, std::string& error);

// The image as a texture of the renderer (blending), or nullptr with `error`. `inspect` sees the decoded
// pixels before they go. The software renderer's texture is decoded into straight (its pixels are plain
// memory), so no second copy of the image is held even for a moment; other renderers upload a decoded copy.
SDL_Texture* LoadAtlasTexture(SDL_Renderer* renderer, const std::string& path,
                              const std::function<void(const SDL_Surface&)>& inspect, std::string& error);

}  // namespace engine
