#pragma once
// The file format of the generated atlases: raw RGBA pixels compressed as one LZ4 block (LZ4's high
// compression mode when written). About as small as PNG and over ten times faster to decode
// (bench/atlas_formats.cpp measures the candidates on the real atlases).
// Layout: "BRZ4", width and height (32-bit little-endian), then the LZ4 block of width * height * 4 bytes,
// rows top to bottom, bytes B, G, R, A (straight alpha): SDL_PIXELFORMAT_BGRA32, which is the renderers'
// own texture layout (ARGB8888) on little-endian machines, so a decoded atlas uploads without conversion.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// The largest side an image may have; a header asking for more is refused as broken.
inline constexpr int kLz4ImageLargestSide = 16384;

// Encodes rows of bytes R, G, B, A (`pitch` bytes apart); empty when the image is out of range or LZ4 fails.
std::vector<uint8_t> EncodeLz4Image(const uint8_t* rgba, int width, int height, int pitch);
// The image size from the header; false (with `error`) when it is no such header or out of range.
bool Lz4ImageSize(const uint8_t* data, size_t size, int& width, int& height, std::string& error);
// Decodes into `bgra` (width * height * 4 bytes, B, G, R, A); false (with `error` saying why) when the
// bytes are not one whole image of the size the header gives.
bool DecodeLz4Image(const uint8_t* data, size_t size, uint8_t* bgra, std::string& error);

}  // namespace engine
