#include "engine/render/draw_context.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/platform/display.h"
#include "engine/render/atlas_image.h"
#include "engine/render/blended_fill.h"
#include "engine/render/camera.h"
#include "engine/render/clip_area.h"
#include "engine/render/render_settings.h"
#include "engine/render/sprite_library.h"

namespace engine {

SDL_Color ToSdlColor(Color c) {
    auto byte = [](float v) { return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// ---- atlas textures ----

TextureCache::~TextureCache() {
    Clear();
}

void TextureCache::Clear() {
    for (auto& [name, e] : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    entries_.clear();
}

namespace {
// Marks the sprites of a decoded atlas (four bytes a texel, alpha last) whose every texel is opaque.
void FindOpaqueSprites(const SpriteAtlas& atlas, const SDL_Surface* image, TextureCache::Entry& e) {
    for (const auto& [name, f] : atlas.sprites) {
        bool opaque = f.x >= 0 && f.y >= 0 && f.x + f.w <= image->w && f.y + f.h <= image->h;
        for (int y = f.y; opaque && y < f.y + f.h; ++y) {
            const Uint8* row = static_cast<const Uint8*>(image->pixels) + y * image->pitch;
            for (int x = f.x; x < f.x + f.w; ++x)
                if (row[4 * x + 3] != 0xFF) {
                    opaque = false;
                    break;
                }
        }
        e.opaque[&f] = opaque;
    }
}
}  // namespace

bool TextureCache::Has(const SpriteAtlas& atlas) const {
    auto it = entries_.find(atlas.name);
    return it != entries_.end() && it->second.version == atlas.version;
}

TextureCache::Entry& TextureCache::Load(const SpriteAtlas& atlas) {
    auto it = entries_.find(atlas.name);
    if (it != entries_.end() && it->second.texture) SDL_DestroyTexture(it->second.texture);
    Entry e;
    e.version = atlas.version;
    std::string error;
    // The decoded pixels go once the texture holds them.
    e.texture = LoadAtlasTexture(
        renderer_, atlas.imagePath,
        [&](const SDL_Surface& image) {
            e.width = image.w;
            e.height = image.h;
            FindOpaqueSprites(atlas, &image, e);
        },
        error);
    if (!e.texture) Log().warn("atlas image {} could not be loaded: {}", atlas.imagePath, error);
    return entries_[atlas.name] = std::move(e);
}

bool TextureCache::Prepare(const SpriteAtlas& atlas) {
    if (Has(atlas)) return false;
    Load(atlas);
    return true;
}

const TextureCache::Entry& TextureCache::Get(const SpriteAtlas& atlas) {
    auto it = entries_.find(atlas.name);
    if (it != entries_.end() && it->second.version == atlas.version) return it->second;
    Log().warn("atlas \"{}\" was decoded during play, not on a loading screen", atlas.name);
    return Load(atlas);
}

void TextureCache::Release(const std::set<std::string, std::less<>>& keep) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (keep.contains(it->first)) {
            ++it;
            continue;
        }
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = entries_.erase(it);
    }
}

// ---- fonts and glyphs ----

FontCache& FontCache::Instance() {
    static FontCache cache;
    return cache;
}

FontCache::~FontCache() {
    Clear();
}

void FontCache::Clear() {
    if (TTF_WasInit())
        for (TTF_Font* f : fonts_)
            if (f) TTF_CloseFont(f);
    fonts_.fill(nullptr);
    file_.clear();
    filePath_.clear();
    failed_ = false;
}

bool FontCache::ReadFontFile() {
    const std::string& path = RenderSettings::Instance().fontPath;
    if (!file_.empty() && filePath_ == path) return true;
    // Fonts open from the old bytes; they are closed before the bytes go.
    for (TTF_Font*& f : fonts_)
        if (f) TTF_CloseFont(std::exchange(f, nullptr));
    file_.clear();
    filePath_ = path;
    size_t size = 0;
    void* bytes = SDL_LoadFile(path.c_str(), &size);
    if (!bytes) return false;
    const auto* begin = static_cast<const uint8_t*>(bytes);
    file_.assign(begin, begin + size);
    SDL_free(bytes);
    return !file_.empty();
}

TTF_Font* FontCache::Font(int pixelSize) {
    if (failed_) return nullptr;
    pixelSize = std::clamp(pixelSize, kSmallest, kLargest);
    if (TTF_Font* open = fonts_[static_cast<size_t>(pixelSize)]) return open;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log().error("text drawing is off: SDL_ttf did not start: {}", TTF_GetError());
        failed_ = true;
        return nullptr;
    }
    const std::string& path = RenderSettings::Instance().fontPath;
    TTF_Font* f = nullptr;
    if (ReadFontFile())
        f = TTF_OpenFontRW(SDL_RWFromConstMem(file_.data(), static_cast<int>(file_.size())), 1, pixelSize);
    if (!f) {
        Log().error("text drawing is off: font {} could not be opened: {}", path, TTF_GetError());
        failed_ = true;
        return nullptr;
    }
    fonts_[static_cast<size_t>(pixelSize)] = f;
    ++opened_;
    return f;
}

GlyphCache::GlyphCache() {
    constexpr size_t kEntriesMade =
        4096;  // a few dozen characters at each size a screen shows; a power of two
    entries_.resize(kEntriesMade);
}

GlyphCache::~GlyphCache() {
    Clear();
}

void GlyphCache::Clear() {
    for (Entry& e : entries_) {
        if (e.glyph.surface) SDL_FreeSurface(e.glyph.surface);
        e = Entry{};
    }
    count_ = 0;
}

size_t GlyphCache::Locate(uint64_t key) const {
    const size_t mask = entries_.size() - 1;
    size_t i = static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;
    while (entries_[i].key != 0 && entries_[i].key != key) i = (i + 1) & mask;
    return i;
}

void GlyphCache::Grow() {
    std::vector<Entry> old(entries_.size() * 2);
    old.swap(entries_);
    for (const Entry& e : old)
        if (e.key != 0) entries_[Locate(e.key)] = e;
}

GlyphCache::Glyph GlyphCache::Get(int pixelSize, uint32_t codepoint) {
    // Sizes are at least FontCache::kSmallest, so no key is 0.
    const uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(pixelSize)) << 32) | codepoint;
    size_t at = Locate(key);
    if (entries_[at].key == key) return entries_[at].glyph;
    Glyph g;
    if (TTF_Font* font = FontCache::Instance().Font(pixelSize)) {
        if (SDL_Surface* s = TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255})) {
            g.surface = s->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? s
                            : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            if (g.surface != s) SDL_FreeSurface(s);
            if (g.surface) {
                g.width = g.surface->w;
                g.height = g.surface->h;
            }
        }
    }
    if ((count_ + 1) * 4 > entries_.size() * 3) {  // kept under three quarters full
        Grow();
        at = Locate(key);
    }
    entries_[at] = Entry{key, g};
    ++count_;
    return g;
}

// ---- drawing ----

DrawContext::DrawContext(SDL_Renderer* renderer, const Camera& camera, DrawResources& resources)
    : renderer_(renderer), camera_(camera), resources_(resources) {
    cameraCenter_ = camera.transform().position().xy();
    pixelsPerUnit_ = PixelsPerUnitOf(camera);
}

float PixelsPerUnitOf(const Camera& camera) {
    return camera.orthographicSize > 0 ? Display::kLogicalHeight / (2 * camera.orthographicSize) : 1;
}

DrawContext::~DrawContext() {
    SetClip(nullptr);
}

void DrawContext::SetClip(const ClipRect* world) {
    if (!world) {
        if (!clipping_) return;
        clipping_ = false;
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // World y runs up, pixels down: the rectangle's top is its max y. Pixels partly inside stay in.
    Vec2 topLeft = ToPixels({world->min.x, world->max.y}),
         bottomRight = ToPixels({world->max.x, world->min.y});
    int x0 = static_cast<int>(std::floor(topLeft.x)), y0 = static_cast<int>(std::floor(topLeft.y));
    int x1 = static_cast<int>(std::ceil(bottomRight.x)), y1 = static_cast<int>(std::ceil(bottomRight.y));
    SDL_Rect rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (clipping_ && std::memcmp(&rect, &clip_, sizeof rect) == 0) return;
    clipping_ = true;
    clip_ = rect;
    if (rect.w == 0 || rect.h == 0) return;  // nothing shows: every quad is culled before SDL sees it
    SDL_RenderSetClipRect(renderer_, &clip_);
}

Vec2 DrawContext::ToPixels(Vec2 world) const {
    float x = (world.x - cameraCenter_.x) * pixelsPerUnit_ + Display::kLogicalWidth * 0.5f;
    float y = Display::kLogicalHeight * 0.5f - (world.y - cameraCenter_.y) * pixelsPerUnit_;
    return {x, y};
}

bool DrawContext::ToVertices(const Vec2 corners[4], const Vec2 uv[4], const Color colors[4],
                             SDL_Vertex v[4]) {
    float xMin = 1e30f, xMax = -1e30f, yMin = 1e30f, yMax = -1e30f;
    for (int i = 0; i < 4; ++i) {
        Vec2 p = ToPixels(corners[i]);
        v[i].position = {p.x, p.y};
        v[i].color = ToSdlColor(colors[i]);
        v[i].tex_coord = {uv[i].x, uv[i].y};
        xMin = std::min(xMin, p.x);
        xMax = std::max(xMax, p.x);
        yMin = std::min(yMin, p.y);
        yMax = std::max(yMax, p.y);
    }
    // A quad faded all the way out leaves every pixel as it was: a dialog opening from nothing, a fading
    // particle's end.
    if ((v[0].color.a | v[1].color.a | v[2].color.a | v[3].color.a) == 0) {
        ++counts_.transparent;
        return false;
    }
    if (xMax <= 0 || yMax <= 0 || xMin >= Display::kLogicalWidth || yMin >= Display::kLogicalHeight) {
        ++counts_.culled;
        return false;
    }
    if (clipping_ && (clip_.w == 0 || clip_.h == 0 || xMax <= clip_.x || yMax <= clip_.y ||
                      xMin >= clip_.x + clip_.w || yMin >= clip_.y + clip_.h)) {
        ++counts_.culled;
        return false;
    }
    return true;
}

namespace {
bool AllOpaque(const SDL_Vertex v[4]) {
    return v[0].color.a == 255 && v[1].color.a == 255 && v[2].color.a == 255 && v[3].color.a == 255;
}
// SDL's software renderer turns a quad whose sides are screen-aligned into a plain (possibly
// flipped) copy, which loses a quarter turn; drawn as two separate triangles it is mapped right.
bool QuarterTurn(const SDL_Vertex v[4]) {
    return std::fabs(v[1].position.x - v[0].position.x) < 1e-3f &&
           std::fabs(v[3].position.y - v[0].position.y) < 1e-3f;
}
const int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

// The rectangle of an upright quad of one colour; false for any other quad.
bool PlainRect(const SDL_Vertex v[4], SDL_FRect& rect) {
    const bool upright = v[1].position.y == v[0].position.y && v[3].position.x == v[0].position.x &&
                         v[2].position.x == v[1].position.x && v[2].position.y == v[3].position.y;
    const bool oneColor = std::memcmp(&v[0].color, &v[1].color, sizeof(SDL_Color)) == 0 &&
                          std::memcmp(&v[0].color, &v[2].color, sizeof(SDL_Color)) == 0 &&
                          std::memcmp(&v[0].color, &v[3].color, sizeof(SDL_Color)) == 0;
    if (!upright || !oneColor) return false;
    const float x0 = std::min(v[0].position.x, v[1].position.x),
                x1 = std::max(v[0].position.x, v[1].position.x);
    const float y0 = std::min(v[0].position.y, v[3].position.y),
                y1 = std::max(v[0].position.y, v[3].position.y);
    rect = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

// An untextured quad in the renderer's blend mode. Upright and of one colour it is a filled rectangle,
// which SDL's software renderer blends many times faster than triangles or a tinted copy (a shade over
// the whole screen); anything else goes as triangles.
void DrawPlainQuad(SDL_Renderer* renderer, const SDL_Vertex v[4]) {
    SDL_FRect rect;
    if (!PlainRect(v, rect)) {
        SDL_RenderGeometry(renderer, nullptr, v, 4, kQuadIndices, 6);
        return;
    }
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
    SDL_SetRenderDrawColor(renderer, v[0].color.r, v[0].color.g, v[0].color.b, v[0].color.a);
    SDL_RenderFillRectF(renderer, &rect);
    SDL_SetRenderDrawColor(renderer, r, g, b, a);
}
}  // namespace

namespace {
// An upright quad of one colour drawn as a copy of a texture rectangle.
struct PlainCopy {
    SDL_Rect src{};
    SDL_FRect dst{};
    SDL_RendererFlip flip = SDL_FLIP_NONE;
};
bool PlainCopyOf(SDL_Texture* texture, const SDL_Vertex v[4], PlainCopy& out) {
    const bool upright = std::fabs(v[1].position.y - v[0].position.y) < 1e-3f &&
                         std::fabs(v[3].position.x - v[0].position.x) < 1e-3f;
    const bool oneColor = std::memcmp(&v[0].color, &v[1].color, sizeof(SDL_Color)) == 0 &&
                          std::memcmp(&v[0].color, &v[2].color, sizeof(SDL_Color)) == 0 &&
                          std::memcmp(&v[0].color, &v[3].color, sizeof(SDL_Color)) == 0;
    int tw = 0, th = 0;
    if (!upright || !oneColor || SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0) return false;
    const float x0 = v[0].position.x, x1 = v[1].position.x, yBottom = v[0].position.y, yTop = v[3].position.y;
    const float u0 = std::min(v[0].tex_coord.x, v[1].tex_coord.x),
                u1 = std::max(v[0].tex_coord.x, v[1].tex_coord.x);
    const float t0 = std::min(v[0].tex_coord.y, v[3].tex_coord.y),
                t1 = std::max(v[0].tex_coord.y, v[3].tex_coord.y);
    out.src = {static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(t0 * th)),
               static_cast<int>(std::lround((u1 - u0) * tw)), static_cast<int>(std::lround((t1 - t0) * th))};
    out.dst = {std::min(x0, x1), std::min(yBottom, yTop), std::fabs(x1 - x0), std::fabs(yTop - yBottom)};
    // uv[0] is the bottom-left texel row's corner: its u is the left edge unless mirrored.
    int flip = SDL_FLIP_NONE;
    if ((x1 < x0) != (v[1].tex_coord.x < v[0].tex_coord.x)) flip |= SDL_FLIP_HORIZONTAL;
    if ((yTop > yBottom) != (v[3].tex_coord.y > v[0].tex_coord.y)) flip |= SDL_FLIP_VERTICAL;
    out.flip = static_cast<SDL_RendererFlip>(flip);
    return true;
}
}  // namespace

void DrawContext::DrawSprite(SDL_Texture* texture, int atlasVersion, const Vec2 corners[4], const Vec2 uv[4],
                             const Color colors[4], bool opaqueTexels) {
    SDL_Vertex v[4];
    if (!ToVertices(corners, uv, colors, v)) return;
    const bool blend = !(AllOpaque(v) && opaqueTexels);
    // Screens of the UI hold their sizes; the world's sprites animate through many frames (and turn
    // with their fighters), which would ask for a copy of each.
    SDL_Texture* copy =
        resources_.scaled.enabled() && camera_.isUi ? ScaledCopy(texture, atlasVersion, v) : nullptr;
    DrawVertices(copy ? copy : texture, v, blend);
    ++counts_.quads;
}

SDL_Texture* DrawContext::ScaledCopy(SDL_Texture* texture, int atlasVersion, SDL_Vertex v[4]) {
    PlainCopy plain;
    if (!PlainCopyOf(texture, v, plain)) return nullptr;
    // The size the renderer will fill, as SDL works it out from the logical rectangle.
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    const int width = static_cast<int>(plain.dst.w * scaleX), height = static_cast<int>(plain.dst.h * scaleY);
    if (width == plain.src.w && height == plain.src.h && plain.flip == SDL_FLIP_NONE) return nullptr;
    const int madeBefore = resources_.scaled.made();
    // A sprite cut by a clip or the screen's edge draws from its copy from the first frame on.
    const bool cut = clipping_ || plain.dst.x < 0 || plain.dst.y < 0 ||
                     plain.dst.x + plain.dst.w > Display::kLogicalWidth ||
                     plain.dst.y + plain.dst.h > Display::kLogicalHeight;
    SDL_Texture* copy =
        resources_.scaled.Find(texture, atlasVersion, plain.src, width, height, plain.flip, cut);
    if (!copy) return nullptr;
    // A copy made just now was drawn with the renderer's target switched: this pass's clip goes back
    // as this context knows it.
    if (resources_.scaled.made() != madeBefore)
        SDL_RenderSetClipRect(renderer_, clipping_ && clip_.w > 0 && clip_.h > 0 ? &clip_ : nullptr);
    // The copy is already mirrored: its left column goes on the left of the screen.
    const float left = plain.dst.x, top = plain.dst.y;
    for (int i = 0; i < 4; ++i)
        v[i].tex_coord = {v[i].position.x > left + 1e-3f ? 1.0f : 0.0f,
                          v[i].position.y > top + 1e-3f ? 1.0f : 0.0f};
    return copy;
}

void DrawContext::DrawQuad(SDL_Texture* texture, const Vec2 corners[4], const Vec2 uv[4],
                           const Color colors[4], bool opaqueTexels, int shownQuads) {
    SDL_Vertex v[4];
    if (!ToVertices(corners, uv, colors, v)) return;
    bool blend = !(AllOpaque(v) && (opaqueTexels || !texture));
    DrawVertices(texture, v, blend);
    counts_.quads += shownQuads;
}

void DrawContext::Record(SDL_Texture* texture, bool blend, const SDL_Vertex* v, int count) {
    DrawRecording* r = resources_.recording;
    if (!r) return;
    r->calls.push_back({texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE,
                        static_cast<int>(r->vertices.size()), count});
    r->vertices.insert(r->vertices.end(), v, v + count);
}

void DrawRecording::Replay(SDL_Renderer* renderer) const {
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    std::vector<int> batch;
    for (const Call& c : calls) {
        const SDL_Vertex* v = vertices.data() + c.firstVertex;
        if (c.texture)
            SDL_SetTextureBlendMode(c.texture, c.blend);
        else
            SDL_SetRenderDrawBlendMode(renderer, c.blend);
        bool upright =
            c.vertexCount == 4 && v[1].position.y == v[0].position.y && v[3].position.x == v[0].position.x;
        int tw = 0, th = 0;
        if (c.texture && upright && SDL_QueryTexture(c.texture, nullptr, nullptr, &tw, &th) == 0) {
            SDL_Rect src{static_cast<int>(std::min(v[0].tex_coord.x, v[1].tex_coord.x) * tw + 0.5f),
                         static_cast<int>(std::min(v[0].tex_coord.y, v[3].tex_coord.y) * th + 0.5f),
                         static_cast<int>(std::fabs(v[1].tex_coord.x - v[0].tex_coord.x) * tw + 0.5f),
                         static_cast<int>(std::fabs(v[3].tex_coord.y - v[0].tex_coord.y) * th + 0.5f)};
            SDL_FRect dst{
                std::min(v[0].position.x, v[1].position.x), std::min(v[0].position.y, v[3].position.y),
                std::fabs(v[1].position.x - v[0].position.x), std::fabs(v[3].position.y - v[0].position.y)};
            int flip = (v[1].position.x < v[0].position.x) != (v[1].tex_coord.x < v[0].tex_coord.x)
                           ? SDL_FLIP_HORIZONTAL
                           : 0;
            SDL_SetTextureColorMod(c.texture, v[0].color.r, v[0].color.g, v[0].color.b);
            SDL_SetTextureAlphaMod(c.texture, v[0].color.a);
            if (flip)
                SDL_RenderCopyExF(renderer, c.texture, &src, &dst, 0, nullptr, SDL_FLIP_HORIZONTAL);
            else
                SDL_RenderCopyF(renderer, c.texture, &src, &dst);
            SDL_SetTextureColorMod(c.texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(c.texture, 255);
        } else if (c.texture && c.vertexCount == 4 && QuarterTurn(v)) {
            SDL_RenderGeometry(renderer, c.texture, v, 4, kQuadIndices, 3);
            SDL_RenderGeometry(renderer, c.texture, v, 4, kQuadIndices + 3, 3);
        } else if (!c.texture && c.vertexCount == 4) {
            DrawPlainQuad(renderer, v);
        } else {
            batch.clear();
            for (int q = 0; q < c.vertexCount / 4; ++q)
                for (int k : indices) batch.push_back(q * 4 + k);
            SDL_RenderGeometry(renderer, c.texture, v, c.vertexCount, batch.data(),
                               static_cast<int>(batch.size()));
        }
        if (c.texture)
            SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
        else
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }
}

void DrawContext::DrawVertices(SDL_Texture* texture, const SDL_Vertex v[4], bool blend) {
    Record(texture, blend, v, 4);
    ++counts_.calls;
    counts_.blended += blend;
    const SDL_BlendMode mode = blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
    if (!texture) {
        if (blend && FillDirectly(v)) return;
        SDL_SetRenderDrawBlendMode(renderer_, mode);
        DrawPlainQuad(renderer_, v);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return;
    }
    if (!blend) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    // An upright quad of one colour is a plain (maybe mirrored) copy: much faster in the software renderer.
    PlainCopy copy;
    if (PlainCopyOf(texture, v, copy)) {
        const SDL_Color c = v[0].color;
        if (c.r != 255 || c.g != 255 || c.b != 255) SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        if (c.a != 255) SDL_SetTextureAlphaMod(texture, c.a);
        // The plain copy skips the flipping path, which makes temporary images in the software renderer.
        if (copy.flip == SDL_FLIP_NONE)
            SDL_RenderCopyF(renderer_, texture, &copy.src, &copy.dst);
        else
            SDL_RenderCopyExF(renderer_, texture, &copy.src, &copy.dst, 0, nullptr, copy.flip);
        if (c.r != 255 || c.g != 255 || c.b != 255) SDL_SetTextureColorMod(texture, 255, 255, 255);
        if (c.a != 255) SDL_SetTextureAlphaMod(texture, 255);
    } else if (QuarterTurn(v)) {
        SDL_RenderGeometry(renderer_, texture, v, 4, kQuadIndices, 3);
        SDL_RenderGeometry(renderer_, texture, v, 4, kQuadIndices + 3, 3);
    } else {
        SDL_RenderGeometry(renderer_, texture, v, 4, kQuadIndices, 6);
    }
    if (!blend) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

bool DrawContext::FillDirectly(const SDL_Vertex v[4]) {
    SDL_Surface* target = resources_.softwareTarget;
    SDL_FRect rect;
    if (!target || !resources_.directFills || !PlainRect(v, rect) || SDL_GetRenderTarget(renderer_))
        return false;
    // Logical pixels must be the surface's own: no scale, no letterbox.
    float scaleX = 0, scaleY = 0;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer_, &viewport);
    if (scaleX != 1 || scaleY != 1 || viewport.x != 0 || viewport.y != 0 || viewport.w != target->w ||
        viewport.h != target->h)
        return false;
    // The pixels SDL's fill covers: the corner cut to whole pixels, the size too, at least one.
    const SDL_Rect pixels{static_cast<int>(rect.x), static_cast<int>(rect.y),
                          std::max(static_cast<int>(rect.w), 1), std::max(static_cast<int>(rect.h), 1)};
    // What SDL has queued is drawn first, so the fill lands over it.
    SDL_RenderFlush(renderer_);
    if (!BlendFillRect(*target, pixels, clipping_ ? &clip_ : nullptr, v[0].color)) return false;
    ++counts_.directFills;
    return true;
}

void DrawContext::BeginBatch() {
    resources_.batchVertices.clear();
}

void DrawContext::AddToBatch(SDL_Texture* texture, const Vec2 corners[4], const Vec2 uv[4],
                             const Color colors[4]) {
    SDL_Vertex v[4];
    if (!ToVertices(corners, uv, colors, v)) return;
    ++counts_.quads;
    if (texture && QuarterTurn(v)) {
        // The batch would be read as a turned copy: this one quad goes on its own.
        DrawVertices(texture, v, true);
        return;
    }
    resources_.batchVertices.insert(resources_.batchVertices.end(), v, v + 4);
}

void DrawContext::EndBatch(SDL_Texture* texture) {
    auto& vertices = resources_.batchVertices;
    auto& indices = resources_.batchIndices;
    const int quads = static_cast<int>(vertices.size() / 4);
    if (quads == 0) return;
    for (int q = static_cast<int>(indices.size() / 6); q < quads; ++q)
        for (int k : kQuadIndices) indices.push_back(q * 4 + k);
    Record(texture, true, vertices.data(), static_cast<int>(vertices.size()));
    ++counts_.calls;
    ++counts_.blended;
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       quads * 6);
    vertices.clear();
}

}  // namespace engine
