#include <string>

#include "tools/artgen/art_sets.h"

namespace artgen {

namespace {

constexpr Rgba kInk{30, 24, 36, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

// A bar's dark trough inside a light rim, sized to hold a fill `inset` pixels in from each side.
Canvas Back(int w, int h, Rgba back, Rgba frame) {
    Canvas c(w, h);
    const float r = static_cast<float>(h) / 2 - 1;
    c.FillRoundRect(1, 1, static_cast<float>(w - 2), static_cast<float>(h - 2), r, frame, 0.5f);
    c.FillRoundRect(5, 5, static_cast<float>(w - 10), static_cast<float>(h - 10), r - 4, back, -0.5f);
    c.Outline(kInk, 2);
    return c;
}

// A glossy fill; the bar's progress scales it from its left end.
Canvas Fill(int w, int h, Rgba col) {
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    c.FillRoundRect(0, 0, fw, fh, fh / 2 - 1, col, 0.6f);
    c.FillRoundRect(fh / 3, fh * 0.12f, fw - fh * 2 / 3, fh * 0.25f, fh * 0.12f, WithAlpha(kWhite, 0.35f));
    return c;
}

}  // namespace

void BuildBars(const nlohmann::json& desc, Report& report, ArtOutput& out) {
    const std::string where = "bars.json";
    const nlohmann::json col = desc.value("colors", nlohmann::json::object());
    const Rgba back = ColorField(col, "back", {30, 30, 40, 255}, where, report);
    const Rgba frame = ColorField(col, "frame", {200, 180, 130, 255}, where, report);
    const Rgba health = ColorField(col, "health", {220, 60, 60, 255}, where, report);
    const Rgba stamina = ColorField(col, "stamina", {230, 180, 50, 255}, where, report);
    const Rgba trail = ColorField(col, "trail", {255, 240, 200, 255}, where, report);
    std::vector<Rgba> layers;
    if (auto l = col.find("layers"); l != col.end() && l->is_array())
        for (const auto& c : *l) layers.push_back(ParseColor(c, health, where, report));
    if (layers.empty()) layers.push_back(health);

    AtlasBuilder atlas("bars");
    auto add = [&](const std::string& name, Canvas c) {
        const float w = static_cast<float>(c.W()), h = static_cast<float>(c.H());
        atlas.Add("bar_" + name, std::move(c), w / 2, h / 2, false);
    };
    // The player's bars (416 wide) and the boss bar (656 wide): troughs and their 400 and 640 fills.
    add("hud_back", Back(416, 40, back, frame));
    add("hud_health", Fill(400, 24, health));
    add("hud_stamina", Fill(400, 24, stamina));
    add("hud_trail", Fill(400, 24, trail));
    add("boss_back", Back(656, 44, back, frame));
    add("boss_trail", Fill(640, 28, trail));
    for (size_t i = 0; i < layers.size(); ++i)
        add("boss_layer_" + std::to_string(i), Fill(640, 28, layers[i]));
    out.atlases.push_back(atlas.Pack(1024));
}

}  // namespace artgen
