// The looping stances and steps, and the leaps: blinks, warps and jumps.
#include "tools/artgen/fighter_clips.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace artgen {

// Each loop samples one full turn of a phase, and the last frame stops one step short of the
// first, so nothing is shown twice at the seam. The order of the calls matters in one place:
// move_back reads the clip added just before it.
void AddLoopClips(const FighterPoses& f, std::vector<ClipSpec>& clips) {
    const Style style = f.style;
    const Pose& s = f.stance;
    const Pose& guard = f.guard;
    clips.push_back({"idle", 6, true, {}, Cycle(s, 4, [](Pose& p, float ph) {
                         // Over the four frames b is 0, 0.5, 1, 0.5, so the knees sink by up to 8
                         // degrees and rise again. The limbs use += to keep each style's own
                         // stance.
                         const float b = (1 - std::cos(ph)) / 2;
                         p.kneeF += 8 * b, p.kneeB += 8 * b, p.thighF += 4 * b;
                         p.armF += 5 * std::sin(ph), p.head = 2 * std::sin(ph), p.cape = 0.2f + 0.15f * b;
                     })});
    clips.push_back({"fall", 8, true, {}, Cycle(s, 4, [](Pose& p, float ph) {
                         // k is 1, 0, -1, 0, which takes the front thigh through 31, 25, 19, 25.
                         // Plain assignment makes the legs and arms the same for all styles.
                         const float k = std::cos(ph);
                         p.air = 0.08f, p.thighF = 25 + 6 * k, p.kneeF = 40, p.thighB = -5,
                         p.kneeB = 60 - 10 * k;
                         p.armF = 130 + 8 * k, p.elbowF = 20, p.armB = 150, p.elbowB = 20, p.weapon = 160;
                         p.cape = 0.8f;
                     })});
    clips.push_back({"charge", 10, true, {}, Cycle(s, 4, [style](Pose& p, float ph) {
                         p.thighF = 40, p.kneeF = 75, p.thighB = -25, p.kneeB = 50, p.lean = 15;
                         if (style == Style::Melee)
                             p.armF = -30, p.elbowF = 40, p.weapon = -60;
                         else if (style == Style::Fists)
                             p.armF = 10, p.elbowF = 120, p.armB = 0, p.elbowB = 120;
                         else
                             p.armF = 40, p.weapon = 60;
                         // The sine is 0, 1, 0, -1, so the glow pulses 0.55, 0.85, 0.55, 0.25 and
                         // never goes out.
                         p.glow = 0.55f + 0.3f * std::sin(ph), p.cape = 0.5f + 0.2f * std::sin(ph);
                     })});
    clips.push_back({"guard", 6, true, {}, Cycle(guard, 4, [](Pose& p, float ph) {
                         // Adds 0, 4, 8, 4 to the 25 that GuardPose sets, so the knee only bends
                         // further and never straightens past the guard.
                         p.kneeF += 4 * (1 - std::cos(ph));
                     })});
    clips.push_back({"move", 10, true, {}, Cycle(s, 6, [](Pose& p, float ph) {
                         const float sw = std::sin(ph), cw = std::cos(ph);
                         p.thighF = 5 + 32 * sw, p.thighB = 5 - 32 * sw;
                         // A knee bends, up to 50, while its own thigh is swinging forward, and
                         // stays at 10 on the way back. That lifts the travelling foot and keeps
                         // the supporting leg nearly straight.
                         p.kneeF = 10 + 40 * std::max(0.f, cw), p.kneeB = 10 + 40 * std::max(0.f, -cw);
                         // The front arm swings against the front leg, as in a natural walk. The
                         // offsets are added to the stance, so the style's way of holding the arms
                         // survives.
                         p.armF -= 12 * sw, p.armB += 25 * sw, p.lean = 8, p.cape = 0.5f;
                     })});
    {
        ClipSpec back{"move_back", 8, true, {}, {}};
        // Takes a copy of the frames of the clip added last, which must be "move". A clip pushed
        // in between would be walked backwards instead.
        const auto walk = clips.back().frames;
        for (auto it = walk.rbegin(); it != walk.rend(); ++it)
            back.frames.push_back(With(*it, [](Pose& p) { p.lean = -6; }));
        clips.push_back(back);
    }
    clips.push_back({"dash", 12, true, {}, Cycle(s, 4, [style](Pose& p, float ph) {
                         const float k = std::sin(ph);
                         p.lean = 35, p.thighF = 75 + 8 * k, p.kneeF = 50, p.thighB = -45 - 8 * k,
                         p.kneeB = 25;
                         if (style == Style::Fists)
                             p.armF = -40, p.elbowF = 30, p.armB = -60, p.elbowB = 20;
                         else
                             p.armF = -50, p.elbowF = 20, p.weapon = -100;
                         // The phases are a quarter turn apart, so only the first frame is below
                         // 0.1 and dust is kicked up once per cycle.
                         p.trail = 0.8f, p.cape = 1, p.dust = ph < 0.1f ? 0.5f : 0;
                     })});
}

void AddLeapClips(const FighterPoses& f, std::vector<ClipSpec>& clips) {
    const Pose& s = f.stance;
    {
        // One entry per frame, so both tables must match the loop's count of 4. The event, index
        // 2, is where the figure is faintest, at 0.15.
        const float alpha[] = {1, 0.55f, 0.15f, 0.6f}, glow[] = {0.3f, 0.6f, 0.9f, 0.4f};
        ClipSpec c{"blink", 14, false, {2}, {}};
        for (int i = 0; i < 4; ++i)
            c.frames.push_back(With(s, [&](Pose& p) { p.alpha = alpha[i], p.glow = glow[i]; }));
        clips.push_back(c);
    }
    {
        // The three tables run in step and need five entries each. The event falls on index 3,
        // where the figure is both flattest and faintest.
        const float squash[] = {1, 0.8f, 0.5f, 0.2f, 0.7f}, alpha[] = {1, 0.9f, 0.7f, 0.35f, 0.8f};
        const float glow[] = {0.3f, 0.6f, 0.9f, 1, 0.5f};
        ClipSpec c{"warp", 12, false, {3}, {}};
        for (int i = 0; i < 5; ++i)
            c.frames.push_back(With(s, [&](Pose& p) {
                p.squash = squash[i], p.alpha = alpha[i], p.glow = glow[i], p.armF = 160, p.elbowF = 10,
                p.weapon = 175;
            }));
        clips.push_back(c);
    }
    // The event is the push-off at index 1. Height then grows from 0.04 to 0.24 and the clip ends
    // in the air, with no landing frame.
    clips.push_back(
        {"jump",
         10,
         false,
         {1},
         {
             With(s, [](Pose& p) { p.thighF = 50, p.kneeF = 90, p.thighB = -10, p.kneeB = 70, p.lean = 15; }),
             With(s,
                  [](Pose& p) {
                      p.air = 0.04f, p.thighF = 10, p.kneeF = 5, p.thighB = -15, p.kneeB = 10, p.armF = 150,
                      p.elbowF = 10, p.weapon = 160, p.dust = 0.8f;
                  }),
             With(s,
                  [](Pose& p) {
                      p.air = 0.18f, p.thighF = 60, p.kneeF = 100, p.thighB = 20, p.kneeB = 90, p.cape = 0.8f;
                  }),
             With(s,
                  [](Pose& p) {
                      p.air = 0.24f, p.thighF = 40, p.kneeF = 70, p.thighB = 5, p.kneeB = 60, p.cape = 0.8f,
                      p.armF = 60;
                  }),
         }});
}

}  // namespace artgen
