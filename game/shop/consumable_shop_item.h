#pragma once
// ConsumableShopItem: one offer of the consumable shop. It shows a consumable's name, description and
// icon, how many the player holds against the most they may hold (3/10), and one of four states:
// full (the full marker), locked (the lock control), buyable (the buy control with the price and the
// currency's icon) or too expensive (the disabled control with the price). A full consumable shows the
// full marker whatever else holds. The buy control buys one unit; the view control opens the
// consumable's information.
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "game/data/types.h"
#include "game/shop/shop_item.h"

namespace game {

class ConsumableShopItem : public engine::Behaviour<ConsumableShopItem, ShopItem> {
  public:
    static constexpr std::string_view kTypeName = "ConsumableShopItem";
    template <class V>
    void Fields(V& v) {
        v("consumableIcon", consumableIcon);
        v("moneyIcon", moneyIcon);
        v("buyButton", buyButton);
        v("disableButton", disableButton);
        v("lockButton", lockButton);
        v("fullButton", fullButton);
        v("titleText", titleText);
        v("descText", descText);
        v("priceText", priceText);
        v("requireText", requireText);
        v("amountText", amountText);
    }
    static void Methods(engine::MethodTable<ConsumableShopItem>& m) {
        m.Add<&ConsumableShopItem::OnView>("OnView");
        m.Add<&ConsumableShopItem::OnBuy>("OnBuy");
    }

    static constexpr const char* kBuyCompleteText = "Buy Complete";
    static constexpr float kNoticeSeconds = 1;
    // The icon's place in the drawing order once it shows the consumable's own sprite.
    static constexpr const char* kIconSortingLayer = "Default";
    static constexpr int kIconOrder = 4;

    engine::Ref<engine::SpriteRenderer> consumableIcon;
    engine::Ref<engine::SpriteRenderer> moneyIcon;
    engine::Ref<engine::GameObject> buyButton;
    engine::Ref<engine::GameObject> disableButton;
    engine::Ref<engine::GameObject> lockButton;
    engine::Ref<engine::GameObject> fullButton;
    engine::Ref<engine::TextMesh> titleText;
    engine::Ref<engine::TextMesh> descText;
    engine::Ref<engine::TextMesh> priceText;
    engine::Ref<engine::TextMesh> requireText;
    engine::Ref<engine::TextMesh> amountText;

    // Copied from the consumable's settings entry by Setup.
    int consumableId = 0;
    std::string names = "???";
    std::string description = "???";
    std::string iconName;
    UnlockCondition unlockType = UnlockCondition::None;
    int stageValue = 0;
    CurrencyType priceType = CurrencyType::Coin;
    int price = 0;
    int maxAmount = 0;
    // The player holds maxAmount or more; set by Refresh.
    bool isFull = false;

    // Fills the offer for one consumable and makes it ready; an id outside the settings leaves it as it
    // was (not ready) and logs once.
    void Setup(int id);
    // Writes the amount held, hides every state control, then shows the one the amount, the lock, the
    // wallet and the price call for.
    void Refresh() override;
    // The price currency's mini icon on moneyIcon, shown.
    void ShowMoneyIcon();
    // Opens the consumable's information.
    void OnView();
    // Buys one unit: pays, saves the wallet, adds the unit, saves the amounts, says so, then raises the
    // currency's event and UpdateConsumable. Nothing when the offer is locked, too dear or full now.
    void OnBuy();

    // Not yet for sale at the story's progress.
    bool IsLocked() const;

  protected:
    // The price currency's update event, and UpdateConsumable (a unit picked up, used or bought).
    Events ListenedEvents() const override;
};

}  // namespace game
