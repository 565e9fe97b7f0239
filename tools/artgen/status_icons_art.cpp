// Hero stat icons, in the stats' order: a heart (health), a blue flame (spirit), a sword (attack), a shield
// (defence), a burst (critical damage), a crosshair (critical rate), a crosshair round a star (super
// critical rate), a brick wall (block), an arrow swerving past a stone (dodge), a running boot (move
// speed) and a bow (attack range), each on a rounded badge of its colour.
#include <cmath>
#include <string>

#include "tools/artgen/icon_parts.h"
#include "tools/artgen/icon_sets.h"

namespace artgen {

namespace {

// The name ends the sprite's name, and the colour is the badge colour used when the description
// gives none.
struct StatusLook {
    const char* name;
    Rgba color;
};
// The row number ties three things together: the case in Glyph, the entry in the description's
// "statuses" array and the name here. Moving a row means moving the other two as well, or a stat
// gets another stat's picture or colour.
const StatusLook kStatuses[] = {
    {"max_hp", {214, 58, 74, 255}},
    {"max_sp", {52, 112, 214, 255}},
    {"attack", {200, 88, 40, 255}},
    {"defense", {70, 110, 160, 255}},
    {"critical_damage", {224, 128, 24, 255}},
    {"critical_rate", {190, 40, 48, 255}},
    {"super_critical_rate", {132, 64, 196, 255}},
    {"block_rate", {120, 104, 88, 255}},
    {"dodge_rate", {48, 150, 88, 255}},
    {"move_speed", {32, 150, 170, 255}},
    {"attack_range", {140, 110, 40, 255}},
};
// Follows the table, now 11. A row added at the end is drawn as the bow until Glyph has a case for
// it, because the bow is the default.
constexpr int kStatusCount = static_cast<int>(sizeof kStatuses / sizeof kStatuses[0]);

// Turns fractions of the icon's side into pixels, so the glyphs scale with the size: At(96, .5,
// .2) is the point 48, 19.2.
Pt At(float s, float x, float y) {
    return {x * s, y * s};
}

void Crosshair(Canvas& c, float s, Rgba col) {
    const float m = s / 2;
    c.Arc(m, m, s * 0.2f, s * 0.26f, 0, 360, col);
    // Quarter turns, 0, 90, 180 and 270 degrees in radians.
    for (int i = 0; i < 4; ++i) {
        const float a = i * kIconPi / 2;
        c.Line({m + std::cos(a) * s * 0.14f, m + std::sin(a) * s * 0.14f},
               {m + std::cos(a) * s * 0.34f, m + std::sin(a) * s * 0.34f}, s * 0.045f, col);
    }
}

// The outline goes down the front of the shaft, out to the toe and back along the sole. The two
// strips come afterwards because they lie over it, as sole and cuff.
void Boot(Canvas& c, float s, Rgba col) {
    c.FillPolygon({At(s, .42f, .24f), At(s, .6f, .24f), At(s, .6f, .52f), At(s, .78f, .6f), At(s, .8f, .72f),
                   At(s, .38f, .72f), At(s, .4f, .5f)},
                  col);
    c.FillRect(.36f * s, .7f * s, .46f * s, .06f * s, Shade(col, 0.55f));
    c.FillRect(.41f * s, .24f * s, .2f * s, .06f * s, Shade(col, 0.75f));
}

// Draws the picture for one row of kStatuses in fractions of the side s. Later shapes cover
// earlier ones, so the order within a case matters.
void Glyph(Canvas& c, float s, int status) {
    const float m = s / 2;
    const Rgba white = kIconWhite, steel{205, 212, 222, 255}, gold{255, 214, 72, 255};
    switch (status) {
        case 0:  // health: a heart with a plus
            c.FillCircle(m - s * 0.12f, m - s * 0.06f, s * 0.14f, Rgba{240, 62, 84, 255});
            c.FillCircle(m + s * 0.12f, m - s * 0.06f, s * 0.14f, Rgba{240, 62, 84, 255});
            // The two circles span 0.24 to 0.76 of the side, and the triangle's top edge is nearly
            // as wide, so the three shapes join into one heart.
            c.FillPolygon({At(s, .245f, .5f), At(s, .755f, .5f), At(s, .5f, .8f)}, Rgba{240, 62, 84, 255});
            c.FillEllipse(m - s * 0.14f, m - s * 0.1f, s * 0.04f, s * 0.06f, WithAlpha(white, 0.7f), 30);
            c.Line(At(s, .74f, .2f), At(s, .74f, .36f), s * 0.05f, white);
            c.Line(At(s, .66f, .28f), At(s, .82f, .28f), s * 0.05f, white);
            break;
        case 1:  // spirit: a blue flame
            c.FillPolygon({At(s, .5f, .16f), At(s, .7f, .48f), At(s, .68f, .7f), At(s, .5f, .82f),
                           At(s, .32f, .7f), At(s, .3f, .5f), At(s, .42f, .36f), At(s, .44f, .5f)},
                          Rgba{90, 170, 255, 255});
            // A smaller, paler flame inside the first one, which stays visible as a border.
            c.FillPolygon({At(s, .52f, .42f), At(s, .6f, .62f), At(s, .5f, .76f), At(s, .4f, .64f)},
                          Rgba{210, 240, 255, 255});
            break;
        case 2:  // attack: a sword
            c.FillPolygon({At(s, .74f, .18f), At(s, .8f, .2f), At(s, .44f, .6f), At(s, .38f, .54f)}, steel);
            c.Line(At(s, .3f, .5f), At(s, .48f, .68f), s * 0.06f, gold);
            c.Line(At(s, .4f, .58f), At(s, .26f, .72f), s * 0.055f, Rgba{120, 72, 40, 255});
            c.FillCircle(.24f * s, .74f * s, .045f * s, gold);
            break;
        case 3:  // defence: a shield with a cross
            c.FillPolygon(
                {At(s, .26f, .22f), At(s, .74f, .22f), At(s, .72f, .52f), At(s, .5f, .8f), At(s, .28f, .52f)},
                steel);
            // The same shape drawn smaller, which leaves the steel below as a rim about 0.05 wide
            // at the top.
            c.FillPolygon({At(s, .31f, .27f), At(s, .69f, .27f), At(s, .675f, .51f), At(s, .5f, .73f),
                           At(s, .325f, .51f)},
                          Rgba{60, 96, 150, 255});
            c.Line(At(s, .5f, .3f), At(s, .5f, .66f), s * 0.05f, gold);
            c.Line(At(s, .36f, .42f), At(s, .64f, .42f), s * 0.05f, gold);
            break;
        case 4:  // critical damage: a burst with a bang
            c.FillPolygon(StarPoints(m, m, s * 0.18f, s * 0.34f, 10, -90), Rgba{255, 170, 40, 255});
            // Reaches 0.22 against 0.34 for the star below, so the outer points still show; the
            // bang is drawn over both.
            c.FillPolygon(StarPoints(m, m, s * 0.12f, s * 0.22f, 10, -72), Rgba{255, 236, 120, 255});
            c.Line(At(s, .5f, .37f), At(s, .5f, .52f), s * 0.06f, kIconInk);
            c.FillCircle(m, .61f * s, .035f * s, kIconInk);
            break;
        case 5:  // critical rate: a crosshair
            Crosshair(c, s, Rgba{255, 228, 228, 255});
            c.FillCircle(m, m, s * 0.06f, Rgba{255, 70, 70, 255});
            break;
        case 6:  // super critical rate: a crosshair round a star
            Crosshair(c, s, Rgba{236, 220, 255, 255});
            c.FillPolygon(StarPoints(m, m, s * 0.06f, s * 0.15f, 5), gold);
            break;
        case 7:  // block: a brick wall
            for (int row = 0; row < 4; ++row)
                for (int col = -1; col < 3; ++col) {
                    // Bricks are 0.17 wide at a spacing of 0.19, and odd rows shift by half a
                    // spacing. Both ends are cut to 0.22..0.78, so column -1 of an odd row, from
                    // 0.125 to 0.295, becomes a short brick from 0.22 to 0.295.
                    const float x0 = std::max(.22f, .22f + col * .19f + (row % 2) * .095f),
                                x1 = std::min(.78f, .22f + col * .19f + (row % 2) * .095f + .17f);
                    // Drops what the cut leaves empty: column -1 of an even row ends at 0.20, left
                    // of the start at 0.22, and its width is negative.
                    if (x1 - x0 > .02f)
                        c.FillRect(x0 * s, (.26f + row * .125f) * s, (x1 - x0) * s, .105f * s,
                                   row % 2 ? Rgba{214, 196, 176, 255} : Rgba{232, 216, 196, 255});
                }
            break;
        case 8:  // dodge: an arrow swerving past a stone
            c.FillCircleShaded(.56f * s, .62f * s, .13f * s, Rgba{170, 170, 160, 255});
            c.Arc(.5f * s, .6f * s, .26f * s, .31f * s, 190, 320, white);
            // The arrowhead has fixed points that are not derived from the arc, so a change to the
            // arc's angles or radii means moving it by hand.
            c.FillPolygon({At(s, .64f, .22f), At(s, .82f, .33f), At(s, .63f, .4f)}, white);
            c.Line(At(s, .14f, .44f), At(s, .24f, .44f), s * 0.03f, WithAlpha(white, 0.7f));
            c.Line(At(s, .16f, .54f), At(s, .24f, .54f), s * 0.03f, WithAlpha(white, 0.5f));
            break;
        case 9:  // move speed: a boot with speed lines
            Boot(c, s, Rgba{236, 244, 248, 255});
            // Each streak is 0.16 long and sits 0.03 further right and 0.12 lower than the last,
            // with opacities of 0.85, 0.70 and 0.55.
            for (int i = 0; i < 3; ++i)
                c.Line(At(s, .14f + i * .03f, .36f + i * .12f), At(s, .3f + i * .03f, .36f + i * .12f),
                       s * 0.035f, WithAlpha(white, 0.85f - i * 0.15f));
            break;
        default:  // attack range: a bow with an arrow
            // The arc's ends, at 110 and 250 degrees, lie near x = 0.46 and y = 0.21 and 0.79,
            // where the straight string at x = 0.45 meets them.
            c.Arc(.56f * s, m, .28f * s, .33f * s, 110, 250, Rgba{150, 96, 48, 255});
            c.Line(At(s, .45f, .2f), At(s, .45f, .8f), s * 0.015f, white);
            c.Line(At(s, .2f, .5f), At(s, .72f, .5f), s * 0.035f, steel);
            c.FillPolygon({At(s, .84f, .5f), At(s, .7f, .42f), At(s, .7f, .58f)}, steel);
            c.FillPolygon({At(s, .18f, .42f), At(s, .26f, .5f), At(s, .18f, .58f), At(s, .24f, .5f)},
                          Rgba{230, 70, 60, 255});
            break;
    }
}

}  // namespace

// Adds one icon for each row of kStatuses, whatever the description holds, because the description
// can only change the size and the badge colours.
void AddStatusIcons(const nlohmann::json& desc, Report& report, AtlasBuilder& icons) {
    const std::string where = "icons.json.statuses";
    const int size =
        std::clamp(static_cast<int>(NumberField(desc, "size", 96, "icons.json", report)), 16, 256);
    const float s = static_cast<float>(size);
    const nlohmann::json colors = desc.value("statuses", nlohmann::json::array());
    // A wrong count is only reported. With 9 colours the last two icons keep their table colours,
    // and with 13 the last two entries are ignored.
    if (!colors.is_array() || static_cast<int>(colors.size()) != kStatusCount)
        report.Add(where + ": expected " + std::to_string(kStatusCount) + " colours, one per hero stat");
    for (int i = 0; i < kStatusCount; ++i) {
        Rgba col = kStatuses[i].color;
        if (colors.is_array() && i < static_cast<int>(colors.size()))
            col = ParseColor(colors[i], col, where, report);
        Canvas c(size, size);
        // The full badge is painted first and a smaller one over it, so the first remains as a
        // rim. At size 96 the inner one runs from 5.76 to 90.24.
        c.FillRoundRect(1, 1, s - 2, s - 2, s * 0.22f, Shade(col, 0.45f));
        c.FillRoundRect(s * 0.06f, s * 0.06f, s * 0.88f, s * 0.88f, s * 0.18f, col, 0.45f);
        // The glyph gets a canvas of its own so that BlitOutlined receives it apart from the
        // badge.
        Canvas art(size, size);
        Glyph(art, s, i);
        BlitOutlined(c, std::move(art));
        // Names come out as "icon_status_max_hp", and the pivot is the centre of the icon.
        icons.Add(std::string("icon_status_") + kStatuses[i].name, std::move(c), s / 2, s / 2, false);
    }
}

}  // namespace artgen
