#include "game/shop/shop_item.h"

#include "game/data/settings/game_settings.h"
#include "game/ui/scene/scene.h"

namespace game {

ShopItem::Events::Events(std::initializer_list<SceneEvent> list) {
    for (SceneEvent e : list)
        if (count < static_cast<int>(events.size())) events[static_cast<size_t>(count++)] = e;
}

bool ShopItem::Events::Has(SceneEvent event) const {
    for (int i = 0; i < count; ++i)
        if (events[static_cast<size_t>(i)] == event) return true;
    return false;
}

void ShopItem::StartListening() {
    if (!isReady || isListening) return;
    listened_ = ListenedEvents();
    for (int i = 0; i < listened_.count; ++i)
        Scene::AddListener<&ShopItem::RefreshListener>(listened_.events[static_cast<size_t>(i)], *this);
    isListening = true;
    Refresh();
}

void ShopItem::StopListening() {
    if (!isListening) return;
    for (int i = 0; i < listened_.count; ++i)
        Scene::RemoveListener<&ShopItem::RefreshListener>(listened_.events[static_cast<size_t>(i)], *this);
    isListening = false;
}

void ShopItem::Relisten() {
    if (!isListening) return;
    const Events now = ListenedEvents();
    // Only the events that differ move, so a shared one keeps its place among the event's listeners.
    for (int i = 0; i < listened_.count; ++i)
        if (!now.Has(listened_.events[static_cast<size_t>(i)]))
            Scene::RemoveListener<&ShopItem::RefreshListener>(listened_.events[static_cast<size_t>(i)],
                                                              *this);
    for (int i = 0; i < now.count; ++i)
        if (!listened_.Has(now.events[static_cast<size_t>(i)]))
            Scene::AddListener<&ShopItem::RefreshListener>(now.events[static_cast<size_t>(i)], *this);
    listened_ = now;
}

void ShopItem::MarkReady() {
    StopListening();
    isReady = true;
    if (isActiveAndEnabled()) StartListening();
}

void ShopItem::ShowMoneyIcon(engine::SpriteRenderer* icon, CurrencyType priceType) {
    if (!icon) return;
    switch (priceType) {
        case CurrencyType::Coin:
            icon->SetSprite(GameSettings::CoinMiniIconName());
            break;
        case CurrencyType::Diamond:
            icon->SetSprite(GameSettings::DiamondMiniIconName());
            break;
        case CurrencyType::Ruby:
            icon->SetSprite(GameSettings::RubyMiniIconName());
            break;
        default:
            break;
    }
    icon->gameObject().SetActive(true);
}

void ShopItem::HideAll(std::initializer_list<engine::GameObject*> controls) {
    for (engine::GameObject* control : controls)
        if (control) control->SetActive(false);
}

void ShopItem::Show(engine::GameObject* control) {
    if (control) control->SetActive(true);
}

}  // namespace game
