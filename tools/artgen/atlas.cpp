/*
 * Gathers drawn sprites and packs them into one sheet with a JSON description. Add trims a canvas,
 * turns its pivot into fractions and stores equal pixels once; sprites point to their image by
 * index. Pack lays the images out on shelves, paints them with their borders and gives each sprite
 * its image's rectangle. It leaves the builder unchanged.
 */
#include "tools/artgen/atlas.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace artgen {

namespace {

// Four decimals keep the files short and stable.
double Round4(float v) {
    // Rounding in double matters: 1/3 as a float becomes 0.3333, where a rounded float widened
    // afterwards would print a long tail of digits.
    return std::round(static_cast<double>(v) * 10000.0) / 10000.0;
}

}  // namespace

// Sprites are keyed by name, so of two with the same name the later one's entry stays.
nlohmann::json PackedAtlas::Json() const {
    nlohmann::json sprites = nlohmann::json::object();
    for (const auto& s : this->sprites) {
        sprites[s.name] = {{"x", s.rect.x},
                           {"y", s.rect.y},
                           {"w", s.rect.w},
                           {"h", s.rect.h},
                           {"pivotX", Round4(s.pivotX)},
                           {"pivotY", Round4(s.pivotY)}};
    }
    return {{"image", name + ".lz4"}, {"sprites", sprites}};
}

nlohmann::json ClipLibraryJson(const std::string& atlas, const std::vector<ClipOut>& clips) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& c : clips) {
        list.push_back({{"name", c.name},
                        {"fps", Round4(c.fps)},
                        {"loop", c.loop},
                        {"frames", c.frames},
                        {"events", c.events}});
    }
    return {{"atlas", atlas}, {"clips", list}};
}

void AtlasBuilder::Add(std::string sprite, const Canvas& canvas, float px, float py, bool trim) {
    Rect src{0, 0, canvas.W(), canvas.H()};
    if (trim) {
        src = canvas.OpaqueBounds();
        if (src.Empty()) src = {0, 0, 1, 1};  // a fully clear frame still needs a sprite
    }
    // The canvas counts y downwards but the pivot is measured from the bottom. With src {2, 4, 6,
    // 12} and the point (5, 16), pivotX is 3/6 = 0.5 and pivotY is (16 - 16)/12 = 0. A point
    // outside the trimmed area gives a value outside 0..1.
    const float pivotX = (px - src.x) / src.w;
    const float pivotY = (src.y + src.h - py) / src.h;
    Canvas cut(src.w, src.h);
    cut.Copy(canvas, src, 0, 0);
    std::vector<uint8_t> bytes = cut.Bytes();
    size_t image = 0;
    // The size is compared as well, because a 2x8 and a 4x4 image have equally many bytes.
    while (image < images_.size() && !(images_[image].pixels.W() == cut.W() &&
                                       images_[image].pixels.H() == cut.H() && images_[image].bytes == bytes))
        ++image;
    if (image == images_.size()) images_.push_back({std::move(cut), std::move(bytes)});
    sprites_.push_back({std::move(sprite), image, pivotX, pivotY});
}

namespace {

// Copies `src` to (dx, dy) and repeats its outermost rows and columns `extrude` times around it.
void PlaceExtruded(Canvas& atlas, const Canvas& src, int dx, int dy, int extrude) {
    // The caller must leave `extrude` free pixels on each side, or this border would overwrite a
    // neighbour.
    atlas.Copy(src, {0, 0, src.W(), src.H()}, dx, dy);
    for (int e = 1; e <= extrude; ++e) {
        for (int y = 0; y < src.H(); ++y) {
            atlas.Set(dx - e, dy + y, src.Get(0, y));
            atlas.Set(dx + src.W() - 1 + e, dy + y, src.Get(src.W() - 1, y));
        }
    }
    // Rows above and below, corners included, from the widened edge rows just placed.
    for (int e = 1; e <= extrude; ++e) {
        for (int x = -extrude; x < src.W() + extrude; ++x) {
            atlas.Set(dx + x, dy - e, atlas.Get(dx + x, dy));
            atlas.Set(dx + x, dy + src.H() - 1 + e, atlas.Get(dx + x, dy + src.H() - 1));
        }
    }
}

}  // namespace

PackedAtlas AtlasBuilder::Pack(int maxWidth) const {
    // Indices are sorted, not the images, since sprites refer to images by position. The stable
    // sort keeps equal sizes in the order they were added, so the same input gives the same sheet.
    std::vector<size_t> order(images_.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const Canvas &ca = images_[a].pixels, &cb = images_[b].pixels;
        if (ca.H() != cb.H()) return ca.H() > cb.H();
        return ca.W() > cb.W();
    });
    constexpr int kBorder = 2 * kExtrude;
    long long area = 0;
    int widest = 1;
    for (const Image& im : images_) {
        area += static_cast<long long>(im.pixels.W() + kBorder) * (im.pixels.H() + kBorder);
        widest = std::max(widest, im.pixels.W() + kBorder);
    }
    // A roughly square sheet, but never narrower than the widest sprite.
    int width = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(area) * 1.1)));
    // The upper bound is raised to the widest image, as clamp needs ordered bounds and each image
    // must fit on a shelf.
    width = std::clamp(width, widest, std::max(widest, maxWidth));
    // Rounds up to a multiple of 4: 34 becomes 36.
    width = (width + 3) / 4 * 4;

    std::vector<Rect> placed(images_.size());
    int x = 0, y = 0, shelf = 0;
    for (size_t i : order) {
        const int w = images_[i].pixels.W() + kBorder, h = images_[i].pixels.H() + kBorder;
        // A full shelf is closed and the next starts below its tallest image.
        if (x + w > width) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        placed[i] = {x + kExtrude, y + kExtrude, images_[i].pixels.W(), images_[i].pixels.H()};
        x += w;
        shelf = std::max(shelf, h);
    }
    // With no images the sheet is still one pixel high.
    const int height = std::max(1, y + shelf);

    PackedAtlas out{name_, Canvas(width, height), {}};
    for (size_t i = 0; i < images_.size(); ++i)
        PlaceExtruded(out.image, images_[i].pixels, placed[i].x, placed[i].y, kExtrude);
    for (const Sprite& s : sprites_) out.sprites.push_back({s.name, placed[s.image], s.pivotX, s.pivotY});
    return out;
}

}  // namespace artgen
