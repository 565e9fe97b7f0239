/*
 * Shows a bar for as long as the key-value store reports a fault. At the end of each frame
 * EndFrame compares that fault with the one last shown and removes or rebuilds the bar only on a
 * difference. The bar is a small object tree with its own camera, held through a reference that is
 * dropped when the scene unloads.
 */
#include "engine/services/save_notice.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"

namespace engine {

namespace {

constexpr float kNoticeWidth = 640, kNoticeHeight = 64;  // "ui_notice" in the UI atlas
// The bar's centre comes to -360 + 6 + 24 = -330, so it spans -354 to -306, 6 units above the
// bottom edge.
constexpr float kBarWidth = 760, kBarHeight = 48;
// Along the bottom edge, where the menus keep an empty band and the dialogs end above.
constexpr float kBarY = -360 + 6 + kBarHeight / 2;

void AddText(Scene& scene, Transform& parent, const char* name, std::string text, float y, float size,
             Color color) {
    GameObject& go = scene.CreateObject(name, &parent);
    go.SetLayer(SaveNoticeService::kLayer);
    go.transform().SetLocalPosition({0, y, 0});
    auto& mesh = go.AddComponent<TextMesh>();
    mesh.text = std::move(text);
    mesh.fontSize = size;
    mesh.color = color;
    mesh.order = 2;
}

}  // namespace

SaveNoticeService* SaveNoticeService::Get() {
    Engine* e = Engine::Get();
    return e ? e->GetService<SaveNoticeService>() : nullptr;
}

std::string SaveNoticeService::Text(StoreFault fault) {
    return std::string(kTitle) + ": " + std::string(StoreFaultText(fault));
}

void SaveNoticeService::EndFrame() {
    const StoreFault fault = KeyValueStore::Instance().Fault();
    // The second half checks that a bar exists exactly when there is a fault. After a scene change
    // the fault is the same but overlay_ is empty, so this does not return and the bar is built
    // again.
    if (fault == shown_ && (fault == StoreFault::None) == !overlay_) return;
    Remove();
    if (fault != StoreFault::None) Show(fault);
    // Stored even if Show found no engine; the missing overlay still triggers another try next
    // frame.
    shown_ = fault;
}

void SaveNoticeService::SceneUnloading(Scene&) {
    // The scene takes the bar with it; the next frame builds it in the new scene.
    overlay_.Reset();
}

void SaveNoticeService::Show(StoreFault fault) {
    Engine* engine = Engine::Get();
    if (!engine) return;
    Scene& scene = engine->scene();
    GameObject& root = scene.CreateObject("SaveNotice");
    root.SetLayer(kLayer);
    auto& camera = root.AddComponent<Camera>();
    camera.isUi = true;
    camera.depth = 900;  // over the game's UI, under a modal
    camera.layers = {kLayer};

    GameObject& bar = scene.CreateObject("Bar", &root.transform());
    bar.SetLayer(kLayer);
    bar.transform().SetLocalPosition({0, kBarY, 1});
    // Stretches the 640 by 64 sprite to 760 by 48, a scale of 1.1875 by 0.75.
    bar.transform().SetLocalScale({kBarWidth / kNoticeWidth, kBarHeight / kNoticeHeight, 1});
    auto& sprite = bar.AddComponent<SpriteRenderer>();
    sprite.SetSprite("ui_notice");
    // Below the text's order of 2, so the words are drawn over the bar.
    sprite.order = 1;
    AddText(scene, root.transform(), "Text", Text(fault), kBarY, 24, Color{1, 0.72f, 0.62f, 1});
    overlay_ = Ref<GameObject>(root);
}

void SaveNoticeService::Remove() {
    if (GameObject* old = overlay_.Get()) {
        // Hidden before it is destroyed, so the old bar is not seen beside its replacement.
        old->SetActive(false);
        old->Destroy();
    }
    overlay_.Reset();
}

}  // namespace engine
