#include "tools/artgen/pose.h"

#include <cmath>
#include <functional>

namespace artgen {

namespace {

constexpr float kPi = 3.14159265358979f;
using Mod = std::function<void(Pose&)>;

Pose With(Pose p, const Mod& m) {
    m(p);
    return p;
}

Pose Stance(Style style) {
    Pose p;
    if (style == Style::Ranged) {
        p.armF = 75, p.elbowF = 5, p.weapon = 90, p.armB = 55, p.elbowB = 30;
    } else if (style == Style::Fists) {
        p.armF = 35, p.elbowF = 105, p.armB = 25, p.elbowB = 115, p.weapon = 140;
    }
    return p;
}

// A blow: one wind-up pose and one impact pose, played as build-up, wind-up, impact, follow, recover.
struct Move {
    Mod wind, hit;
};

ClipSpec Attack(const std::string& name, const Pose& base, const Move& m, float fps = 14) {
    const Pose w = With(base, m.wind);
    Pose h = With(base, m.hit);
    if (std::fabs(h.weapon - w.weapon) > 30) {
        h.smear = 1;
        h.smearFrom = w.weapon;
    }
    h.spark = 1;
    Pose follow = Lerp(h, base, 0.35f);
    follow.smear = h.smear * 0.4f;
    follow.smearFrom = h.smearFrom + (h.weapon - h.smearFrom) * 0.6f;
    follow.spark = 0;
    Pose recover = Lerp(h, base, 0.75f);
    recover.smear = recover.spark = 0;
    return {name, fps, false, {2}, {Lerp(base, w, 0.5f), w, h, follow, recover}};
}

// A shot from a bow or gun: aim, draw, release (the event), recover.
ClipSpec Shot(const std::string& name, const Pose& base, const Mod& aim, float fps = 12) {
    Pose a = With(base, aim);
    Pose draw1 = a, draw2 = a, release = a;
    draw1.bowDraw = 0.4f, draw1.armB = 20, draw1.elbowB = 80;
    draw2.bowDraw = 1.f, draw2.armB = -60, draw2.elbowB = 150;
    release.bowDraw = 0, release.armB = -70, release.elbowB = 100, release.spark = 0.6f;
    release.lean -= 4;
    return {name, fps, false, {2}, {draw1, draw2, release, Lerp(release, base, 0.6f)}};
}

void Kick(Pose& p) {
    p.thighF = 95, p.kneeF = 0, p.lean = -18, p.armF = -30, p.elbowF = 40, p.weapon = 40;
}
void KickWind(Pose& p) {
    p.thighF = 70, p.kneeF = 110, p.armF = -20, p.elbowF = 60, p.weapon = 60, p.lean = -10;
}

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
                 p.air = 0.12f, p.thighF = 40, p.kneeF = 80, p.thighB = -20, p.kneeB = 70, p.armF = 70,
                 p.weapon = 70;
             }),
    };
}

// Frames that hold one pose while a few fields cycle; `phase` runs over [0, 2 pi).
std::vector<Pose> Cycle(const Pose& base, int n, const std::function<void(Pose&, float)>& f) {
    std::vector<Pose> out;
    for (int i = 0; i < n; ++i) out.push_back(With(base, [&](Pose& p) { f(p, 2 * kPi * i / n); }));
    return out;
}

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

std::vector<ClipSpec> BuildFighterClips(Style style) {
    const Pose s = Stance(style);
    const Pose guard = GuardPose(s, style);
    std::vector<ClipSpec> clips;

    clips.push_back({"idle", 6, true, {}, Cycle(s, 4, [](Pose& p, float ph) {
                         const float b = (1 - std::cos(ph)) / 2;
                         p.kneeF += 8 * b, p.kneeB += 8 * b, p.thighF += 4 * b;
                         p.armF += 5 * std::sin(ph), p.head = 2 * std::sin(ph), p.cape = 0.2f + 0.15f * b;
                     })});
    clips.push_back({"fall", 8, true, {}, Cycle(s, 4, [](Pose& p, float ph) {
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
                         p.glow = 0.55f + 0.3f * std::sin(ph), p.cape = 0.5f + 0.2f * std::sin(ph);
                     })});
    clips.push_back({"guard", 6, true, {}, Cycle(guard, 4, [](Pose& p, float ph) {
                         p.kneeF += 4 * (1 - std::cos(ph));
                     })});
    clips.push_back({"move", 10, true, {}, Cycle(s, 6, [](Pose& p, float ph) {
                         const float sw = std::sin(ph), cw = std::cos(ph);
                         p.thighF = 5 + 32 * sw, p.thighB = 5 - 32 * sw;
                         p.kneeF = 10 + 40 * std::max(0.f, cw), p.kneeB = 10 + 40 * std::max(0.f, -cw);
                         p.armF -= 12 * sw, p.armB += 25 * sw, p.lean = 8, p.cape = 0.5f;
                     })});
    {
        ClipSpec back{"move_back", 8, true, {}, {}};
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
                         p.trail = 0.8f, p.cape = 1, p.dust = ph < 0.1f ? 0.5f : 0;
                     })});
    {
        const float alpha[] = {1, 0.55f, 0.15f, 0.6f}, glow[] = {0.3f, 0.6f, 0.9f, 0.4f};
        ClipSpec c{"blink", 14, false, {2}, {}};
        for (int i = 0; i < 4; ++i)
            c.frames.push_back(With(s, [&](Pose& p) { p.alpha = alpha[i], p.glow = glow[i]; }));
        clips.push_back(c);
    }
    {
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

    const std::vector<Move> moves = style == Style::Fists ? FistMoves() : MeleeMoves();
    if (style == Style::Ranged) {
        for (auto& c : RangedAttacks(s)) clips.push_back(c);
    } else {
        for (size_t i = 0; i < moves.size(); ++i)
            clips.push_back(Attack("atk" + std::to_string(i + 1), s, moves[i]));
    }

    {  // Three quick blows; the last and strongest one is the event.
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
        smash.lean = 35, smash.smear = 1, smash.smearFrom = 220, smash.spark = 1, smash.dust = 1;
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
    if (style == Style::Ranged) {
        ClipSpec fire = Shot(
            "fire", s, [](Pose& p) { p.glow = 0.4f; }, 10);
        clips.push_back(fire);
        ClipSpec strike = Shot(
            "strike", s, [](Pose& p) { p.armF = 150, p.weapon = 150, p.lean = -15, p.glow = 0.3f; }, 10);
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

    // Skills reuse the blows with more reach, after-images and aura.
    auto powered = [](Pose p, float glow) {
        p.glow = glow, p.trail = std::max(p.trail, 0.5f);
        return p;
    };
    if (style == Style::Ranged) {
        ClipSpec k1 = Shot(
            "", s, [](Pose&) {}, 16);
        clips.push_back({"skill1",
                         14,
                         false,
                         {3},
                         {k1.frames[1], k1.frames[2], k1.frames[1], powered(k1.frames[2], 0.4f), k1.frames[2],
                          k1.frames[3]}});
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
              powered(k2.frames[2], 0.5f),
              With(s, [](Pose& p) { p.shiftX = -0.14f, p.dust = 0.7f, p.thighF = 40, p.kneeF = 70; }), s}});
        ClipSpec k3 = Shot("", s, [](Pose& p) { p.lean = -5, p.thighF = 35, p.kneeF = 40, p.thighB = -30; });
        clips.push_back(
            {"skill3",
             10,
             false,
             {3},
             {powered(k3.frames[0], 0.3f), powered(k3.frames[1], 0.6f), powered(k3.frames[1], 0.9f),
              With(k3.frames[2], [](Pose& p) { p.glow = 1, p.spark = 1, p.trail = 0.5f; }), k3.frames[3],
              s}});
        Pose up =
            With(s, [](Pose& p) { p.armF = 150, p.weapon = 150, p.armB = 160, p.elbowB = 10, p.lean = -10; });
        ClipSpec k4 = Shot("", s, [](Pose& p) { p.armF = 100, p.weapon = 100, p.lean = -6; });
        clips.push_back({"ultimate",
                         12,
                         false,
                         {5},
                         {With(up, [](Pose& p) { p.glow = 0.3f; }),
                          With(up, [](Pose& p) { p.glow = 0.6f, p.air = 0.02f; }),
                          With(up, [](Pose& p) { p.glow = 1, p.flash = 0.3f, p.air = 0.03f; }),
                          powered(k4.frames[0], 1), powered(k4.frames[1], 1),
                          With(k4.frames[2], [](Pose& p) { p.glow = 1, p.spark = 1, p.trail = 0.8f; }),
                          k4.frames[3], s}});
    } else {
        const ClipSpec spin = Attack("", s, moves[4]), rise = Attack("", s, moves[3]),
                       thrust = Attack("", s, moves[2]);
        const ClipSpec heavy = Attack("", s, moves[1]), kick = Attack("", s, moves[6]);
        clips.push_back(
            {"skill1",
             14,
             false,
             {2},
             {powered(spin.frames[1], 0.3f), powered(spin.frames[0], 0.5f), powered(spin.frames[2], 0.6f),
              powered(
                  With(spin.frames[3], [](Pose& p) { p.weapon = 170, p.smear = 0.8f, p.smearFrom = 100; }),
                  0.4f),
              spin.frames[3], spin.frames[4]}});
        clips.push_back({"skill2",
                         12,
                         false,
                         {2},
                         {rise.frames[0], rise.frames[1],
                          With(powered(rise.frames[2], 0.5f), [](Pose& p) { p.air = 0.1f; }),
                          With(rise.frames[3], [](Pose& p) { p.air = 0.16f, p.cape = 1; }),
                          With(rise.frames[4], [](Pose& p) { p.air = 0.06f; }),
                          With(s, [](Pose& p) { p.dust = 0.7f, p.thighF = 40, p.kneeF = 70; })}});
        const ClipSpec& third = style == Style::Fists ? kick : thrust;
        clips.push_back({"skill3",
                         14,
                         false,
                         {3},
                         {third.frames[1], powered(third.frames[2], 0.4f), third.frames[1],
                          powered(third.frames[2], 0.7f), powered(third.frames[3], 0.4f), third.frames[4]}});
        Pose up = With(s, [](Pose& p) {
            p.armF = 170, p.elbowF = 10, p.weapon = 185, p.armB = 160, p.elbowB = 10, p.lean = -8;
        });
        clips.push_back({"ultimate",
                         12,
                         false,
                         {5},
                         {With(up, [](Pose& p) { p.glow = 0.3f; }),
                          With(up, [](Pose& p) { p.glow = 0.6f, p.air = 0.03f; }),
                          With(up, [](Pose& p) { p.glow = 1, p.flash = 0.3f, p.air = 0.05f; }),
                          powered(heavy.frames[0], 1), powered(heavy.frames[1], 1),
                          With(heavy.frames[2], [](Pose& p) { p.glow = 1, p.trail = 0.8f, p.dust = 1; }),
                          powered(heavy.frames[3], 0.5f), heavy.frames[4]}});
    }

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
    clips.push_back(
        {"block",
         12,
         false,
         {},
         {guard,
          With(guard, [](Pose& p) { p.shiftX = -0.04f, p.lean = -10, p.flash = 0.25f, p.spark = 0.5f; }),
          With(guard, [](Pose& p) { p.shiftX = -0.03f; })}});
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
    auto lying = [](Pose& p, float rot) {
        p.rot = rot, p.thighF = 8, p.kneeF = 10, p.thighB = -6, p.kneeB = 12, p.armF = 150, p.elbowF = 10,
        p.armB = -150, p.elbowB = 0;
        p.weapon = 150, p.lean = 0, p.head = -10;
    };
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
    return clips;
}

}  // namespace artgen
