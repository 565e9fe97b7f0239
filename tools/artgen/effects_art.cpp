/*
 * Draws the frames of the combat and pickup effects and packs them into one atlas with a matching
 * clip library. BuildEffects reads the palette and the base size, then its clip helper makes a
 * fresh canvas for each frame, lets one drawing function paint it and records the sprite name in
 * both the atlas and the clip. One-shot effects mostly take a progress t from 0 to 1, while
 * looping ones take a frame number and are built to join up again after their last frame. The
 * drawing functions keep no state and get their variation from Jitter, so the same description
 * gives the same pictures.
 */
#include <cmath>
#include <functional>

#include "tools/artgen/art_sets.h"

namespace artgen {

namespace {

// For std::cos and std::sin, which take radians. Canvas::Arc takes degrees, so its calls use plain
// degree values.
constexpr float kPi = 3.14159265358979f;
constexpr Rgba kWhite{255, 255, 255, 255};

// Fixed pseudo-random numbers so particles land in the same place every build.
float Jitter(int i, int salt) {
    // Unsigned arithmetic wraps by definition, so a given i and salt give the same hash
    // everywhere. Different salts give one particle unrelated values, such as its position and its
    // height.
    uint32_t h = static_cast<uint32_t>(i) * 2654435761u ^ static_cast<uint32_t>(salt) * 40503u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    // The low 16 bits over 65535 give 0 to 1 with both ends included; callers subtract 0.5 where
    // they need an offset to either side.
    return (h & 0xffff) / 65535.f;
}

// BuildEffects fills this by position, so the field order must match its list of ColorField calls.
// A swap would still compile and only show as wrong colours.
struct Colours {
    Rgba spark, slash, fire, magic, dust, aura, glow, wood, metal, frost, shock;
};

// The burst grows as it fades: over t from 0 to 1 its radius goes from 0.2 to 0.5 of s and its
// alpha from 1 to 0.2.
void HitSpark(Canvas& c, float s, float t, const Colours& k) {
    const float m = s / 2, r = s * (0.2f + 0.3f * t), a = 1 - t * 0.8f;
    c.Glow(m, m, r * 1.3f, WithAlpha(k.spark, 0.6f * a));
    std::vector<Pt> star;
    for (int i = 0; i < 16; ++i) {
        // Alternating long and short radii turn 16 points into 8 spikes. Adding t to the angle
        // turns the star by up to one radian over the clip.
        const float ang = kPi * 2 * i / 16 + t, rad = i % 2 ? r * 0.3f : r * (0.7f + 0.3f * Jitter(i, 3));
        star.push_back({m + std::cos(ang) * rad, m + std::sin(ang) * rad});
    }
    c.FillPolygon(star, WithAlpha(k.spark, a));
    c.FillCircle(m, m, r * 0.25f * (1 - t), WithAlpha(kWhite, a));
}

void SlashArc(Canvas& c, float s, float t, const Colours& k) {
    // The leading edge a1 sweeps clockwise and stops once t reaches 0.625, with a0 trailing 130
    // degrees behind. The four frames at t = 0, 1/3, 2/3 and 1 put a1 at about -60, 47, 140 and
    // 140.
    const float m = s / 2, a1 = -60 + 200 * std::min(1.f, t * 1.6f), a0 = a1 - 130;
    // Full strength until t = 0.6, then a straight fade: about 0.83 at t = 2/3 and practically
    // nothing at t = 1.
    const float fade = t < 0.6f ? 1.f : 1 - (t - 0.6f) / 0.4f;
    // The alphas 0 and 1 make the tail vanish and the leading edge solid. The white arc lies
    // inside this band and must be drawn after it.
    c.Arc(m, m, s * 0.32f, s * 0.46f, a0, a1, WithAlpha(k.slash, 0.6f * fade), 0, 1);
    c.Arc(m, m, s * 0.4f, s * 0.45f, a0 + 30, a1, WithAlpha(kWhite, fade), 0, 1);
}

void Fireball(Canvas& c, float w, float h, int frame, const Colours& k) {
    // The head sits right of centre to leave room for a tail on the left, so the fireball faces
    // right.
    const float cx = w * 0.68f, cy = h / 2, r = h * 0.3f;
    c.Glow(cx, cy, r * 2, WithAlpha(k.fire, 0.5f));
    for (int i = 0; i < 6; ++i) {
        // The frame step of 7 exceeds the six blobs, so no two frames share a Jitter index. At w =
        // 96 and h = 48, r is 14.4 and the last blob sits at most 43.2 behind the head, which
        // keeps the tail on the canvas.
        const float d = (i + Jitter(i + frame * 7, 5)) * r * 0.5f;
        const float rr = r * (1 - i * 0.14f), off = (Jitter(i, frame + 11) - 0.5f) * r * 0.5f;
        c.FillCircle(cx - d, cy + off, rr,
                     WithAlpha(Mix(k.fire, Rgba{200, 40, 20, 255}, i / 6.f), 0.85f - i * 0.1f));
    }
    // The head covers the start of the tail, so it has to be drawn after the loop.
    c.FillCircle(cx, cy, r * 0.9f, k.fire);
    c.FillCircle(cx + r * 0.1f, cy, r * 0.55f, Mix(k.fire, kWhite, 0.7f));
}

void MagicOrb(Canvas& c, float s, int frame, const Colours& k) {
    // A quarter turn of the sine per frame gives 0.85, 1, 0.85 and 0.7, then repeats, which suits
    // a four-frame loop.
    const float m = s / 2, pulse = 0.85f + 0.15f * std::sin(frame * kPi / 2);
    c.Glow(m, m, s * 0.48f * pulse, WithAlpha(k.magic, 0.7f));
    c.FillCircleShaded(m, m, s * 0.2f * pulse, k.magic);
    c.FillCircle(m - s * 0.05f, m - s * 0.05f, s * 0.06f, WithAlpha(kWhite, 0.9f));
    // The arc advances 90 degrees per frame and so completes one turn in four frames, without a
    // jump at the loop.
    c.Arc(m, m, s * 0.3f, s * 0.34f, frame * 90.f, frame * 90.f + 220,
          WithAlpha(Mix(k.magic, kWhite, 0.5f), 0.8f), 0, 1);
}

void DustPuff(Canvas& c, float s, float t, const Colours& k) {
    for (int i = 0; i < 6; ++i) {
        const float ang = kPi * (1.05f + 0.9f * i / 5), d = s * (0.1f + 0.3f * t);
        const float x = s / 2 + std::cos(ang) * d, y = s * 0.75f + std::sin(ang) * d * 0.5f;
        c.FillCircle(x, y, s * (0.08f + 0.1f * t) * (0.8f + 0.4f * Jitter(i, 9)),
                     WithAlpha(k.dust, 0.75f * (1 - t)));
    }
}

void BuffAura(Canvas& c, float w, float h, int frame, const Colours& k) {
    const float cx = w / 2, base = h * 0.88f;
    c.FillEllipse(cx, base, w * 0.42f, h * 0.08f, WithAlpha(k.aura, 0.35f));
    c.Arc(cx, base, w * 0.36f, w * 0.42f, 0, 360, WithAlpha(k.aura, 0.6f));
    for (int i = 0; i < 10; ++i) {
        const float x = cx + (Jitter(i, 21) - 0.5f) * w * 0.7f;
        // Each spark climbs a quarter of its path per frame and wraps round, so frame 4 would
        // equal frame 0. A start of 0.9 gives 0.9, 0.15, 0.4 and 0.65. Alpha falls to zero towards
        // the top, which hides the wrap.
        const float rise = std::fmod(Jitter(i, 22) + frame / 4.f, 1.f);
        const float y = base - rise * h * 0.8f;
        c.FillCircle(x, y, w * 0.025f * (1 - rise * 0.5f), WithAlpha(Mix(k.aura, kWhite, 0.4f), 1 - rise));
    }
}

// A five-pointed star with a soft halo: the particle of a stun circling over the head.
void StunStar(Canvas& c, float s, const Colours& k) {
    const float m = s / 2;
    c.Glow(m, m, s * 0.5f, WithAlpha(k.glow, 0.5f));
    std::vector<Pt> star;
    for (int i = 0; i < 10; ++i) {
        // Starting at -kPi / 2 points the first tip straight up, since y runs downwards.
        const float ang = -kPi / 2 + kPi * i / 5, rad = i % 2 ? s * 0.17f : s * 0.42f;
        star.push_back({m + std::cos(ang) * rad, m + std::sin(ang) * rad});
    }
    c.FillPolygon(star, k.glow);
    c.FillCircle(m, m, s * 0.1f, WithAlpha(kWhite, 0.9f));
}

// A round glow with a bright core: the particle of revive, transform and dash trails (tinted per effect).
void SoftDot(Canvas& c, float s) {
    const float m = s / 2;
    c.Glow(m, m, s * 0.5f, WithAlpha(kWhite, 0.8f));
    c.FillCircle(m, m, s * 0.16f, kWhite);
}

// Flames licking up around the body: the aura of a powered-up form, drawn from the feet up.
void FormAura(Canvas& c, float w, float h, int frame, const Colours& k) {
    const float cx = w / 2, base = h * 0.95f;
    c.Glow(cx, base - h * 0.35f, w * 0.5f, WithAlpha(k.aura, 0.35f));
    c.FillEllipse(cx, base - h * 0.02f, w * 0.4f, h * 0.04f, WithAlpha(k.aura, 0.45f));
    for (int i = 0; i < 7; ++i) {
        // i - 3 centres the seven flames on cx, from -0.33 to 0.33 of w.
        const float x = cx + (i - 3) * w * 0.11f;
        // Ranges from 0.5 to 1 and repeats every four frames, as the loop needs. The 1.7 per flame
        // shifts their phases so they do not rise and fall together.
        const float flicker = 0.75f + 0.25f * std::sin((frame + i * 1.7f) * kPi / 2);
        const float top = base - h * (0.45f + 0.35f * Jitter(i, 31)) * flicker, half = w * 0.1f;
        // The tip takes the full sway, the belly points 0.3 of it and the base points none, so a
        // flame bends while its foot stays put.
        const float sway = std::sin((frame + i) * kPi / 2) * half * 0.5f, belly = base - (base - top) * 0.35f;
        c.FillPolygon({{x - half, base},
                       {x - half * 0.9f + sway * 0.3f, belly},
                       {x + sway, top},
                       {x + half * 0.9f + sway * 0.3f, belly},
                       {x + half, base}},
                      WithAlpha(Mix(k.aura, kWhite, 0.2f * (i % 2)), 0.3f));
    }
    for (int i = 0; i < 8; ++i) {
        // The same wrapping climb as in BuffAura, closing after four frames.
        const float rise = std::fmod(Jitter(i, 32) + frame / 4.f, 1.f);
        const float x = cx + (Jitter(i, 33) - 0.5f) * w * 0.8f, y = base - rise * h * 0.9f;
        c.FillCircle(x, y, w * 0.03f * (1 - rise * 0.5f), WithAlpha(Mix(k.aura, kWhite, 0.5f), 1 - rise));
    }
}

void PickupGlow(Canvas& c, float s, int frame, const Colours& k) {
    const float m = s / 2;
    c.Glow(m, m, s * 0.45f, WithAlpha(k.glow, 0.6f));
    for (int i = 0; i < 8; ++i) {
        // The rays are 45 degrees apart and turn 11.25 per frame, so four frames move each ray
        // onto its neighbour's place and the loop shows no jump.
        const float a = (i * 45 + frame * 11.25f) * kPi / 180.f;
        c.FillPolygon({{m + std::cos(a - 0.08f) * s * 0.1f, m + std::sin(a - 0.08f) * s * 0.1f},
                       {m + std::cos(a) * s * 0.46f, m + std::sin(a) * s * 0.46f},
                       {m + std::cos(a + 0.08f) * s * 0.1f, m + std::sin(a + 0.08f) * s * 0.1f}},
                      WithAlpha(k.glow, 0.5f));
    }
}

void Arrow(Canvas& c, float w, float h, const Colours& k) {
    const float y = h / 2;
    // The shaft runs to 0.82 of w, past the back of the head at 0.78, so the head drawn over it
    // leaves no gap.
    c.Line({w * 0.12f, y}, {w * 0.82f, y}, h * 0.16f, k.wood);
    c.FillPolygon({{w * 0.78f, y - h * 0.35f}, {w, y}, {w * 0.78f, y + h * 0.35f}}, k.metal);
    // The fourth point, at 0.08 of w, cuts a notch into the back of the feathers.
    c.FillPolygon({{0, y - h * 0.4f}, {w * 0.2f, y}, {0, y + h * 0.4f}, {w * 0.08f, y}},
                  Rgba{230, 230, 230, 255});
}

void Bullet(Canvas& c, float w, float h, const Colours& k) {
    c.Line({w * 0.1f, h / 2}, {w * 0.6f, h / 2}, h * 0.5f, WithAlpha(k.spark, 0.5f));
    c.FillEllipse(w * 0.7f, h / 2, w * 0.25f, h * 0.4f, k.metal);
}

// A long bolt of light that passes through what it hits.
void PierceBolt(Canvas& c, float w, float h, int frame, const Colours& k) {
    // Only the wide outer light flickers; the core and tip stay the same in both frames.
    const float y = h / 2, flicker = frame % 2 ? 0.85f : 1.f;
    c.Line({w * 0.05f, y}, {w * 0.9f, y}, h * 0.5f * flicker, WithAlpha(k.aura, 0.45f));
    c.Line({w * 0.2f, y}, {w * 0.92f, y}, h * 0.22f, Mix(k.aura, kWhite, 0.6f));
    c.FillPolygon({{w * 0.84f, y - h * 0.4f}, {w, y}, {w * 0.84f, y + h * 0.4f}}, kWhite);
}

// A crescent wave that meets the other side's shots head-on.
void ClashWave(Canvas& c, float w, float h, int frame, const Colours& k) {
    // Goes through 0.9, 1, 0.9 and 0.8. Both arcs scale by it, so the white edge stays inside the
    // coloured band at each size.
    const float pulse = 0.9f + 0.1f * std::sin(frame * kPi / 2);
    c.Arc(w * 0.2f, h / 2, h * 0.34f * pulse, h * 0.48f * pulse, -70, 70, WithAlpha(k.slash, 0.7f), 0.2f, 1);
    c.Arc(w * 0.2f, h / 2, h * 0.42f * pulse, h * 0.47f * pulse, -55, 55, kWhite, 0.3f, 1);
}

// A four-pointed throwing star, drawn still: the shot turns it as it flies.
void Shuriken(Canvas& c, float s, const Colours& k) {
    const float m = s / 2;
    std::vector<Pt> star;
    for (int i = 0; i < 8; ++i) {
        // Even points are the tips, at 0, 90, 180 and 270 degrees; odd ones pull the outline in to
        // 0.14 of s between them.
        const float ang = kPi * i / 4, rad = i % 2 ? s * 0.14f : s * 0.48f;
        star.push_back({m + std::cos(ang) * rad, m + std::sin(ang) * rad});
    }
    c.FillPolygon(star, k.metal);
    c.FillCircle(m, m, s * 0.1f, Rgba{70, 74, 84, 255});
    c.FillCircle(m, m, s * 0.05f, Mix(k.metal, kWhite, 0.6f));
}

// A crystal of ice pointing forward with a cold haze behind it.
void IceShard(Canvas& c, float w, float h, int frame, const Colours& k) {
    const float y = h / 2, shimmer = frame % 2 ? 0.8f : 1.f;
    c.Glow(w * 0.55f, y, h * 0.6f, WithAlpha(k.frost, 0.45f * shimmer));
    c.FillPolygon({{w, y}, {w * 0.62f, y - h * 0.34f}, {w * 0.18f, y}, {w * 0.62f, y + h * 0.34f}}, k.frost);
    // Covers only part of the upper half, which reads as a lit facet, so it must follow the full
    // crystal.
    c.FillPolygon({{w * 0.96f, y}, {w * 0.64f, y - h * 0.16f}, {w * 0.4f, y}}, Mix(k.frost, kWhite, 0.7f));
    // The frame is part of the salt, so the specks jump up and down between frames while their x
    // stays fixed.
    for (int i = 0; i < 4; ++i)
        c.FillCircle(w * (0.05f + 0.1f * i), y + (Jitter(i, frame + 41) - 0.5f) * h * 0.5f, h * 0.05f,
                     WithAlpha(Mix(k.frost, kWhite, 0.5f), 0.8f - i * 0.15f));
}

// A jagged bolt of lightning, redrawn each frame so it flickers.
void Lightning(Canvas& c, float w, float h, int frame, const Colours& k) {
    std::vector<Pt> path;
    for (int i = 0; i <= 8; ++i)
        path.push_back(
            {w * 0.04f + w * 0.92f * i / 8, h / 2 + (Jitter(i, frame * 13 + 51) - 0.5f) * h * 0.7f});
    // Pins both ends to mid-height after the random offsets, so the bolt starts and ends on the
    // centre line in each frame.
    path.front().y = path.back().y = h / 2;
    // Nine points make eight segments. Each is drawn twice: a wide faint line for the halo, then a
    // thin bright one on top.
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        c.Line(path[i], path[i + 1], h * 0.22f, WithAlpha(k.shock, 0.4f));
        c.Line(path[i], path[i + 1], h * 0.08f, Mix(k.shock, kWhite, 0.7f));
    }
}

// A ring of force that spreads along the ground from the point of impact.
void ShockRing(Canvas& c, float w, float h, float t, const Colours& k) {
    // The radius grows from 0.12 to 0.48 of w, just inside half the width, while the strength
    // drops from 1 to 0.15.
    const float cx = w / 2, cy = h * 0.7f, rx = w * (0.12f + 0.36f * t), fade = 1 - t * 0.85f;
    c.FillEllipse(cx, cy, rx, rx * 0.28f, WithAlpha(k.dust, 0.35f * fade));
    for (int i = 0; i < 7; ++i) {
        // The spikes are spaced by rx, the outer ones at 0.9 of it, so they move outwards with the
        // ring and shrink to half height by t = 1.
        const float x = cx + (i - 3) * rx * 0.3f,
                    top = cy - h * (0.2f + 0.4f * Jitter(i, 61)) * (1 - t * 0.5f);
        c.FillPolygon({{x - w * 0.03f, cy}, {x, top}, {x + w * 0.03f, cy}}, WithAlpha(k.dust, 0.8f * fade));
    }
    c.Arc(cx, cy, rx * 0.9f, rx, 180, 360, WithAlpha(kWhite, 0.7f * fade), 0, 1);
}

// A crack in the ground left by a heavy blow; it stays a moment and fades with its object.
void GroundCrack(Canvas& c, float w, float h, const Colours& k) {
    const float cy = h / 2;
    const Rgba dark{60, 48, 40, 220};
    for (int branch = 0; branch < 5; ++branch) {
        Pt at{w / 2, cy};
        // The five branches fan from right, through down, to left, each off by at most 0.2
        // radians.
        const float dir = kPi * (branch / 4.f) + (Jitter(branch, 71) - 0.5f) * 0.4f;
        for (int step = 0; step < 4; ++step) {
            const float ang = dir + (Jitter(branch * 4 + step, 72) - 0.5f) * 0.8f, len = w * 0.1f;
            // The 0.3 flattens the crack as if seen along the ground. At w = 96 and h = 24, four
            // steps of 9.6 reach at most 11.52 vertically, just within the half height of 12.
            const Pt next{at.x + std::cos(ang) * len, at.y + std::sin(ang) * len * 0.3f};
            c.Line(at, next, h * 0.08f * (1 - step * 0.2f), dark);
            at = next;
        }
    }
    // Drawn last to cover the point where the branches meet.
    c.FillEllipse(w / 2, cy, w * 0.1f, h * 0.2f, WithAlpha(k.dust, 0.6f));
}

}  // namespace

void BuildEffects(const nlohmann::json& desc, Report& report, ArtOutput& out) {
    const std::string where = "effects.json";
    // desc must be a JSON object, since value() throws on other types. A missing "colors" gives an
    // empty object, and so the defaults below.
    const nlohmann::json col = desc.value("colors", nlohmann::json::object());
    const Colours k{ColorField(col, "spark", {255, 236, 140, 255}, where, report),
                    ColorField(col, "slash", {200, 230, 255, 255}, where, report),
                    ColorField(col, "fire", {255, 140, 40, 255}, where, report),
                    ColorField(col, "magic", {150, 110, 255, 255}, where, report),
                    ColorField(col, "dust", {190, 175, 150, 255}, where, report),
                    ColorField(col, "aura", {120, 220, 255, 255}, where, report),
                    ColorField(col, "glow", {255, 230, 120, 255}, where, report),
                    ColorField(col, "wood", {170, 120, 70, 255}, where, report),
                    ColorField(col, "metal", {210, 215, 225, 255}, where, report),
                    ColorField(col, "frost", {150, 220, 255, 255}, where, report),
                    ColorField(col, "shock", {255, 245, 120, 255}, where, report)};
    // The limits apply without a report. The lower one keeps the thinnest canvas, si / 8, at 2
    // pixels.
    const float s = std::clamp(NumberField(desc, "size", 96, where, report), 16.f, 256.f);
    // Canvases need whole pixels while the drawing functions take the exact s, so each clip call
    // below gives its size twice. The two must keep the same proportions, such as si * 3 / 2 with
    // s * 1.5f.
    const int si = static_cast<int>(s);

    AtlasBuilder atlas("effects");
    std::vector<ClipOut> clips;
    // Effects keep their full frame so the pivot stays at the centre of the effect.
    auto clip = [&](const std::string& name, float fps, bool loop, int frames, int w, int h,
                    const std::function<void(Canvas&, int)>& draw) {
        ClipOut out{name, fps, loop, {}, {}};
        for (int i = 0; i < frames; ++i) {
            Canvas c(w, h);
            draw(c, i);
            // This name links the clip to the atlas, so both must get the same string, for example
            // effects_hit_spark_0.
            const std::string sprite = "effects_" + name + "_" + std::to_string(i);
            // A Canvas can only be moved, and c is not used again after this.
            atlas.Add(sprite, std::move(c), w / 2.f, h / 2.f, false);
            out.frames.push_back(sprite);
        }
        clips.push_back(std::move(out));
    };
    // The divisor is the frame count minus one, so the last frame gets t = 1. Changing the number
    // of frames means changing it too.
    clip("hit_spark", 20, false, 4, si, si, [&](Canvas& c, int i) { HitSpark(c, s, i / 3.f, k); });
    clip("slash_arc", 20, false, 4, si * 3 / 2, si * 3 / 2,
         [&](Canvas& c, int i) { SlashArc(c, s * 1.5f, i / 3.f, k); });
    clip("arrow", 1, true, 1, si * 3 / 4, si / 8, [&](Canvas& c, int) { Arrow(c, s * 0.75f, s / 8, k); });
    clip("bullet", 1, true, 1, si / 3, si / 8, [&](Canvas& c, int) { Bullet(c, s / 3, s / 8, k); });
    // Looping clips pass the raw index. Four frames fit the quarter turns in the drawing code;
    // another count would make the loop jump.
    clip("fireball", 12, true, 4, si, si / 2, [&](Canvas& c, int i) { Fireball(c, s, s / 2, i, k); });
    clip("magic_orb", 10, true, 4, si * 2 / 3, si * 2 / 3,
         [&](Canvas& c, int i) { MagicOrb(c, s * 2 / 3, i, k); });
    clip("dust_puff", 14, false, 5, si, si / 2, [&](Canvas& c, int i) { DustPuff(c, s, i / 4.f, k); });
    clip("buff_aura", 8, true, 4, si * 3 / 2, si * 2,
         [&](Canvas& c, int i) { BuffAura(c, s * 1.5f, s * 2, i, k); });
    clip("pierce_bolt", 16, true, 2, si, si / 4, [&](Canvas& c, int i) { PierceBolt(c, s, s / 4, i, k); });
    clip("clash_wave", 12, true, 4, si / 2, si, [&](Canvas& c, int i) { ClashWave(c, s / 2, s, i, k); });
    clip("pickup_glow", 10, true, 4, si, si, [&](Canvas& c, int i) { PickupGlow(c, s, i, k); });
    clip("stun_star", 1, true, 1, si / 3, si / 3, [&](Canvas& c, int) { StunStar(c, s / 3, k); });
    clip("soft_dot", 1, true, 1, si / 4, si / 4, [&](Canvas& c, int) { SoftDot(c, s / 4); });
    clip("form_aura", 8, true, 4, si * 3 / 2, si * 2,
         [&](Canvas& c, int i) { FormAura(c, s * 1.5f, s * 2, i, k); });
    clip("shuriken", 1, true, 1, si / 3, si / 3, [&](Canvas& c, int) { Shuriken(c, s / 3, k); });
    clip("ice_shard", 12, true, 2, si * 2 / 3, si / 4,
         [&](Canvas& c, int i) { IceShard(c, s * 2 / 3, s / 4, i, k); });
    clip("lightning", 20, true, 3, si * 3 / 2, si / 3,
         [&](Canvas& c, int i) { Lightning(c, s * 1.5f, s / 3, i, k); });
    clip("shock_ring", 14, false, 5, si * 3 / 2, si / 2,
         [&](Canvas& c, int i) { ShockRing(c, s * 1.5f, s / 2, i / 4.f, k); });
    clip("ground_crack", 1, true, 1, si, si / 4, [&](Canvas& c, int) { GroundCrack(c, s, s / 4, k); });
    // Packing has to wait until the last clip call, because each call adds sprites to the atlas.
    out.atlases.push_back(atlas.Pack(1024));
    out.clipLibraries["effects"] = ClipLibraryJson("effects", clips);
}

}  // namespace artgen
