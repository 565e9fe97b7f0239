#pragma once
// The logical 1280 x 720 frame read back from a renderer's output. A window of another size (resized,
// high-DPI) letterboxes the frame; cut out and scaled back, its pixels are the logical pixels that
// scripts and layouts use, in a window as headless.
#include <SDL.h>

namespace engine {

// Where the logical frame lies in an output of this size, as SDL letterboxes its logical size: the full
// width or height, the other side of the same shape (rounded down), centred.
SDL_Rect LogicalFrameRect(int outputWidth, int outputHeight);

// The logical frame of a whole RGBA32 output, as a new RGBA32 surface of the logical size; the output
// itself when it has that size already. Takes the output (frees it when it returns another surface);
// nullptr on failure.
SDL_Surface* LogicalFrameOf(SDL_Surface* output);

}  // namespace engine
