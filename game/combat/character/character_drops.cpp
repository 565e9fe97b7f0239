// What a fighter leaves behind when it dies, the player's use of a consumable, and the small operations
// through which every part of a fighter shows, hides, turns and stops its effects and plays or fades its
// sounds.
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/platform/random.h"
#include "game/combat/battle_arena.h"
#include "game/combat/buff.h"
#include "game/combat/character/character.h"
#include "game/combat/item.h"
#include "game/data/game_data_checks.h"
#include "game/data/settings/buff_settings.h"
#include "game/data/settings/consumable_settings.h"
#include "game/data/settings/game_settings.h"
#include "game/pool/pool.h"

namespace game {

namespace {

// The pick-up template of an item kind; unset for a kind without one.
const engine::TemplateRef& ItemTemplate(RewardType type) {
    // Static because the function returns a reference, which must outlive the call.
    static const engine::TemplateRef kNone;
    switch (type) {
        case RewardType::Coin:
            return GameSettings::ItemCoinTemplate();
        case RewardType::Diamond:
            return GameSettings::ItemDiamondTemplate();
        case RewardType::Ruby:
            return GameSettings::ItemRubyTemplate();
        case RewardType::Equipment:
            return GameSettings::ItemEquipmentTemplate();
        case RewardType::Consumable:
            return GameSettings::ItemConsumableTemplate();
    }
    return kNone;
}

// A percent roll: a rate of 100 or more always succeeds (the draw may reach 100 itself).
bool RollDrop(float dropRate) {
    // With a rate of 30, draws below 30 succeed. A rate of 0 fails even on a draw of 0, since the
    // comparison is strict.
    const float r = engine::Random::Instance().Range(0.f, 100.f);
    return dropRate >= 100 || r < dropRate;
}

}  // namespace

// Turns the level's bonus entries into ordinary item drops, so Drops rolls them together with the
// fighter's own.
void Character::AddBonusDrops(const std::vector<LevelSettings::Bonus>& bonus) {
    // Works once per fighter: a second call would append the same entries again and double their
    // chances. The flag is set even for an empty list.
    if (isAddBonus) return;
    for (const LevelSettings::Bonus& entry : bonus) {
        Drop drop;
        drop.dropType = DropKind::Item;
        drop.dropRate = entry.dropRate;
        drop.itemType = entry.itemType;
        drop.itemValue = entry.itemValue;
        drop.consumable = entry.consumable;
        drop.equipment = entry.equipment;
        drops.push_back(drop);
        // Kept in step with drops by hand; code that adds an entry has to raise it too.
        ++sizeDrops;
    }
    isAddBonus = true;
}

// Every entry rolls on its own, so one death may leave several things or nothing. Die comes here
// for fighters that are neither summons nor the player's.
void Character::Drops() {
    for (const Drop& drop : drops) {
        if (!RollDrop(drop.dropRate)) continue;
        switch (drop.dropType) {
            case DropKind::Item:
                DropItem(drop);
                break;
            case DropKind::Buff: {
                const auto* entry = data_checks::At(BuffSettings::Id(), static_cast<int>(drop.buff), "buff");
                engine::GameObject* original = entry ? entry->templateRef.Get() : nullptr;
                // Leaves the switch and not the loop, so a buff without a template does not cost
                // the later entries their roll.
                if (!original) break;
                engine::GameObject* copy = Pool::Spawn(original, BattleArena::Current().BuffParent(),
                                                       transform().position(), transform().rotation());
                if (auto* pickUp = copy ? copy->GetComponent<game::Buff>() : nullptr)
                    pickUp->Setup(drop.buff, drop.level);
                break;
            }
        }
    }
}

// A kind without a pick-up template, or a copy without an Item component, ends the drop quietly.
void Character::DropItem(const Drop& drop) {
    engine::GameObject* original = ItemTemplate(drop.itemType).Get();
    if (!original) return;
    engine::GameObject* copy = Pool::Spawn(original, BattleArena::Current().ItemParent(),
                                           transform().position(), transform().rotation());
    Item* item = copy ? copy->GetComponent<Item>() : nullptr;
    if (!item) return;
    switch (drop.itemType) {
        case RewardType::Coin:
        case RewardType::Diamond:
        case RewardType::Ruby:
            // The second value is the amount and the third the id of the thing dropped; currencies
            // have no id and pass 0.
            item->Drop(drop.itemType, drop.itemValue, 0);
            break;
        case RewardType::Equipment:
            // An equipment drop passes 0 as its amount, so itemValue has no effect for this kind.
            item->Drop(RewardType::Equipment, 0, static_cast<int>(drop.equipment));
            break;
        case RewardType::Consumable:
            item->Drop(RewardType::Consumable, drop.itemValue, static_cast<int>(drop.consumable));
            break;
    }
}

// Returns true once an item has been spent. The refusals come before the amount is lowered, so a
// false result leaves the stock as it was.
bool Character::UseConsumable(ConsumableId consumbable) {
    if (!isAlive_ || isLock || isStun || animationWait || isProcessed) return false;
    // actionDelayTime is set by the clip ends of the attacks and shots, so an item waits for their
    // recovery as well as for its own short pause.
    if (aliveTime <= actionDelayTime || aliveTime <= consumableActionTime) return false;
    const int id = static_cast<int>(consumbable);
    const auto* entry = data_checks::At(ConsumableSettings::Id(), id, "consumable");
    if (!entry) return false;
    // Points into GameData::consumables itself, so lowering the amount below changes the player's
    // stock directly.
    auto* owned = data_checks::At(GameData::consumables, id, "owned consumable");
    if (!owned || owned->amount <= 0) return false;
    switch (entry->type) {
        case FireKind::Bullet:
            // The manual control test matches the one FireSpecial uses to pick the bullet and skip
            // its cool-down. Without it an item could be spent on a shot that fires the form's
            // projectile or is refused.
            if (!entry->bulletTemplate || !isPlayer() || controlMode != ControlSource::Manual) return false;
            --owned->amount;
            // Must be set before the shot starts. It waits there until the clip's event frame,
            // where FireSpecialTriggered spawns it and clears it.
            bulletTemplate = entry->bulletTemplate;
            FireSpecial();
            break;
        case FireKind::Support:
            --owned->amount;
            ActivateBuff(entry->buff, entry->level);
            break;
    }
    // Used at 5, the next item is refused up to 5.1. A support item sets no action delay here, so
    // this pause is what keeps a held button from spending several at once.
    consumableActionTime = aliveTime + 0.1f;
    return true;
}

// An unset handle is ignored here and in the effect helpers below, so callers need no check for
// forms that lack an effect.
void Character::showEffect(const engine::Ref<engine::GameObject>& effect) {
    if (effect) effect->SetActive(true);
}
void Character::hideEffect(const engine::Ref<engine::GameObject>& effect) {
    if (effect) effect->SetActive(false);
}
// Reaches the effect of the current form; code that changes mode has to hide the old form's effect
// first.
void Character::hideAllEffect() {
    hideEffect(customEffect);
    hideEffect(CurrentSetting().effect);
}

void Character::playEffect(const engine::Ref<engine::ParticleEffect>& effect) {
    if (effect) effect->Play();
}
void Character::stopEffect(const engine::Ref<engine::ParticleEffect>& effect) {
    if (effect) effect->Stop();
}

// Mirrors through the x scale, where direction is the sign. The y and z scales are written as 1,
// so another scale on the object does not survive.
void Character::flipEffect(const engine::Ref<engine::GameObject>& effect) {
    if (effect) effect->transform().SetLocalScale({direction, 1, 1});
}
void Character::flipEffect(const engine::Ref<engine::ParticleEffect>& effect) {
    if (!effect) return;
    effect->transform().SetLocalScale({direction, 1, 1});
    if (effect->renderMode == engine::ParticleRenderMode::Stretch) {
        // The sign is dropped first, so repeated calls do not toggle it: a length of 2 becomes -2
        // facing left, stays -2 on a second call and returns to 2 facing right.
        const float length = std::fabs(effect->lengthScale);
        effect->lengthScale = direction == 1 ? length : -length;
    }
}

void Character::stopAllEffect() {
    stopEffect(knockedbackEffect);
    stopEffect(stunEffect);
    stopEffect(reviveEffect);
    const Setting& form = CurrentSetting();
    // Pointers to the handles let one loop cover them all. A new particle effect of a form must be
    // added here, or it keeps playing after death.
    for (const auto* effect :
         {&form.transformEffect, &form.chargeEffect, &form.guardEffect, &form.dashEffect, &form.escapeEffect,
          &form.skill1BeginEffect, &form.skill1TriggeredEffect, &form.skill2BeginEffect,
          &form.skill2TriggeredEffect, &form.skill3BeginEffect, &form.skill3TriggeredEffect,
          &form.skillUltimateBeginEffect, &form.skillUltimateTriggeredEffect})
        stopEffect(*effect);
}

void Character::playSound(const std::string& sound, bool oneshot) {
    if (sound.empty()) return;
    auto* source = GetComponent<engine::AudioSource>();
    if (!source) return;
    // A fade still running would go on lowering the volume and then stop the new sound, so it is
    // ended before anything plays.
    if (soundRoutine) {
        StopRoutine(soundRoutine);
        soundRoutine = engine::RoutineHandle{};
    }
    if (oneshot) {
        source->PlayOneShot(sound, GameData::volumeSound);
        return;
    }
    // Set again for every clip, because a fade leaves the source's volume lowered, down to 0 if it
    // ran to its end.
    source->SetVolume(GameData::volumeSound);
    source->SetClip(sound);
    source->Play();
}

// With forced the sound is cut at once; otherwise it fades over several physics steps and this
// call returns while it is still audible.
void Character::stopSound(bool forced) {
    auto* source = GetComponent<engine::AudioSource>();
    if (!source || !source->IsPlaying()) return;
    if (forced) {
        source->Stop();
        return;
    }
    // A fade already running is replaced, not doubled, since two at once would lower the volume
    // twice per step. The new one goes on from the current volume.
    if (soundRoutine) StopRoutine(soundRoutine);
    soundRoutine = StartRoutine(smoothStopSound());
}

// The volume falls by one physics step's time each step, so a fade from full volume takes a second.
engine::Routine Character::smoothStopSound() {
    // The source is fetched once and kept across the waits, so it has to outlive the fade.
    auto* source = GetComponent<engine::AudioSource>();
    while (source && source->volume > 0) {
        source->SetVolume(source->volume - engine::Time::FixedDeltaTime());
        // No wait follows the step that reaches 0, so the source stops in that same step. From 0.5
        // with steps of 0.02 the fade takes about 25 steps, half a second.
        if (source->volume > 0) co_await engine::WaitFixedStep();
    }
    if (source) source->Stop();
    // Forgets the finished fade, so playSound does not try to stop it later.
    soundRoutine = engine::RoutineHandle{};
}

void Character::playMusic() {
    if (!themeMusic.empty()) BattleArena::Current().PlayMusic(themeMusic);
}
// Die calls this for every fighter, so the theme check matters: a fighter without its own theme
// leaves the arena's music alone.
void Character::stopMusic() {
    if (!themeMusic.empty()) BattleArena::Current().PlayMusic("");
}

}  // namespace game
