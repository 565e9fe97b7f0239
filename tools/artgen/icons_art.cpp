/*
 * Draws the icons for currencies, consumables, skills and achievements in code and packs them into
 * the "icons" atlas. BuildIcons reads sizes and colours from the JSON description, with a built-in
 * fallback for each, and hands its atlas builder to the equipment and status sets so that they can
 * add theirs. Each icon is painted from back to front on its own square canvas, outlined in ink
 * and then moved into the builder. Coordinates are fractions of the side s, measured from the top
 * left or from the middle m. Packing comes last, once every set has added its icons.
 */
#include <cmath>

#include "tools/artgen/art_sets.h"
#include "tools/artgen/icon_parts.h"
#include "tools/artgen/icon_sets.h"

namespace artgen {

namespace {

constexpr float kPi = kIconPi;
constexpr Rgba kWhite = kIconWhite;
constexpr Rgba kInk = kIconInk;

// The first disc sits 0.03s lower than the face, so a dark crescent shows below it as the coin's
// thickness. The darker disc of 0.31s then survives only as a groove around the 0.27s one.
void Coin(Canvas& c, float s, Rgba col) {
    const float m = s / 2;
    c.FillCircle(m, m + s * 0.03f, s * 0.42f, Shade(col, 0.6f));
    c.FillCircleShaded(m, m, s * 0.42f, col);
    c.FillCircle(m, m, s * 0.31f, Shade(col, 0.85f));
    c.FillCircleShaded(m, m, s * 0.27f, col);
    c.FillPolygon(StarPoints(m, m, s * 0.08f, s * 0.19f, 5), Shade(col, 0.7f));
}

// A bottle `size` times the full one (mini, basic, super) with a label: a cross for a heal, a bolt for a
// boost. An empty liquid draws the bare glass.
void Potion(Canvas& c, float s, float size, Rgba liquid, const std::string& mark) {
    // The centre rises as the bottle grows, so the bottoms stay almost level: size 0.84 ends at
    // about 0.875s and size 1.04 at about 0.869s. Nearly all the extra height goes upward.
    const float m = s / 2, r = s * 0.27f * size, cy = s * (0.9f - 0.3f * size);
    const Rgba glass{220, 235, 245, 200};
    c.FillCircle(m, cy, r, glass);
    c.FillRect(m - r * 0.33f, cy - r * 1.5f, r * 0.66f, r * 0.8f, glass);
    // Zero alpha is the sign for no liquid. The radius of 0.85r leaves a rim of glass visible
    // around the fill.
    if (liquid.a > 0) c.FillCircleShaded(m, cy + r * 0.07f, r * 0.85f, liquid);
    c.FillRect(m - r * 0.41f, cy - r * 1.72f, r * 0.82f, r * 0.33f, Rgba{150, 105, 60, 255});
    c.FillEllipse(m - r * 0.4f, cy - r * 0.3f, r * 0.15f, r * 0.3f, Rgba{255, 255, 255, 170}, 20);
    // Both bars of the cross are centred 0.1r below the middle of the bottle, in the body of the
    // liquid. A mark other than "cross" or "bolt" draws no label.
    if (mark == "cross") {
        c.FillRect(m - r * 0.09f, cy - r * 0.32f + r * 0.1f, r * 0.18f, r * 0.64f, kWhite);
        c.FillRect(m - r * 0.32f, cy - r * 0.09f + r * 0.1f, r * 0.64f, r * 0.18f, kWhite);
    } else if (mark == "bolt") {
        c.FillPolygon({{m + r * 0.1f, cy - r * 0.5f},
                       {m - r * 0.3f, cy + r * 0.12f},
                       {m - r * 0.02f, cy + r * 0.12f},
                       {m - r * 0.12f, cy + r * 0.6f},
                       {m + r * 0.32f, cy - r * 0.04f},
                       {m + r * 0.04f, cy - r * 0.04f}},
                      kWhite);
    }
}

// A consumable with no icon of its own: a grey bottle with a question mark.
Canvas DefaultConsumable(int size) {
    const float s = static_cast<float>(size), m = s / 2, r = s * 0.24f, cy = s * 0.63f;
    const Rgba grey{176, 182, 190, 255}, dark{96, 102, 112, 255};
    Canvas c(size, size);
    c.FillCircleShaded(m, cy, r, grey);
    c.FillRect(m - r * 0.33f, cy - r * 1.5f, r * 0.66f, r * 0.8f, grey);
    c.FillRect(m - r * 0.41f, cy - r * 1.72f, r * 0.82f, r * 0.33f, dark);
    // The hook of the question mark sweeps 240 degrees, over the top and down to 60 degrees. At
    // its middle radius of 0.28r that end lies at about (m + 0.14r, cy + 0.02r), where the next
    // line starts; change the two together.
    c.Arc(m, cy - r * 0.22f, r * 0.2f, r * 0.36f, 180, 420, dark);
    c.Line({m + r * 0.14f, cy + r * 0.02f}, {m, cy + r * 0.2f}, r * 0.16f, dark);
    c.FillCircle(m, cy + r * 0.52f, r * 0.1f, dark);
    c.Outline(kInk);
    return c;
}

// The glyphs after the first sixteen: shuriken, axe, figure (a summoned ally), bow, sword, paw, moon, drop.
void MoreGlyph(Canvas& c, float s, int g, Rgba light) {
    const float m = s / 2;
    switch (g) {
        // Eight corners 45 degrees apart, alternating between 0.3s and 0.09s, make four blades.
        // The first blade is turned by 22.5 degrees, so none of them lies level or upright.
        case 16: {
            std::vector<Pt> star;
            for (int i = 0; i < 8; ++i) {
                const float a = kPi * i / 4 + kPi / 8, r = i % 2 ? s * 0.09f : s * 0.3f;
                star.push_back({m + std::cos(a) * r, m + std::sin(a) * r});
            }
            c.FillPolygon(star, Rgba{215, 220, 230, 255});
            c.FillCircle(m, m, s * 0.05f, kInk);
            break;
        }
        case 17:
            c.Line({m - s * 0.18f, m + s * 0.26f}, {m + s * 0.1f, m - s * 0.24f}, s * 0.05f,
                   Rgba{170, 120, 70, 255});
            c.FillPolygon({{m + s * 0.02f, m - s * 0.28f},
                           {m + s * 0.3f, m - s * 0.16f},
                           {m + s * 0.2f, m + s * 0.06f},
                           {m - s * 0.04f, m - s * 0.1f}},
                          light);
            break;
        case 18:
            c.FillCircle(m, m - s * 0.16f, s * 0.1f, light);
            c.FillPolygon({{m - s * 0.2f, m + s * 0.26f},
                           {m - s * 0.1f, m - s * 0.04f},
                           {m + s * 0.1f, m - s * 0.04f},
                           {m + s * 0.2f, m + s * 0.26f}},
                          light);
            break;
        case 19:
            // The string has to meet the tips of the bow. At 70 degrees and a middle radius of
            // 0.285s the tips lie about 0.27s above and below m and almost exactly at x = m, which
            // is where the string is drawn.
            c.Arc(m - s * 0.1f, m, s * 0.26f, s * 0.31f, -70, 70, Rgba{170, 120, 70, 255}, 1, 1);
            c.Line({m - s * 0.0f, m - s * 0.27f}, {m - s * 0.0f, m + s * 0.27f}, s * 0.015f, light);
            c.Line({m - s * 0.22f, m}, {m + s * 0.26f, m}, s * 0.03f, light);
            break;
        case 20:
            c.Line({m - s * 0.2f, m + s * 0.2f}, {m + s * 0.22f, m - s * 0.22f}, s * 0.07f, light);
            c.Line({m - s * 0.2f, m - s * 0.0f}, {m + s * 0.0f, m + s * 0.2f}, s * 0.05f,
                   Rgba{200, 160, 60, 255});
            break;
        case 21:
            c.FillEllipse(m, m + s * 0.08f, s * 0.15f, s * 0.12f, light);
            // Toe offsets run -0.15s, -0.05s, 0.05s and 0.15s, and the middle two sit 0.05s higher
            // to give the paw its arch.
            for (int i = 0; i < 4; ++i)
                c.FillCircle(m + (i - 1.5f) * s * 0.1f, m - s * 0.1f - (i == 1 || i == 2 ? s * 0.05f : 0),
                             s * 0.055f, light);
            break;
        case 22:
            // The crescent comes from painting a darker disc over the light one, not from erasing
            // pixels, so the order of these two calls matters.
            c.FillCircle(m, m, s * 0.26f, light);
            c.FillCircle(m + s * 0.12f, m - s * 0.06f, s * 0.22f, Shade(light, 0.45f));
            break;
        // Draws the drop for 23 and also for any number that has no case here or in Glyph,
        // negative ones included, so an unknown glyph number still gives a picture.
        default:
            c.FillCircle(m, m + s * 0.08f, s * 0.16f, light);
            c.FillPolygon(
                {{m, m - s * 0.28f}, {m - s * 0.15f, m + s * 0.02f}, {m + s * 0.15f, m + s * 0.02f}}, light);
            break;
    }
}

// Skill glyphs in order: slash, fire, bolt, shield, star, whirl, arrow, fist, heart, wing, skull, frost,
// meteor, eye, wave, crown, then the ones of MoreGlyph.
void Glyph(Canvas& c, float s, int g, Rgba col) {
    const float m = s / 2;
    // A pale tint of the badge colour, so the glyph stands out from the disc beneath it and still
    // matches it. Glyphs with a fixed colour of their own ignore it.
    const Rgba light = Mix(col, kWhite, 0.75f);
    switch (g) {
        case 0:
            c.Arc(m, m, s * 0.2f, s * 0.3f, 200, 340, light, 0.2f, 1);
            break;
        case 1:
            c.FillPolygon({{m, s * 0.18f},
                           {m + s * 0.2f, s * 0.5f},
                           {m + s * 0.16f, s * 0.72f},
                           {m, s * 0.8f},
                           {m - s * 0.16f, s * 0.72f},
                           {m - s * 0.2f, s * 0.5f},
                           {m - s * 0.06f, s * 0.38f}},
                          Rgba{255, 150, 40, 255});
            c.FillCircle(m, s * 0.64f, s * 0.1f, Rgba{255, 240, 120, 255});
            break;
        case 2:
            c.FillPolygon({{m + s * 0.05f, s * 0.15f},
                           {m - s * 0.16f, s * 0.52f},
                           {m, s * 0.52f},
                           {m - s * 0.06f, s * 0.85f},
                           {m + s * 0.18f, s * 0.44f},
                           {m + s * 0.02f, s * 0.44f}},
                          Rgba{255, 240, 90, 255});
            break;
        case 3:
            c.FillPolygon({{m - s * 0.22f, s * 0.22f},
                           {m + s * 0.22f, s * 0.22f},
                           {m + s * 0.2f, s * 0.52f},
                           {m, s * 0.8f},
                           {m - s * 0.2f, s * 0.52f}},
                          light);
            // The stripe uses the badge colour itself, so it looks like a slot cut through the
            // pale shield.
            c.Line({m, s * 0.26f}, {m, s * 0.72f}, s * 0.05f, col);
            break;
        case 4:
            c.FillPolygon(StarPoints(m, m, s * 0.12f, s * 0.3f, 5), Rgba{255, 225, 80, 255});
            break;
        case 5:
            // The three arcs lie in separate bands, 0.08s to 0.12s, 0.16s to 0.2s and 0.24s to
            // 0.28s. Each starts 120 degrees after the one inside it, which gives the spin.
            for (int i = 0; i < 3; ++i)
                c.Arc(m, m, s * (0.08f + 0.08f * i), s * (0.12f + 0.08f * i), 120.f * i, 120.f * i + 230,
                      light, 0.1f, 1);
            break;
        case 6:
            c.Line({m - s * 0.25f, m + s * 0.2f}, {m + s * 0.18f, m - s * 0.18f}, s * 0.05f, light);
            c.FillPolygon({{m + s * 0.27f, m - s * 0.27f},
                           {m + s * 0.08f, m - s * 0.2f},
                           {m + s * 0.2f, m - s * 0.08f}},
                          light);
            break;
        case 7:
            c.FillRoundRect(m - s * 0.2f, m - s * 0.16f, s * 0.4f, s * 0.3f, s * 0.08f,
                            Rgba{240, 190, 140, 255}, 0.3f);
            c.FillRoundRect(m - s * 0.2f, m + s * 0.1f, s * 0.3f, s * 0.16f, s * 0.05f,
                            Rgba{220, 170, 120, 255}, 0.3f);
            break;
        case 8:
            // Two discs form the lobes and a triangle the point. The triangle's top edge reaches
            // 0.235s to either side, just short of the lobes' 0.24s, so its corners do not stick
            // out.
            c.FillCircle(m - s * 0.11f, m - s * 0.06f, s * 0.13f, Rgba{240, 60, 90, 255});
            c.FillCircle(m + s * 0.11f, m - s * 0.06f, s * 0.13f, Rgba{240, 60, 90, 255});
            c.FillPolygon({{m - s * 0.235f, m}, {m + s * 0.235f, m}, {m, s * 0.78f}}, Rgba{240, 60, 90, 255});
            break;
        case 9:
            for (int i = 0; i < 3; ++i)
                c.FillEllipse(m - s * 0.02f * i, m - s * 0.1f + s * 0.1f * i, s * (0.26f - 0.05f * i),
                              s * 0.06f, light, -30);
            break;
        case 10:
            c.FillCircle(m, m - s * 0.05f, s * 0.2f, light);
            c.FillRect(m - s * 0.12f, m + s * 0.1f, s * 0.24f, s * 0.14f, light);
            c.FillCircle(m - s * 0.08f, m - s * 0.05f, s * 0.055f, kInk);
            c.FillCircle(m + s * 0.08f, m - s * 0.05f, s * 0.055f, kInk);
            break;
        case 11:
            // Each line is a full diameter, so three of them at 0, 60 and 120 degrees make the six
            // arms of the flake.
            for (int i = 0; i < 3; ++i) {
                const float a = kPi * i / 3;
                c.Line({m - std::cos(a) * s * 0.28f, m - std::sin(a) * s * 0.28f},
                       {m + std::cos(a) * s * 0.28f, m + std::sin(a) * s * 0.28f}, s * 0.045f,
                       Rgba{200, 240, 255, 255});
            }
            break;
        case 12:
            c.FillPolygon(
                {{m + s * 0.1f, m + s * 0.18f}, {m - s * 0.3f, m - s * 0.3f}, {m + s * 0.2f, m + s * 0.02f}},
                Rgba{255, 170, 60, 200});
            c.FillCircleShaded(m + s * 0.1f, m + s * 0.1f, s * 0.14f, Rgba{230, 90, 40, 255});
            break;
        case 13:
            c.FillEllipse(m, m, s * 0.3f, s * 0.16f, light);
            c.FillCircle(m, m, s * 0.11f, col);
            c.FillCircle(m, m, s * 0.05f, kInk);
            break;
        case 14:
            for (int i = 0; i < 2; ++i) {
                std::vector<Pt> w;
                for (int k = 0; k <= 16; ++k)
                    w.push_back({s * 0.2f + s * 0.6f * k / 16,
                                 m - s * 0.1f + s * 0.2f * i + std::sin(k * kPi / 4) * s * 0.06f});
                for (int k = 0; k + 1 < static_cast<int>(w.size()); ++k)
                    c.Line(w[k], w[k + 1], s * 0.05f, Rgba{120, 200, 255, 255});
            }
            break;
        case 15:
            c.FillPolygon({{m - s * 0.26f, m + s * 0.16f},
                           {m - s * 0.28f, m - s * 0.16f},
                           {m - s * 0.12f, m},
                           {m, m - s * 0.24f},
                           {m + s * 0.12f, m},
                           {m + s * 0.28f, m - s * 0.16f},
                           {m + s * 0.26f, m + s * 0.16f}},
                          Rgba{255, 210, 60, 255});
            break;
        // Passes on every number outside 0 to 15 without a check; MoreGlyph has the final
        // fallback.
        default:
            MoreGlyph(c, s, g, light);
            break;
    }
}

}  // namespace

void BuildIcons(const nlohmann::json& desc, Report& report, ArtOutput& out) {
    const std::string where = "icons.json";
    // The clamp keeps the canvas between 16 and 256 pixels a side whatever the description says.
    // All proportions below scale from this one value.
    const int size = std::clamp(static_cast<int>(NumberField(desc, "size", 96, where, report)), 16, 256);
    const float s = static_cast<float>(size);
    AtlasBuilder atlas("icons");
    // Registers a finished canvas with the icon's centre as its reference point. The canvas is
    // moved in, so callers must finish drawing and outlining first.
    auto add = [&](const std::string& name, Canvas c) { atlas.Add(name, std::move(c), s / 2, s / 2, false); };

    std::vector<Rgba> rarity = {{154, 160, 166, 255},
                                {76, 175, 80, 255},
                                {63, 140, 255, 255},
                                {166, 77, 255, 255},
                                {255, 159, 26, 255}};
    // Overrides the defaults by position. A shorter list leaves the remaining defaults in place
    // and entries past the fifth are ignored, so the vector always holds five colours.
    if (auto r = desc.find("rarity"); r != desc.end() && r->is_array())
        for (size_t i = 0; i < rarity.size() && i < r->size(); ++i)
            rarity[i] = ParseColor((*r)[i], rarity[i], where + ".rarity", report);

    // A missing "currencies" becomes an empty object, so the lookups below still have an object to
    // search.
    const nlohmann::json cur = desc.value("currencies", nlohmann::json::object());
    {
        Canvas c(size, size);
        Coin(c, s, ColorField(cur, "coin", {245, 197, 66, 255}, where, report));
        c.Outline(kInk);
        add("icon_coin", std::move(c));
    }
    for (const auto& [name, fallback] :
         {std::pair<const char*, Rgba>{"diamond", {90, 209, 255, 255}}, {"ruby", {224, 36, 94, 255}}}) {
        Canvas c(size, size);
        Gem(c, s / 2, s / 2, s * 0.4f, ColorField(cur, name, fallback, where, report));
        c.Outline(kInk);
        add(std::string("icon_") + name, std::move(c));
    }
    // Needs the rarity colours settled above. It adds its drop icons to this atlas, so it must run
    // before the atlas is packed.
    BuildEquipmentIcons(desc, rarity, report, atlas, out);
    std::vector<Rgba> potions = {
        {229, 57, 53, 255}, {30, 136, 229, 255}, {67, 160, 71, 255}, {253, 216, 53, 255}};
    // The description can recolour the four consumables but not add a fifth.
    if (auto p = desc.find("consumables"); p != desc.end() && p->is_array())
        for (size_t i = 0; i < potions.size() && i < p->size(); ++i)
            potions[i] = ParseColor((*p)[i], potions[i], where + ".consumables", report);
    // Three heal kits of growing size, then the boost.
    const float sizes[] = {0.84f, 0.94f, 1.04f, 0.94f};
    const char* const marks[] = {"cross", "cross", "cross", "bolt"};
    for (size_t i = 0; i < potions.size(); ++i) {
        Canvas c(size, size);
        Potion(c, s, sizes[i], potions[i], marks[i]);
        c.Outline(kInk);
        add("icon_consumable_" + std::to_string(i), std::move(c));
    }
    add("consumable-default", DefaultConsumable(size));
    AddStatusIcons(desc, report, atlas);
    // One icon per entry of "skills" (and of "achievements", the medals): a colour (the glyph of the same
    // index) or {"glyph", "color", "pips"}; pips are small dots under the glyph that tell apart skills of
    // one family with the same glyph.
    const auto addBadges = [&](const char* list, const std::string& prefix) {
        // A missing list gives an empty array and so no icons.
        const nlohmann::json entries = desc.value(list, nlohmann::json::array());
        for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
            const nlohmann::json& entry = entries[static_cast<size_t>(i)];
            const bool full = entry.is_object();
            const Rgba col = ParseColor(full ? entry.value("color", nlohmann::json()) : entry,
                                        Rgba{70, 90, 160, 255}, where + "." + list, report);
            // A bare colour takes its position as its glyph, but an object without "glyph" gets 0.
            // The sixth entry (i = 5) is a whirl when written as a colour and a slash when written
            // as an object holding only a colour.
            const int glyph = full ? entry.value("glyph", 0) : i;
            const int pips = full ? std::clamp(entry.value("pips", 0), 0, 4) : 0;
            Canvas c(size, size);
            // The darker disc is 0.05s wider than the face and remains visible as its rim.
            c.FillCircle(s / 2, s / 2, s * 0.46f, Shade(col, 0.5f));
            c.FillCircleShaded(s / 2, s / 2, s * 0.41f, col);
            Glyph(c, s, glyph, col);
            // Centres the row for any count: two pips sit at -0.045s and 0.045s, three at -0.09s,
            // 0 and 0.09s.
            for (int p = 0; p < pips; ++p)
                c.FillCircle(s / 2 + (p - (pips - 1) / 2.f) * s * 0.09f, s * 0.8f, s * 0.035f, kWhite);
            c.Outline(kInk);
            // The name comes from the position in the list, so inserting or reordering entries
            // changes which picture a name stands for.
            add(prefix + std::to_string(i), std::move(c));
        }
    };
    addBadges("skills", "icon_skill_");
    addBadges("achievements", "icon_achievement_");
    out.atlases.push_back(atlas.Pack(1024));
}

}  // namespace artgen
