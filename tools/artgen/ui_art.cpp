/*
 * Paints the interface images and gathers them into one atlas named ui. BuildUi first settles a
 * palette from the JSON description, then draws each image on a canvas of its own, through the
 * shape helpers or with direct canvas calls, and hands it to the atlas; the packed result joins
 * the output at the very end. The helpers place their shapes mostly by fractions of the size they
 * are given, which must match the canvas. Within an image later shapes cover earlier ones, so the
 * order of the drawing calls matters.
 */
#include <cmath>

#include "tools/artgen/art_sets.h"

namespace artgen {

namespace {

constexpr Rgba kInk{30, 24, 36, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

// Filled by position in BuildUi; as the fields share one type, a swapped pair would still compile
// and merely tint the wrong images. Some colours serve several images: panel also paints the
// dialog, arrow the stars and the glow, off the lock and the unearned star.
struct UiColours {
    Rgba button, panel, bar, fill, pad, knob, on, off, arrow, logo, notice;
};

// A raised button; pressed ones sit lower and darker with the shading flipped.
void Button(Canvas& c, float w, float h, float radius, Rgba col, bool pressed) {
    // The drop is the lip of darker plate seen under the face. At a height of 128 it is 10.24
    // pixels; a pressed face starts at 0.8 of that instead of 1, so only about 3 pixels of lip
    // remain.
    const float drop = h * 0.08f;
    c.FillRoundRect(1, drop + 1, w - 2, h - drop - 2, radius, Shade(col, 0.5f));
    const float top = pressed ? drop * 0.8f : 1;
    const Rgba face = pressed ? Shade(col, 0.8f) : col;
    c.FillRoundRect(1, top, w - 2, h - drop - 2, radius, face, pressed ? -0.3f : 0.45f);
    // The gloss is placed from top, so it sinks together with a pressed face.
    c.FillRoundRect(w * 0.12f, top + h * 0.07f, w * 0.76f, h * 0.18f, radius * 0.5f,
                    WithAlpha(kWhite, pressed ? 0.12f : 0.3f));
}

void Arrow(Canvas& c, float s, bool left, Rgba col) {
    const float m = s / 2;
    // The outline is that of the left arrow, with its tip at a quarter of the size. The right one
    // mirrors x: on a 96 canvas the tip moves from 24 to 72.
    std::vector<Pt> p = {{s * 0.7f, s * 0.15f}, {s * 0.25f, m}, {s * 0.7f, s * 0.85f},
                         {s * 0.7f, s * 0.62f}, {s * 0.52f, m}, {s * 0.7f, s * 0.38f}};
    if (!left)
        for (auto& q : p) q.x = s - q.x;
    c.FillPolygon(p, col);
}

// The studio's logo: a shield with two crossed blades and a star over them.
void Logo(Canvas& c, float s, Rgba col) {
    const float m = s / 2;
    const std::vector<Pt> shield = {{s * 0.14f, s * 0.12f},
                                    {s * 0.86f, s * 0.12f},
                                    {s * 0.86f, s * 0.5f},
                                    {m, s * 0.94f},
                                    {s * 0.14f, s * 0.5f}};
    c.FillPolygon(shield, Shade(col, 0.55f));
    // The smaller shield leaves a rim of the dark one showing, about 15 pixels at either side of a
    // 256 canvas.
    const std::vector<Pt> face = {{s * 0.2f, s * 0.17f},
                                  {s * 0.8f, s * 0.17f},
                                  {s * 0.8f, s * 0.49f},
                                  {m, s * 0.86f},
                                  {s * 0.2f, s * 0.49f}};
    c.FillPolygon(face, col);
    c.Line({s * 0.3f, s * 0.3f}, {s * 0.7f, s * 0.72f}, s * 0.06f, kWhite);
    c.Line({s * 0.7f, s * 0.3f}, {s * 0.3f, s * 0.72f}, s * 0.06f, kWhite);
    std::vector<Pt> star;
    for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart alternate between outer and inner radius. Starting a
        // quarter turn back puts the first outer corner straight up, because y grows downwards.
        const float a = -3.14159265f / 2 + i * 3.14159265f / 5, r = (i % 2 ? 0.07f : 0.16f) * s;
        star.push_back({m + std::cos(a) * r, s * 0.33f + std::sin(a) * r});
    }
    c.FillPolygon(star, Rgba{255, 220, 90, 255});
}

// A five-pointed star filling the square, lit gold or dark for an unearned one.
void Star(Canvas& c, float s, Rgba col) {
    std::vector<Pt> star;
    for (int i = 0; i < 10; ++i) {
        const float a = -3.14159265f / 2 + i * 3.14159265f / 5, r = (i % 2 ? 0.2f : 0.46f) * s;
        // The centre sits below the middle because such a star reaches less far down than up. At
        // size 64 it spans about 4.5 to 57.7 in height, so the margins come out nearly even.
        star.push_back({s / 2 + std::cos(a) * r, s * 0.53f + std::sin(a) * r});
    }
    c.FillPolygon(star, col);
}

// A padlock: a shackle arc over a shaded body with a keyhole.
void Lock(Canvas& c, float s, Rgba col) {
    c.Arc(s / 2, s * 0.42f, s * 0.16f, s * 0.25f, 180, 360, Shade(col, 0.7f));
    // The legs are as wide as the arc's band, 0.25 less 0.16 of the size, and continue its two
    // ends. They run down to 0.5, past the body's upper edge at 0.46, so the body drawn next hides
    // where they stop.
    c.FillRect(s * 0.25f, s * 0.4f, s * 0.09f, s * 0.1f, Shade(col, 0.7f));
    c.FillRect(s * 0.66f, s * 0.4f, s * 0.09f, s * 0.1f, Shade(col, 0.7f));
    c.FillRoundRect(s * 0.18f, s * 0.46f, s * 0.64f, s * 0.44f, s * 0.08f, col, 0.4f);
    c.FillCircle(s / 2, s * 0.62f, s * 0.06f, kInk);
    c.FillRect(s * 0.47f, s * 0.62f, s * 0.06f, s * 0.14f, kInk);
}

}  // namespace

void BuildUi(const nlohmann::json& desc, Report& report, ArtOutput& out) {
    const std::string where = "ui.json";
    // Without a colors entry this is an empty object and the defaults below apply. The description
    // itself must be a JSON object, as value throws on other types.
    const nlohmann::json col = desc.value("colors", nlohmann::json::object());
    const UiColours k{ColorField(col, "button", {70, 140, 230, 255}, where, report),
                      ColorField(col, "panel", {40, 44, 70, 235}, where, report),
                      ColorField(col, "bar", {30, 30, 40, 255}, where, report),
                      ColorField(col, "fill", {220, 60, 60, 255}, where, report),
                      ColorField(col, "pad", {255, 255, 255, 90}, where, report),
                      ColorField(col, "knob", {255, 255, 255, 200}, where, report),
                      ColorField(col, "on", {80, 200, 100, 255}, where, report),
                      ColorField(col, "off", {120, 120, 130, 255}, where, report),
                      ColorField(col, "arrow", {255, 220, 90, 255}, where, report),
                      ColorField(col, "logo", {200, 60, 60, 255}, where, report),
                      ColorField(col, "notice", {20, 20, 30, 200}, where, report)};
    AtlasBuilder atlas("ui");
    auto add = [&](const std::string& name, Canvas c) {
        // The size is read before the canvas is moved away, so the centre passed along doesn't
        // depend on the order in which the arguments are evaluated.
        const float w = static_cast<float>(c.W()), h = static_cast<float>(c.H());
        atlas.Add("ui_" + name, std::move(c), w / 2, h / 2, false);
    };
    for (bool pressed : {false, true}) {
        const std::string suffix = pressed ? "_pressed" : "";
        Canvas round(128, 128);
        Button(round, 128, 128, 60, k.button, pressed);
        round.Outline(kInk, 2);
        add("button_round" + suffix, std::move(round));
        Canvas rect(256, 96);
        Button(rect, 256, 96, 22, k.button, pressed);
        rect.Outline(kInk, 2);
        add("button_rect" + suffix, std::move(rect));
    }
    {
        Canvas panel(256, 256);
        // Three nested plates, each 8 pixels further in with a corner radius 6 smaller, form the
        // stepped frame.
        panel.FillRoundRect(2, 2, 252, 252, 28, Shade(k.panel, 0.6f));
        panel.FillRoundRect(10, 10, 236, 236, 22, k.panel, 0.2f);
        panel.FillRoundRect(18, 18, 220, 220, 16, Shade(k.panel, 1.15f), -0.2f);
        panel.Outline(kInk, 2);
        add("panel", std::move(panel));
    }
    {
        Canvas back(256, 32);
        back.FillRoundRect(1, 1, 254, 30, 14, k.bar, -0.5f);
        back.Outline(kInk);
        add("bar_back", std::move(back));
        // The fill is 8 pixels smaller than the back both ways, which leaves a 4 pixel border when
        // the two are centred on each other.
        Canvas fill(248, 24);
        fill.FillRoundRect(0, 0, 248, 24, 11, k.fill, 0.7f);
        fill.FillRoundRect(8, 3, 232, 6, 3, WithAlpha(kWhite, 0.35f));
        add("bar_fill", std::move(fill));
    }
    {
        Canvas base(256, 256);
        base.FillCircle(128, 128, 124, k.pad);
        base.Arc(128, 128, 112, 122, 0, 360, WithAlpha(kWhite, 0.5f));
        for (int i = 0; i < 4; ++i) {
            // Quarter turns put the dots 96 pixels right, below, left and above the centre, in
            // that order.
            const float a = i * 3.14159265f / 2, cx = 128 + std::cos(a) * 96, cy = 128 + std::sin(a) * 96;
            base.FillCircle(cx, cy, 6, WithAlpha(kWhite, 0.5f));
        }
        add("pad_base", std::move(base));
        Canvas knob(112, 112);
        knob.FillCircleShaded(56, 56, 52, k.knob);
        knob.Outline(WithAlpha(kInk, 0.6f));
        add("pad_knob", std::move(knob));
    }
    for (bool left : {true, false}) {
        Canvas a(96, 96);
        Arrow(a, 96, left, k.arrow);
        a.Outline(kInk, 2);
        add(left ? "arrow_left" : "arrow_right", std::move(a));
    }
    {
        // One class star; the chosen-hero display repeats it once per class rank.
        Canvas star(40, 40);
        std::vector<Pt> p;
        for (int i = 0; i < 10; ++i) {
            // Unlike Star, this one is centred exactly and uses fixed radii, so it must be
            // adjusted by hand if the canvas size changes.
            const float a = -3.14159265f / 2 + i * 3.14159265f / 5, r = i % 2 ? 8.f : 19.f;
            p.push_back({20 + std::cos(a) * r, 20 + std::sin(a) * r});
        }
        star.FillPolygon(p, k.arrow);
        star.Outline(kInk, 2);
        add("star", std::move(star));
    }
    for (bool on : {true, false}) {
        Canvas t(128, 64);
        t.FillRoundRect(2, 2, 124, 60, 30, on ? k.on : k.off, -0.4f);
        // The two knob positions mirror each other, 34 from the left or 94, which is 34 from the
        // right. With a radius of 26 the knob keeps 6 pixels from the track's end.
        t.FillCircleShaded(on ? 94 : 34, 32, 26, Rgba{245, 245, 245, 255});
        t.Outline(kInk, 2);
        add(on ? "toggle_on" : "toggle_off", std::move(t));
        Canvas box(64, 64);
        box.FillRoundRect(4, 4, 56, 56, 10, Rgba{245, 245, 245, 255}, 0.3f);
        if (on) {
            // Both strokes of the tick share the point 28, 46, so they join without a gap; the off
            // box stays empty.
            box.Line({16, 33}, {28, 46}, 9, k.on);
            box.Line({28, 46}, {50, 18}, 9, k.on);
        }
        box.Outline(kInk, 2);
        add(on ? "checkbox_on" : "checkbox_off", std::move(box));
    }
    {
        Canvas logo(256, 256);
        Logo(logo, 256, k.logo);
        logo.Outline(kInk, 3);
        add("logo", std::move(logo));
        Canvas notice(640, 64);
        notice.FillRoundRect(1, 1, 638, 62, 30, k.notice, -0.2f);
        add("notice", std::move(notice));
        Canvas dialog(640, 320);
        dialog.FillRoundRect(2, 2, 636, 316, 32, Shade(k.panel, 0.6f));
        dialog.FillRoundRect(12, 12, 616, 296, 26, k.panel, 0.2f);
        dialog.Outline(kInk, 2);
        add("dialog", std::move(dialog));
    }
    for (bool lit : {true, false}) {
        Canvas star(64, 64);
        Star(star, 64, lit ? k.arrow : Shade(k.off, 0.6f));
        star.Outline(kInk, 2);
        add(lit ? "star_on" : "star_off", std::move(star));
    }
    {
        Canvas lock(96, 96);
        Lock(lock, 96, k.off);
        lock.Outline(kInk, 2);
        add("lock", std::move(lock));
        Canvas glow(160, 160);
        glow.Glow(80, 80, 78, k.arrow);
        add("glow", std::move(glow));
    }
    // Packing comes last, since an image added after it would not be in the atlas pushed here.
    out.atlases.push_back(atlas.Pack(1024));
}

}  // namespace artgen
