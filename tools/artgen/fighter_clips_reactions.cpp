// Blocking, dodging, taking a blow and dying.
#include "tools/artgen/fighter_clips.h"

#include <vector>

namespace artgen {

void AddReactionClips(const FighterPoses& f, std::vector<ClipSpec>& clips) {
    const Pose& s = f.stance;
    const Pose& guard = f.guard;
    // Each frame starts again from the guard, so the lean, flash and spark of the middle frame
    // vanish without being reset.
    clips.push_back(
        {"block",
         12,
         false,
         {},
         {guard,
          With(guard, [](Pose& p) { p.shiftX = -0.04f, p.lean = -10, p.flash = 0.25f, p.spark = 0.5f; }),
          With(guard, [](Pose& p) { p.shiftX = -0.03f; })}});
    // The shift grows from 0 to -0.2 and is not undone, so the clip ends behind the spot where it
    // began.
    clips.push_back({"dodge",
                     12,
                     false,
                     {},
                     {With(s, [](Pose& p) { p.thighF = 40, p.kneeF = 70, p.lean = 15; }),
                      With(s,
                           [](Pose& p) {
                               p.shiftX = -0.08f, p.air = 0.08f, p.lean = -20, p.alpha = 0.7f, p.trail = 0.6f,
                               p.thighF = 50, p.kneeF = 90, p.kneeB = 60;
                           }),
                      With(s,
                           [](Pose& p) {
                               p.shiftX = -0.16f, p.air = 0.05f, p.lean = -10, p.alpha = 0.7f, p.trail = 0.4f,
                               p.thighF = 40, p.kneeF = 60;
                           }),
                      With(s, [](Pose& p) {
                          p.shiftX = -0.2f, p.thighF = 45, p.kneeF = 80, p.lean = 10, p.dust = 0.6f;
                      })}});
    // Shared by "damage" and "die". It has to be called first in a frame, because later
    // assignments override it: the second damage frame gets a lean of -12, not -20.
    auto recoil = [](Pose& p) {
        p.lean = -20, p.head = -15, p.armF = 120, p.elbowF = 20, p.armB = -110, p.elbowB = 10, p.weapon = 150;
    };
    clips.push_back({"damage",
                     12,
                     false,
                     {},
                     {With(s, [&](Pose& p) { recoil(p), p.hurt = 0.8f, p.flash = 0.3f, p.shiftX = -0.03f; }),
                      With(s, [&](Pose& p) { recoil(p), p.lean = -12, p.hurt = 0.4f, p.shiftX = -0.02f; }),
                      With(s, [](Pose& p) { p.lean = -5, p.hurt = 0.1f; })}});
    // Sets the whole body and clears the lean, because Solve adds lean and rot into one torso
    // angle. With lean 0 and rot 90 the torso points straight back, flat on the ground.
    auto lying = [](Pose& p, float rot) {
        p.rot = rot, p.thighF = 8, p.kneeF = 10, p.thighB = -6, p.kneeB = 12, p.armF = 150, p.elbowF = 10,
        p.armB = -150, p.elbowB = 0;
        p.weapon = 150, p.lean = 0, p.head = -10;
    };
    // The turn runs 30, 60, 88, 90, slowing as the body lands. No height is set, since Solve rests
    // the lowest part on the ground at any turn. The last frame stays down instead of returning to
    // the stance.
    clips.push_back({"die",
                     8,
                     false,
                     {},
                     {With(s, [&](Pose& p) { recoil(p), p.hurt = 0.8f; }),
                      With(s,
                           [&](Pose& p) {
                               recoil(p), p.thighF = 40, p.kneeF = 90, p.thighB = 20, p.kneeB = 90,
                                          p.lean = -25, p.hurt = 0.4f;
                           }),
                      With(s, [&](Pose& p) { lying(p, 30), p.thighF = 30, p.kneeF = 60; }),
                      With(s, [&](Pose& p) { lying(p, 60); }), With(s, [&](Pose& p) { lying(p, 88); }),
                      With(s, [&](Pose& p) { lying(p, 90), p.dust = 0.6f; })}});
}

}  // namespace artgen
