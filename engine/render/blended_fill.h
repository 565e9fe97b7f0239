#pragma once
// A rectangle of one colour blended straight into a 32-bit surface (ARGB8888 or RGB888), the pixels worked
// out exactly as SDL's software renderer works out a blended fill (the same integer rounding, so the frame
// is pixel for pixel the same), but a row at a time in a loop the compiler turns into vector code: SDL's
// own fill blends one pixel at a time, and a dialog's shade over the whole screen cost it 1.5 ms a frame.
#include <SDL.h>

namespace engine {

// Blends `color` (alpha 0..255, straight) over the part of `rect` inside `clip` (nullptr: no clip) and
// the surface. False, with nothing drawn, for a surface of another pixel format.
bool BlendFillRect(SDL_Surface& target, const SDL_Rect& rect, const SDL_Rect* clip, SDL_Color color);

}  // namespace engine
