#pragma once
// One status bonus (of a hero form, a buff level or an equipment piece): Unit adds bonusValue as it is;
// Percent adds bonusValue percent of the base plus equipment value, rounded up. 0 means no bonus.
#include "game/data/types.h"

namespace game {

struct BonusStatus {
    ValueUnit bonusType = ValueUnit::Unit;
    int bonusValue = 0;

    template <class V>
    void Fields(V& v) {
        v("bonusType", bonusType);
        v("bonusValue", bonusValue);
    }
};

}  // namespace game
