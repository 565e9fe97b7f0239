#pragma once
// Orthographic 2D camera. `orthographicSize` is half the visible height in world units; the width
// follows the logical 16:9 screen. The main camera draws the world; a UI camera draws and receives
// touches for the objects on its layers.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace engine {

struct WorldRect {
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    float width() const { return xMax - xMin; }
    float height() const { return yMax - yMin; }
    bool Contains(Vec2 p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
};

class Camera : public Behaviour<Camera> {
  public:
    static constexpr std::string_view kTypeName = "Camera";
    template <class V>
    void Fields(V& v) {
        v("orthographicSize", orthographicSize);
        v("depth", depth);
        v("isMain", isMain);
        v("isUi", isUi);
        v("layers", layers);
        v("touchLayers", touchLayers);
        v("background", background);
    }

    float orthographicSize = 360;          // half height in world units (default: 1 unit per logical pixel)
    int depth = 0;                         // cameras draw in increasing depth
    bool isMain = false;                   // the main camera of the world
    bool isUi = false;                     // draws UI and receives touches
    std::vector<std::string> layers;       // object layers drawn; empty: every layer not drawn by a UI camera
    std::vector<std::string> touchLayers;  // UI cameras: layers whose touch items receive touches
    Color background{0.1f, 0.12f, 0.16f, 1};

    float halfWidth() const { return orthographicSize * static_cast<float>(1280) / static_cast<float>(720); }
    // Logical screen coordinates (origin bottom-left) to world coordinates and back.
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;
    // The world rectangle this camera shows.
    WorldRect VisibleWorldRect() const;
    bool DrawsLayer(const std::string& layer) const;
    bool TouchesLayer(const std::string& layer) const;

    // The scene's main camera (first with isMain, else the first non-UI camera), or nullptr.
    static Camera* Get();
    // The scene's UI cameras in depth order.
    static std::vector<Camera*> UiCameras();
    // The same into a list the caller keeps (cleared first), so asking every frame allocates nothing.
    static void UiCameras(std::vector<Camera*>& out);
    // Enabled cameras on active objects in drawing order: increasing depth, then enabling order.
    static const std::vector<Camera*>& Enabled();

    ~Camera() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // An ended camera leaves the awake list then, not when it is freed (which may be frames later).
    void OnDestroy() override;

  private:
    // The cameras a scan of the running scene would find, gathered from the awake cameras instead of
    // every component of the scene.
    static const std::vector<Camera*>& InRunningScene();

    bool listed_ = false;
    bool awake_ = false;  // in the list of awake cameras
};

}  // namespace engine
