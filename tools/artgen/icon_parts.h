#pragma once
// Drawing parts the icon sets share: the rarity frame, stars, gems, the tier badge and the badge behind a
// status, plus the item silhouettes drawn on their own canvas and outlined before they go on a frame.
#include <vector>

#include "tools/artgen/canvas.h"

namespace artgen {

constexpr float kIconPi = 3.14159265358979f;
constexpr Rgba kIconWhite{255, 255, 255, 255};
constexpr Rgba kIconInk{30, 24, 36, 255};
constexpr Rgba kStarGold{255, 221, 68, 255};

// A star of `points` points around (cx, cy), inner radius r0 and outer r1, the first point at `turn`
// degrees.
std::vector<Pt> StarPoints(float cx, float cy, float r0, float r1, int points, float turn = -90);
// The rounded square frame of an equipment icon in the rarity's colour.
void RarityFrame(Canvas& c, float s, Rgba rarity);
// As many stars as the rarity's rank (1 for the lowest) along the icon's bottom edge.
void RarityStars(Canvas& c, float s, int rarity);
// A cut gem of radius r.
void Gem(Canvas& c, float cx, float cy, float r, Rgba col);
// The tier number (1 to 99) in white blocky digits on a dark plate in the icon's top-left corner.
void TierBadge(Canvas& c, float s, int tier);
// Draws `art` onto `target` with a dark outline around it, so a light item stays clear on any frame.
void BlitOutlined(Canvas& target, Canvas art);

}  // namespace artgen
