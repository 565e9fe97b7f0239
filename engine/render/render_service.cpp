#include "engine/render/render_service.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/core/game_object.h"
#include "engine/platform/input.h"
#include "engine/core/log.h"
#include "engine/render/animation_service.h"
#include "engine/render/camera.h"
#include "engine/platform/display.h"
#include "engine/render/draw_context.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderable.h"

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
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            videoStarted_ = true;
            window_ = SDL_CreateWindow(RenderSettings::Instance().windowTitle.c_str(), SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, Display::kLogicalWidth, Display::kLogicalHeight,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        }
        if (window_) {
            Uint32 flags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
            renderer_ = SDL_CreateRenderer(window_, -1, flags);
            if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
        if (!renderer_) {
            Log().warn("no window could be opened ({}): drawing offscreen", SDL_GetError());
            if (window_) SDL_DestroyWindow(window_);
            window_ = nullptr;
        }
    }
    if (!renderer_) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, Display::kLogicalWidth, Display::kLogicalHeight, 32,
                                                  SDL_PIXELFORMAT_RGBA32);
        if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
        if (!renderer_) Log().error("no renderer could be made: {}", SDL_GetError());
    }
    if (renderer_) {
        SDL_RenderSetLogicalSize(renderer_, Display::kLogicalWidth, Display::kLogicalHeight);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    textures_ = std::make_unique<TextureCache>(renderer_);
    glyphs_ = std::make_unique<GlyphCache>(renderer_);
}

RenderService::~RenderService() {
    // Textures belong to the renderer: free them first.
    glyphs_.reset();
    textures_.reset();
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

bool RenderService::CameraDraws(const Camera& camera, const std::string& layer) const {
    if (!camera.layers.empty() || camera.isUi) return camera.DrawsLayer(layer);
    // A world camera without a layer list draws what no UI camera draws.
    return std::find(uiLayers_.begin(), uiLayers_.end(), layer) == uiLayers_.end();
}

void RenderService::DrawFrame() {
    lastQuads_ = 0;
    if (!renderer_) return;
    if (window_) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        Display::SetWindowSize(w, h);
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    Engine* engine = Engine::Get();
    if (!engine) return;

    std::vector<Camera*> cameras = engine->scene().FindObjectsOfType<Camera>();
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    uiLayers_.clear();
    for (Camera* c : cameras)
        if (c->isUi && c->isActiveAndEnabled()) uiLayers_.insert(uiLayers_.end(), c->layers.begin(), c->layers.end());

    struct Item {
        int layer;
        int order;
        uint64_t serial;
        Renderable* renderable;
    };
    const RenderSettings& settings = RenderSettings::Instance();
    std::vector<Item> items;
    items.reserve(Renderable::All().size());
    for (Renderable* r : Renderable::All())
        if (r->RenderObject().activeInHierarchy())
            items.push_back({settings.SortingLayerIndex(r->RenderSortingLayer()), r->RenderOrder(), r->creationSerial(), r});
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.serial < b.serial;
    });

    for (Camera* camera : cameras) {
        if (!camera->isActiveAndEnabled()) continue;
        if (!camera->isUi && camera->background.a > 0) {
            SDL_Color bg = ToSdlColor(camera->background);
            SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, bg.a);
            SDL_Rect all{0, 0, Display::kLogicalWidth, Display::kLogicalHeight};
            SDL_RenderFillRect(renderer_, &all);
        }
        DrawContext context(renderer_, *camera, *textures_, *glyphs_);
        for (const Item& item : items)
            if (CameraDraws(*camera, item.renderable->RenderObject().layer())) item.renderable->Render(context);
        lastQuads_ += context.quadsDrawn();
    }
}

void RenderService::Draw() {
    DrawFrame();
    if (window_ && renderer_) SDL_RenderPresent(renderer_);
}

SDL_Surface* RenderService::ReadFrame() {
    if (!renderer_) return nullptr;
    if (surface_) return SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGBA32, 0);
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
