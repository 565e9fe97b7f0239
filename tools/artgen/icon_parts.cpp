/*
 * Computes shapes as fractions of a size handed in by the caller and paints them onto the caller's
 * canvas, so the same proportions serve any icon size. Nothing is kept between calls. Later fills
 * cover earlier ones, so the order of the drawing calls decides what stays visible.
 */
#include "tools/artgen/icon_parts.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace artgen {

// Walks 2 * points corners in equal steps of 180 / points degrees, taking r1 on even corners and
// r0 on odd ones. Five points give ten corners 36 degrees apart; y grows downward, so a turn of
// -90 points the first tip up.
std::vector<Pt> StarPoints(float cx, float cy, float r0, float r1, int points, float turn) {
    std::vector<Pt> p;
    for (int i = 0; i < points * 2; ++i) {
        const float a = (turn + 180.f * i / points) * kIconPi / 180.f, r = i % 2 ? r0 : r1;
        p.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
    }
    return p;
}

void RarityFrame(Canvas& c, float s, Rgba rarity) {
    c.FillRoundRect(1, 1, s - 2, s - 2, s * 0.16f, Shade(rarity, 0.45f));
    c.FillRoundRect(s * 0.05f, s * 0.05f, s * 0.9f, s * 0.9f, s * 0.13f, rarity, 0.5f);
    c.FillRoundRect(s * 0.1f, s * 0.1f, s * 0.8f, s * 0.8f, s * 0.1f, Shade(rarity, 0.35f), -0.4f);
}

void RarityStars(Canvas& c, float s, int rarity) {
    const float m = s / 2;
    // The rank counts from 0, hence the inclusive bound. Rank 2 gives offsets of -1, 0 and 1 times
    // 0.13s, so the row stays centred.
    for (int i = 0; i <= rarity; ++i) {
        const float x = m + (i - rarity / 2.f) * s * 0.13f;
        c.FillPolygon(StarPoints(x, s * 0.86f, s * 0.025f, s * 0.06f, 5), kStarGold);
    }
}

void Gem(Canvas& c, float cx, float cy, float r, Rgba col) {
    c.FillPolygon({{cx - r, cy - r * 0.35f},
                   {cx - r * 0.55f, cy - r * 0.85f},
                   {cx + r * 0.55f, cy - r * 0.85f},
                   {cx + r, cy - r * 0.35f},
                   {cx, cy + r}},
                  col);
    c.FillPolygon({{cx - r * 0.55f, cy - r * 0.35f}, {cx + r * 0.55f, cy - r * 0.35f}, {cx, cy + r * 0.75f}},
                  Shade(col, 1.25f));
    c.FillPolygon({{cx - r * 0.45f, cy - r * 0.8f}, {cx, cy - r * 0.35f}, {cx - r * 0.85f, cy - r * 0.38f}},
                  Mix(col, kIconWhite, 0.6f));
}

namespace {
// Digits three blocks wide and five high, one row of bits a string.
const char* const kDigits[10][5] = {{"111", "101", "101", "101", "111"}, {"010", "110", "010", "010", "111"},
                                    {"111", "001", "111", "100", "111"}, {"111", "001", "111", "001", "111"},
                                    {"101", "101", "111", "001", "001"}, {"111", "100", "111", "001", "111"},
                                    {"111", "100", "111", "101", "111"}, {"111", "001", "010", "010", "010"},
                                    {"111", "101", "111", "101", "111"}, {"111", "101", "111", "001", "111"}};
}  // namespace

void TierBadge(Canvas& c, float s, int tier) {
    // The clamp leaves one or two plain digits and no minus sign, which keeps the index into
    // kDigits within 0 to 9.
    const std::string digits = std::to_string(std::clamp(tier, 1, 99));
    const float cell = s * 0.034f, pad = s * 0.022f;
    // Each digit takes three cells plus a gap, less the last gap: two digits span 7 cells.
    const float w = (digits.size() * 4 - 1) * cell + 2 * pad, h = 5 * cell + 2 * pad;
    const float x0 = s * 0.06f, y0 = s * 0.06f;
    c.FillRoundRect(x0, y0, w, h, s * 0.035f, WithAlpha(kIconInk, 0.85f));
    for (size_t d = 0; d < digits.size(); ++d) {
        const auto& rows = kDigits[digits[d] - '0'];
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (rows[row][col] == '1')
                    c.FillRect(x0 + pad + (d * 4 + col) * cell, y0 + pad + row * cell, cell, cell,
                               kIconWhite);
    }
}

// Takes the art by value, so the outline is added to this function's own canvas.
void BlitOutlined(Canvas& target, Canvas art) {
    art.Outline(kIconInk);
    target.Blit(art, 0, 0);
}

}  // namespace artgen
