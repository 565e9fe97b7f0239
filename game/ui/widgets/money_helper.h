#pragma once
// MoneyHelper: shows the player's balance of one currency as short text, and follows its changes
// through the scene event bus while enabled.
#include "engine/core/behaviour.h"
#include "engine/render/text_mesh.h"
#include "game/data/types.h"

namespace game {

class MoneyHelper : public engine::Behaviour<MoneyHelper> {
  public:
    static constexpr std::string_view kTypeName = "MoneyHelper";
    template <class V>
    void Fields(V& v) {
        v("moneyType", moneyType);
        v("moneyText", moneyText);
    }

    CurrencyType moneyType = CurrencyType::Coin;
    engine::Ref<engine::TextMesh> moneyText;

    void OnEnable() override;
    void OnDisable() override;
    // Writes the balance, e.g. "1.5k" for 1,500.
    void Refresh();
};

}  // namespace game
