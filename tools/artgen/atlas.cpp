#include "tools/artgen/atlas.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace artgen {

namespace {

// Four decimals keep the files short and stable.
double Round4(float v) {
    return std::round(static_cast<double>(v) * 10000.0) / 10000.0;
}

}  // namespace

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
    return {{"image", name + ".png"}, {"fastImage", name + ".bmp"}, {"sprites", sprites}};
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

void AtlasBuilder::Add(std::string sprite, Canvas canvas, float px, float py, bool trim) {
    Rect src{0, 0, canvas.W(), canvas.H()};
    if (trim) {
        src = canvas.OpaqueBounds();
        if (src.Empty()) src = {0, 0, 1, 1};  // a fully clear frame still needs a sprite
    }
    const float pivotX = (px - src.x) / src.w;
    const float pivotY = (src.y + src.h - py) / src.h;
    items_.push_back({std::move(sprite), std::move(canvas), src, pivotX, pivotY});
}

PackedAtlas AtlasBuilder::Pack(int maxWidth, int padding) const {
    std::vector<size_t> order(items_.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const Rect &ra = items_[a].src, &rb = items_[b].src;
        if (ra.h != rb.h) return ra.h > rb.h;
        if (ra.w != rb.w) return ra.w > rb.w;
        return items_[a].name < items_[b].name;
    });
    long long area = 0;
    int widest = 1;
    for (const auto& it : items_) {
        area += static_cast<long long>(it.src.w + padding) * (it.src.h + padding);
        widest = std::max(widest, it.src.w + 2 * padding);
    }
    // A roughly square sheet, but never narrower than the widest sprite.
    int width = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(area) * 1.1)));
    width = std::clamp(width, widest, std::max(widest, maxWidth));
    width = (width + 3) / 4 * 4;

    std::vector<Rect> placed(items_.size());
    int x = padding, y = padding, shelf = 0;
    for (size_t i : order) {
        const Rect& s = items_[i].src;
        if (x + s.w + padding > width) {
            x = padding;
            y += shelf + padding;
            shelf = 0;
        }
        placed[i] = {x, y, s.w, s.h};
        x += s.w + padding;
        shelf = std::max(shelf, s.h);
    }
    const int height = (y + shelf + padding + 3) / 4 * 4;

    PackedAtlas out{name_, Canvas(width, height), {}};
    for (size_t i = 0; i < items_.size(); ++i) {
        const Item& it = items_[i];
        out.image.Copy(it.canvas, it.src, placed[i].x, placed[i].y);
        out.sprites.push_back({it.name, placed[i], it.pivotX, it.pivotY});
    }
    return out;
}

}  // namespace artgen
