#include "engine/render/draw_context.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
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
