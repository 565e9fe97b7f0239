#pragma once
// ShopItem: the one pattern every shop entry follows. An entry is inert until its set-up has run
// (isReady). From then on, while it is enabled, it listens to the scene events its state depends on
// (its price currency's update event, and whatever else the entry names) and redraws on each of them;
// disabling it stops the listening, enabling it again listens again and redraws at once, so an entry is
// current whenever it is seen. An entry keeps exactly one registration per event however often it is
// set up or enabled.
//
// A redraw hides every control of the entry and then shows the ones its state calls for (HideAll,
// Show), and the price currency's icon is set by ShowMoneyIcon. A price is shown by ShowPrice and
// paid only when CanAfford allows it.
//
//   class StatusShopItem : public engine::Behaviour<StatusShopItem, ShopItem> {
//       void Setup(int stat) { ...copy the settings...; MarkReady(); }
//       Events ListenedEvents() const override { return {Scene::CurrencyEvent(priceType), ...}; }
//       void Refresh() override { HideAll({...}); ... Show(upgradeButton); }
//   };
#include <array>
#include <initializer_list>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "game/data/types.h"
#include "game/ui/scene/scene_event.h"

namespace game {

class ShopItem : public engine::Component {
  public:
    // The events an entry listens to: at most three.
    struct Events {
        Events() = default;
        Events(std::initializer_list<SceneEvent> list);
        std::array<SceneEvent, 3> events{};
        int count = 0;
    };

    bool isReady = false;      // set-up has run
    bool isListening = false;  // registered for ListenedEvents

    // Redraws the entry from the saved data.
    virtual void Refresh() = 0;

    // Registers Refresh for the entry's events and redraws; nothing before set-up or while already
    // listening.
    void StartListening();
    // Removes the registrations StartListening made.
    void StopListening();

    void OnEnable() override { StartListening(); }
    void OnDisable() override { StopListening(); }

    // Shows the mini icon of a currency on the icon and shows its object; another kind keeps the sprite.
    static void ShowMoneyIcon(engine::SpriteRenderer* icon, CurrencyType priceType);

    // An entry's picture: the named sprite, drawn on the given layer and order. The name "null" (no art
    // of its own) keeps the template's sprite; an absent icon is skipped.
    static void ShowEntryIcon(engine::SpriteRenderer* icon, const std::string& iconName,
                              const char* sortingLayer, int order);

    // Whether the wallet holds `price` of the currency. A negative price is a data fault (it would pay
    // the player): it is refused, with one log line.
    static bool CanAfford(CurrencyType priceType, int price);
    // Shows `pay` when CanAfford allows the price and `disabled` otherwise, then the price: the
    // currency's icon and the price in short form ("1.5k"). Absent controls are skipped.
    static void ShowPrice(engine::GameObject* pay, engine::GameObject* disabled,
                          engine::SpriteRenderer* moneyIcon, engine::TextMesh* priceText,
                          CurrencyType priceType, int price);
    // The price alone, with no control to pay it (a sale's price).
    static void ShowPriceTag(engine::SpriteRenderer* moneyIcon, engine::TextMesh* priceText,
                             CurrencyType priceType, int price);

  protected:
    // What the entry listens to while enabled and ready.
    virtual Events ListenedEvents() const = 0;

    // The end of every set-up: the entry becomes ready and, when enabled, listens and redraws. A
    // second set-up (a reused copy) moves the registrations to the new events.
    void MarkReady();
    // Moves the registrations of a listening entry to the events ListenedEvents names now, without a
    // redraw: for an entry whose change of state (a hero bought) changes what it follows, possibly from
    // inside its own redraw. By the rule of the event bus the move counts from the next delivery.
    void FollowListenedEvents();

    // Shows the lock control and, under it, what unlocks the offer (absent controls are skipped).
    static void ShowLock(engine::GameObject* lockButton, engine::TextMesh* requireText,
                         const std::string& requirement);
    // Hides each listed control (an absent one is skipped).
    static void HideAll(std::initializer_list<engine::GameObject*> controls);
    static void Show(engine::GameObject* control);
    // The object of a control held by one of its components, or nullptr.
    template <class C>
    static engine::GameObject* ObjectOf(const engine::Ref<C>& control) {
        C* c = control.Get();
        return c ? &c->gameObject() : nullptr;
    }
    static engine::GameObject* ObjectOf(const engine::Ref<engine::GameObject>& control) {
        return control.Get();
    }

  private:
    void RefreshListener() { Refresh(); }
    // Adds the listeners for ListenedEvents (remembered in listened_), or removes those remembered.
    void Register();
    void Unregister();
    Events listened_;
};

}  // namespace game
