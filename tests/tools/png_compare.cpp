// Compares two screenshots of the same frame: exits 0 when they differ by no more than the limits and the
// first one is not a flat colour, 1 otherwise, 2 on bad arguments or unreadable files. Prints the figures.
//   png_compare A.png B.png MAX_MEAN MAX_FAR
// MAX_MEAN: the most mean channel difference (0..255); MAX_FAR: the most fraction of pixels with a
// channel more than 48 apart.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace {

SDL_Surface* LoadRgba(const char* path) {
    SDL_Surface* loaded = IMG_Load(path);
    if (!loaded) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    return rgba;
}

const Uint8* Pixel(const SDL_Surface* s, int x, int y) {
    return static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: png_compare A.png B.png MAX_MEAN MAX_FAR\n");
        return 2;
    }
    SDL_Surface* a = LoadRgba(argv[1]);
    SDL_Surface* b = LoadRgba(argv[2]);
    if (!a || !b) {
        std::fprintf(stderr, "png_compare: cannot read %s\n", a ? argv[2] : argv[1]);
        return 2;
    }
    if (a->w != b->w || a->h != b->h) {
        std::printf("sizes differ: %dx%d and %dx%d\n", a->w, a->h, b->w, b->h);
        return 1;
    }
    double sum = 0;
    long far = 0;
    std::set<Uint32> colours;  // a handful of distinct colours tells a drawn frame from a cleared one
    for (int y = 0; y < a->h; ++y) {
        for (int x = 0; x < a->w; ++x) {
            const Uint8* pa = Pixel(a, x, y);
            const Uint8* pb = Pixel(b, x, y);
            int worst = 0;
            for (int c = 0; c < 3; ++c) {
                int diff = std::abs(pa[c] - pb[c]);
                sum += diff;
                worst = std::max(worst, diff);
            }
            far += worst > 48;
            if (colours.size() < 64) colours.insert(Uint32(pa[0]) << 16 | Uint32(pa[1]) << 8 | pa[2]);
        }
    }
    const double pixels = static_cast<double>(a->w) * a->h;
    const double mean = sum / (3.0 * pixels);
    const double farFraction = static_cast<double>(far) / pixels;
    std::printf("mean channel difference %.3f, pixels far off %.4f, distinct colours %zu%s\n", mean,
                farFraction, colours.size(), colours.size() >= 64 ? "+" : "");
    const bool drawn = colours.size() >= 16;
    const bool close = mean <= std::atof(argv[3]) && farFraction <= std::atof(argv[4]);
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    return drawn && close ? 0 : 1;
}
