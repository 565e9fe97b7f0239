// The blows (atk1..atk7 and the combo) and the fire and strike clips.
#include "tools/artgen/fighter_clips.h"

#include <string>
#include <vector>

namespace artgen {

namespace {

// Shot overwrites the rear arm and bowDraw, so an aim here can only shape the rest of the body.
// atk5 and atk6 go through Attack and have five frames against Shot's four, but the event is index
// 2 either way.
std::vector<ClipSpec> RangedAttacks(const Pose& s) {
    return {
        Shot(
            "atk1", s, [](Pose&) {}, 14),
        Shot(
            "atk2", s, [](Pose& p) { p.lean = -5, p.thighF = 30, p.kneeF = 30, p.thighB = -30; }, 10),
        Shot("atk3", s, [](Pose& p) { p.armF = 120, p.weapon = 125, p.lean = -12; }),
        Shot("atk4", s,
             [](Pose& p) { p.armF = 55, p.weapon = 55, p.lean = 15, p.thighF = 40, p.kneeF = 70; }),
        Attack("atk5", s,
               {[](Pose& p) { p.armF = 150, p.weapon = 170; },
                [](Pose& p) { p.armF = 70, p.weapon = 60, p.lean = 18; }}),
        Attack("atk6", s, {KickWind, Kick}),
        Shot("atk7", s,
             [](Pose& p) {
                 // Shot copies the aim into both draws and the release, so the figure is already
                 // in the air on the first frame and leaves this pose only in the closing blend.
                 p.air = 0.12f, p.thighF = 40, p.kneeF = 80, p.thighB = -20, p.kneeB = 70, p.armF = 70,
                 p.weapon = 70;
             }),
    };
}

}  // namespace

// The two combo clips are built for every style: a ranged fighter takes them from moves too, which
// MakeFighterPoses fills with the melee blows. Needs at least four moves, since moves[3] is read
// unchecked.
void AddAttackClips(const FighterPoses& f, std::vector<ClipSpec>& clips) {
    const Style style = f.style;
    const Pose& s = f.stance;
    const std::vector<Move>& moves = f.moves;
    if (style == Style::Ranged) {
        for (auto& c : RangedAttacks(s)) clips.push_back(c);
    } else {
        // The index gives the name, so moves[0] becomes atk1 and moves[6] atk7. Reordering a move
        // list renames blows and also changes the combos and skills, which pick moves by number.
        for (size_t i = 0; i < moves.size(); ++i)
            clips.push_back(Attack("atk" + std::to_string(i + 1), s, moves[i]));
    }

    {  // Three quick blows; the last and strongest one is the event.
        // Built only for their frames, so the empty names never reach clips. Attack lays out half
        // wind-up, wind-up, hit, follow-through and recovery: the first two blows give frames 1
        // and 2, the third skips its wind-up and gives 2 and 4.
        const ClipSpec a = Attack("", s, moves[0], 16), b = Attack("", s, moves[3], 16),
                       c = Attack("", s, moves[2], 16);
        clips.push_back({"atk_combo",
                         16,
                         false,
                         {3},
                         {a.frames[1], a.frames[2], b.frames[1], b.frames[2], c.frames[2], c.frames[4]}});
    }
    {
        const Pose w = With(s, moves[1].wind);
        Pose smash = With(s, moves[1].hit);
        // The smear is set by hand because this blow does not pass through Attack. The arc starts
        // at 220, close to the 225 of the last raised frame, and for melee ends at the hit's
        // weapon angle of 75.
        smash.lean = 35, smash.smear = 1, smash.smearFrom = 220, smash.spark = 1, smash.dust = 1;
        // Three raised frames come first, which makes the smash index 3.
        clips.push_back(
            {"atk_combo_final",
             12,
             false,
             {3},
             {With(w, [](Pose& p) { p.thighF = 45, p.kneeF = 80; }),
              With(w, [](Pose& p) { p.air = 0.12f, p.weapon = 220, p.armF = 175, p.cape = 0.8f; }),
              With(w,
                   [](Pose& p) { p.air = 0.15f, p.weapon = 225, p.armF = 178, p.glow = 0.3f, p.cape = 1; }),
              smash, With(smash, [](Pose& p) { p.smear = 0.3f, p.spark = 0, p.dust = 0.5f, p.lean = 30; }),
              Lerp(smash, s, 0.7f)}});
    }
}

// Both branches put the event of fire on index 2 and that of strike on index 3, so the indexes do
// not depend on the style.
void AddFireClips(const FighterPoses& f, std::vector<ClipSpec>& clips) {
    const Style style = f.style;
    const Pose& s = f.stance;
    if (style == Style::Ranged) {
        ClipSpec fire = Shot(
            "fire", s, [](Pose& p) { p.glow = 0.4f; }, 10);
        clips.push_back(fire);
        ClipSpec strike = Shot(
            "strike", s, [](Pose& p) { p.armF = 150, p.weapon = 150, p.lean = -15, p.glow = 0.3f; }, 10);
        // The added crouch pushes the release from index 2 to 3, so the event that Shot set has to
        // move with it.
        strike.frames.insert(strike.frames.begin(), With(s, [](Pose& p) { p.thighF = 35, p.kneeF = 60; }));
        strike.events = {3};
        clips.push_back(strike);
    } else {
        clips.push_back(
            {"fire",
             10,
             false,
             {2},
             {With(s, [](Pose& p) { p.armF = -40, p.elbowF = 60, p.lean = -8, p.weapon = 40; }),
              With(s,
                   [](Pose& p) { p.armF = -20, p.elbowF = 70, p.lean = -4, p.glow = 0.5f, p.weapon = 50; }),
              With(s,
                   [](Pose& p) {
                       p.armF = 90, p.elbowF = 0, p.weapon = 90, p.lean = 15, p.glow = 0.8f, p.spark = 0.8f,
                       p.shiftX = 0.04f;
                   }),
              With(s,
                   [](Pose& p) { p.armF = 70, p.elbowF = 20, p.weapon = 90, p.lean = 8, p.glow = 0.2f; })}});
        const bool fists = style == Style::Fists;
        clips.push_back({"strike",
                         12,
                         false,
                         {3},
                         {With(s,
                               [fists](Pose& p) {
                                   p.armF = 175, p.weapon = 200, p.lean = -10, p.thighF = 40, p.kneeF = 70;
                                   // The commas join the assignments into one statement, so the
                                   // test governs all three.
                                   if (fists) p.armB = 175, p.elbowB = 10, p.elbowF = 10;
                               }),
                          With(s,
                               [fists](Pose& p) {
                                   p.air = 0.1f, p.armF = 178, p.weapon = 220, p.lean = -12;
                                   if (fists) p.armB = 178, p.elbowB = 10, p.elbowF = 10;
                               }),
                          With(s,
                               [fists](Pose& p) {
                                   p.air = 0.14f, p.armF = 180, p.weapon = 230, p.glow = 0.4f;
                                   if (fists) p.armB = 180, p.elbowB = 10, p.elbowF = 10;
                               }),
                          With(s,
                               [fists](Pose& p) {
                                   // smearFrom repeats the 230 of the frame before, so the arc
                                   // starts where the weapon was and sweeps 190 degrees down to
                                   // 40. Change the two together.
                                   p.armF = 60, p.elbowF = 0, p.weapon = 40, p.lean = 40, p.thighF = 60,
                                   p.kneeF = 90, p.thighB = -40, p.smear = 1, p.smearFrom = 230, p.spark = 1,
                                   p.dust = 1;
                                   if (fists) p.armB = 50, p.elbowB = 0;
                               }),
                          With(s, [](Pose& p) {
                              p.armF = 70, p.elbowF = 10, p.weapon = 60, p.lean = 20, p.thighF = 35,
                              p.kneeF = 50;
                          })}});
    }
}

}  // namespace artgen
