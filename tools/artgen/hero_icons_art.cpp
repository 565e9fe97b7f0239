// The hero icons: each hero's head and shoulders, drawn from its own description in its standing pose,
// on a disc of its clothing colour inside a ring of its trim colour.
#include <algorithm>
#include <cmath>

#include "tools/artgen/art_sets.h"
#include "tools/artgen/figure.h"
#include "tools/artgen/pose.h"

namespace artgen {

namespace {

constexpr int kIconSize = 96;
constexpr float kDiscRadius = 44;
constexpr float kRing = 3;
constexpr int kSamples = 4;  // per axis, for each icon pixel

// The standing pose: the first frame of the idle clip.
Pose StandingPose(Style style) {
    for (const ClipSpec& spec : BuildFighterClips(style))
        if (spec.name == "idle" && !spec.frames.empty()) return spec.frames[0];
    return {};
}

// The colour of the square of the figure that one icon pixel covers: the mean of kSamples^2 points,
// weighted by alpha so edges keep their colour.
Rgba Sample(const Canvas& figure, float x0, float y0, float step) {
    float r = 0, g = 0, b = 0, a = 0;
    for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
            const Rgba c = figure.Get(static_cast<int>(std::floor(x0 + (sx + 0.5f) * step / kSamples)),
                                      static_cast<int>(std::floor(y0 + (sy + 0.5f) * step / kSamples)));
            const float w = c.a / 255.f;
            r += c.r * w, g += c.g * w, b += c.b * w, a += w;
        }
    if (a <= 0) return {0, 0, 0, 0};
    auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0l, 255l)); };
    return {byte(r / a), byte(g / a), byte(b / a), byte(255.f * a / (kSamples * kSamples))};
}

Canvas HeroIcon(const FighterForm& form) {
    const FigureFrame figure = DrawFigure(form, StandingPose(form.style));
    // The square above the shoulders: from a little over the crown down to the chest, centred on the body.
    const float side = form.height * 0.44f;
    const float left = figure.groundX + form.height * 0.03f - side / 2;
    const float top = figure.groundY - form.height * 1.04f;
    const float step = side / kIconSize;

    Canvas icon(kIconSize, kIconSize);
    const float c = kIconSize / 2.f;
    icon.FillCircle(c, c, kDiscRadius, Shade(form.cloth, 0.75f));
    icon.Glow(c, c - 10, kDiscRadius, WithAlpha(Mix(form.cloth, {255, 255, 255, 255}, 0.6f), 0.6f));
    for (int y = 0; y < kIconSize; ++y)
        for (int x = 0; x < kIconSize; ++x) {
            // Inside the disc only, with a soft edge one pixel wide.
            const float d = std::hypot(x + 0.5f - c, y + 0.5f - c);
            const float inside = std::clamp(kDiscRadius - d, 0.f, 1.f);
            if (inside <= 0) continue;
            icon.Blend(x, y, Sample(figure.canvas, left + x * step, top + y * step, step), inside);
        }
    icon.Arc(c, c, kDiscRadius - kRing / 2, kDiscRadius + kRing / 2, 0, 360, form.trim);
    return icon;
}

}  // namespace

std::string HeroIconName(const std::string& library) {
    return "icon_" + library;
}

void BuildHeroIcons(const std::vector<FighterForm>& heroes, ArtOutput& out) {
    AtlasBuilder atlas(kHeroIconAtlas);
    for (const FighterForm& form : heroes)
        atlas.Add(HeroIconName(form.library), HeroIcon(form), kIconSize / 2.f, kIconSize / 2.f, false);
    out.atlases.push_back(atlas.Pack(1024));
}

}  // namespace artgen
