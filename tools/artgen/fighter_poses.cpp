// The pose helpers the clip families share, and what each family starts from.
#include "tools/artgen/fighter_clips.h"

#include <cmath>
#include <string>
#include <vector>

namespace artgen {

namespace {

// Melee has no branch and stands in the default pose. Guards, blows and clips are all changes to
// this result, so an edit here shows up in every clip of the style.
Pose Stance(Style style) {
    Pose p;
    if (style == Style::Ranged) {
        p.armF = 75, p.elbowF = 5, p.weapon = 90, p.armB = 55, p.elbowB = 30;
    } else if (style == Style::Fists) {
        p.armF = 35, p.elbowF = 105, p.armB = 25, p.elbowB = 115, p.weapon = 140;
    }
    return p;
}

// Each entry is a wind-up and a hit. Both are applied to the base pose on their own, so a hit
// inherits nothing from its wind-up and has to set each angle it needs. The order is fixed by the
// callers that pick moves by index.
std::vector<Move> MeleeMoves() {
    return {
        {[](Pose& p) { p.armF = 150, p.elbowF = 20, p.weapon = 200, p.lean = -5; },
         [](Pose& p) {
             p.armF = 80, p.elbowF = 5, p.weapon = 60, p.lean = 15, p.shiftX = 0.04f, p.thighF = 35,
             p.kneeF = 25;
         }},
        {[](Pose& p) { p.armF = 170, p.elbowF = 10, p.weapon = 215, p.lean = -12, p.thighF = 20; },
         [](Pose& p) {
             p.armF = 95, p.elbowF = 0, p.weapon = 75, p.lean = 28, p.shiftX = 0.05f, p.thighF = 45,
             p.kneeF = 45, p.thighB = -30;
         }},
        {[](Pose& p) { p.armF = 30, p.elbowF = 80, p.weapon = 95, p.lean = -8, p.shiftX = -0.03f; },
         [](Pose& p) {
             // The weapon only turns from 95 to 90, within Attack's limit of 30, so the thrust
             // draws no smear.
             p.armF = 90, p.elbowF = 0, p.weapon = 90, p.lean = 22, p.shiftX = 0.1f, p.thighF = 50,
             p.kneeF = 40, p.thighB = -35, p.kneeB = 5;
         }},
        {[](Pose& p) { p.armF = 15, p.elbowF = 15, p.weapon = 25, p.lean = 18, p.thighF = 35, p.kneeF = 45; },
         [](Pose& p) { p.armF = 165, p.elbowF = 5, p.weapon = 175, p.lean = -12; }},
        {[](Pose& p) { p.armF = -70, p.elbowF = 10, p.weapon = -95, p.lean = -5; },
         [](Pose& p) {
             p.armF = 95, p.elbowF = 0, p.weapon = 100, p.lean = 12, p.trail = 0.5f, p.shiftX = 0.06f;
         }},
        {KickWind, Kick},
        {[](Pose& p) {
             p.armF = 50, p.elbowF = 60, p.weapon = 70, p.thighF = 40, p.kneeF = 70, p.thighB = -20,
             p.kneeB = 40, p.lean = 10;
         },
         [](Pose& p) {
             p.armF = 80, p.elbowF = 0, p.weapon = 80, p.lean = 35, p.shiftX = 0.18f, p.thighF = 70,
             p.kneeF = 60, p.thighB = -55, p.kneeB = 0, p.trail = 0.6f;
         }},
    };
}

// Must stay as long as the melee list, because the skills read up to index 6. The blows leave the
// weapon angle alone or, in the kick, turn it by just 20, so none of them gets a smear from
// Attack.
std::vector<Move> FistMoves() {
    return {
        {[](Pose& p) { p.armF = 40, p.elbowF = 100; },
         [](Pose& p) { p.armF = 90, p.elbowF = 0, p.lean = 10, p.shiftX = 0.03f; }},
        {[](Pose& p) { p.armB = 10, p.elbowB = 120, p.lean = -5; },
         [](Pose& p) {
             p.armB = 90, p.elbowB = 0, p.lean = 25, p.shiftX = 0.06f, p.thighB = -30, p.armF = 20,
             p.elbowF = 120;
         }},
        {[](Pose& p) { p.armF = 20, p.elbowF = 30, p.thighF = 35, p.kneeF = 50, p.lean = 15; },
         [](Pose& p) { p.armF = 165, p.elbowF = 30, p.lean = -8, p.air = 0.03f; }},
        {[](Pose& p) { p.armF = -20, p.elbowF = 90, p.lean = -10; },
         [](Pose& p) { p.armF = 90, p.elbowF = 70, p.lean = 20, p.shiftX = 0.04f; }},
        {KickWind, Kick},
        {[](Pose& p) { p.thighF = 40, p.kneeF = 60, p.armF = 70, p.elbowF = 60; },
         [](Pose& p) {
             p.thighF = 110, p.kneeF = 130, p.lean = -5, p.armF = 100, p.elbowF = 40, p.shiftX = 0.04f;
         }},
        {[](Pose& p) { p.thighF = 50, p.kneeF = 90, p.thighB = -10, p.kneeB = 60, p.lean = 5; },
         [](Pose& p) {
             p.air = 0.15f, p.thighF = 90, p.kneeF = 0, p.thighB = -20, p.kneeB = 80, p.lean = -25,
             p.trail = 0.6f, p.shiftX = 0.12f;
         }},
    };
}

// Works on top of the stance, so angles not named here, such as the rear arm for melee, stay as
// the stance has them.
Pose GuardPose(const Pose& s, Style style) {
    return With(s, [&](Pose& p) {
        p.lean = -5, p.kneeF = 25, p.thighF = 18;
        if (style == Style::Melee)
            p.armF = 45, p.elbowF = 75, p.weapon = 170;
        else if (style == Style::Fists)
            p.armF = 60, p.elbowF = 110, p.armB = 50, p.elbowB = 120, p.head = -5;
        else
            p.armF = 60, p.elbowF = 40, p.weapon = 150;
    });
}

}  // namespace

// Takes the pose by value and changes the copy, so callers can derive many frames from one base
// and nest calls.
Pose With(Pose p, const Mod& m) {
    m(p);
    return p;
}

// The order of the five frames is a contract: half wind-up, wind-up, hit, follow-through,
// recovery. The combos and skills pick them by index, and the event points at the hit.
ClipSpec Attack(const std::string& name, const Pose& base, const Move& m, float fps) {
    const Pose w = With(base, m.wind);
    Pose h = With(base, m.hit);
    // Only a real swing leaves an arc. The first melee blow turns from 200 to 60, a change of 140,
    // and gets one starting at 200.
    if (std::fabs(h.weapon - w.weapon) > 30) {
        h.smear = 1;
        h.smearFrom = w.weapon;
    }
    h.spark = 1;
    Pose follow = Lerp(h, base, 0.35f);
    follow.smear = h.smear * 0.4f;
    // Moves the start of the arc 60% of the way to the hit, so the tail shrinks as it fades: from
    // 200 to 60 it now starts at 116.
    follow.smearFrom = h.smearFrom + (h.weapon - h.smearFrom) * 0.6f;
    follow.spark = 0;
    Pose recover = Lerp(h, base, 0.75f);
    // Cleared after the blend, which starts from the hit and could carry some of its effects over.
    recover.smear = recover.spark = 0;
    return {name, fps, false, {2}, {Lerp(base, w, 0.5f), w, h, follow, recover}};
}

// Returns half draw, full draw, release and a blend back, with the event on the release. The aim
// is applied first, so the rear arm and bowDraw set below win over whatever it wrote.
ClipSpec Shot(const std::string& name, const Pose& base, const Mod& aim, float fps) {
    Pose a = With(base, aim);
    Pose draw1 = a, draw2 = a, release = a;
    draw1.bowDraw = 0.4f, draw1.armB = 20, draw1.elbowB = 80;
    draw2.bowDraw = 1.f, draw2.armB = -60, draw2.elbowB = 150;
    release.bowDraw = 0, release.armB = -70, release.elbowB = 100, release.spark = 0.6f;
    // Relative, so the recoil tips the body back 4 degrees from whatever lean the aim chose.
    release.lean -= 4;
    return {name, fps, false, {2}, {draw1, draw2, release, Lerp(release, base, 0.6f)}};
}

std::vector<Pose> Cycle(const Pose& base, int n, const std::function<void(Pose&, float)>& f) {
    std::vector<Pose> out;
    // For n = 4 the phases are 0, a quarter, a half and three quarters of a turn. The product is
    // formed before the division, so i / n is never cut to a whole number. An n of 0 gives no
    // frames.
    for (int i = 0; i < n; ++i) out.push_back(With(base, [&](Pose& p) { f(p, 2 * kPi * i / n); }));
    return out;
}

// Shared by both move lists and the ranged atk6. Paired with KickWind the weapon goes from 60 to
// 40, too little for a smear.
void Kick(Pose& p) {
    p.thighF = 95, p.kneeF = 0, p.lean = -18, p.armF = -30, p.elbowF = 40, p.weapon = 40;
}
void KickWind(Pose& p) {
    p.thighF = 70, p.kneeF = 110, p.armF = -20, p.elbowF = 60, p.weapon = 60, p.lean = -10;
}

// The guard is derived from the stance, so the stance comes first. Ranged gets the melee moves,
// which its combo clips use.
FighterPoses MakeFighterPoses(Style style) {
    const Pose s = Stance(style);
    return {style, s, GuardPose(s, style), style == Style::Fists ? FistMoves() : MeleeMoves()};
}

}  // namespace artgen
