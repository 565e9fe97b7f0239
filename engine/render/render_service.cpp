#include "engine/render/render_service.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/platform/display.h"
#include "engine/platform/input.h"
#include "engine/render/animation_service.h"
#include "engine/render/camera.h"
#include "engine/render/clip_area.h"
#include "engine/render/clip_library.h"
#include "engine/render/draw_context.h"
#include "engine/render/logical_frame.h"
#include "engine/render/particle_effect.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderable.h"
#include "engine/render/scales_drawings.h"
#include "engine/render/sprite_animator.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"

namespace engine {

namespace {
bool OffscreenDriverAsked() {
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}
}  // namespace

RenderService::RenderService(RenderOptions options) {
    bool headless = options.headless || OffscreenDriverAsked();
    if (!headless) {
        // SDL's software renderer in a window would otherwise try out OpenGL (a hidden test window with
        // a GL context, which loads the whole GL driver, about 90 MB with Mesa) to show its pictures;
        // it shows them through the window system's shared memory instead. The environment may still
        // ask for the other way.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            videoStarted_ = true;
            // The 2D renderer draws in order and never tests depth: a window without a depth buffer
            // saves what the GL driver would keep for one (4 bytes a pixel with Mesa).
            SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
            SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
            window_ =
                SDL_CreateWindow(RenderSettings::Instance().windowTitle.c_str(), SDL_WINDOWPOS_CENTERED,
                                 SDL_WINDOWPOS_CENTERED, Display::kLogicalWidth, Display::kLogicalHeight,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        }
        if (window_) {
            Uint32 flags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
            renderer_ = SDL_CreateRenderer(window_, -1, flags);
            if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
        SDL_RendererInfo info;
        if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0)
            Log().info("drawing in a window of the {} video driver with the {} renderer",
                       SDL_GetCurrentVideoDriver(), info.name);
        if (!renderer_) {
            Log().warn("no window could be opened ({}): drawing offscreen", SDL_GetError());
            if (window_) SDL_DestroyWindow(window_);
            window_ = nullptr;
        }
    }
    if (!renderer_) {
        // The textures' own pixel format: SDL's software renderer blends and fills a surface of that format
        // through its fast paths (a shade over the whole screen costs half as much as on RGBA).
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, Display::kLogicalWidth, Display::kLogicalHeight, 32,
                                                  SDL_PIXELFORMAT_ARGB8888);
        if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
        if (!renderer_) Log().error("no renderer could be made: {}", SDL_GetError());
    }
    if (renderer_) {
        SDL_RenderSetLogicalSize(renderer_, Display::kLogicalWidth, Display::kLogicalHeight);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    if (window_) WarmUpDrawing();
    resources_ = std::make_unique<DrawResources>(renderer_);
    resources_->softwareTarget = surface_;
    // A window's dialogs show their texts in frames the player sees: their textures are made now.
    if (window_ && !resources_->texts.MakeAhead()) Log().warn("text textures made ahead: {}", SDL_GetError());
    counts_ = std::make_unique<DrawCounts>();
}

namespace {
// One black dot at the top-left pixel through each way the game draws: a copy (one colour for the
// quad) and geometry (a colour per corner), blended and not, from textures whose sides are powers of
// two or not; and plain fills, as rectangles and as geometry, blended and not.
void DrawEachKindOnce(SDL_Renderer* renderer) {
    const SDL_Rect dot = {0, 0, 1, 1};
    const SDL_Vertex corners[4] = {{{0, 0}, {0, 0, 0, 255}, {0, 0}},
                                   {{1, 0}, {0, 0, 0, 255}, {1, 0}},
                                   {{1, 1}, {0, 0, 0, 255}, {1, 1}},
                                   {{0, 1}, {0, 0, 0, 255}, {0, 1}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    const SDL_BlendMode modes[2] = {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_NONE};
    const SDL_Point sizes[4] = {{1, 1}, {3, 1}, {1, 3}, {3, 3}};
    const Uint32 white[9] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF,
                             0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
    for (const SDL_Point size : sizes) {
        SDL_Texture* texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size.x, size.y);
        if (!texture) continue;
        if (SDL_UpdateTexture(texture, nullptr, white, size.x * 4) == 0) {
            SDL_SetTextureColorMod(texture, 0, 0, 0);
            for (const SDL_BlendMode mode : modes) {
                SDL_SetTextureBlendMode(texture, mode);
                SDL_RenderCopy(renderer, texture, nullptr, &dot);
                SDL_RenderGeometry(renderer, texture, corners, 4, indices, 6);
            }
        }
        SDL_DestroyTexture(texture);
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    for (const SDL_BlendMode mode : modes) {
        SDL_SetRenderDrawBlendMode(renderer, mode);
        SDL_RenderFillRect(renderer, &dot);
        SDL_RenderGeometry(renderer, nullptr, corners, 4, indices, 6);
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}
}  // namespace

void RenderService::WarmUpDrawing() {
    // A window's first picture sets up the driver's drawing: Mesa compiles a shader for each kind of draw
    // (blended or not, one colour or a colour per corner, a texture with sides of powers of two or not)
    // the first time it comes, about 0.3 ms each on its software GL. A black picture drawn through each
    // kind makes that part of opening the window rather than of the frame a new dialog first shows in.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    DrawEachKindOnce(renderer_);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
}

RenderService::~RenderService() {
    // Textures belong to the renderer: free them first.
    resources_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void RenderService::PollEvents() {
    if (Input* input = Input::Get(); input && input->ConsumeFullscreenToggle()) ToggleFullscreen();
}

void RenderService::SetFullscreen(bool fullscreen) {
    fullscreen_ = fullscreen;
    if (window_) SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void RenderService::CollectUiLayers() {
    uiLayers_.clear();
    for (const Camera* c : Camera::Enabled())
        if (c->isUi)
            for (const std::string& layer : c->layers) uiLayers_.push_back(&layer);
}

bool RenderService::CameraDraws(const Camera& camera, const std::string& layer) const {
    if (!camera.layers.empty() || camera.isUi) return camera.DrawsLayer(layer);
    // A world camera without a layer list draws what no UI camera draws.
    return std::none_of(uiLayers_.begin(), uiLayers_.end(),
                        [&](const std::string* l) { return *l == layer; });
}

const DrawCounts& RenderService::lastCounts() {
    DrawPendingFrame();
    return *counts_;
}

void RenderService::SetRecording(DrawRecording* recording) {
    resources_->recording = recording;
}

const TextTextureCache& RenderService::textTextures() const {
    return resources_->texts;
}

RenderService::TextWork RenderService::textWork() const {
    return {resources_->glyphs.Size(), FontCache::Instance().opened(), resources_->texts.texturesMade(),
            resources_->texts.uploads()};
}

ScaledSpriteCache& RenderService::scaledSprites() {
    return resources_->scaled;
}

void RenderService::SetDirectFills(bool on) {
    resources_->directFills = on;
}

size_t RenderService::decodedAtlasCount() const {
    return resources_->textures.Size();
}

bool RenderService::AtlasDecoded(std::string_view atlas) const {
    return resources_->textures.Holds(atlas);
}

void RenderService::DrawFrame() {
    framePending_ = false;
    lastQuads_ = 0;
    *counts_ = {};
    if (!renderer_) return;
    if (window_) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        if (w != outputWidth_ || h != outputHeight_)
            Log().info("the window's output is {} x {} pixels", w, h);  // resized, fullscreen
        outputWidth_ = w, outputHeight_ = h;
        Display::SetWindowSize(w, h);
    }
    resources_->texts.NextFrame();
    resources_->scaled.NextFrame();
    const std::vector<Camera*>& cameras = Camera::Enabled();
    CollectUiLayers();
    // The frame starts as the first camera's opaque background where the logical screen fills the whole
    // output (no letterbox bars to keep black): one pass over the pixels, not a clear and then a fill.
    const Camera* clearedBy = nullptr;
    SDL_Color clear{0, 0, 0, 255};
    const bool noBars =
        !window_ || outputWidth_ * Display::kLogicalHeight == outputHeight_ * Display::kLogicalWidth;
    if (noBars && !cameras.empty() && !cameras.front()->isUi) {
        const SDL_Color bg = ToSdlColor(cameras.front()->background);
        if (bg.a == 255) clear = bg, clearedBy = cameras.front();
    }
    // Opaque fills replace what is under them: no blending.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (!Engine::Get()) return;

    const std::vector<Renderable::DrawEntry>& items = Renderable::DrawOrder();
    // The areas' rectangles, read once for the frame; none in a battle: no lookups at all.
    const bool clips = clips_.Take();
    for (Camera* camera : cameras) {
        if (camera != clearedBy && !camera->isUi && camera->background.a > 0) {
            SDL_Color bg = ToSdlColor(camera->background);
            SDL_SetRenderDrawBlendMode(renderer_, bg.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, bg.a);
            SDL_Rect all{0, 0, Display::kLogicalWidth, Display::kLogicalHeight};
            SDL_RenderFillRect(renderer_, &all);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        }
        DrawContext context(renderer_, *camera, *resources_);
        for (const Renderable::DrawEntry& item : items) {
            GameObject& object = item.renderable->RenderObject();
            if (!object.activeInHierarchy() || !CameraDraws(*camera, object.layer())) continue;
            if (clips) {
                ClipRect clip, bounds;
                const bool clipped = clips_.ClipOf(object.transform(), clip);
                if (clipped &&
                    ClippedAway(clip, item.renderable->DrawBounds(context, bounds) ? &bounds : nullptr)) {
                    ++counts_->clippedAway;
                    continue;
                }
                context.SetClip(clipped ? &clip : nullptr);
            }
            item.renderable->Render(context);
        }
        context.SetClip(nullptr);
        const DrawCounts& c = context.counts();
        counts_->quads += c.quads;
        counts_->calls += c.calls;
        counts_->culled += c.culled;
        counts_->blended += c.blended;
        counts_->directFills += c.directFills;
        counts_->transparent += c.transparent;
    }
    lastQuads_ = counts_->quads;
}

void RenderService::PreloadAtlas(const std::string& sprite, const std::string& atlas, bool duringPlay) {
    if (sprite.empty() && atlas.empty()) return;
    const SpriteAtlas* found = nullptr;
    if (!sprite.empty()) {
        if (SpriteLookup lookup = SpriteLibrary::Instance().Find(sprite, atlas)) found = lookup.atlas;
    } else {
        found = SpriteLibrary::Instance().Atlas(atlas);
    }
    if (found && resources_->textures.Prepare(*found) && duringPlay)
        Log().warn("atlas \"{}\" was decoded during play, not on a loading screen", found->name);
}

void RenderService::PreloadAtlasesOf(const GameObject& root, bool duringPlay) {
    if (!renderer_) return;
    for (const auto* s : root.GetComponents<SpriteRenderer>()) PreloadAtlas(s->sprite, s->atlas, duringPlay);
    for (const auto* p : root.GetComponents<ParticleEffect>())
        if (!p->sprite.empty()) PreloadAtlas(p->sprite, p->atlas, duringPlay);
    for (const auto* a : root.GetComponents<SpriteAnimator>())
        if (const ClipLibrary* library = ClipLibraries::Instance().Find(a->library);
            library && !library->atlas.empty())
            PreloadAtlas({}, library->atlas, duringPlay);
    for (const Transform* child : root.transform().children())
        PreloadAtlasesOf(child->gameObject(), duringPlay);
}

float RenderService::PixelsPerUnitOfLayer(const std::string& layer) {
    // The cameras as they are now, which may not be those of the last frame drawn; the cameras with a
    // layer list (and the UI's) are asked first.
    CollectUiLayers();
    const std::vector<Camera*>& cameras = Camera::Enabled();
    for (const Camera* c : cameras)
        if ((c->isUi || !c->layers.empty()) && CameraDraws(*c, layer)) return PixelsPerUnitOf(*c);
    for (const Camera* c : cameras)
        if (CameraDraws(*c, layer)) return PixelsPerUnitOf(*c);
    return 0;
}

int RenderService::PrepareTextsOf(const GameObject& root) {
    if (!renderer_) return 0;
    // The scaling of the elements above the root counts too (a template spawned under a dialog).
    float smallest = 1, largest = 1;
    for (const Transform* t = root.transform().parent(); t; t = t->parent())
        for (const auto* s : t->gameObject().GetComponents<ScalesDrawings>())
            s->ScaleRange(smallest, largest);
    return PrepareTextsBelow(root, smallest, largest);
}

int RenderService::PrepareTextsBelow(const GameObject& object, float smallest, float largest) {
    for (const auto* s : object.GetComponents<ScalesDrawings>()) s->ScaleRange(smallest, largest);
    int prepared = 0;
    // A text showing at rest is made by the first frame that draws it, whether prepared or not: here it
    // would only move from the next scene's first frame into the frame that changed scenes, which belongs
    // to the scene before (a played screen, when the next one is a loading screen).
    const bool drawnAtRest = object.activeInHierarchy() && smallest == 1 && largest == 1;
    if (const std::vector<TextMesh*> texts = object.GetComponents<TextMesh>(); !texts.empty() && !drawnAtRest)
        if (const float ppu = PixelsPerUnitOfLayer(object.layer()); ppu > 0)
            for (TextMesh* text : texts)
                prepared += text->PrepareGlyphs(resources_->glyphs, ppu, smallest, largest) > 0;
    for (const Transform* child : object.transform().children())
        prepared += PrepareTextsBelow(child->gameObject(), smallest, largest);
    return prepared;
}

void RenderService::SceneLoaded(Scene& scene) {
    const bool first = !sceneLoaded_;
    for (GameObject* root : scene.Roots()) PreloadAtlasesOf(*root, !first);
    sceneLoaded_ = true;
    // On the screen before the scene (a loading screen's frame), its texts are made ready to draw.
    if (window_) {
        const size_t glyphs = resources_->glyphs.Size();
        const uint64_t start = SDL_GetPerformanceCounter();
        int texts = 0;
        for (GameObject* root : scene.Roots()) texts += PrepareTextsOf(*root);
        const double ms = static_cast<double>(SDL_GetPerformanceCounter() - start) * 1e3 /
                          static_cast<double>(SDL_GetPerformanceFrequency());
        Log().info("{} texts of scene \"{}\" prepared: {} glyphs made in {:.1f} ms", texts, scene.name(),
                   resources_->glyphs.Size() - glyphs, ms);
    }
    // A window's first scene is drawn once, unseen, as the window opens: what a first drawing does once
    // (open the font, rasterise the glyphs, make the texts' textures) is then done before its first frame,
    // which costs what the frames after it cost.
    if (first && window_) DrawFrame();
}

bool RenderService::PrepareAtlas(std::string_view atlas) {
    const SpriteAtlas* found = renderer_ ? SpriteLibrary::Instance().Atlas(atlas) : nullptr;
    return found && resources_->textures.Prepare(*found);
}

void RenderService::ReleaseAtlasesExcept(const std::set<std::string, std::less<>>& keep) {
    resources_->textures.Release(keep);
}

void RenderService::Draw() {
    if (!window_) {
        framePending_ = true;
        return;
    }
    DrawFrame();
    if (renderer_) SDL_RenderPresent(renderer_);
}

SDL_Surface* RenderService::ReadFrame() {
    if (!renderer_) return nullptr;
    DrawPendingFrame();
    if (surface_) return SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGBA32, 0);
    // A window of any size gives the logical frame, as headless.
    return LogicalFrameOf(ReadOutput());
}

SDL_Surface* RenderService::ReadOutput() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    // Read the whole output: the viewport offsets of the letterbox do not apply.
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer_, &viewport);
    SDL_RenderSetViewport(renderer_, nullptr);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0) {
        SDL_FreeSurface(s);
        s = nullptr;
    }
    SDL_RenderSetViewport(renderer_, &viewport);
    return s;
}

bool RenderService::SaveScreenshot(const std::string& path) {
    DrawFrame();
    SDL_Surface* frame = ReadFrame();
    if (!frame) {
        Log().error("screenshot {}: the frame could not be read: {}", path, SDL_GetError());
        return false;
    }
    int rc = IMG_SavePNG(frame, path.c_str());
    SDL_FreeSurface(frame);
    if (rc != 0) {
        Log().error("screenshot {} could not be written: {}", path, IMG_GetError());
        return false;
    }
    Log().info("screenshot written to {}", path);
    return true;
}

RenderService& AddRenderServices(Engine& engine, RenderOptions options) {
    if (!engine.GetService<AnimationService>()) engine.AddService<AnimationService>();
    return engine.AddService<RenderService>(options);
}

}  // namespace engine
