// The player's hero stays in the player's view: the camera stops where the stage ends, so the hero is
// kept far enough inside the stage's edges for his whole figure to show.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/clip_library.h"
#include "engine/render/sprite_library.h"
#include "game/combat/battle_arena.h"
#include "game/combat/character/character.h"

namespace game {

namespace {

// The poses the hero stands, walks, turns and takes blows in. A swing reaches farther out, but keeping
// the longest swing inside the edges would keep him out of reach of an enemy standing at the wall.
constexpr std::array<std::string_view, 10> kBodyClips = {"idle",  "move",   "move_back", "dash", "guard",
                                                         "block", "damage", "charge",    "jump", "fall"};

// The horizontal velocity that keeps a body between two limits over the next physics step: a step that
// would cross a limit ends on it instead, and a body standing past one (where a blink or a fall put it)
// steps back inside.
float HeldInside(float x, float velocityX, float low, float high) {
    const float dt = engine::Time::FixedDeltaTime();
    const float next = x + velocityX * dt;
    if (next > high) return (high - x) / dt;
    if (next < low) return (low - x) / dt;
    return velocityX;
}

}  // namespace

float Character::FigureReach() {
    if (figureReach_ >= 0) return figureReach_;
    // The widest frame of those poses of every form, on either side of the figure's pivot.
    float reach = 0;
    for (const Setting& form : setting) {
        const engine::ClipLibrary* library =
            form.animLib.empty() ? nullptr : engine::ClipLibraries::Instance().Find(form.animLib);
        if (!library) continue;
        for (std::string_view name : kBodyClips) {
            const engine::SpriteClip* clip = library->Find(name);
            if (!clip) continue;
            for (const std::string& sprite : clip->frames)
                if (const engine::SpriteLookup found =
                        engine::SpriteLibrary::Instance().Find(sprite, library->atlas)) {
                    const engine::SpriteFrame& frame = *found.frame;
                    reach = std::max({reach, frame.pivotX * frame.w, (1 - frame.pivotX) * frame.w});
                }
        }
    }
    const float scale = animator ? std::abs(animator->transform().lossyScale().x) : 1.f;
    figureReach_ = reach * scale;
    return figureReach_;
}

bool Character::StageBand(float& low, float& high) {
    // Only the hero the player steers: the camera follows him, and a hero played by its own AI (a demo
    // fight) keeps the moves it chose. Every fighter asks every step, most of them under their AI, so
    // the control mode is looked at before the level is asked.
    if (controlMode != ControlSource::Manual) return false;
    const BattleArena& arena = BattleArena::Current();
    if (arena.Player() != this || arena.RightBound() <= arena.LeftBound()) return false;
    const float reach = FigureReach();
    low = arena.LeftBound() + reach, high = arena.RightBound() - reach;
    // A stage narrower than the figure's reach on both sides holds the hero at its middle.
    if (low > high) low = high = (arena.LeftBound() + arena.RightBound()) / 2;
    return true;
}

float Character::HeldInsideStage(float velocityX) {
    float low = 0, high = 0;
    if (!StageBand(low, high)) return velocityX;
    return HeldInside(transform().position().x, velocityX, low, high);
}

}  // namespace game
