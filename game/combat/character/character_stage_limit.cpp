// The player's hero stays in the player's view: the camera stops where the stage ends, so the hero's
// whole figure, whatever pose it takes, is kept inside the stage's edges.
#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/clip_library.h"
#include "engine/render/sprite_library.h"
#include "game/combat/battle_arena.h"
#include "game/combat/character/character.h"

namespace game {

float Character::FigureReach() {
    if (figureReach_ >= 0) return figureReach_;
    // The widest frame of every clip of every form, on either side of the figure's pivot: a pose never
    // reaches farther from the fighter's centre.
    float reach = 0;
    for (const Setting& form : setting) {
        const engine::ClipLibrary* library =
            form.animLib.empty() ? nullptr : engine::ClipLibraries::Instance().Find(form.animLib);
        if (!library) continue;
        for (const engine::SpriteClip& clip : library->clips)
            for (const std::string& sprite : clip.frames)
                if (const engine::SpriteLookup found =
                        engine::SpriteLibrary::Instance().Find(sprite, library->atlas)) {
                    const engine::SpriteFrame& frame = *found.frame;
                    reach = std::max({reach, frame.pivotX * frame.w, (1 - frame.pivotX) * frame.w});
                }
    }
    const float scale = animator ? std::abs(animator->transform().lossyScale().x) : 1.f;
    figureReach_ = reach * scale;
    return figureReach_;
}

float Character::HeldInsideStage(float velocityX) {
    const BattleArena& arena = BattleArena::Current();
    if (arena.Player() != this || arena.RightBound() <= arena.LeftBound()) return velocityX;
    const float reach = FigureReach();
    float low = arena.LeftBound() + reach, high = arena.RightBound() - reach;
    // A stage narrower than the figure's reach on both sides holds the hero at its middle.
    if (low > high) low = high = (arena.LeftBound() + arena.RightBound()) / 2;
    const float dt = engine::Time::FixedDeltaTime();
    const float x = transform().position().x;
    const float next = x + velocityX * dt;
    // The step ends at the limit instead of past it; a hero standing past it (where a blink or a fall
    // put him) steps back inside.
    if (next > high) return (high - x) / dt;
    if (next < low) return (low - x) / dt;
    return velocityX;
}

}  // namespace game
