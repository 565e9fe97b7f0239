/*
 * Takes a dropped buff from spawn to pick-up. Init records the template's values, Arm or Setup
 * makes the copy collectable and starts Routine, and an accepted touch ends in Collect, which
 * hands the copy to the pool. Disabling it puts the template's values back for the next spawn. Two
 * gates guard the pick-up: the collectable flag opens at once, the collider half a second later.
 */
#include "game/combat/buff.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/platform/random.h"
#include "game/combat/battle_arena.h"
#include "game/combat/character/character.h"
#include "game/data/game_data.h"
#include "game/data/game_data_checks.h"
#include "game/data/settings/buff_settings.h"
#include "game/pool/pool.h"

namespace game {

void Buff::Init() {
    gameObject().SetLayer("Buff");
    // Read before PlaySound can set the source's volume to 0.
    if (auto* source = GetComponent<engine::AudioSource>()) baseVolume = source->volume;
    templateBuff = buff;
    templateLevel = level;
    templateAutoCollect = autoCollect;
    templatePlayerOnly = playerOnly;
    collectable = false;
    SetColliderEnabled(false);
}

void Buff::Arm() {
    // Manual copies start with their authored values; other modes wait for Setup to name the buff.
    if (mode != ControlMode::Manual) return;
    collectable = true;
    StartRoutine(Routine());
}

void Buff::ResetToTemplate() {
    buff = templateBuff;
    level = templateLevel;
    autoCollect = templateAutoCollect;
    playerOnly = templatePlayerOnly;
    collectable = false;
    SetColliderEnabled(false);
}

void Buff::Setup(BuffId buffId, int buffLevel) {
    if (mode == ControlMode::Manual) return;
    const auto* entry = data_checks::At(BuffSettings::Id(), static_cast<int>(buffId), "buff");
    if (!entry) {
        Pool::Recycle(&gameObject());
        return;
    }
    buff = buffId;
    level = buffLevel;
    autoCollect = entry->autoCollect;
    playerOnly = entry->playerOnly;
    collectable = true;
    StartRoutine(Routine());
}

engine::Routine Buff::Routine() {
    PlaySound();
    co_await engine::WaitSeconds(0.5f);
    SetColliderEnabled(true);
    // Without a hero to fly to, the buff stays where it dropped and waits for a touch.
    if (!autoCollect || !BattleArena::Current().Player()) co_return;
    auto& random = engine::Random::Instance();
    const engine::Vec3 start = transform().position();
    // The integer range leaves out its upper end, so x is 100 to 299 and the path bends to the
    // right.
    const engine::Vec3 offset{static_cast<float>(random.Range(100, 300)),
                              static_cast<float>(random.Range(-150, 150)), 0};
    const float flight = random.Range(0.5f, 1.f);
    const float t0 = engine::Time::GameTime();
    // Held as a Ref because the hero may be destroyed between frames; the flight then stops where
    // it is.
    engine::Ref<Character> hero(BattleArena::Current().Player());
    while (hero && engine::Time::GameTime() < t0 + flight) {
        const float s = std::clamp((engine::Time::GameTime() - t0) / flight, 0.f, 1.f);
        // Read anew each frame, so the path follows a moving hero.
        const engine::Vec3 end = hero->transform().position();
        // Zero at both ends and 1 halfway: from x 0 to a hero at 400 with offset 200, the midpoint
        // is 200 + 200 = 400.
        const float bend = std::sin(s * std::numbers::pi_v<float>);
        transform().SetPosition(start + (end - start) * s + offset * bend);
        co_await engine::NextFrame();
    }
    // The flight ends on the hero, so a frame cut short cannot leave the buff hanging beside it.
    if (hero) transform().SetPosition(hero->transform().position());
}

void Buff::OnTriggerEnter(engine::Collider& other) {
    if (!collectable) return;
    engine::GameObject& object = other.gameObject();
    if (object.tag() != "Alliance" && object.tag() != "Enemy") return;
    if (Character* collector = object.GetComponent<Character>()) TryCollect(*collector);
}

bool Buff::TryCollect(Character& collector) {
    // A refusal leaves the buff in place for another fighter.
    if (!collector.isAlive() || (playerOnly && !collector.isPlayer())) return false;
    collector.ActivateBuff(buff, level);
    SpawnHitEffect(collector);
    Collect();
    return true;
}

void Buff::SpawnHitEffect(Character& collector) {
    engine::GameObject* effect = hitExp.Get();
    if (!effect) return;
    engine::Transform& at = collector.transform();
    Pool::Spawn(effect, &at, at.position(), at.rotation());
}

void Buff::Collect() {
    // Stops a flight still under way, so it cannot go on moving a copy already returned.
    StopAllRoutines();
    Pool::Recycle(&gameObject());
}

void Buff::PlaySound() {
    auto* source = GetComponent<engine::AudioSource>();
    if (!source || source->clip.empty()) return;
    // With sound off the clip still plays, at volume 0.
    source->SetVolume(GameData::volumeSound > 0 ? baseVolume : 0.f);
    source->Play();
}

void Buff::SetColliderEnabled(bool enabled) {
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(enabled);
}

}  // namespace game
