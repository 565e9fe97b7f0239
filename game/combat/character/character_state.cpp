// The animation state machine of a fighter: the clip of each state, which states wait for their clip,
// and the state changes.
#include <algorithm>
#include <array>

#include "engine/core/game_object.h"
#include "engine/platform/random.h"
#include "game/combat/character/character.h"

namespace game {

namespace {

using State = Character::State;
constexpr int kStateCount = 24;
constexpr int kAttackClips = 7;  // "atk1" to "atk7"

struct StateClip {
    std::string clip;
    bool waits;
};

// Clip and wait flag of each state, indexed by its value.
const std::array<StateClip, kStateCount>& StateTable() {
    static const std::array<StateClip, kStateCount> table = {{
        {"idle", false},  {"fall", false},    {"charge", false},   {"guard", false},
        {"move", false},  {"dash", false},    {"blink", true},     {"warp", true},
        {"jump", true},   {"atk", true},      {"atk_combo", true}, {"atk_combo_final", true},
        {"fire", true},   {"strike", true},   {"skill1", true},    {"skill2", true},
        {"skill3", true}, {"ultimate", true}, {"transform", true}, {"idle", false},
        {"block", true},  {"dodge", true},    {"damage", true},    {"die", true},
    }};
    return table;
}

const std::string& MoveBackClip() {
    static const std::string clip = "move_back";
    return clip;
}

const std::string& AttackClip(int n) {
    static const std::array<std::string, kAttackClips> clips = {"atk1", "atk2", "atk3", "atk4",
                                                                "atk5", "atk6", "atk7"};
    return clips[static_cast<size_t>(std::clamp(n, 1, kAttackClips) - 1)];
}

bool InTable(State s) {
    return static_cast<int>(s) >= 0 && static_cast<int>(s) < kStateCount;
}

}  // namespace

const std::string& Character::ClipOf(State s, bool moveBack, int attackClip) {
    static const std::string none;
    if (!InTable(s)) return none;
    if (s == State::MOVE && moveBack) return MoveBackClip();
    if (s == State::ATK) return AttackClip(attackClip);
    return StateTable()[static_cast<size_t>(s)].clip;
}

bool Character::StateWaits(State s) {
    return InTable(s) && StateTable()[static_cast<size_t>(s)].waits;
}

void Character::chState(State next, bool forced) {
    if (next == state) return;  // the current clip is never restarted
    if (forced)
        animationWait = false;
    else if (animationWait)
        return;
    if (!InTable(next))
        return;  // an unknown state keeps the current one (a forced call still ended the wait)
    state = next;
    if (animator) {
        const bool moveBack = isBackward && controlMode == ControlSource::AI;
        const int attackClip = next == State::ATK ? engine::Random::Instance().Range(1, kAttackClips + 1) : 1;
        animator->Play(ClipOf(next, moveBack, attackClip));
    }
    if (StateWaits(next)) animationWait = true;
}

void Character::animationReset() {
    animationWait = false;
    if (!animator) return;
    animator->SetClipEventCallback(nullptr);
    animator->SetClipCompletedCallback(
        [this](engine::SpriteAnimator& a, const std::string& clip) { AnimationCompleted(a, clip); });
}

void Character::AnimationCompleted(engine::SpriteAnimator& /*animator*/, const std::string& /*clip*/) {
    animationWait = false;
}

}  // namespace game
