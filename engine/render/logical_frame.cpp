/*
 * Finds the letterboxed frame inside a renderer's output and scales it to the logical size.
 */
#include "engine/render/logical_frame.h"

#include "engine/platform/display.h"

namespace engine {

// An output of 1280 x 800 gives {0, 40, 1280, 720}: full width, with a 40 pixel bar above and
// below.
SDL_Rect LogicalFrameRect(int outputWidth, int outputHeight) {
    const Display::PixelRect frame = Display::FrameRect(outputWidth, outputHeight);
    return {frame.x, frame.y, frame.w, frame.h};
}

SDL_Surface* LogicalFrameOf(SDL_Surface* output) {
    if (!output || (output->w == Display::kLogicalWidth && output->h == Display::kLogicalHeight))
        return output;
    SDL_Rect frame = LogicalFrameRect(output->w, output->h);
    SDL_Surface* logical = SDL_CreateRGBSurfaceWithFormat(0, Display::kLogicalWidth, Display::kLogicalHeight,
                                                          32, SDL_PIXELFORMAT_RGBA32);
    if (logical && SDL_SoftStretchLinear(output, &frame, logical, nullptr) != 0) {
        SDL_FreeSurface(logical);
        logical = nullptr;
    }
    // Reached on success and failure alike, so the caller must not touch the output again unless
    // it was returned above.
    SDL_FreeSurface(output);
    return logical;
}

}  // namespace engine
