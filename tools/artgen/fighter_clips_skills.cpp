// The skills and the ultimate reuse the blows with more reach, after-images and aura; the
// transformation gathers power with the arms raised.
#include "tools/artgen/fighter_clips.h"

#include <algorithm>
#include <vector>

namespace artgen {

namespace {

// Glow is replaced but the trail is only raised: a hit that already has 0.6 keeps it, and one with
// less gets 0.5. The pose comes in by value, so the source frame can be used again.
Pose Powered(Pose p, float glow) {
    p.glow = glow, p.trail = std::max(p.trail, 0.5f);
    return p;
}

// Shots: a volley, a leap back, a charged shot and the ultimate's raised bow.
void AddRangedSkills(const Pose& s, std::vector<ClipSpec>& clips) {
    // k1 to k4 only supply frames; their empty names and own rates are dropped. Shot's order is
    // half draw, full draw, release, return, and the indexes below rely on it.
    ClipSpec k1 = Shot(
        "", s, [](Pose&) {}, 16);
    // Two shots from one: full draw and release, then the same again with the second release
    // powered. That release is the event.
    clips.push_back({"skill1",
                     14,
                     false,
                     {3},
                     {k1.frames[1], k1.frames[2], k1.frames[1], Powered(k1.frames[2], 0.4f), k1.frames[2],
                      k1.frames[3]}});
    // The height and the backward shift are part of the aim, so they hold through both draws and
    // the release. The landing frame at -0.14 carries on from the -0.12 here.
    ClipSpec k2 = Shot("", s, [](Pose& p) {
        p.air = 0.14f, p.shiftX = -0.12f, p.armF = 50, p.weapon = 50, p.lean = -20, p.thighF = 50,
        p.kneeF = 100;
    });
    clips.push_back(
        {"skill2",
         12,
         false,
         {3},
         {With(s, [](Pose& p) { p.thighF = 45, p.kneeF = 80; }), k2.frames[0], k2.frames[1],
          Powered(k2.frames[2], 0.5f),
          With(s, [](Pose& p) { p.shiftX = -0.14f, p.dust = 0.7f, p.thighF = 40, p.kneeF = 70; }), s}});
    ClipSpec k3 = Shot("", s, [](Pose& p) { p.lean = -5, p.thighF = 35, p.kneeF = 40, p.thighB = -30; });
    // The full draw is used twice with rising glow, which holds the tension before the release at
    // index 3. With raises the release's spark from 0.6 to 1.
    clips.push_back(
        {"skill3",
         10,
         false,
         {3},
         {Powered(k3.frames[0], 0.3f), Powered(k3.frames[1], 0.6f), Powered(k3.frames[1], 0.9f),
          With(k3.frames[2], [](Pose& p) { p.glow = 1, p.spark = 1, p.trail = 0.5f; }), k3.frames[3], s}});
    Pose up =
        With(s, [](Pose& p) { p.armF = 150, p.weapon = 150, p.armB = 160, p.elbowB = 10, p.lean = -10; });
    ClipSpec k4 = Shot("", s, [](Pose& p) { p.armF = 100, p.weapon = 100, p.lean = -6; });
    // Three raised frames and two draws come before the release, hence event 5.
    clips.push_back(
        {"ultimate",
         12,
         false,
         {5},
         {With(up, [](Pose& p) { p.glow = 0.3f; }), With(up, [](Pose& p) { p.glow = 0.6f, p.air = 0.02f; }),
          With(up, [](Pose& p) { p.glow = 1, p.flash = 0.3f, p.air = 0.03f; }), Powered(k4.frames[0], 1),
          Powered(k4.frames[1], 1),
          With(k4.frames[2], [](Pose& p) { p.glow = 1, p.spark = 1, p.trail = 0.8f; }), k4.frames[3], s}});
}

// Blows: a spin, a rising cut, a thrust (a kick for fists) and the ultimate's heavy smash.
void AddCloseSkills(const Pose& s, const std::vector<Move>& moves, Style style,
                    std::vector<ClipSpec>& clips) {
    // Needs seven moves, as moves[6] is read whatever the style. Fists pick their own blows at the
    // same indexes, so both move lists must keep their order.
    const ClipSpec spin = Attack("", s, moves[4]), rise = Attack("", s, moves[3]),
                   thrust = Attack("", s, moves[2]);
    const ClipSpec heavy = Attack("", s, moves[1]), kick = Attack("", s, moves[6]);
    // The full wind-up is shown before the half one, so the body is already unwinding when the hit
    // comes at index 2. The next frame sweeps from 100 to 170, and since the melee hit ends at
    // 100, the arc carries straight on.
    clips.push_back(
        {"skill1",
         14,
         false,
         {2},
         {Powered(spin.frames[1], 0.3f), Powered(spin.frames[0], 0.5f), Powered(spin.frames[2], 0.6f),
          Powered(With(spin.frames[3], [](Pose& p) { p.weapon = 170, p.smear = 0.8f, p.smearFrom = 100; }),
                  0.4f),
          spin.frames[3], spin.frames[4]}});
    // The height climbs 0.1, 0.16 and falls to 0.06 before the dusty landing. It is set here
    // because the blow itself stays on the ground.
    clips.push_back(
        {"skill2",
         12,
         false,
         {2},
         {rise.frames[0], rise.frames[1], With(Powered(rise.frames[2], 0.5f), [](Pose& p) { p.air = 0.1f; }),
          With(rise.frames[3], [](Pose& p) { p.air = 0.16f, p.cape = 1; }),
          With(rise.frames[4], [](Pose& p) { p.air = 0.06f; }),
          With(s, [](Pose& p) { p.dust = 0.7f, p.thighF = 40, p.kneeF = 70; })}});
    // Refers to one of the two local clips without copying it, so it must not outlive this
    // function.
    const ClipSpec& third = style == Style::Fists ? kick : thrust;
    // Wind-up and hit are played twice, with the glow going from 0.4 to 0.7. The event is the
    // second, stronger hit.
    clips.push_back({"skill3",
                     14,
                     false,
                     {3},
                     {third.frames[1], Powered(third.frames[2], 0.4f), third.frames[1],
                      Powered(third.frames[2], 0.7f), Powered(third.frames[3], 0.4f), third.frames[4]}});
    Pose up = With(s, [](Pose& p) {
        p.armF = 170, p.elbowF = 10, p.weapon = 185, p.armB = 160, p.elbowB = 10, p.lean = -8;
    });
    // Three raised frames and two wind-up frames put the heavy hit at index 5, the same event
    // index as the ranged ultimate.
    clips.push_back(
        {"ultimate",
         12,
         false,
         {5},
         {With(up, [](Pose& p) { p.glow = 0.3f; }), With(up, [](Pose& p) { p.glow = 0.6f, p.air = 0.03f; }),
          With(up, [](Pose& p) { p.glow = 1, p.flash = 0.3f, p.air = 0.05f; }), Powered(heavy.frames[0], 1),
          Powered(heavy.frames[1], 1),
          With(heavy.frames[2], [](Pose& p) { p.glow = 1, p.trail = 0.8f, p.dust = 1; }),
          Powered(heavy.frames[3], 0.5f), heavy.frames[4]}});
}

}  // namespace

// Both branches add the same four names, but the events of skill1 and skill2 differ: index 3 for
// ranged and 2 for the others. Read them from the clip and do not assume them.
void AddSkillClips(const FighterPoses& f, std::vector<ClipSpec>& clips) {
    const Pose& s = f.stance;
    if (f.style == Style::Ranged)
        AddRangedSkills(s, clips);
    else
        AddCloseSkills(s, f.moves, f.style, clips);
    // The event is index 4, where the flash peaks at 0.9. The body hardly moves from the frame
    // before, so the burst of light carries the moment.
    clips.push_back({"transform",
                     10,
                     false,
                     {4},
                     {With(s, [](Pose& p) { p.glow = 0.2f; }),
                      With(s,
                           [](Pose& p) {
                               p.glow = 0.4f, p.thighF = 40, p.kneeF = 70, p.lean = 15, p.armF = 10,
                               p.elbowF = 90;
                           }),
                      With(s,
                           [](Pose& p) {
                               // A negative arm angle swings behind the body, so -150 raises the
                               // rear arm up and back while 150 raises the front arm up and
                               // forward.
                               p.glow = 0.7f, p.air = 0.02f, p.armF = 150, p.elbowF = 15, p.armB = -150,
                               p.elbowB = 0, p.weapon = 170, p.head = -10, p.cape = 1;
                           }),
                      With(s,
                           [](Pose& p) {
                               p.glow = 1, p.flash = 0.3f, p.air = 0.03f, p.armF = 160, p.elbowF = 10,
                               p.armB = -160, p.elbowB = 0, p.weapon = 175, p.head = -15, p.cape = 1;
                           }),
                      With(s,
                           [](Pose& p) {
                               p.glow = 1, p.flash = 0.9f, p.air = 0.03f, p.armF = 160, p.elbowF = 10,
                               p.armB = -160, p.elbowB = 0, p.weapon = 175, p.cape = 1;
                           }),
                      With(s, [](Pose& p) { p.glow = 0.5f; })}});
}

}  // namespace artgen
