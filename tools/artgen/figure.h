#pragma once
// Draws one fighter in one pose: a jointed figure with clothes, armour, extras and its weapon.
#include "tools/artgen/canvas.h"
#include "tools/artgen/description.h"
#include "tools/artgen/pose.h"

namespace artgen {

struct FigureFrame {
    Canvas canvas;
    float groundX = 0, groundY = 0;  // canvas pixel of the point between the feet on the ground
};

// One frame of a fighter: the figure faces right, feet on the ground point unless the pose lifts it.
FigureFrame DrawFigure(const FighterForm& form, const Pose& pose);

}  // namespace artgen
