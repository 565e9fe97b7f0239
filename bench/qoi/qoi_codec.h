/*
 * Compresses RGBA pixels to a byte vector and expands them again, with no state kept between
 * calls. Encoder and decoder each walk the pixels in row order holding the previous pixel and a
 * 64-slot table of seen colours; both must start them alike and fill slots through the same hash,
 * or index operations would name the wrong colour. A decoding caller first asks QoiSize for the
 * dimensions and provides the buffer, since DecodeQoi gets no buffer size. Failures come back as
 * false with a message in the error string.
 */
#pragma once
// The "Quite OK Image" format, one of the candidate atlas formats bench/atlas_formats.cpp measures:
// lossless RGBA, one pass each way. Layout: "qoif", width and height (32-bit big-endian), channels (4),
// colour space (0), then the pixel operations, then seven zero bytes and a one.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace qoi {

// The largest side a decoded image may have; a header asking for more is refused as broken.
inline constexpr int kQoiLargestSide = 16384;

namespace detail {

// The top two bits select index, diff, luma or run; the RGB and RGBA tags take up the whole byte
// and lie inside the run range.
inline constexpr uint8_t kOpIndex = 0x00, kOpDiff = 0x40, kOpLuma = 0x80, kOpRun = 0xc0, kOpRgb = 0xfe,
                         kOpRgba = 0xff, kMask2 = 0xc0;
inline constexpr size_t kHeaderSize = 14;
inline constexpr uint8_t kEnd[8] = {0, 0, 0, 0, 0, 0, 0, 1};
inline constexpr int kLongestRun = 62;  // runs of 63 and 64 would read as the RGB and RGBA tags

// The defaults matter: both directions begin with opaque black as the previous pixel, so an image
// that opens with it starts with a run.
struct Px {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Px&) const = default;
};

inline int Hash(Px p) {
    // The slot is 0 to 63, which fits the six low bits of an index operation. Opaque black gives
    // 255 * 11 = 2805, and 2805 % 64 = 53.
    return (p.r * 3 + p.g * 5 + p.b * 7 + p.a * 11) % 64;
}

inline void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

inline uint32_t Get32(const uint8_t* p) {
    // Widening before the shift keeps a high first byte out of the sign bit of an int.
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// The colour operation for a pixel that is neither a run nor in the index.
inline void PutColour(std::vector<uint8_t>& out, Px px, Px prev) {
    // Only the RGBA operation carries alpha; the others leave the decoder's alpha as it was.
    if (px.a != prev.a) {
        out.insert(out.end(), {kOpRgba, px.r, px.g, px.b, px.a});
        return;
    }
    // Channel differences wrap, as the decoder adds them in 8 bits.
    const int8_t dr = static_cast<int8_t>(px.r - prev.r), dg = static_cast<int8_t>(px.g - prev.g),
                 db = static_cast<int8_t>(px.b - prev.b);
    // Red and blue are stored relative to green's change. With dr 12, dg 10 and db 5, drg is 2 and
    // dbg is -5, giving the bytes 0xaa and 0xa3.
    const int drg = dr - dg, dbg = db - dg;
    if (dr >= -2 && dr <= 1 && dg >= -2 && dg <= 1 && db >= -2 && db <= 1) {
        out.push_back(static_cast<uint8_t>(kOpDiff | (dr + 2) << 4 | (dg + 2) << 2 | (db + 2)));
    } else if (dg >= -32 && dg <= 31 && drg >= -8 && drg <= 7 && dbg >= -8 && dbg <= 7) {
        out.push_back(static_cast<uint8_t>(kOpLuma | (dg + 32)));
        out.push_back(static_cast<uint8_t>((drg + 8) << 4 | (dbg + 8)));
    } else {
        out.insert(out.end(), {kOpRgb, px.r, px.g, px.b});
    }
}

}  // namespace detail

using namespace detail;

inline std::vector<uint8_t> EncodeQoi(const uint8_t* rgba, int width, int height, int pitch) {
    std::vector<uint8_t> out;
    // One byte per pixel is an estimate, not a limit: a pixel can take up to five, and the vector
    // then grows.
    out.reserve(kHeaderSize + static_cast<size_t>(width) * height + sizeof kEnd);
    out.insert(out.end(), {'q', 'o', 'i', 'f'});
    Put32(out, static_cast<uint32_t>(width));
    Put32(out, static_cast<uint32_t>(height));
    out.push_back(4);  // RGBA
    out.push_back(0);  // sRGB with linear alpha
    Px index[64];
    for (Px& slot : index) slot = {0, 0, 0, 0};  // the index starts all zero, alpha too
    Px prev;
    int run = 0;
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = rgba + static_cast<ptrdiff_t>(y) * pitch;
        for (int x = 0; x < width; ++x) {
            const Px px{row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]};
            // Runs carry on across row ends, as neither run nor prev is reset per row.
            if (px == prev) {
                if (++run == kLongestRun) {
                    out.push_back(static_cast<uint8_t>(kOpRun | (run - 1)));
                    run = 0;
                }
                continue;
            }
            // The pending run has to be written before this pixel's operation, because the decoder
            // repeats whatever pixel it holds at that point.
            if (run > 0) {
                out.push_back(static_cast<uint8_t>(kOpRun | (run - 1)));
                run = 0;
            }
            const int slot = Hash(px);
            if (index[slot] == px) {
                out.push_back(static_cast<uint8_t>(kOpIndex | slot));
            } else {
                index[slot] = px;
                PutColour(out, px, prev);
            }
            prev = px;
        }
    }
    if (run > 0) out.push_back(static_cast<uint8_t>(kOpRun | (run - 1)));
    out.insert(out.end(), std::begin(kEnd), std::end(kEnd));
    return out;
}

// On failure width and height are left untouched. Three channels are accepted too, though
// DecodeQoi writes four bytes per pixel either way.
inline bool QoiSize(const uint8_t* data, size_t size, int& width, int& height, std::string& error) {
    if (size < kHeaderSize + sizeof kEnd || std::memcmp(data, "qoif", 4) != 0) {
        error = "not a QOI image";
        return false;
    }
    const uint32_t w = Get32(data + 4), h = Get32(data + 8);
    if (w == 0 || h == 0 || w > kQoiLargestSide || h > kQoiLargestSide || data[12] < 3 || data[12] > 4) {
        error = "QOI header out of range";
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// Writes width * height * 4 bytes to rgba, rows packed without padding. When it fails part way,
// the pixels decoded so far stay in the buffer.
inline bool DecodeQoi(const uint8_t* data, size_t size, uint8_t* rgba, std::string& error) {
    int w = 0, h = 0;
    if (!QoiSize(data, size, w, h, error)) return false;
    const size_t pixels = static_cast<size_t>(w) * static_cast<size_t>(h);
    uint8_t* dst = rgba;
    Px index[64];
    for (Px& slot : index) slot = {0, 0, 0, 0};  // the index starts all zero, alpha too
    Px px;
    const uint8_t* p = data + kHeaderSize;
    const uint8_t* end = data + size - sizeof kEnd;  // every operation lies before the end marker
    for (size_t i = 0; i < pixels;) {
        if (p >= end) {
            error = "QOI pixels cut short";
            return false;
        }
        const uint8_t op = *p++;
        int run = 1;
        // Tested before the two-bit tags, since 0xfe and 0xff masked with 0xc0 would pass for
        // runs.
        if (op == kOpRgb || op == kOpRgba) {
            const size_t bytes = op == kOpRgb ? 3 : 4;
            if (static_cast<size_t>(end - p) < bytes) {
                error = "QOI pixels cut short";
                return false;
            }
            px.r = p[0], px.g = p[1], px.b = p[2];
            if (op == kOpRgba) px.a = p[3];
            p += bytes;
        } else if ((op & kMask2) == kOpIndex) {
            // The index tag is zero, so the byte itself is the slot number.
            px = index[op];
        } else if ((op & kMask2) == kOpDiff) {
            px.r = static_cast<uint8_t>(px.r + ((op >> 4) & 3) - 2);
            px.g = static_cast<uint8_t>(px.g + ((op >> 2) & 3) - 2);
            px.b = static_cast<uint8_t>(px.b + (op & 3) - 2);
        } else if ((op & kMask2) == kOpLuma) {
            if (p >= end) {
                error = "QOI pixels cut short";
                return false;
            }
            const int dg = (op & 0x3f) - 32, rb = *p++;
            px.r = static_cast<uint8_t>(px.r + dg - 8 + (rb >> 4));
            px.g = static_cast<uint8_t>(px.g + dg);
            px.b = static_cast<uint8_t>(px.b + dg - 8 + (rb & 0x0f));
        } else {
            run = (op & 0x3f) + 1;
            // i is below pixels here, so the subtraction cannot wrap; the check keeps the copy
            // loop inside the buffer.
            if (static_cast<size_t>(run) > pixels - i) {
                error = "QOI run past the last pixel";
                return false;
            }
        }
        // Also done after a run. An opening run of black thus fills slot 53 here but not in the
        // encoder, which does no harm: the encoder names a slot only when its own table matches.
        index[Hash(px)] = px;
        for (int k = 0; k < run; ++k, ++i, dst += 4) {
            dst[0] = px.r, dst[1] = px.g, dst[2] = px.b, dst[3] = px.a;
        }
    }
    if (std::memcmp(end, kEnd, sizeof kEnd) != 0) {
        error = "QOI end marker missing";
        return false;
    }
    return true;
}

}  // namespace qoi
