/*
 * Packs an image into a 12-byte header and one LZ4 block, and unpacks it again. A reader calls
 * Lz4ImageSize first to learn how large a buffer to allocate, then DecodeLz4Image, which checks
 * the header again before writing pixels.
 */
#include "engine/render/lz4_image.h"

#include <lz4.h>
#include <lz4hc.h>

#include <climits>
#include <cstring>

namespace engine {

namespace {

constexpr char kMagic[4] = {'B', 'R', 'Z', '4'};
constexpr size_t kHeaderSize = 12;

// Shifting puts the low byte first whatever the machine's byte order: 1280 (0x500) is stored as 00
// 05 00 00.
void Put32(uint8_t* at, uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(v >> (8 * i));
}

uint32_t Get32(const uint8_t* at) {
    return uint32_t{at[0]} | (uint32_t{at[1]} << 8) | (uint32_t{at[2]} << 16) | (uint32_t{at[3]} << 24);
}

// Takes long long so that a header's unsigned 32-bit value, such as 0xFFFFFFFF, stays large and is
// refused instead of turning into -1.
bool InRange(long long width, long long height) {
    return width > 0 && height > 0 && width <= kLz4ImageLargestSide && height <= kLz4ImageLargestSide;
}

}  // namespace

std::vector<uint8_t> EncodeLz4Image(const uint8_t* rgba, int width, int height, int pitch) {
    // The side limit also keeps the int casts below in range: 16384 * 16384 * 4 is 2^30 bytes.
    if (!InRange(width, height)) return {};
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> packed(rowBytes * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        // The source may have padding after each row; the packed copy has none, as the block
        // stores rows back to back.
        const uint8_t* from = rgba + static_cast<ptrdiff_t>(y) * pitch;
        uint8_t* to = packed.data() + rowBytes * static_cast<size_t>(y);
        for (size_t x = 0; x < rowBytes; x += 4) {
            // Swaps red and blue; green and alpha keep their places.
            to[x] = from[x + 2];
            to[x + 1] = from[x + 1];
            to[x + 2] = from[x];
            to[x + 3] = from[x + 3];
        }
    }
    const int bound = LZ4_compressBound(static_cast<int>(packed.size()));
    std::vector<uint8_t> out(kHeaderSize + static_cast<size_t>(bound));
    std::memcpy(out.data(), kMagic, sizeof kMagic);
    Put32(out.data() + 4, static_cast<uint32_t>(width));
    Put32(out.data() + 8, static_cast<uint32_t>(height));
    const int n = LZ4_compress_HC(reinterpret_cast<const char*>(packed.data()),
                                  reinterpret_cast<char*>(out.data() + kHeaderSize),
                                  static_cast<int>(packed.size()), bound, LZ4HC_CLEVEL_MAX);
    if (n <= 0) return {};
    // The buffer was sized for the worst case, so it is cut to the bytes LZ4 really wrote.
    out.resize(kHeaderSize + static_cast<size_t>(n));
    return out;
}

bool Lz4ImageSize(const uint8_t* data, size_t size, int& width, int& height, std::string& error) {
    // The size test must come first: it keeps the magic and both sides within the data.
    if (size < kHeaderSize || std::memcmp(data, kMagic, sizeof kMagic) != 0) {
        error = "not an LZ4 image";
        return false;
    }
    const uint32_t w = Get32(data + 4), h = Get32(data + 8);
    if (!InRange(w, h)) {
        error = "LZ4 image size out of range";
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool DecodeLz4Image(const uint8_t* data, size_t size, uint8_t* bgra, std::string& error) {
    int w = 0, h = 0;
    if (!Lz4ImageSize(data, size, w, h, error)) return false;
    const size_t expected = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
    if (size - kHeaderSize > static_cast<size_t>(INT_MAX) || expected > static_cast<size_t>(INT_MAX)) {
        error = "LZ4 image too large";
        return false;
    }
    // The safe decoder never reads past the block or writes past the pixels, whatever the bytes say.
    const int n =
        LZ4_decompress_safe(reinterpret_cast<const char*>(data + kHeaderSize), reinterpret_cast<char*>(bgra),
                            static_cast<int>(size - kHeaderSize), static_cast<int>(expected));
    // A 2 x 2 image must give exactly 16 bytes. Negative means a malformed block, fewer means a
    // valid block that ends early; either way the caller's buffer may already be partly written.
    if (n != static_cast<int>(expected)) {
        error = n < 0 ? "LZ4 image damaged" : "LZ4 image cut short";
        return false;
    }
    return true;
}

}  // namespace engine
