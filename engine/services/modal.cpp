/*
 * Keeps a queue of modal windows and draws the one at its front. Open, Change and Close only edit
 * the queue and mark it dirty; EndFrame later has Rebuild replace the drawn objects from the front
 * entry. Touches and the back key both end in Press, which calls the entry's handler but does not
 * close the modal, so the handler must call Close itself. Since entries hold everything needed to
 * draw, the overlay can be thrown away and made again at will.
 */
#include "engine/services/modal.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/ui_item.h"

namespace engine {

namespace {

constexpr float kPanelSprite = 256;                      // size of "ui_panel" in the UI atlas
constexpr float kButtonWidth = 256, kButtonHeight = 96;  // "ui_button_rect"

// Each object needs the layer set on itself, because the overlay's camera draws only kLayer.
GameObject& MakeChild(Scene& scene, Transform& parent, std::string name, Vec3 position) {
    GameObject& go = scene.CreateObject(std::move(name), &parent);
    go.SetLayer(ModalService::kLayer);
    go.transform().SetLocalPosition(position);
    return go;
}

void AddSprite(GameObject& go, const char* sprite, Color color, int order, Vec2 size, Vec2 spriteSize) {
    auto& s = go.AddComponent<SpriteRenderer>();
    s.SetSprite(sprite);
    s.color = color;
    s.order = order;
    // The scale stretches the sprite to the wanted size: the backdrop is 1280 * 1.2 = 1536 wide,
    // and 1536 / 256 gives 6.
    go.transform().SetLocalScale({size.x / spriteSize.x, size.y / spriteSize.y, 1});
}

void AddText(GameObject& go, const std::string& text, float size, int order) {
    auto& t = go.AddComponent<TextMesh>();
    t.text = text;
    t.fontSize = size;
    t.order = order;
}

}  // namespace

ModalService* ModalService::Get() {
    Engine* e = Engine::Get();
    return e ? e->GetService<ModalService>() : nullptr;
}

ModalService* ModalService::Require() {
    Engine* e = Engine::Get();
    if (!e) return nullptr;
    if (auto* s = e->GetService<ModalService>()) return s;
    return &e->AddService<ModalService>();
}

ModalService::Entry* ModalService::Front() {
    return entries_.empty() ? nullptr : &entries_.front();
}
const ModalService::Entry* ModalService::Front() const {
    return entries_.empty() ? nullptr : &entries_.front();
}

int ModalService::Open(ModalView view, ButtonHandler onButton, TickHandler onTick) {
    // Ids start at 1, which leaves 0 free to mean "no modal" in CurrentId.
    int id = nextId_++;
    entries_.push_back({id, std::move(view), std::move(onButton), std::move(onTick)});
    // A modal queued behind another changes nothing on screen, so only the first entry asks for a
    // redraw.
    if (entries_.size() == 1) dirty_ = true;
    return id;
}

void ModalService::Change(int id, ModalView view) {
    for (auto& e : entries_)
        if (e.id == id) e.view = std::move(view);
    // A queued modal's new view is just stored; it is drawn when that entry reaches the front.
    if (CurrentId() == id) dirty_ = true;
}

void ModalService::Close(int id) {
    // Read before the erase, since afterwards the front may already be the next modal.
    bool wasFront = CurrentId() == id;
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    if (wasFront) dirty_ = true;
}

bool ModalService::IsOpen(int id) const {
    return std::any_of(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
}

int ModalService::CurrentId() const {
    return entries_.empty() ? 0 : entries_.front().id;
}
const ModalView* ModalService::Current() const {
    return entries_.empty() ? nullptr : &entries_.front().view;
}

// True means the button exists, even when no handler was given for it.
bool ModalService::Press(int button) {
    Entry* front = Front();
    if (!front || button < 0 || button >= static_cast<int>(front->view.buttons.size())) return false;
    // A copy: the handler usually closes the modal, which frees the entry.
    ButtonHandler handler = front->onButton;
    if (handler) handler(button);
    return true;
}

void ModalService::DispatchInput() {
    Input* input = Input::Get();
    const Entry* front = Front();
    // The back press is consumed last in the chain, so it stays unconsumed when no modal shows or
    // the modal has no back button.
    if (input && front && front->view.backButton >= 0 && input->ConsumeBackPressed())
        Press(front->view.backButton);
}

// The tick runs before the redraw check, so a Change or Close made by onTick is drawn in the same
// frame.
void ModalService::EndFrame() {
    Engine* e = Engine::Get();
    float dt = e ? e->time().unscaledDeltaTime : 0;
    if (Entry* front = Front(); front && front->onTick) {
        // Copied for the same reason as in Press: a tick that closes its own modal would otherwise
        // destroy the function while it runs.
        TickHandler tick = front->onTick;
        tick(dt);
    }
    // Changes are drawn at the end of the frame, never from inside a touch on the old look; a scene
    // load took the drawn objects with it.
    if (dirty_ || (Front() && !overlay_) || (!Front() && overlay_)) Rebuild();
}

// Only the reference is dropped here. The entries stay, and EndFrame rebuilds on finding a front
// entry without an overlay.
void ModalService::SceneUnloading(Scene&) {
    overlay_.Reset();
}

void ModalService::RemoveOverlay() {
    if (GameObject* old = overlay_.Get()) {
        // Hidden at once so the old look is not drawn beside the new one this frame.
        old->SetActive(false);
        old->Destroy();
    }
    overlay_.Reset();
}

void ModalService::Rebuild() {
    dirty_ = false;
    RemoveOverlay();
    Engine* engine = Engine::Get();
    const Entry* front = Front();
    // With an empty queue the work ends here, after the old overlay has been removed.
    if (!engine || !front) return;
    Scene& scene = engine->scene();
    const ModalView& view = front->view;
    int id = front->id;

    GameObject& root = scene.CreateObject("ModalOverlay");
    root.SetLayer(kLayer);
    root.transform().SetLocalPosition({0, 0, 0});
    auto& camera = root.AddComponent<Camera>();
    camera.isUi = true;
    // Above the save notice's camera, which uses depth 900.
    camera.depth = 1000;
    camera.layers = {kLayer};
    camera.touchLayers = {kLayer};

    // The backdrop covers the screen and takes every touch that misses a button.
    GameObject& backdrop = MakeChild(scene, root.transform(), "Backdrop", {0, 0, 1});
    Color shade = view.fullScreen ? Color{0.02f, 0.02f, 0.04f, 1} : Color{0, 0, 0, 0.6f};
    // Sprite orders stack the parts: backdrop 0, panel 1, buttons 2, text 3.
    AddSprite(backdrop, "ui_panel", shade, 0, {1280 * 1.2f, 720 * 1.2f}, {kPanelSprite, kPanelSprite});
    // The touch area is given in the sprite's own size, as the object's scale already stretches it
    // over the screen.
    backdrop.AddComponent<UiItem>().size = {kPanelSprite, kPanelSprite};

    if (!view.fullScreen) {
        GameObject& panel = MakeChild(scene, root.transform(), "Panel", {0, 0, 0.5f});
        AddSprite(panel, "ui_panel", Color::White(), 1, {840, 420}, {kPanelSprite, kPanelSprite});
    }
    AddText(MakeChild(scene, root.transform(), "Title", {0, view.fullScreen ? 160.f : 140.f, 0}), view.title,
            44, 3);
    AddText(MakeChild(scene, root.transform(), "Message", {0, 30, 0}), view.message, 30, 3);

    int count = static_cast<int>(view.buttons.size());
    float y = view.fullScreen ? -200.f : -120.f;
    for (int i = 0; i < count; ++i) {
        // Centres the row around x = 0: three buttons land at -260, 0 and 260, two at -130 and
        // 130. At 230 wide they keep gaps of 30.
        float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * 260;
        GameObject& button = MakeChild(scene, root.transform(), "Button" + std::to_string(i), {x, y, 0});
        AddSprite(button, "ui_button_rect", Color::White(), 2, {230, 86}, {kButtonWidth, kButtonHeight});
        auto& item = button.AddComponent<UiItem>();
        item.size = {kButtonWidth, kButtonHeight};
        // The id is captured by value, so a click on an overlay whose modal has since left the
        // front is ignored instead of pressing a button of the next one.
        item.clickEvent.Subscribe([this, id, i] {
            if (CurrentId() == id) Press(i);
        });
        // As a child of the button the label takes on its scale, about 0.9, so size 30 shows as
        // roughly 27.
        AddText(MakeChild(scene, button.transform(), "Label", {0, 0, 0}),
                view.buttons[static_cast<size_t>(i)], 30, 3);
    }
    overlay_ = Ref<GameObject>(root);
}

}  // namespace engine
