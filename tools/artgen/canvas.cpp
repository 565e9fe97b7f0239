/*
 * Draws anti-aliased shapes into an RGBA surface in memory. The shape methods give Fill a bounding
 * box, an inside test and a colour function; Fill measures how much of each pixel is covered and
 * Blend lays the colour over what is there, so later shapes cover earlier ones. Set, Clear and
 * Copy replace pixels instead. Reads outside the canvas give clear pixels and writes there are
 * dropped, so shapes may hang over the edge. Pixel (x, y) spans x to x + 1, with y running down.
 */
#include "tools/artgen/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace artgen {

namespace {

constexpr float kPi = 3.14159265358979f;

// The limits are tested before the cast because converting a float outside the byte range is
// undefined. In between it rounds to nearest.
uint8_t ToByte(float v) {
    if (v <= 0) return 0;
    if (v >= 255) return 255;
    return static_cast<uint8_t>(v + 0.5f);
}

// Distance from p to the segment a-b and the position t along it.
float SegmentDistance(Pt p, Pt a, Pt b, float* tOut) {
    const Pt ab = b - a, ap = p - a;
    // When a and b are the same point the length is 0, and t stays 0 instead of dividing by it.
    const float len2 = ab.x * ab.x + ab.y * ab.y;
    float t = len2 > 0 ? (ap.x * ab.x + ap.y * ab.y) / len2 : 0.f;
    // Holding t to the segment measures points beyond an end from that end, which gives lines and
    // limbs their round caps.
    t = std::clamp(t, 0.f, 1.f);
    const Pt q = a + ab * t;
    if (tOut) *tOut = t;
    return std::hypot(p.x - q.x, p.y - q.y);
}

}  // namespace

// Factors above 1 brighten until a channel reaches 255; alpha is kept.
Rgba Shade(Rgba c, float factor) {
    return {ToByte(c.r * factor), ToByte(c.g * factor), ToByte(c.b * factor), c.a};
}

// The channel difference is taken as int and may be negative: from 200 to 100 at t = 0.25 gives
// 175.
Rgba Mix(Rgba a, Rgba b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    auto m = [t](uint8_t x, uint8_t y) { return ToByte(x + (y - x) * t); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

// Replaces the alpha rather than scaling it, so Arc and Glow multiply by the colour's own alpha
// before calling this.
Rgba WithAlpha(Rgba c, float alpha) {
    c.a = ToByte(std::clamp(alpha, 0.f, 1.f) * 255.f);
    return c;
}

// Sizes below 1 become 1, so even an empty request has a surface.
Canvas::Canvas(int w, int h) : w_(std::max(1, w)), h_(std::max(1, h)) {
    // RGBA32 lays the bytes out as r, g, b, a on any platform, the order Get and Set rely on.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) throw std::runtime_error(std::string("cannot create surface: ") + SDL_GetError());
    Clear();
}

Canvas::~Canvas() {
    if (surface_) SDL_FreeSurface(surface_);
}

// The source is left without a surface but with its old size, so it may only be destroyed or
// assigned to.
Canvas::Canvas(Canvas&& o) noexcept : surface_(o.surface_), w_(o.w_), h_(o.h_) {
    o.surface_ = nullptr;
}

Canvas& Canvas::operator=(Canvas&& o) noexcept {
    // Without this test a self-move would free the surface it is about to keep.
    if (this != &o) {
        if (surface_) SDL_FreeSurface(surface_);
        surface_ = o.surface_;
        w_ = o.w_;
        h_ = o.h_;
        o.surface_ = nullptr;
    }
    return *this;
}

Rgba Canvas::Get(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return {0, 0, 0, 0};
    // Rows are stepped by pitch, which can be more than four bytes per pixel of width.
    const uint8_t* p = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

void Canvas::Set(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    uint8_t* p = static_cast<uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

// Source-over with colours not multiplied by alpha. Opaque red at half cover over opaque blue
// gives {128, 0, 128, 255}; over a clear pixel it stays pure red with alpha 128.
void Canvas::Blend(int x, int y, Rgba c, float cover) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    const float sa = c.a / 255.f * std::clamp(cover, 0.f, 1.f);
    // Also keeps oa above 0 for the division below.
    if (sa <= 0) return;
    const Rgba d = Get(x, y);
    const float da = d.a / 255.f;
    const float oa = sa + da * (1 - sa);
    auto ch = [&](uint8_t s, uint8_t dst) { return ToByte((s * sa + dst * da * (1 - sa)) / oa); };
    Set(x, y, {ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), ToByte(oa * 255.f)});
}

void Canvas::Clear(Rgba c) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) Set(x, y, c);
}

// Four samples per pixel give the edges their anti-aliasing; the colour is taken at the pixel centre.
template <class Inside, class Colour>
void Canvas::Fill(float x0, float y0, float x1, float y1, Inside inside, Colour colour) {
    // The box is clipped to the canvas and widened by a pixel; the inside test decides, so the
    // slack costs only time.
    const int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1);
    const int iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
    const int ix1 = std::min(w_ - 1, static_cast<int>(std::ceil(x1)) + 1);
    const int iy1 = std::min(h_ - 1, static_cast<int>(std::ceil(y1)) + 1);
    // The samples sit at quarter points. A rectangle starting at x = 0.5 catches two of the four
    // in pixel 0, which is drawn at half strength.
    static constexpr float kOff[4][2] = {{0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}};
    for (int y = iy0; y <= iy1; ++y) {
        for (int x = ix0; x <= ix1; ++x) {
            int hits = 0;
            for (const auto& o : kOff) hits += inside(Pt{x + o[0], y + o[1]}) ? 1 : 0;
            if (hits == 0) continue;
            Blend(x, y, colour(Pt{x + 0.5f, y + 0.5f}), hits / 4.f);
        }
    }
}

// The right and bottom edges are excluded, so two rectangles sharing an edge never both claim a
// sample on it.
void Canvas::FillRect(float x, float y, float w, float h, Rgba c) {
    Fill(
        x, y, x + w, y + h, [&](Pt p) { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; },
        [&](Pt) { return c; });
}

void Canvas::FillRectGradient(float x, float y, float w, float h, Rgba top, Rgba bottom) {
    Fill(
        x, y, x + w, y + h, [&](Pt p) { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; },
        [&](Pt p) { return Mix(top, bottom, h > 0 ? (p.y - y) / h : 0.f); });
}

void Canvas::FillRoundRect(float x, float y, float w, float h, float r, Rgba c, float shade) {
    // A radius beyond half the shorter side is cut to a full round end, and a negative one gives
    // square corners.
    r = std::clamp(r, 0.f, std::min(w, h) / 2);
    auto inside = [&](Pt p) {
        if (p.x < x || p.x >= x + w || p.y < y || p.y >= y + h) return false;
        // The nearest point of the rectangle shrunk by r: along the straight sides the distance
        // stays within r, so only the corners are rounded off.
        const float cx = std::clamp(p.x, x + r, x + w - r), cy = std::clamp(p.y, y + r, y + h - r);
        return std::hypot(p.x - cx, p.y - cy) <= r;
    };
    Fill(x, y, x + w, y + h, inside, [&](Pt p) {
        // The brightness runs down the shape: a shade of 0.5 goes from 1.25 at the top to 0.75 at
        // the bottom, and a negative shade reverses it.
        const float t = h > 0 ? (p.y - y) / h : 0.f;
        return Shade(c, 1.f + shade * (0.5f - t));
    });
}

void Canvas::FillCircle(float cx, float cy, float r, Rgba c) {
    Fill(
        cx - r, cy - r, cx + r, cy + r, [&](Pt p) { return std::hypot(p.x - cx, p.y - cy) <= r; },
        [&](Pt) { return c; });
}

void Canvas::FillCircleShaded(float cx, float cy, float r, Rgba base) {
    const Pt light{cx - r * 0.35f, cy - r * 0.4f};
    Fill(
        cx - r, cy - r, cx + r, cy + r, [&](Pt p) { return std::hypot(p.x - cx, p.y - cy) <= r; },
        [&](Pt p) {
            // Brightness is 1.25 at the light, up and left of the centre, and falls towards 0.7 at
            // 1.6 radii from it.
            const float d = std::hypot(p.x - light.x, p.y - light.y) / (r * 1.6f);
            return Shade(base, 1.25f - 0.55f * std::clamp(d, 0.f, 1.f));
        });
}

void Canvas::FillEllipse(float cx, float cy, float rx, float ry, Rgba c, float deg) {
    const float a = deg * kPi / 180.f, ca = std::cos(a), sa = std::sin(a);
    // The larger radius bounds both axes, so the box holds the ellipse at any turn.
    const float rr = std::max(rx, ry);
    // A zero radius would divide by zero in the inside test.
    rx = std::max(rx, 0.01f);
    ry = std::max(ry, 0.01f);
    Fill(
        cx - rr, cy - rr, cx + rr, cy + rr,
        [&](Pt p) {
            const float dx = p.x - cx, dy = p.y - cy;
            // Turns the point into the ellipse's own axes. As y runs down, positive degrees turn
            // it clockwise on screen.
            const float u = dx * ca + dy * sa, v = -dx * sa + dy * ca;
            return (u * u) / (rx * rx) + (v * v) / (ry * ry) <= 1.f;
        },
        [&](Pt) { return c; });
}

void Canvas::Line(Pt a, Pt b, float thick, Rgba c) {
    const float r = thick / 2;
    Fill(
        std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r,
        [&](Pt p) { return SegmentDistance(p, a, b, nullptr) <= r; }, [&](Pt) { return c; });
}

void Canvas::LineShaded(Pt a, Pt b, float thick, Rgba base) {
    Limb(a, b, thick / 2, thick / 2, base);
}

void Canvas::Limb(Pt a, Pt b, float ra, float rb, Rgba base) {
    const float r = std::max(ra, rb);
    auto radiusAt = [&](Pt p, float* dist) {
        float t = 0;
        *dist = SegmentDistance(p, a, b, &t);
        // The radius changes evenly along the limb: from 10 to 4 it is 7 halfway.
        return ra + (rb - ra) * t;
    };
    Fill(
        std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r,
        [&](Pt p) {
            float d = 0;
            const float rad = radiusAt(p, &d);
            return d <= rad;
        },
        [&](Pt p) {
            float d = 0;
            const float rad = radiusAt(p, &d);
            const float t = rad > 0 ? d / rad : 0.f;
            // Darkens from 1.12 on the centre line to 0.77 at the rim; the square keeps the middle
            // bright.
            return Shade(base, 1.12f - 0.35f * t * t);
        });
}

void Canvas::FillPolygon(const std::vector<Pt>& pts, Rgba c) {
    if (pts.size() < 3) return;
    float x0 = pts[0].x, y0 = pts[0].y, x1 = x0, y1 = y0;
    for (const Pt& p : pts) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    auto inside = [&](Pt p) {
        bool in = false;
        // j trails i and starts at the last point, so the closing edge is tested too.
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const Pt& a = pts[i];
            const Pt& b = pts[j];
            // Each edge crossed to the right of the point flips the result, so doubly covered
            // areas are left empty. Comparing y strictly on one side counts a shared corner once
            // and skips level edges, which would divide by zero.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
        }
        return in;
    };
    Fill(x0, y0, x1, y1, inside, [&](Pt) { return c; });
}

void Canvas::Arc(float cx, float cy, float r0, float r1, float a0, float a1, Rgba c, float alpha0,
                 float alpha1) {
    // The alphas are swapped with the angles so each stays at its own end.
    if (a1 < a0) {
        std::swap(a0, a1);
        std::swap(alpha0, alpha1);
    }
    const float span = a1 - a0;
    auto angleT = [&](Pt p) {
        // atan2 gives -180..180, so the angle is shifted into the turn that starts at a0. For an
        // arc from 350 to 370, an angle of 5 becomes 365 and t is 0.75.
        float ang = std::atan2(p.y - cy, p.x - cx) * 180.f / kPi;
        while (ang < a0) ang += 360.f;
        while (ang > a0 + 360.f) ang -= 360.f;
        return span > 0 ? (ang - a0) / span : 0.f;
    };
    Fill(
        cx - r1, cy - r1, cx + r1, cy + r1,
        [&](Pt p) {
            const float d = std::hypot(p.x - cx, p.y - cy);
            return d >= r0 && d <= r1 && angleT(p) <= 1.f;
        },
        [&](Pt p) {
            const float t = std::clamp(angleT(p), 0.f, 1.f);
            return WithAlpha(c, (c.a / 255.f) * (alpha0 + (alpha1 - alpha0) * t));
        });
}

void Canvas::Glow(float cx, float cy, float r, Rgba c) {
    Fill(
        cx - r, cy - r, cx + r, cy + r, [&](Pt p) { return std::hypot(p.x - cx, p.y - cy) <= r; },
        [&](Pt p) {
            // Squaring t makes the light fall off quickly: halfway out a quarter of the alpha is
            // left.
            const float t = 1.f - std::hypot(p.x - cx, p.y - cy) / r;
            return WithAlpha(c, (c.a / 255.f) * t * t);
        });
}

void Canvas::Outline(Rgba c, int width) {
    for (int pass = 0; pass < width; ++pass) {
        // Each pass works from a snapshot, so it grows the shape by one pixel; reading live pixels
        // would let the outline spread along the scan. Later passes grow from the outline just
        // drawn, which needs an alpha of at least 96 to count as solid.
        std::vector<uint8_t> solid(static_cast<size_t>(w_) * h_);
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) solid[y * w_ + x] = Get(x, y).a >= 96 ? 1 : 0;
        auto at = [&](int x, int y) { return x >= 0 && y >= 0 && x < w_ && y < h_ && solid[y * w_ + x]; };
        for (int y = 0; y < h_; ++y) {
            for (int x = 0; x < w_; ++x) {
                if (solid[y * w_ + x]) continue;
                if (at(x - 1, y) || at(x + 1, y) || at(x, y - 1) || at(x, y + 1)) {
                    // The soft edge pixel stays on top of the outline so the edge keeps its smoothing.
                    const Rgba under = Get(x, y);
                    Set(x, y, c);
                    if (under.a > 0) Blend(x, y, under, 1.f);
                }
            }
        }
    }
}

void Canvas::Tint(Rgba c, float t) {
    for (int y = 0; y < h_; ++y) {
        for (int x = 0; x < w_; ++x) {
            Rgba p = Get(x, y);
            if (p.a == 0) continue;
            Rgba m = Mix(p, c, t);
            // Keeping the pixel's alpha leaves the shape and its soft edges as they were.
            m.a = p.a;
            Set(x, y, m);
        }
    }
}

// Blends, so clear source pixels leave the target alone, whereas Copy overwrites it with them.
void Canvas::Blit(const Canvas& src, int dx, int dy, float alpha) {
    for (int y = 0; y < src.h_; ++y)
        for (int x = 0; x < src.w_; ++x) {
            const Rgba p = src.Get(x, y);
            if (p.a) Blend(dx + x, dy + y, p, alpha);
        }
}

void Canvas::Copy(const Canvas& src, Rect from, int dx, int dy) {
    for (int y = 0; y < from.h; ++y)
        for (int x = 0; x < from.w; ++x) Set(dx + x, dy + y, src.Get(from.x + x, from.y + y));
}

// The slightest alpha counts as drawn. The maxima are inclusive, hence the + 1: columns 3 to 7
// give a width of 5. A fully clear canvas returns an empty Rect, which AtlasBuilder::Add checks
// for.
Rect Canvas::OpaqueBounds() const {
    int x0 = w_, y0 = h_, x1 = -1, y1 = -1;
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (Get(x, y).a) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) return {};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// Copied row by row to leave out padding at the row ends, so equal images give equal bytes.
std::vector<uint8_t> Canvas::Bytes() const {
    std::vector<uint8_t> out(static_cast<size_t>(w_) * h_ * 4);
    for (int y = 0; y < h_; ++y)
        std::memcpy(out.data() + static_cast<size_t>(y) * w_ * 4,
                    static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch, w_ * 4);
    return out;
}

}  // namespace artgen
