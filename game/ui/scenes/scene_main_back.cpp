// The back key on the hub (Escape, Android back): it closes what lies on top, as its close button does.
// A modal on top (the rate prompt) takes the key first.
#include "engine/platform/input.h"
#include "game/roster/character_unlock.h"
#include "game/ui/scenes/scene_main.h"

namespace game {

void Scene_Main::OnSceneUpdate() {
    OnBackKey();
    StepGuidePointer();
}

std::optional<Scene_Main::Element> Scene_Main::TopDialog() const {
    if (openDialogs_.empty()) return std::nullopt;
    return openDialogs_.back();
}

void Scene_Main::OnBackKey() {
    engine::Input* input = engine::Input::Get();
    if (!input || !input->ConsumeBackPressed()) return;
    // A hero's unlock popup lies over every dialog.
    if (auto* popup = engine::Engine::Instance().scene().FindObjectOfType<CharacterUnlockPopup>()) {
        popup->OnClose();
        return;
    }
    const std::optional<Element> top = TopDialog();
    const engine::GameObject* dialog = top ? ElementObject(*top) : nullptr;
    if (!dialog) return;
    for (const engine::Ref<engine::UiItem>& button : backButtons) {
        engine::UiItem* item = button.Get();
        if (!item || !item->transform().IsChildOf(dialog->transform())) continue;
        // Pressed and released as a mapped key presses its control: a click wherever the item is.
        item->PressFinger(engine::Input::kBackKeyFinger, {}, nullptr, engine::Vec2{});
        item->ReleaseFinger(engine::Input::kBackKeyFinger, {});
        return;
    }
}

}  // namespace game
