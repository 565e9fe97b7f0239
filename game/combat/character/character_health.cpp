// Health, spirit, buffs and summons. Spirit spent floors at 0; a summon takes its side, control and
// status from its summoner's skill. The rate setters leave hp and sp as they hold them, a buff changes
// nothing, and the end of a summon (a named call) does nothing.
#include <algorithm>

#include "game/combat/character/character.h"

namespace game {

void Character::setHpRate(float /*percent*/) {}
void Character::setSpRate(float /*percent*/) {}
void Character::SummondDie() {}

void Character::decreaseSp(int value) {
    sp = static_cast<int>(std::max<int64_t>(int64_t{sp} - value, 0));
}

void Character::ActivateBuff(BuffId /*buff*/, int /*level*/) {}

void Character::SetSummon(Character* summoner, Side charactertag, float directions, bool referUserStatus,
                          float duration, int maxhp, int attackbonus, int defensebonus) {
    characterMode = CharacterKind::Summon;
    characterTag = charactertag;
    controlMode = ControlSource::AI;
    setDirection(directions);
    setTag();
    setTarget();
    const auto at = [](StatusType t) { return static_cast<size_t>(static_cast<int>(t)); };
    if (referUserStatus && summoner) {
        summonStatus = summoner->baseStatus;
        summonStatus[at(StatusType::MaxHp)] += maxhp;
    } else {
        summonStatus = baseStatus;
        if (maxhp > 0) summonStatus[at(StatusType::MaxHp)] = maxhp;
    }
    summonStatus[at(StatusType::Attack)] += attackbonus;
    summonStatus[at(StatusType::Defense)] += defensebonus;
    setModeStatus();
    maxHp = getStatus(StatusType::MaxHp);
    setHpRate(100);
    maxSp = getStatus(StatusType::MaxSp);
    setSpRate(0);
    if (duration > 0) Invoke("SummondDie", duration);
}

}  // namespace game
