#pragma once
// The clip families of a fighter (BuildFighterClips writes them in this order) and the pose helpers
// they share. Every family appends its clips to the table in the order FighterClipNames lists them.
#include <functional>
#include <string>
#include <vector>

#include "tools/artgen/pose.h"

namespace artgen {

constexpr float kPi = 3.14159265358979f;
using Mod = std::function<void(Pose&)>;

// A copy of p changed by m.
Pose With(Pose p, const Mod& m);

// A blow: one wind-up pose and one impact pose, played as build-up, wind-up, impact, follow, recover.
struct Move {
    Mod wind, hit;
};

// The five frames of a blow from the stance `base`; the impact frame is the event.
ClipSpec Attack(const std::string& name, const Pose& base, const Move& m, float fps = 14);
// A shot from a bow or gun: aim, draw, release (the event), recover.
ClipSpec Shot(const std::string& name, const Pose& base, const Mod& aim, float fps = 12);
// Frames that hold one pose while a few fields cycle; `phase` runs over [0, 2 pi).
std::vector<Pose> Cycle(const Pose& base, int n, const std::function<void(Pose&, float)>& f);

void Kick(Pose& p);
void KickWind(Pose& p);

// What every family starts from: the style, its stance and guard, and its seven blows.
struct FighterPoses {
    Style style;
    Pose stance, guard;
    std::vector<Move> moves;  // the fists' blows for Fists, the weapon's for the others
};
FighterPoses MakeFighterPoses(Style style);

// idle, fall, charge, guard, move, move_back, dash: the looping stances and steps.
void AddLoopClips(const FighterPoses& f, std::vector<ClipSpec>& clips);
// blink, warp, jump.
void AddLeapClips(const FighterPoses& f, std::vector<ClipSpec>& clips);
// atk1..atk7, atk_combo, atk_combo_final.
void AddAttackClips(const FighterPoses& f, std::vector<ClipSpec>& clips);
// fire, strike.
void AddFireClips(const FighterPoses& f, std::vector<ClipSpec>& clips);
// skill1..skill3, ultimate, transform.
void AddSkillClips(const FighterPoses& f, std::vector<ClipSpec>& clips);
// block, dodge, damage, die.
void AddReactionClips(const FighterPoses& f, std::vector<ClipSpec>& clips);

}  // namespace artgen
