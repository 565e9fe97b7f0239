#pragma once
// StageInfoItem: the reward tile of a stage. Setup fills it once for one reward: an amount of coins,
// diamonds or rubies, one piece of equipment or a number of consumables; the tile may carry a claim mark,
// and an equipment tile a view button that opens the equipment information view.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "game/data/types.h"

namespace game {

class StageInfoItem : public engine::Behaviour<StageInfoItem> {
  public:
    static constexpr std::string_view kTypeName = "StageInfoItem";
    template <class V>
    void Fields(V& v) {
        v("itemType", itemType);
        v("itemId", itemId);
        v("itemValue", itemValue);
        v("isReady", isReady);
        v("itemIcon", itemIcon);
        v("itemBg", itemBg);
        v("claimIcon", claimIcon);
        v("viewButton", viewButton);
        v("valueText", valueText);
    }
    static void Methods(engine::MethodTable<StageInfoItem>& m) { m.Add<&StageInfoItem::OnView>("OnView"); }

    RewardType itemType = RewardType::Coin;
    int itemId = 0;     // EquipmentId of an equipment tile, ConsumableId of a consumable tile, else 0
    int itemValue = 0;  // coins, diamonds, rubies or consumable units; 0 for equipment
    bool isReady = false;
    engine::Ref<engine::SpriteRenderer> itemIcon;
    engine::Ref<engine::SpriteRenderer> itemBg;  // tinted per reward
    engine::Ref<engine::GameObject> claimIcon;   // may be absent
    engine::Ref<engine::GameObject> viewButton;  // its click runs OnView
    engine::Ref<engine::TextMesh> valueText;

    // Opens the equipment information view, read-only, on a piece; installed with that view.
    using EquipmentInfoViewer = void (*)(int equipmentId);
    static inline EquipmentInfoViewer showEquipmentInfo = nullptr;

    // Stores the reward, fills the tile for its kind, shows or hides the claim mark, then marks it ready.
    void Setup(RewardType type, int value, int id, bool claimed);
    // Shows the claim mark when claimed, hides it otherwise; a tile without one is left alone.
    void SetClaimed(bool claimed);
    // The view button: an equipment tile that is ready opens the piece's information view.
    void OnView();

    void ShowCoin();
    void ShowDiamond();
    void ShowRuby();
    void ShowEquipment();
    void ShowConsumable();

  private:
    // The parts every kind sets: icon by sprite name ("null" keeps the template's), background tint,
    // whether the view button shows, and the amount text (nullptr hides it).
    void Fill(const std::string& iconName, engine::Color background, bool viewable, const std::string* value);
};

}  // namespace game
