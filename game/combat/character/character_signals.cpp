// The signals the HUD follows: changes of hit points and spirit raised at the end of each physics step,
// and the widget of the fighter's kind taken and given back through the installed binding.
#include "game/combat/character/character.h"
#include "game/combat/character/fighter_panels.h"

namespace game {

void Character::RaiseChanges() {
    if (hp != raisedHp_ || maxHp != raisedMaxHp_) {
        raisedHp_ = hp;
        raisedMaxHp_ = maxHp;
        changed.Emit(Change::Hp);
    }
    if (sp != raisedSp_ || maxSp != raisedMaxSp_) {
        raisedSp_ = sp;
        raisedMaxSp_ = maxSp;
        changed.Emit(Change::Sp);
    }
    stepped.Emit();
}

void Character::setPanel() {
    FighterPanels::Current().setPanel(*this);
}

void Character::resetPanel() {
    FighterPanels::Current().resetPanel(*this);
}

}  // namespace game
