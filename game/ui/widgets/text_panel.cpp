/*
 * Forwards each operation to its part if present, with isShown deciding whether a show or hide
 * animation starts.
 */
#include "game/ui/widgets/text_panel.h"

namespace game {

void TextPanel::SetText(const std::string& text) {
    if (mainText) mainText->SetText(text);
}

void TextPanel::SetTitle(const std::string& text) {
    if (titleText) titleText->SetText(text);
}

void TextPanel::Show(bool force) {
    if (isShown && !force) return;
    // Recorded even without an animation, so a later Hide still sees the box as shown.
    isShown = true;
    if (animation) engine::UiAnimation::Show(animation->gameObject(), engine::UiScope::SelfAndChildren);
}

void TextPanel::Hide() {
    // A box that was never shown starts no hide animation, as isShown begins false.
    if (!isShown) return;
    isShown = false;
    if (animation) engine::UiAnimation::Hide(animation->gameObject(), engine::UiScope::SelfAndChildren);
}

void TextPanel::PlayEffect() {
    if (effect) effect->Play();
}

}  // namespace game
