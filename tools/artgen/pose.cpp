/*
 * Blends fighter poses, holds the list of required clip names and assembles the clip table of one
 * fighter style. The poses of the style are made once, and each clip family then works from that
 * same set and shares one output vector. The names and the table are separate lists that nothing
 * here compares, so a clip added to or dropped from one needs the same change in the other.
 */
#include "tools/artgen/pose.h"

#include "tools/artgen/fighter_clips.h"

namespace artgen {

// Works field by field from a default Pose, so a field added to Pose must be added here too, or
// blended frames silently fall back to its default. t is not clamped: 0 gives a, 1 gives b, and
// values outside that range overshoot. Angles are blended as plain numbers, not the short way
// round: halfway from 170 to -170 is 0, not 180.
Pose Lerp(const Pose& a, const Pose& b, float t) {
    auto l = [t](float x, float y) { return x + (y - x) * t; };
    Pose o;
    o.lean = l(a.lean, b.lean), o.head = l(a.head, b.head);
    o.thighF = l(a.thighF, b.thighF), o.kneeF = l(a.kneeF, b.kneeF);
    o.thighB = l(a.thighB, b.thighB), o.kneeB = l(a.kneeB, b.kneeB);
    o.armF = l(a.armF, b.armF), o.elbowF = l(a.elbowF, b.elbowF);
    o.armB = l(a.armB, b.armB), o.elbowB = l(a.elbowB, b.elbowB);
    o.weapon = l(a.weapon, b.weapon), o.air = l(a.air, b.air), o.shiftX = l(a.shiftX, b.shiftX);
    o.rot = l(a.rot, b.rot), o.alpha = l(a.alpha, b.alpha), o.glow = l(a.glow, b.glow);
    o.flash = l(a.flash, b.flash), o.hurt = l(a.hurt, b.hurt), o.squash = l(a.squash, b.squash);
    o.trail = l(a.trail, b.trail), o.smear = l(a.smear, b.smear), o.smearFrom = l(a.smearFrom, b.smearFrom);
    o.bowDraw = l(a.bowDraw, b.bowDraw), o.cape = l(a.cape, b.cape), o.dust = l(a.dust, b.dust);
    o.spark = l(a.spark, b.spark);
    return o;
}

const std::vector<std::string>& FighterClipNames() {
    // Built on the first call and shared by later ones, so the returned reference stays valid
    // until the program ends. The language makes this first initialisation safe when several
    // threads arrive together.
    static const std::vector<std::string> kNames = {"idle",
                                                    "fall",
                                                    "charge",
                                                    "guard",
                                                    "move",
                                                    "move_back",
                                                    "dash",
                                                    "blink",
                                                    "warp",
                                                    "jump",
                                                    "atk1",
                                                    "atk2",
                                                    "atk3",
                                                    "atk4",
                                                    "atk5",
                                                    "atk6",
                                                    "atk7",
                                                    "atk_combo",
                                                    "atk_combo_final",
                                                    "fire",
                                                    "strike",
                                                    "skill1",
                                                    "skill2",
                                                    "skill3",
                                                    "ultimate",
                                                    "transform",
                                                    "block",
                                                    "dodge",
                                                    "damage",
                                                    "die"};
    return kNames;
}
// All six families receive the same vector, so the order of these calls matters to the order of
// the table.
std::vector<ClipSpec> BuildFighterClips(Style style) {
    const FighterPoses f = MakeFighterPoses(style);
    std::vector<ClipSpec> clips;
    AddLoopClips(f, clips);
    AddLeapClips(f, clips);
    AddAttackClips(f, clips);
    AddFireClips(f, clips);
    AddSkillClips(f, clips);
    AddReactionClips(f, clips);
    return clips;
}

}  // namespace artgen
