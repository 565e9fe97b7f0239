#pragma once
// Weapons held by fighters, drawn from the hand along a direction.
#include "tools/artgen/canvas.h"
#include "tools/artgen/description.h"

namespace artgen {

struct WeaponGeometry {
    float length = 0;  // hand to tip, pixels
    float width = 0;   // blade or shaft breadth, pixels
};

WeaponGeometry WeaponGeometryOf(const FighterForm& form, float limbRadius);

// Draws the weapon held at `hand` pointing along figure angle `deg` (0 down, 90 forward, 180 up);
// `backHand` is where a drawn bow string is pulled to. Returns the striking tip.
Pt DrawWeapon(Canvas& c, const FighterForm& form, const WeaponGeometry& g, Pt hand, float deg, Pt backHand);

// The string of a bow (drawn behind the figure's far arm).
void DrawBowString(Canvas& c, const FighterForm& form, const WeaponGeometry& g, Pt hand, float deg,
                   Pt backHand, float draw);

}  // namespace artgen
