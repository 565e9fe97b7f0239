#include <cmath>

#include "tools/artgen/art_sets.h"

namespace artgen {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kInk{30, 24, 36, 255};

const char* const kEquipment[] = {"armor", "glove", "shoes", "accessory"};

std::vector<Pt> Star(float cx, float cy, float r0, float r1, int points, float turn = -90) {
    std::vector<Pt> p;
    for (int i = 0; i < points * 2; ++i) {
        const float a = (turn + 180.f * i / points) * kPi / 180.f, r = i % 2 ? r0 : r1;
        p.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
    }
    return p;
}

void Frame(Canvas& c, float s, Rgba tier) {
    c.FillRoundRect(1, 1, s - 2, s - 2, s * 0.16f, Shade(tier, 0.45f));
    c.FillRoundRect(s * 0.05f, s * 0.05f, s * 0.9f, s * 0.9f, s * 0.13f, tier, 0.5f);
    c.FillRoundRect(s * 0.1f, s * 0.1f, s * 0.8f, s * 0.8f, s * 0.1f, Shade(tier, 0.35f), -0.4f);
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
                  Mix(col, kWhite, 0.6f));
}

void Coin(Canvas& c, float s, Rgba col) {
    const float m = s / 2;
    c.FillCircle(m, m + s * 0.03f, s * 0.42f, Shade(col, 0.6f));
    c.FillCircleShaded(m, m, s * 0.42f, col);
    c.FillCircle(m, m, s * 0.31f, Shade(col, 0.85f));
    c.FillCircleShaded(m, m, s * 0.27f, col);
    c.FillPolygon(Star(m, m, s * 0.08f, s * 0.19f, 5), Shade(col, 0.7f));
}

void Equipment(Canvas& c, float s, int kind, int tier, Rgba tierCol) {
    static const Rgba kMetals[] = {{150, 150, 155, 255},
                                   {190, 200, 205, 255},
                                   {200, 215, 235, 255},
                                   {225, 205, 240, 255},
                                   {250, 215, 110, 255}};
    const Rgba metal = kMetals[tier], dark = Shade(metal, 0.7f);
    const float m = s / 2;
    switch (kind) {
        case 0:  // armour: a breastplate
            c.FillPolygon({{m - s * 0.3f, s * 0.25f},
                           {m - s * 0.12f, s * 0.2f},
                           {m, s * 0.3f},
                           {m + s * 0.12f, s * 0.2f},
                           {m + s * 0.3f, s * 0.25f},
                           {m + s * 0.26f, s * 0.5f},
                           {m + s * 0.2f, s * 0.78f},
                           {m - s * 0.2f, s * 0.78f},
                           {m - s * 0.26f, s * 0.5f}},
                          metal);
            c.Line({m, s * 0.34f}, {m, s * 0.74f}, s * 0.035f, dark);
            c.Line({m - s * 0.18f, s * 0.58f}, {m + s * 0.18f, s * 0.58f}, s * 0.03f, dark);
            break;
        case 1:  // glove
            c.FillRoundRect(m - s * 0.17f, s * 0.22f, s * 0.34f, s * 0.36f, s * 0.12f, metal, 0.4f);
            c.FillEllipse(m - s * 0.2f, s * 0.45f, s * 0.07f, s * 0.13f, dark, -25);
            c.FillRoundRect(m - s * 0.19f, s * 0.58f, s * 0.38f, s * 0.18f, s * 0.04f, Shade(tierCol, 0.9f),
                            0.4f);
            for (int i = 0; i < 3; ++i)
                c.Line({m - s * 0.08f + i * s * 0.08f, s * 0.24f}, {m - s * 0.08f + i * s * 0.08f, s * 0.34f},
                       s * 0.02f, dark);
            break;
        case 2:  // shoes: a boot
            c.FillPolygon({{m - s * 0.18f, s * 0.2f},
                           {m + s * 0.05f, s * 0.2f},
                           {m + s * 0.05f, s * 0.55f},
                           {m + s * 0.3f, s * 0.62f},
                           {m + s * 0.3f, s * 0.76f},
                           {m - s * 0.18f, s * 0.76f}},
                          metal);
            c.FillRect(m - s * 0.2f, s * 0.2f, s * 0.27f, s * 0.07f, Shade(tierCol, 0.9f));
            c.FillRect(m - s * 0.18f, s * 0.72f, s * 0.48f, s * 0.05f, dark);
            break;
        default:  // accessory: an amulet
            c.Arc(m, s * 0.32f, s * 0.2f, s * 0.24f, 0, 180, metal);
            c.FillCircleShaded(m, s * 0.6f, s * 0.15f, metal);
            Gem(c, m, s * 0.6f, s * 0.1f, tierCol);
            break;
    }
    for (int i = 0; i <= tier; ++i) {
        const float x = m + (i - tier / 2.f) * s * 0.13f;
        c.FillPolygon(Star(x, s * 0.86f, s * 0.025f, s * 0.06f, 5), Rgba{255, 221, 68, 255});
    }
}

void Potion(Canvas& c, float s, Rgba liquid) {
    const float m = s / 2;
    const Rgba glass{220, 235, 245, 200};
    c.FillCircle(m, s * 0.6f, s * 0.27f, glass);
    c.FillRect(m - s * 0.09f, s * 0.2f, s * 0.18f, s * 0.22f, glass);
    c.FillCircleShaded(m, s * 0.62f, s * 0.23f, liquid);
    c.FillRect(m - s * 0.11f, s * 0.14f, s * 0.22f, s * 0.09f, Rgba{150, 105, 60, 255});
    c.FillEllipse(m - s * 0.1f, s * 0.52f, s * 0.04f, s * 0.08f, Rgba{255, 255, 255, 170}, 20);
}

// Skill glyphs in order: slash, fire, bolt, shield, star, whirl, arrow, fist, heart, wing, skull, frost,
// meteor, eye, wave, crown.
void Glyph(Canvas& c, float s, int g, Rgba col) {
    const float m = s / 2;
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
            c.Line({m, s * 0.26f}, {m, s * 0.72f}, s * 0.05f, col);
            break;
        case 4:
            c.FillPolygon(Star(m, m, s * 0.12f, s * 0.3f, 5), Rgba{255, 225, 80, 255});
            break;
        case 5:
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
        default:
            c.FillPolygon({{m - s * 0.26f, m + s * 0.16f},
                           {m - s * 0.28f, m - s * 0.16f},
                           {m - s * 0.12f, m},
                           {m, m - s * 0.24f},
                           {m + s * 0.12f, m},
                           {m + s * 0.28f, m - s * 0.16f},
                           {m + s * 0.26f, m + s * 0.16f}},
                          Rgba{255, 210, 60, 255});
            break;
    }
}

}  // namespace

void BuildIcons(const nlohmann::json& desc, Report& report, ArtOutput& out) {
    const std::string where = "icons.json";
    const int size = std::clamp(static_cast<int>(NumberField(desc, "size", 96, where, report)), 16, 256);
    const float s = static_cast<float>(size);
    AtlasBuilder atlas("icons");
    auto add = [&](const std::string& name, Canvas c) { atlas.Add(name, std::move(c), s / 2, s / 2, false); };

    std::vector<Rgba> rarity = {{154, 160, 166, 255},
                                {76, 175, 80, 255},
                                {63, 140, 255, 255},
                                {166, 77, 255, 255},
                                {255, 159, 26, 255}};
    if (auto r = desc.find("rarity"); r != desc.end() && r->is_array())
        for (size_t i = 0; i < rarity.size() && i < r->size(); ++i)
            rarity[i] = ParseColor((*r)[i], rarity[i], where + ".rarity", report);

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
    for (int kind = 0; kind < 4; ++kind) {
        for (int tier = 0; tier < 5; ++tier) {
            Canvas c(size, size);
            Frame(c, s, rarity[tier]);
            Equipment(c, s, kind, tier, rarity[tier]);
            add(std::string("icon_") + kEquipment[kind] + "_" + std::to_string(tier), std::move(c));
        }
    }
    std::vector<Rgba> potions = {
        {229, 57, 53, 255}, {30, 136, 229, 255}, {67, 160, 71, 255}, {253, 216, 53, 255}};
    if (auto p = desc.find("consumables"); p != desc.end() && p->is_array())
        for (size_t i = 0; i < potions.size() && i < p->size(); ++i)
            potions[i] = ParseColor((*p)[i], potions[i], where + ".consumables", report);
    for (size_t i = 0; i < potions.size(); ++i) {
        Canvas c(size, size);
        Potion(c, s, potions[i]);
        c.Outline(kInk);
        add("icon_consumable_" + std::to_string(i), std::move(c));
    }
    const nlohmann::json skills = desc.value("skills", nlohmann::json::array());
    for (int i = 0; i < 16; ++i) {
        Rgba col{70, 90, 160, 255};
        if (skills.is_array() && i < static_cast<int>(skills.size()))
            col = ParseColor(skills[i], col, where + ".skills", report);
        Canvas c(size, size);
        c.FillCircle(s / 2, s / 2, s * 0.46f, Shade(col, 0.5f));
        c.FillCircleShaded(s / 2, s / 2, s * 0.41f, col);
        Glyph(c, s, i, col);
        c.Outline(kInk);
        add("icon_skill_" + std::to_string(i), std::move(c));
    }
    out.atlases.push_back(atlas.Pack(1024));
}

}  // namespace artgen
