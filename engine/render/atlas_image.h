#pragma once
// Reads an atlas image file into RGBA pixels: ".lz4" (what the art generator writes, lz4_image.h), anything
// else (PNG atlases made by hand or by tests) through SDL_image.
#include <SDL.h>

#include <string>

namespace engine {

// The image as a BGRA32 surface (bytes B, G, R, A: the renderers' own ARGB8888 on little-endian machines;
// the caller frees it), or nullptr with `error` saying why: missing, unreadable, cut short or not an image.
SDL_Surface* ReadAtlasImage(const std::string& path, std::string& error);

}  // namespace engine
