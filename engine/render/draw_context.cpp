#include "engine/render/draw_context.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/platform/display.h"
#include "engine/render/render_settings.h"
#include "engine/render/sprite_library.h"

namespace engine {

SDL_Color ToSdlColor(Color c) {
    auto byte = [](float v) { return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// ---- atlas textures ----

TextureCache::~TextureCache() { Clear(); }

void TextureCache::Clear() {
    for (auto& [name, e] : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    entries_.clear();
}

const TextureCache::Entry& TextureCache::Get(const SpriteAtlas& atlas) {
    auto it = entries_.find(atlas.name);
    if (it != entries_.end() && it->second.version == atlas.version) return it->second;
    if (it != entries_.end() && it->second.texture) SDL_DestroyTexture(it->second.texture);
    Entry e;
    e.version = atlas.version;
    if (SDL_Surface* s = IMG_Load(atlas.imagePath.c_str())) {
        e.texture = SDL_CreateTextureFromSurface(renderer_, s);
        e.width = s->w;
        e.height = s->h;
        SDL_FreeSurface(s);
        if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    }
    if (!e.texture) Log().warn("atlas image {} could not be loaded: {}", atlas.imagePath, SDL_GetError());
    return entries_[atlas.name] = e;
}

// ---- fonts and glyphs ----

FontCache& FontCache::Instance() {
    static FontCache cache;
    return cache;
}

FontCache::~FontCache() { Clear(); }

void FontCache::Clear() {
    if (TTF_WasInit())
        for (auto& [size, f] : fonts_)
            if (f) TTF_CloseFont(f);
    fonts_.clear();
    failed_ = false;
}

TTF_Font* FontCache::Font(int pixelSize) {
    if (failed_) return nullptr;
    pixelSize = std::clamp(pixelSize, 4, 256);
    if (auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log().error("text drawing is off: SDL_ttf did not start: {}", TTF_GetError());
        failed_ = true;
        return nullptr;
    }
    const std::string& path = RenderSettings::Instance().fontPath;
    TTF_Font* f = TTF_OpenFont(path.c_str(), pixelSize);
    if (!f) {
        Log().error("text drawing is off: font {} could not be opened: {}", path, TTF_GetError());
        failed_ = true;
        return nullptr;
    }
    fonts_[pixelSize] = f;
    return f;
}

GlyphCache::~GlyphCache() { Clear(); }

void GlyphCache::Clear() {
    for (auto& [key, g] : glyphs_)
        if (g.texture) SDL_DestroyTexture(g.texture);
    glyphs_.clear();
}

const GlyphCache::Glyph& GlyphCache::Get(int pixelSize, uint32_t codepoint) {
    auto key = std::make_pair(pixelSize, codepoint);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    Glyph g;
    if (TTF_Font* font = FontCache::Instance().Font(pixelSize)) {
        if (SDL_Surface* s = TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255})) {
            g.width = s->w;
            g.height = s->h;
            g.texture = SDL_CreateTextureFromSurface(renderer_, s);
            if (g.texture) SDL_SetTextureBlendMode(g.texture, SDL_BLENDMODE_BLEND);
            SDL_FreeSurface(s);
        }
    }
    return glyphs_[key] = g;
}

// ---- drawing ----

DrawContext::DrawContext(SDL_Renderer* renderer, const Camera& camera, TextureCache& textures, GlyphCache& glyphs)
    : renderer_(renderer), camera_(camera), textures_(textures), glyphs_(glyphs) {
    cameraCenter_ = camera.transform().position().xy();
    pixelsPerUnit_ = camera.orthographicSize > 0 ? Display::kLogicalHeight / (2 * camera.orthographicSize) : 1;
}

Vec2 DrawContext::ToPixels(Vec2 world) const {
    float x = (world.x - cameraCenter_.x) * pixelsPerUnit_ + Display::kLogicalWidth * 0.5f;
    float y = Display::kLogicalHeight * 0.5f - (world.y - cameraCenter_.y) * pixelsPerUnit_;
    return {x, y};
}

void DrawContext::DrawQuad(SDL_Texture* texture, const Vec2 corners[4], const Vec2 uv[4], const Color colors[4]) {
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 p = ToPixels(corners[i]);
        v[i].position = {p.x, p.y};
        v[i].color = ToSdlColor(colors[i]);
        v[i].tex_coord = {uv[i].x, uv[i].y};
    }
    // An upright quad of one colour is a plain (maybe mirrored) copy: much faster in the software renderer.
    bool upright = std::fabs(v[1].position.y - v[0].position.y) < 1e-3f &&
                   std::fabs(v[3].position.x - v[0].position.x) < 1e-3f;
    bool oneColor = std::memcmp(&v[0].color, &v[1].color, sizeof(SDL_Color)) == 0 &&
                    std::memcmp(&v[0].color, &v[2].color, sizeof(SDL_Color)) == 0 &&
                    std::memcmp(&v[0].color, &v[3].color, sizeof(SDL_Color)) == 0;
    int tw = 0, th = 0;
    if (texture && upright && oneColor && SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) == 0) {
        float x0 = v[0].position.x, x1 = v[1].position.x, yBottom = v[0].position.y, yTop = v[3].position.y;
        float u0 = std::min(uv[0].x, uv[1].x), u1 = std::max(uv[0].x, uv[1].x);
        float t0 = std::min(uv[0].y, uv[3].y), t1 = std::max(uv[0].y, uv[3].y);
        SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(t0 * th)),
                     static_cast<int>(std::lround((u1 - u0) * tw)), static_cast<int>(std::lround((t1 - t0) * th))};
        SDL_FRect dst{std::min(x0, x1), std::min(yBottom, yTop), std::fabs(x1 - x0), std::fabs(yTop - yBottom)};
        // uv[0] is the bottom-left texel row's corner: its u is the left edge unless mirrored.
        int flip = SDL_FLIP_NONE;
        if ((x1 < x0) != (uv[1].x < uv[0].x)) flip |= SDL_FLIP_HORIZONTAL;
        if ((yTop > yBottom) != (uv[3].y > uv[0].y)) flip |= SDL_FLIP_VERTICAL;
        SDL_SetTextureColorMod(texture, v[0].color.r, v[0].color.g, v[0].color.b);
        SDL_SetTextureAlphaMod(texture, v[0].color.a);
        SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        ++quads_;
        return;
    }
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    // SDL's software renderer turns a quad whose sides are screen-aligned into a plain (possibly
    // flipped) copy, which loses a quarter turn; drawn as two separate triangles it is mapped right.
    bool quarterTurn = std::fabs(v[1].position.x - v[0].position.x) < 1e-3f &&
                       std::fabs(v[3].position.y - v[0].position.y) < 1e-3f;
    if (texture && quarterTurn) {
        SDL_RenderGeometry(renderer_, texture, v, 4, indices, 3);
        SDL_RenderGeometry(renderer_, texture, v, 4, indices + 3, 3);
    } else {
        SDL_RenderGeometry(renderer_, texture, v, 4, indices, 6);
    }
    ++quads_;
}

}  // namespace engine
