#pragma once
// Item: a reward lying on the battlefield (coins, diamonds, rubies, one piece of equipment or some
// consumables). It tosses itself up when armed, becomes collectable half a second later and is collected
// when the player's hero touches it; a reward that does not fit makes it hop and say "Inventory full".
// Items come from the pool and go back to it after the collect animation.
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/template_ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "game/data/types.h"

namespace engine {
class Rigidbody;
}  // namespace engine

namespace game {

class Character;

class Item : public engine::Behaviour<Item> {
  public:
    static constexpr std::string_view kTypeName = "Item";
    static constexpr std::string_view kInventoryFull = "Inventory full";

    template <class V>
    void Fields(V& v) {
        v("mode", mode);
        v("itemType", itemType);
        v("itemValue", itemValue);
        v("consumable", consumable);
        v("equipment", equipment);
        v("itemIcon", itemIcon);
        v("itemText", itemText);
        v("infoPopup", infoPopup);
        v("dropSound", dropSound);
        v("collectSound", collectSound);
        v("collectable", collectable);
        v("baseVolume", baseVolume);
        v("templateItemType", templateItemType);
        v("templateItemValue", templateItemValue);
        v("templateConsumable", templateConsumable);
        v("templateEquipment", templateEquipment);
        v("iconSprite", iconSprite);
    }

    ControlMode mode = ControlMode::Manual;
    RewardType itemType = RewardType::Coin;
    int itemValue = 0;
    ConsumableId consumable{};
    EquipmentId equipment{};
    engine::Ref<engine::SpriteRenderer> itemIcon;
    engine::Ref<engine::TextMesh> itemText;
    engine::TemplateRef infoPopup;
    std::string dropSound;
    std::string collectSound;
    bool collectable = false;
    float baseVolume = 1;
    RewardType templateItemType = RewardType::Coin;
    int templateItemValue = 0;
    ConsumableId templateConsumable{};
    EquipmentId templateEquipment{};
    std::string iconSprite;  // the icon's sprite name at creation
    std::string popupText_;  // the last reward popup's text, its room kept between pick-ups

    void Awake() override { Init(); }
    // Room for the icon's sprite name, so a pooled copy's first spawn allocates nothing.
    void Preload() override;
    void OnEnable() override;
    void OnDisable() override { ResetToTemplate(); }
    // Keeps the pick-up where the player's hero can reach it: he stops short of the stage's edges, so
    // that all of him shows.
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    void Init();
    void ResetToTemplate();
    // Arms a copy the dropper just spawned (ignored in Manual mode): id is the equipment or consumable.
    void Drop(RewardType type, int value, int id);
    void Setup();
    // Credits the reward to the collector; a reward that does not fit makes the item hop.
    void Collect(Character& collector);
    void ShowInfoPopup(engine::Transform& at, const std::string& text);
    // A collected reward's popup text, put together from the parts in room the item keeps for it.
    const std::string& PopupText(std::initializer_list<std::string_view> parts);
    void PlaySound(const std::string& clip);

    engine::Routine DropRoutine();
    engine::Routine CollectRoutine();
    engine::Routine BounceRoutine();

  private:
    // The look of each kind; an id outside its table keeps the template's look.
    void SetupCurrencyLook(const std::string& miniIconName, const std::string& dropIconName);
    void SetupEquipmentLook();
    void SetupConsumableLook();
    void SetIcon(const std::string& sprite);
    void SetColliderEnabled(bool enabled);
    bool CollectCurrency(Character& collector, CurrencyType type);
    bool CollectEquipment();
    bool CollectConsumable(Character& collector);
    engine::Rigidbody* Body() const;
};

// The amount a factor makes of a value, rounded up; the factor counts to four decimals, so 10 x 1.1 is
// 11 and 3 x 1.5 is 5.
int ScaledAmount(int value, float factor);

}  // namespace game
