#pragma once
// A drawing surface for the art generator: an RGBA SDL surface with our own anti-aliased primitives.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace artgen {

// One 8-bit straight-alpha colour.
struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    constexpr bool operator==(const Rgba&) const = default;
};

// Multiplies the colour channels by `factor` (above 1 lightens), keeping alpha.
Rgba Shade(Rgba c, float factor);
// Linear mix from a to b by t in [0, 1], alpha included.
Rgba Mix(Rgba a, Rgba b, float t);
// The colour with its alpha replaced (alpha in [0, 1]).
Rgba WithAlpha(Rgba c, float alpha);

// A point in canvas pixels: x right, y down.
struct Pt {
    float x = 0, y = 0;
    Pt operator+(Pt o) const { return {x + o.x, y + o.y}; }
    Pt operator-(Pt o) const { return {x - o.x, y - o.y}; }
    Pt operator*(float s) const { return {x * s, y * s}; }
};

// An integer pixel rectangle.
struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool Empty() const { return w <= 0 || h <= 0; }
    constexpr bool operator==(const Rect&) const = default;
};

class Canvas {
  public:
    // A transparent canvas of the given size (at least 1 x 1).
    Canvas(int w, int h);
    ~Canvas();
    Canvas(Canvas&& o) noexcept;
    Canvas& operator=(Canvas&& o) noexcept;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int W() const { return w_; }
    int H() const { return h_; }
    SDL_Surface* Surface() const { return surface_; }

    Rgba Get(int x, int y) const;
    void Set(int x, int y, Rgba c);
    // Composites c over the pixel with its alpha scaled by `cover`.
    void Blend(int x, int y, Rgba c, float cover = 1.f);
    void Clear(Rgba c = {0, 0, 0, 0});

    void FillRect(float x, float y, float w, float h, Rgba c);
    // Vertical gradient from `top` to `bottom`.
    void FillRectGradient(float x, float y, float w, float h, Rgba top, Rgba bottom);
    // Rounded rectangle with corner radius r; `shade` > 0 darkens towards the bottom.
    void FillRoundRect(float x, float y, float w, float h, float r, Rgba c, float shade = 0.f);
    void FillCircle(float cx, float cy, float r, Rgba c);
    // A ball lit from the upper left.
    void FillCircleShaded(float cx, float cy, float r, Rgba base);
    // Ellipse with radii rx, ry rotated by `deg` degrees (clockwise on screen).
    void FillEllipse(float cx, float cy, float rx, float ry, Rgba c, float deg = 0.f);
    // A round-capped thick line.
    void Line(Pt a, Pt b, float thick, Rgba c);
    // A round-capped thick line shaded like a cylinder (light along its middle).
    void LineShaded(Pt a, Pt b, float thick, Rgba base);
    // A tapered limb: radius ra at a, rb at b, shaded like a cylinder.
    void Limb(Pt a, Pt b, float ra, float rb, Rgba base);
    // Even-odd filled polygon.
    void FillPolygon(const std::vector<Pt>& pts, Rgba c);
    // Part of a ring between radii r0 and r1, angles in degrees (0 = right, clockwise on screen),
    // with alpha fading from `alpha0` at a0 to `alpha1` at a1.
    void Arc(float cx, float cy, float r0, float r1, float a0, float a1, Rgba c, float alpha0 = 1.f,
             float alpha1 = 1.f);
    // Soft radial glow: alpha falls from the centre to zero at r.
    void Glow(float cx, float cy, float r, Rgba c);

    // Puts `c` on every transparent pixel next to a visible one (a cartoon outline of `width` passes).
    void Outline(Rgba c, int width = 1);
    // Mixes every visible pixel's colour towards `c` by t.
    void Tint(Rgba c, float t);
    // Composites `src` at (dx, dy) with its alpha scaled by `alpha`.
    void Blit(const Canvas& src, int dx, int dy, float alpha = 1.f);
    // Copies pixels unchanged (no blending) from `src` rect into this canvas at (dx, dy).
    void Copy(const Canvas& src, Rect from, int dx, int dy);
    // Smallest rectangle holding every pixel with alpha above zero (empty when there is none).
    Rect OpaqueBounds() const;
    // Raw RGBA bytes row by row (for hashing and comparing).
    std::vector<uint8_t> Bytes() const;

  private:
    template <class Inside, class Colour>
    void Fill(float x0, float y0, float x1, float y1, Inside inside, Colour colour);

    SDL_Surface* surface_ = nullptr;
    int w_ = 0, h_ = 0;
};

}  // namespace artgen
