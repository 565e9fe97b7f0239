#pragma once
// The animator callbacks of one blow or shot of a burst (a continuous attack or a continuous fire).
#include <string>

#include "engine/render/sprite_animator.h"
#include "game/combat/character/character.h"

namespace game::character_burst {

// Points the clip-event callback at Triggered. The last blow's clip end runs Completed; an earlier
// blow's clip end only clears the wait while its next blow (the delayed call `next`) is pending, and
// otherwise (its clip ended before the event frame) runs Completed too, so a burst always ends.
// The callbacks hold only the fighter and the name, small enough to be stored without allocating.
template <auto Triggered, auto Completed>
void SetCallbacks(Character& c, bool last, const char* next) {
    if (!c.animator) return;
    c.animator->SetClipEventCallback(
        [&c](engine::SpriteAnimator&, const std::string&, int) { (c.*Triggered)(); });
    if (last) {
        c.animator->SetClipCompletedCallback(
            [&c](engine::SpriteAnimator&, const std::string&) { (c.*Completed)(); });
        return;
    }
    c.animator->SetClipCompletedCallback([&c, next](engine::SpriteAnimator&, const std::string&) {
        if (c.IsInvoking(next))
            c.animationWait = false;
        else
            (c.*Completed)();
    });
}

}  // namespace game::character_burst
