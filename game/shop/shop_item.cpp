/*
 * Keeps a shop entry's listening in step with its life and draws the parts entries share.
 * MarkReady and OnEnable lead to StartListening, which registers the entry's events and redraws;
 * each later event reaches Refresh through RefreshListener. isReady and isListening guard these
 * steps, and listened_ remembers what was registered. The static helpers below skip absent
 * controls, so an entry's template may leave some out.
 */
#include "game/shop/shop_item.h"

#include <string>

#include "engine/core/log.h"
#include "game/data/game_data.h"
#include "game/data/settings/game_settings.h"
#include "game/ui/scene/scene.h"

namespace game {

// Events past the array's three places are dropped without a log line: a list of four keeps the
// first three and count stays 3.
ShopItem::Events::Events(std::initializer_list<SceneEvent> list) {
    for (SceneEvent e : list)
        if (count < static_cast<int>(events.size())) events[static_cast<size_t>(count++)] = e;
}

void ShopItem::StartListening() {
    if (!isReady || isListening) return;
    Register();
    // Set before Refresh, because a redraw may call FollowListenedEvents, which does nothing while
    // this is false.
    isListening = true;
    Refresh();
}

void ShopItem::StopListening() {
    if (!isListening) return;
    Unregister();
    isListening = false;
}

void ShopItem::FollowListenedEvents() {
    if (!isListening) return;
    Unregister();
    Register();
}

void ShopItem::Register() {
    // The answer is stored because ListenedEvents may name other events by the time Unregister
    // runs. An entry that moved from Coin to Ruby must still be removed from the Coin event.
    listened_ = ListenedEvents();
    for (int i = 0; i < listened_.count; ++i)
        Scene::AddListener<&ShopItem::RefreshListener>(listened_.events[static_cast<size_t>(i)], *this);
}

void ShopItem::Unregister() {
    for (int i = 0; i < listened_.count; ++i)
        Scene::RemoveListener<&ShopItem::RefreshListener>(listened_.events[static_cast<size_t>(i)], *this);
}

void ShopItem::MarkReady() {
    // Without this a second set-up would change nothing: StartListening returns early while
    // isListening is true, so it would neither move the registrations nor redraw.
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

void ShopItem::ShowEntryIcon(engine::SpriteRenderer* icon, const std::string& iconName,
                             const char* sortingLayer, int order) {
    if (!icon || iconName == "null") return;
    icon->SetSprite(iconName);
    icon->sortingLayer = sortingLayer;
    icon->order = order;
}

bool ShopItem::CanAfford(CurrencyType priceType, int price) {
    if (price < 0) {
        engine::LogOnce(
            spdlog::level::warn, "ShopItem: negative price",
            "DATA : a price of " + std::to_string(price) + " is negative; nothing is sold for it");
        return false;
    }
    // An exact match is enough: a wallet of 500 pays a price of 500, one of 499 does not.
    return GameData::GetCurrency(priceType) >= price;
}

void ShopItem::ShowPrice(engine::GameObject* pay, engine::GameObject* disabled,
                         engine::SpriteRenderer* moneyIcon, engine::TextMesh* priceText,
                         CurrencyType priceType, int price) {
    // A negative price ends on the disabled control, since CanAfford refuses it, and its tag is
    // still drawn.
    Show(CanAfford(priceType, price) ? pay : disabled);
    ShowPriceTag(moneyIcon, priceText, priceType, price);
}

void ShopItem::ShowPriceTag(engine::SpriteRenderer* moneyIcon, engine::TextMesh* priceText,
                            CurrencyType priceType, int price) {
    ShowMoneyIcon(moneyIcon, priceType);
    if (!priceText) return;
    priceText->SetText(GameData::ShortNumberText(price, true));
    priceText->gameObject().SetActive(true);
}

void ShopItem::ShowLock(engine::GameObject* lockButton, engine::TextMesh* requireText,
                        const std::string& requirement) {
    Show(lockButton);
    if (!requireText) return;
    requireText->SetText(requirement);
    requireText->gameObject().SetActive(true);
}

void ShopItem::HideAll(std::initializer_list<engine::GameObject*> controls) {
    for (engine::GameObject* control : controls)
        if (control) control->SetActive(false);
}

void ShopItem::Show(engine::GameObject* control) {
    if (control) control->SetActive(true);
}

}  // namespace game
