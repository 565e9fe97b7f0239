/*
 * Starts a pooled effect's animation, particles and sound on every enable and leads them to one
 * end. The animation callback and the particle timer both arrive at Finish, where finished_ lets
 * only the first through. From there the object goes to the pool directly, or through WaitForSound
 * while the arena is playing.
 */
#include "game/combat/exp.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/combat/battle_arena.h"
#include "game/data/game_data.h"
#include "game/pool/pool.h"

namespace game {

void Exp::Awake() {
    sound_ = GetComponent<engine::AudioSource>();
    if (!sound_) {
        engine::LogOnce(spdlog::level::warn, "Exp sound/" + gameObject().name(),
                        "effect " + gameObject().name() + " has no sound source; it plays silent");
        return;
    }
    // Read once, before PlaySound writes to the source's volume; an authored 1.0 becomes 0.75,
    // while 0.4 stays.
    baseVolume_ = std::clamp(sound_->volume, 0.0f, kMaxVolume);
}

void Exp::OnEnable() {
    finished_ = false;
    StartAnimation();
    StartParticle();
    PlaySound();
}

void Exp::OnDisable() {
    // A spawn that ended on its animation leaves no particle timer behind to end the next spawn.
    CancelInvoke("Finish");
}

void Exp::StartAnimation() {
    if (!animator) return;
    // The callback holds a Ref and checks it, so a completion that outlives this component does
    // nothing.
    animator->SetClipCompletedCallback(
        [self = engine::Ref<Exp>(this)](engine::SpriteAnimator& a, const std::string& clip) {
            if (Exp* exp = self.Get()) exp->OnAnimationCompleted(a, clip);
        });
    animator->Stop();
    if (animator->CurrentClip().empty())
        animator->Play(animator->clip, true);
    else
        animator->Restart();
}

void Exp::StartParticle() {
    if (!particle) return;
    particle->order = 1;
    particle->Play();
    Invoke("Finish", particle->duration);
}

void Exp::PlaySound() {
    if (!sound_ || sound_->clip.empty()) return;
    // Set on each spawn, so a changed sound setting counts from the next one.
    sound_->SetVolume(GameData::volumeSound > 0 ? baseVolume_ : 0);
    sound_->Play();
}

void Exp::OnAnimationCompleted(engine::SpriteAnimator& /*animator*/, const std::string& /*clip*/) {
    Finish();
}

void Exp::Finish() {
    if (finished_) return;
    finished_ = true;
    if (BattleArena::Current().IsPlaying())
        StartRoutine(WaitForSound());
    else
        Recycle();
}

// The test precedes the first wait, so an effect without a playing sound recycles at once.
engine::Routine Exp::WaitForSound() {
    while (sound_ && sound_->IsPlaying()) co_await engine::WaitSeconds(engine::Time::FixedDeltaTime());
    Recycle();
}

void Exp::Recycle() {
    PoolExtensions::Recycle(gameObject());
}

}  // namespace game
