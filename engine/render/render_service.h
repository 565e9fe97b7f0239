#pragma once
// The window and its renderer. Draws every camera of the scene in depth order, each with its layers,
// and inside a camera every enabled sprite, text and particle effect by sorting layer, order and
// creation. Windowed: an SDL window letterboxing the logical 1280 x 720 screen, with fullscreen
// toggling. Headless (asked for, or when the video driver is offscreen or no window can be made): SDL's
// software renderer draws into a surface, so a frame can still be written as PNG. Nobody sees a headless
// frame, so it is drawn only when something reads it: a screenshot, the pixels or the draw counts.
#include <SDL.h>

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/render/clip_area.h"

namespace engine {

struct DrawResources;
class TextTextureCache;
class ScaledSpriteCache;
struct DrawCounts;
struct DrawRecording;
class Camera;
class GameObject;

struct RenderOptions {
    bool headless = false;
    bool vsync = true;
};

class RenderService : public EngineService {
  public:
    explicit RenderService(RenderOptions options = {});
    ~RenderService() override;
    RenderService(const RenderService&) = delete;
    RenderService& operator=(const RenderService&) = delete;

    // A renderer exists (false only when even the software renderer could not start).
    bool ok() const { return renderer_ != nullptr; }
    bool headless() const { return window_ == nullptr; }
    SDL_Renderer* renderer() const { return renderer_; }

    // Toggles fullscreen when the input service saw F11 or Alt+Enter.
    void PollEvents() override;
    // Draws the frame and shows it; headless, it marks the frame to be drawn when read.
    void Draw() override;
    // Draws the current scene into the frame without showing it.
    void DrawFrame();
    // The drawn frame as an RGBA surface of the logical 1280 x 720 size, in a window of any size too
    // (caller frees it); nullptr on failure.
    SDL_Surface* ReadFrame();
    // Draws the current scene and writes it (the logical frame, as ReadFrame) as PNG; false (logged) on
    // failure.
    bool SaveScreenshot(const std::string& path);

    void SetFullscreen(bool fullscreen);
    void ToggleFullscreen() { SetFullscreen(!fullscreen_); }
    bool fullscreen() const { return fullscreen_; }

    // Quads drawn by the last frame (tests and measurements): sprites, particles and text glyphs.
    int lastQuadCount() {
        DrawPendingFrame();
        return lastQuads_;
    }
    // SDL calls, culled quads and blended calls of the last frame.
    const DrawCounts& lastCounts();

    // Decodes the atlases the objects of a tree draw with (sprites, particles, animators' clips, active
    // or not), so they do not stall the first frame that shows them. Each stays decoded until a loading
    // screen frees it (ReleaseAtlasesExcept). duringPlay: each atlas that had to be decoded is logged as a
    // decode during play.
    void PreloadAtlasesOf(const GameObject& root, bool duringPlay = false);
    // Decodes the atlases of every object of a newly loaded scene that no loading screen decoded (each
    // one logged as decoded during play, except for the run's first scene, which nothing comes before). A
    // window's first scene is also drawn once, unseen, so its first frame does no first-time work.
    void SceneLoaded(Scene& scene) override;
    // Lays out the hidden texts of a tree and those below an element that scales (a dialog's opening, a
    // pulse), and makes their glyphs at the sizes they show at, every size the scaling passes through,
    // so a dialog's first showing rasterises nothing; a text showing at rest is left to the frame that
    // first draws it. A window does this for each scene it loads. Returns the texts prepared.
    int PrepareTextsOf(const GameObject& root);
    // A loading screen's step: decodes and uploads the named atlas unless that is done; true when it had
    // to (false also for an unknown atlas).
    bool PrepareAtlas(std::string_view atlas);
    // Frees the textures of the atlases not named (what the next scene does not draw).
    void ReleaseAtlasesExcept(const std::set<std::string, std::less<>>& keep);
    // Keeps the SDL calls of the frames drawn while set (nullptr: stop); measurements replay them.
    void SetRecording(DrawRecording* recording);
    // The texts' textures (tests and measurements).
    const TextTextureCache& textTextures() const;
    // What drawing texts has made so far (measurements): glyph images, font sizes opened, text textures
    // made and filled.
    struct TextWork {
        size_t glyphs = 0;
        int fontSizes = 0, texturesMade = 0, uploads = 0;
    };
    TextWork textWork() const;
    // The sprites' copies made at the size they are drawn (tests and measurements).
    ScaledSpriteCache& scaledSprites();
    // Whether the software renderer's blended fills are done straight into its pixels (on by default;
    // off, SDL fills them: tests compare the two).
    void SetDirectFills(bool on);
    // Atlas textures decoded so far.
    size_t decodedAtlasCount() const;
    // Whether the atlas of that name is decoded now (not yet, or freed since: false).
    bool AtlasDecoded(std::string_view atlas) const;

  private:
    // Draws and shows one blank picture through each kind of draw the game uses (a window only).
    void WarmUpDrawing();
    bool CameraDraws(const Camera& camera, const std::string& layer) const;
    // The window's whole output as an RGBA surface.
    SDL_Surface* ReadOutput();
    void DrawPendingFrame() {
        if (framePending_) DrawFrame();
    }
    void PreloadAtlas(const std::string& sprite, const std::string& atlas, bool duringPlay);
    // PrepareTextsOf below ancestors that scale their drawings between smallest and largest times.
    int PrepareTextsBelow(const GameObject& object, float smallest, float largest);
    // Logical pixels per world unit of the camera that draws the layer (0: none does).
    float PixelsPerUnitOfLayer(const std::string& layer);
    // The layers the enabled UI cameras list, which a world camera without a layer list leaves to them.
    void CollectUiLayers();

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // headless target
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<DrawResources> resources_;
    std::unique_ptr<DrawCounts> counts_;
    std::vector<const std::string*> uiLayers_;
    ClipSnapshot clips_;
    bool fullscreen_ = false;
    bool videoStarted_ = false;
    bool sceneLoaded_ = false;  // a scene was loaded: decodes from here on belong to loading screens
    int lastQuads_ = 0;
    bool framePending_ = false;               // headless: the engine ended a frame that nobody has read yet
    int outputWidth_ = 0, outputHeight_ = 0;  // the window's drawable size at the last frame
};

// Adds the animation service and the window service to the engine; returns the window service.
RenderService& AddRenderServices(Engine& engine, RenderOptions options = {});

}  // namespace engine
