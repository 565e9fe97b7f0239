/*
 * Sizes and draws the weapons that fighters hold. WeaponGeometryOf turns a fighter's height and
 * weapon scale into a length and width, which the caller passes on to DrawWeapon and
 * DrawBowString. Both work in a frame fixed to the hand, one axis along the weapon and one to its
 * side, so the same shapes serve at any angle. A bow is split over the two calls, and its string
 * meets the limbs only if both get the same form, hand and angle.
 */
#include "tools/artgen/weapon_art.h"

#include <cmath>

namespace artgen {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr Rgba kString{235, 230, 215, 255};

// Unit direction on the canvas (y down) of a figure angle.
Pt Along(float deg) {
    const float a = deg * kPi / 180.f;
    // Sine goes to x and cosine to y, so 0 gives (0, 1), down the canvas, and 90 gives (1, 0).
    return {std::sin(a), std::cos(a)};
}

// The side of the weapon that faces forward when it points up.
Pt Side(Pt d) {
    return {-d.y, d.x};
}

struct Bow {
    Pt tipA, tipB, grip;
};

Bow BowShape(const FighterForm& f, Pt hand, float deg) {
    const Pt d = Along(deg), n = Side(d);
    // The tips lie r to either side of the hand and 0.35 r behind it. With a height of 100 and a
    // scale of 1 that is 30 and 10.5 pixels. The factors 0.3 and 0.35 must match the curve in
    // DrawWeapon, or the string would miss the ends of the limbs.
    const float r = 0.3f * f.height * f.weaponSize;
    return {hand + n * r - d * (r * 0.35f), hand - n * r - d * (r * 0.35f), hand};
}

}  // namespace

WeaponGeometry WeaponGeometryOf(const FighterForm& f, float limbRadius) {
    // Lengths and widths grow with both height and scale: at a height of 200 and a scale of 1 a
    // sword is 88 long and 7.2 wide. Fists take the limb's radius instead and ignore the scale.
    const float h = f.height * f.weaponSize;
    switch (f.weapon) {
        case Weapon::Sword:
            return {0.44f * h, 0.036f * h};
        case Weapon::Dagger:
            return {0.22f * h, 0.03f * h};
        case Weapon::Axe:
            return {0.42f * h, 0.028f * h};
        case Weapon::Club:
            return {0.5f * h, 0.06f * h};
        case Weapon::Hammer:
            return {0.46f * h, 0.026f * h};
        case Weapon::Spear:
            return {0.72f * h, 0.022f * h};
        case Weapon::Staff:
            return {0.5f * h, 0.024f * h};
        case Weapon::Bow:
            return {0.3f * h, 0.02f * h};
        case Weapon::Gun:
            return {0.3f * h, 0.05f * h};
        case Weapon::Fists:
            return {limbRadius, limbRadius};
    }
    return {};
}

void DrawBowString(Canvas& c, const FighterForm& f, const WeaponGeometry& g, Pt hand, float deg, Pt backHand,
                   float draw) {
    const Bow b = BowShape(f, hand, deg);
    // At least one pixel thick, so the string of a small figure stays visible.
    const float t = std::max(1.f, g.width * 0.25f);
    // A barely begun draw still shows a straight string from tip to tip; beyond that it bends
    // through the back hand.
    if (draw > 0.05f) {
        c.Line(b.tipA, backHand, t, kString);
        c.Line(b.tipB, backHand, t, kString);
    } else {
        c.Line(b.tipA, b.tipB, t, kString);
    }
}

Pt DrawWeapon(Canvas& c, const FighterForm& f, const WeaponGeometry& g, Pt hand, float deg, Pt backHand) {
    const Pt d = Along(deg), n = Side(d);
    const float h = f.height * f.weaponSize;
    const Rgba metal = f.metal, wood = f.grip, hi = Shade(f.metal, 1.25f);
    // Maps a distance along the weapon and one to its side onto the canvas; negative values along
    // lie behind the hand.
    auto at = [&](float along, float side) { return hand + d * along + n * side; };
    switch (f.weapon) {
        case Weapon::Sword:
        case Weapon::Dagger: {
            const float w = g.width / 2, len = g.length;
            c.Line(at(-0.07f * h, 0), hand, g.width * 0.8f, wood);
            c.FillCircleShaded(at(-0.08f * h, 0).x, at(-0.08f * h, 0).y, g.width * 0.6f, f.armor);
            // The edges run parallel until three half-widths before the tip and then taper to it.
            // A blade 88 long and 7.2 wide starts to narrow at 77.2.
            c.FillPolygon(
                {at(0.03f * h, -w), at(len - w * 3, -w), at(len, 0), at(len - w * 3, w), at(0.03f * h, w)},
                metal);
            c.Line(at(0.04f * h, 0), at(len - w * 3, 0), std::max(1.f, w * 0.5f), hi);
            // The guard is drawn after the blade to cover its blunt base.
            c.Line(at(0.025f * h, -0.065f * h), at(0.025f * h, 0.065f * h), g.width * 0.7f, f.armor);
            return at(len, 0);
        }
        case Weapon::Axe: {
            c.LineShaded(at(-0.1f * h, 0), at(g.length, 0), g.width, wood);
            c.FillPolygon({at(0.28f * h, 0), at(0.25f * h, 0.1f * h), at(0.32f * h, 0.15f * h),
                           at(0.44f * h, 0.15f * h), at(0.47f * h, 0.1f * h), at(0.42f * h, 0)},
                          metal);
            c.Line(at(0.25f * h, 0.14f * h), at(0.46f * h, 0.14f * h), std::max(1.5f, g.width * 0.4f), hi);
            c.FillPolygon({at(0.33f * h, 0), at(0.3f * h, -0.06f * h), at(0.38f * h, 0)}, Shade(metal, 0.8f));
            // The striking point is on the cutting edge, halfway along the head, which spans 0.25
            // to 0.47 of h, and not at the end of the shaft.
            return at(0.36f * h, 0.15f * h);
        }
        case Weapon::Club: {
            c.Limb(at(-0.06f * h, 0), at(g.length, 0), g.width * 0.4f, g.width, wood);
            for (int i = 0; i < 4; ++i) {
                // The studs sit at 0.55, 0.68, 0.81 and 0.94 of the length, on alternating sides.
                const Pt s = at(g.length * (0.55f + 0.13f * i), (i % 2 ? -1.f : 1.f) * g.width * 0.7f);
                c.FillCircleShaded(s.x, s.y, g.width * 0.22f, metal);
            }
            return at(g.length, 0);
        }
        case Weapon::Hammer: {
            c.LineShaded(at(-0.08f * h, 0), at(g.length, 0), g.width, wood);
            c.FillPolygon({at(g.length - 0.06f * h, -0.11f * h), at(g.length + 0.04f * h, -0.11f * h),
                           at(g.length + 0.04f * h, 0.11f * h), at(g.length - 0.06f * h, 0.11f * h)},
                          metal);
            // A hammer strikes with the forward face of its head, so the point returned is off the
            // shaft's axis.
            return at(g.length, 0.11f * h);
        }
        case Weapon::Spear: {
            // The shaft ends 0.12 h short of the tip, inside the head, whose notch begins at 0.17
            // h, so no gap shows between them.
            c.LineShaded(at(-0.4f * h, 0), at(g.length - 0.12f * h, 0), g.width, wood);
            c.FillPolygon({at(g.length - 0.14f * h, -0.04f * h), at(g.length, 0),
                           at(g.length - 0.14f * h, 0.04f * h), at(g.length - 0.17f * h, 0)},
                          metal);
            c.FillCircle(at(g.length - 0.16f * h, 0).x, at(g.length - 0.16f * h, 0).y, g.width * 0.9f,
                         f.cloth);
            return at(g.length, 0);
        }
        case Weapon::Staff: {
            c.LineShaded(at(-0.45f * h, 0), at(g.length, 0), g.width, wood);
            const Pt orb = at(g.length + 0.03f * h, 0);
            // The glow goes first so that the orb stays crisp on top of it.
            c.Glow(orb.x, orb.y, 0.12f * h, WithAlpha(f.glow, 0.7f));
            c.FillCircleShaded(orb.x, orb.y, 0.045f * h, f.glow);
            return orb;
        }
        case Weapon::Bow: {
            const Bow b = BowShape(f, hand, deg);
            const float r = 0.3f * h;
            // Starting at tipB, where t is -1, the 16 segments follow a parabola through the hand
            // and end at tipA. The limb thins from 1.4 widths at the grip to 0.8 at the last
            // segment.
            Pt prev = b.tipB;
            for (int i = -7; i <= 8; ++i) {
                const float t = i / 8.f;
                const Pt p = hand + n * (t * r) - d * (t * t * r * 0.35f);
                c.Line(prev, p, g.width * (1.4f - 0.6f * std::fabs(t)), wood);
                prev = p;
            }
            c.FillCircle(hand.x, hand.y, g.width, Shade(wood, 0.8f));
            // The comparison is exact: a caller that wants no arrow must pass the hand's own
            // position as backHand. The returned tip is then the grip, otherwise the arrow's
            // point, 0.18 h ahead of the hand.
            if (backHand.x != hand.x || backHand.y != hand.y) {
                // A nocked arrow rests on the grip and points where the bow points.
                const Pt head = hand + d * (0.12f * h);
                c.Line(backHand, head, std::max(1.5f, g.width * 0.45f), Rgba{200, 170, 120, 255});
                c.FillPolygon({head + n * (0.025f * h), head + d * (0.06f * h), head - n * (0.025f * h)},
                              metal);
                c.FillPolygon(
                    {backHand, backHand - d * (0.05f * h) + n * (0.025f * h), backHand + d * (0.03f * h)},
                    f.cloth);
                return head + d * (0.06f * h);
            }
            return b.grip;
        }
        case Weapon::Gun: {
            const Rgba dark = Shade(metal, 0.55f);
            c.Line(at(-0.03f * h, 0), at(0.16f * h, 0), g.width, dark);
            c.Line(at(0.1f * h, -0.01f * h), at(g.length, -0.01f * h), g.width * 0.45f, metal);
            // Aimed forward at 90 degrees, the side axis points down, so this grip hangs below the
            // hand while the barrel runs slightly above it.
            c.Line(at(0.0f, 0), at(-0.03f * h, 0.08f * h), g.width * 0.7f, wood);
            return at(g.length, -0.01f * h);
        }
        case Weapon::Fists:
            return hand;
    }
    return hand;
}

}  // namespace artgen
