/*
 * Paints the stage sprites from a palette and packs them into atlases. The main atlas gets the
 * ground, the wall, the platform and three background layers, while each theme gets an atlas with
 * its own three layers only. Colours fall back in a chain, from a theme to the stage's palette to
 * the built-in defaults. All scatter comes from fixed hashes and sines, so the same description
 * draws the same picture.
 */
#include <cmath>

#include "tools/artgen/art_sets.h"

namespace artgen {

namespace {

constexpr float kPi = 3.14159265358979f;

// A ridge line that repeats exactly over the width, so layers tile side by side.
float Ridge(float x, float w, int salt) {
    float y = 0;
    // Each sine makes a whole number of waves over w, which is what closes the line at the edges:
    // salt 4 gives 2, 3, 4 and 5 waves. The sum stays within about 1.6 either way, so an amp of 90
    // moves a ridge by at most some 144 pixels.
    for (int k = 1; k <= 4; ++k)
        y += std::sin(2 * kPi * x / w * (k + salt % 3) + salt * 1.7f * k) / (k * 1.3f);
    return y;
}

// A repeatable value from 0 to 1, both included. Callers pass a different salt for each property,
// so that position, size and shade do not follow one another.
float Hash01(int i, int salt) {
    uint32_t h = static_cast<uint32_t>(i) * 2654435761u ^ static_cast<uint32_t>(salt) * 97u;
    h ^= h >> 16;
    h *= 2246822519u;
    return (h & 0xffff) / 65535.f;
}

// Filled by position in ReadColours and in the defaults of BuildStage. All members have the same
// type, so a change of order here compiles and silently swaps colours there.
struct StageColours {
    Rgba skyTop, skyBottom, far, mid, near, grass, dirt, stone, wood;
};

void Ground(Canvas& c, const StageColours& k) {
    const int w = c.W(), h = c.H();
    c.FillRectGradient(0, 0, w, h, k.dirt, Shade(k.dirt, 0.6f));
    for (int i = 0; i < 14; ++i) {
        // The stones lie between 0.35 and 0.9 of the height, so even the highest starts below the
        // grass band.
        const float x = Hash01(i, 1) * w, y = h * (0.35f + 0.55f * Hash01(i, 2));
        c.FillEllipse(x, y, 6 + 8 * Hash01(i, 3), 4 + 4 * Hash01(i, 4),
                      Shade(k.stone, 0.8f + 0.3f * Hash01(i, 5)));
    }
    c.FillRect(0, 0, w, h * 0.22f, k.grass);
    for (int x = 0; x < w; x += 8) {
        // The blades hang down from 0.2 of the height, inside the band that ends at 0.22, so no
        // gap shows between them. At a width of 256 the step of 8 gives exactly 32 blades.
        const float tip = h * (0.22f + 0.1f * Hash01(x, 6));
        c.FillPolygon({{static_cast<float>(x), h * 0.2f}, {x + 4.f, tip}, {x + 8.f, h * 0.2f}},
                      Shade(k.grass, 0.85f));
    }
    c.FillRect(0, 0, w, 4, Shade(k.grass, 1.25f));
}

void Wall(Canvas& c, const StageColours& k) {
    const int w = c.W(), h = c.H();
    c.FillRect(0, 0, w, h, Shade(k.stone, 0.45f));
    const int bh = 32, bw = 64;
    for (int row = 0; row * bh < h; ++row) {
        // Odd rows start half a brick to the left, at x = -32, so the joints are staggered and the
        // row still covers the left edge.
        const int off = row % 2 ? bw / 2 : 0;
        for (int x = -off; x < w; x += bw) {
            // The hash input can be negative, as in row 1 at x = -32 where it is -1; Hash01
            // converts it to unsigned, which is well defined.
            const float s = 0.85f + 0.3f * Hash01(row * 31 + x, 7);
            // Insetting each brick by 2 pixels leaves 4 pixels of the background between
            // neighbours as mortar.
            c.FillRoundRect(x + 2.f, row * bh + 2.f, bw - 4.f, bh - 4.f, 4, Shade(k.stone, s), 0.3f);
        }
    }
}

// y grows downwards, so a positive Ridge value lifts the hill. The outline runs from the bottom
// left along the ridge to the bottom right; at a width of 1280 its last ridge point falls on x =
// 1280, where Ridge equals its value at 0.
void Layer(Canvas& c, Rgba col, float baseFrac, float amp, int salt, bool trees) {
    const int w = c.W(), h = c.H();
    std::vector<Pt> poly = {{0, static_cast<float>(h)}};
    for (int x = 0; x <= w; x += 8)
        poly.push_back({static_cast<float>(x), h * baseFrac - amp * Ridge(x, w, salt)});
    poly.push_back({static_cast<float>(w), static_cast<float>(h)});
    c.FillPolygon(poly, col);
    if (!trees) return;
    for (int i = 0; i < 18; ++i) {
        // At a width of 1280 the trees stand about 71 pixels apart, each shifted by up to 15 to
        // either side.
        const float x = (i + 0.5f) * w / 18.f + (Hash01(i, salt) - 0.5f) * 30;
        // The same formula as the outline above, so that each tree stands on the hill.
        const float ground = h * baseFrac - amp * Ridge(x, w, salt),
                    th = h * (0.25f + 0.2f * Hash01(i, salt + 1));
        // The trunk reaches a tenth of the tree's height into the ground, which hides its foot on
        // a slope, and its top goes under the crown.
        c.FillRect(x - 4, ground - th * 0.4f, 8, th * 0.5f, Shade(col, 0.7f));
        c.FillPolygon(
            {{x - th * 0.3f, ground - th * 0.3f}, {x, ground - th}, {x + th * 0.3f, ground - th * 0.3f}},
            Shade(col, 1.1f));
    }
}

// The three background layers of one palette, named "stage_<prefix>bg_far" and so on.
void AddLayers(AtlasBuilder& atlas, const StageColours& k, int width, const std::string& prefix) {
    // The size is read before the canvas is moved away, since a moved canvas could not be asked
    // for it.
    auto add = [&](const std::string& name, Canvas c) {
        const float w = static_cast<float>(c.W()), h = static_cast<float>(c.H());
        atlas.Add("stage_" + prefix + name, std::move(c), w / 2, h, false);  // standing on their bottom
    };
    // Painted back to front: sky, glow, sun, then the two ridges, the second mixed with the sky
    // colour.
    Canvas far(width, 720);
    far.FillRectGradient(0, 0, width, 720, k.skyTop, k.skyBottom);
    far.Glow(width * 0.75f, 140, 90, Rgba{255, 250, 220, 200});
    far.FillCircle(width * 0.75f, 140, 40, Rgba{255, 250, 225, 255});
    Layer(far, k.far, 0.62f, 90, 1, false);
    Layer(far, Mix(k.far, k.skyBottom, 0.35f), 0.72f, 50, 4, false);
    add("bg_far", std::move(far));
    Canvas mid(width, 360);
    Layer(mid, k.mid, 0.5f, 60, 2, false);
    add("bg_mid", std::move(mid));
    Canvas near(width, 260);
    Layer(near, k.near, 0.7f, 25, 3, true);
    add("bg_near", std::move(near));
}

StageColours ReadColours(const nlohmann::json& col, const StageColours& fallback, const std::string& where,
                         Report& report) {
    return StageColours{ColorField(col, "skyTop", fallback.skyTop, where, report),
                        ColorField(col, "skyBottom", fallback.skyBottom, where, report),
                        ColorField(col, "far", fallback.far, where, report),
                        ColorField(col, "mid", fallback.mid, where, report),
                        ColorField(col, "near", fallback.near, where, report),
                        ColorField(col, "grass", fallback.grass, where, report),
                        ColorField(col, "dirt", fallback.dirt, where, report),
                        ColorField(col, "stone", fallback.stone, where, report),
                        ColorField(col, "wood", fallback.wood, where, report)};
}

}  // namespace

void BuildStage(const nlohmann::json& desc, Report& report, ArtOutput& out) {
    const std::string where = "stage.json";
    const StageColours defaults{{90, 150, 230, 255}, {200, 225, 250, 255}, {130, 150, 190, 255},
                                {90, 140, 110, 255}, {50, 100, 60, 255},   {90, 170, 70, 255},
                                {130, 90, 60, 255},  {150, 150, 160, 255}, {150, 100, 60, 255}};
    const StageColours k =
        ReadColours(desc.value("colors", nlohmann::json::object()), defaults, where, report);
    // Fractions are dropped and the result is limited, so 3000 becomes 2048.
    const int width =
        std::clamp(static_cast<int>(NumberField(desc, "layerWidth", 1280, where, report)), 256, 2048);
    AtlasBuilder atlas("stage");
    // Ground and platform hang from their top edge (the walking surface); walls and layers stand on their
    // bottom.
    auto add = [&](const std::string& name, Canvas c, float pivotFromTop) {
        const float w = static_cast<float>(c.W()), h = static_cast<float>(c.H());
        atlas.Add("stage_" + name, std::move(c), w / 2, h * pivotFromTop, false);
    };
    Canvas ground(256, 128);
    Ground(ground, k);
    add("ground", std::move(ground), 0);
    Canvas wall(128, 256);
    Wall(wall, k);
    add("wall", std::move(wall), 1);
    AddLayers(atlas, k, width, "");
    // Further palettes give other stages their own sky and hills over the same ground, each in an atlas
    // "stage_<theme>" of its own (one atlas page holds a single set of layers).
    const nlohmann::json themes = desc.value("themes", nlohmann::json::object());
    // A theme "night" gives the atlas "stage_night" with sprites such as "stage_night_bg_far". Its
    // missing colours come from k, and only its sky, far, mid and near colours are drawn.
    for (auto it = themes.begin(); it != themes.end(); ++it) {
        AtlasBuilder themed("stage_" + it.key());
        AddLayers(themed, ReadColours(it.value(), k, where + " theme " + it.key(), report), width,
                  it.key() + "_");
        out.atlases.push_back(themed.Pack(2048));
    }
    Canvas platform(320, 48);
    platform.FillRoundRect(2, 6, 316, 40, 8, Shade(k.wood, 0.6f));
    platform.FillRoundRect(2, 2, 316, 34, 8, k.wood, 0.4f);
    // Five plank joints, at x = 40, 100, 160, 220 and 280.
    for (int x = 40; x < 320; x += 60)
        platform.Line({static_cast<float>(x), 6}, {static_cast<float>(x), 32}, 3, Shade(k.wood, 0.7f));
    platform.FillRect(4, 2, 312, 5, k.grass);
    // Comes last so that it works on the finished shape, which leaves 2 pixels free at the sides
    // and the bottom.
    platform.Outline(Rgba{30, 24, 36, 255});
    add("platform", std::move(platform), 0);
    // The main atlas goes in after the atlases of the themes.
    out.atlases.push_back(atlas.Pack(2048));
}

}  // namespace artgen
