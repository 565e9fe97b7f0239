#pragma once
// Fighter poses and the clip table: which frames every animation clip of a fighter has (built by
// clip family, see fighter_clips.h).
#include <string>
#include <vector>

#include "tools/artgen/description.h"

namespace artgen {

// One body pose. Angles in degrees in the figure's frame (facing right, y up): 0 points down,
// 90 points forward, 180 up, -90 back. Knees bend backward by `knee*`, elbows forward by `elbow*`.
struct Pose {
    float lean = 0, head = 0;
    float thighF = 12, kneeF = 14, thighB = -10, kneeB = 8;
    float armF = 20, elbowF = 50, armB = -15, elbowB = 35;
    float weapon = 110;   // absolute direction of the held weapon
    float air = 0;        // lift above the ground, in heights
    float shiftX = 0;     // sideways offset, in heights
    float rot = 0;        // whole-body tilt, positive falls backward
    float alpha = 1;      // whole-figure opacity
    float glow = 0;       // aura strength
    float flash = 0;      // white-out of the body (hit, transformation)
    float hurt = 0;       // red tint of the body
    float squash = 1;     // vertical scale (warping)
    float trail = 0;      // after-image strength behind the figure
    float smear = 0;      // strength of the motion arc of the weapon
    float smearFrom = 0;  // weapon angle where the motion arc starts
    float bowDraw = 0;    // 0 slack string .. 1 fully drawn
    float cape = 0;       // cape flutter
    float dust = 0;       // dust puff at the feet
    float spark = 0;      // impact spark at the weapon tip
};

// Pose blended from a to b by t.
Pose Lerp(const Pose& a, const Pose& b, float t);

struct ClipSpec {
    std::string name;
    float fps = 10;
    bool loop = false;
    std::vector<int> events;  // frame indices where the clip event fires
    std::vector<Pose> frames;
};

// Every clip name a fighter library must have, in the order they are written.
const std::vector<std::string>& FighterClipNames();

// The full clip table of a fighter for its style.
std::vector<ClipSpec> BuildFighterClips(Style style);

}  // namespace artgen
