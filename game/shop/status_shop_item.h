#pragma once
// StatusShopItem: one entry of the status shop. It shows one stat of the chosen hero (its name, icon,
// level and the hero's value of it) with the price of the next level and the face of the upgrade button
// that fits: upgrade, cannot afford, or top level. Its upgrade button raises the stat one level, paid
// in the stat's currency or with one of the hero's status points, as the status settings say.
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "game/data/types.h"
#include "game/shop/level_shop_item.h"

namespace game {

class StatusShopItem : public engine::Behaviour<StatusShopItem, LevelShopItem> {
  public:
    static constexpr std::string_view kTypeName = "StatusShopItem";

    template <class V>
    void Fields(V& v) {
        v("statusIcon", statusIcon);
        LevelFields(v);
    }
    static void Methods(engine::MethodTable<StatusShopItem>& m) {
        m.Add<&StatusShopItem::OnUpgrade>("OnUpgrade");
    }

    engine::Ref<engine::SpriteRenderer> statusIcon;

    int statusId = 0;  // the entry's StatusType

    // Binds the entry to one stat; a stat outside the status settings leaves it unready (logged once).
    void Setup(int statusType);
    // Re-reads the hero's level and the price, then sets every text and the button face.
    void Refresh() override;
    // The upgrade button.
    void OnUpgrade();

  protected:
    Events ListenedEvents() const override;

  private:
    // Reads the chosen hero's level of the stat and the price of its next level.
    void ReadLevel();
    void OnUpgradeByMoney();
    void OnUpgradeByPoint();
    // The counter, the notice, then the events: the end every paid upgrade shares.
    void Announce(SceneEvent costEvent);
};

}  // namespace game
