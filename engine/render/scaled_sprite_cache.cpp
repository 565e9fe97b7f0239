#include "engine/render/scaled_sprite_cache.h"

#include <cstring>
#include <functional>
#include <utility>

namespace engine {

ScaledSpriteCache::ScaledSpriteCache(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    supported_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
                 (info.flags & SDL_RENDERER_SOFTWARE) != 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
    enabled_ = supported_;
    if (supported_) {
        slots_.resize(kSlots);
        seenNow_.reserve(kMostCopies);
        seenBefore_.reserve(kMostCopies);
    }
}

void ScaledSpriteCache::SetEnabled(bool on) {
    enabled_ = on && supported_;
    if (!enabled_) Clear();
}

ScaledSpriteCache::~ScaledSpriteCache() {
    Clear();
}

void ScaledSpriteCache::Clear() {
    for (Slot& slot : slots_)
        if (slot.copy) SDL_DestroyTexture(std::exchange(slot.copy, nullptr));
    count_ = 0;
    pixels_ = 0;
    seenNow_.clear();
    seenBefore_.clear();
}

size_t ScaledSpriteCache::Home(const Key& k) {
    size_t h = 0;
    for (int v : {k.version, k.x, k.y, k.w, k.h, k.width, k.height, k.flip})
        h = h * 1000003u ^ std::hash<int>{}(v);
    return (h ^ (h >> 17)) & (kSlots - 1);
}

size_t ScaledSpriteCache::Locate(const Key& k) const {
    size_t i = Home(k);
    while (slots_[i].copy && !(slots_[i].key == k)) i = (i + 1) & (kSlots - 1);
    return i;
}

void ScaledSpriteCache::Erase(size_t hole) {
    SDL_DestroyTexture(std::exchange(slots_[hole].copy, nullptr));
    pixels_ -= static_cast<int64_t>(slots_[hole].key.width) * slots_[hole].key.height;
    --count_;
    // Later slots of the same run move up into the hole, so every key stays reachable from its home.
    for (size_t j = (hole + 1) & (kSlots - 1); slots_[j].copy; j = (j + 1) & (kSlots - 1)) {
        const size_t home = Home(slots_[j].key);
        const bool movable = hole <= j ? (home <= hole || home > j) : (home <= hole && home > j);
        if (!movable) continue;
        slots_[hole] = std::exchange(slots_[j], Slot{});
        hole = j;
    }
}

SDL_Texture* ScaledSpriteCache::Find(SDL_Texture* atlas, int atlasVersion, const SDL_Rect& source, int width,
                                     int height, SDL_RendererFlip flip, bool atOnce) {
    if (!enabled_ || width <= 0 || height <= 0) return nullptr;
    const Key key{atlasVersion, source.x, source.y, source.w,
                  source.h,     width,    height,   static_cast<int>(flip)};
    Slot& slot = slots_[Locate(key)];
    if (slot.copy) {
        slot.lastFrame = frame_;
        return slot.copy;
    }
    if (!atOnce && PassingThrough(key)) return nullptr;
    const int64_t pixels = static_cast<int64_t>(width) * height;
    if (count_ >= kMostCopies || pixels_ + pixels > kMostPixels || madeThisFrame_ >= kMostMadePerFrame)
        return nullptr;
    SDL_Texture* copy = MakeCopy(atlas, source, width, height, flip);
    if (!copy) return nullptr;
    slot = {key, copy, frame_, frame_};
    pixels_ += pixels;
    ++count_;
    ++madeThisFrame_;
    return copy;
}

bool ScaledSpriteCache::PassingThrough(const Key& k) {
    // A key refused below (the budgets) is noted too, so it is tried again the next frame.
    if (seenNow_.size() < seenNow_.capacity()) seenNow_.push_back(k);
    bool sourceSeen = false;
    for (const Key& seen : seenBefore_) {
        if (seen == k) return false;
        sourceSeen = sourceSeen || (seen.version == k.version && seen.x == k.x && seen.y == k.y &&
                                    seen.w == k.w && seen.h == k.h && seen.flip == k.flip);
    }
    return sourceSeen;
}

void ScaledSpriteCache::NextFrame() {
    ++frame_;
    madeThisFrame_ = 0;
    std::swap(seenNow_, seenBefore_);
    seenNow_.clear();
    if (!enabled_ || frame_ % kSweepEvery != 0) return;
    for (size_t i = 0; i < slots_.size();) {
        const Slot& s = slots_[i];
        // A size drawn in one frame only goes at once; any copy once it has not been drawn for a while.
        const bool passing = s.firstFrame == s.lastFrame && s.lastFrame + 1 < frame_;
        if (s.copy && (passing || s.lastFrame + kForgetAfterFrames < frame_))
            Erase(i);  // a later slot may have moved here: look at this one again
        else
            ++i;
    }
}

SDL_Texture* ScaledSpriteCache::MakeCopy(SDL_Texture* atlas, const SDL_Rect& source, int width, int height,
                                         SDL_RendererFlip flip) {
    SDL_Texture* copy =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!copy) return nullptr;
    // The texels themselves, scaled the way a scaled draw samples them: no blending, no tint. SDL keeps
    // the window's viewport and clip while a texture is the target and puts them back after.
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_BlendMode atlasBlend = SDL_BLENDMODE_BLEND, drawBlend = SDL_BLENDMODE_BLEND;
    Uint8 r = 255, g = 255, b = 255, a = 255, dr = 0, dg = 0, db = 0, da = 0;
    SDL_GetTextureBlendMode(atlas, &atlasBlend);
    SDL_GetTextureColorMod(atlas, &r, &g, &b);
    SDL_GetTextureAlphaMod(atlas, &a);
    SDL_GetRenderDrawBlendMode(renderer_, &drawBlend);
    SDL_GetRenderDrawColor(renderer_, &dr, &dg, &db, &da);
    bool ok = SDL_SetRenderTarget(renderer_, copy) == 0;
    if (ok) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        SDL_SetTextureBlendMode(atlas, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(atlas, 255, 255, 255);
        SDL_SetTextureAlphaMod(atlas, 255);
        const SDL_Rect whole{0, 0, width, height};
        ok = (flip == SDL_FLIP_NONE
                  ? SDL_RenderCopy(renderer_, atlas, &source, &whole)
                  : SDL_RenderCopyEx(renderer_, atlas, &source, &whole, 0, nullptr, flip)) == 0;
        // The software renderer queues its commands: the copy must be drawn before the target goes back.
        SDL_RenderFlush(renderer_);
    }
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetTextureBlendMode(atlas, atlasBlend);
    SDL_SetTextureColorMod(atlas, r, g, b);
    SDL_SetTextureAlphaMod(atlas, a);
    SDL_SetRenderDrawBlendMode(renderer_, drawBlend);
    SDL_SetRenderDrawColor(renderer_, dr, dg, db, da);
    if (!ok) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    ++made_;
    return copy;
}

}  // namespace engine
