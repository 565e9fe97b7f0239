/*
 * Turns one pose of a fighter into a finished picture. The form's height and widths become limb
 * sizes, the pose's angles become joint positions standing on the ground, and the parts are then
 * painted from the far side to the near side. Joints are kept in figure space with y up, and
 * Painter converts them to canvas points with y down. The body gets a canvas of its own so that
 * the outline and tints touch nothing else; glow and after-images go beneath it, smear, spark and
 * dust above. No state is kept between calls.
 */
#include "tools/artgen/figure.h"

#include <algorithm>
#include <cmath>

#include "tools/artgen/weapon_art.h"

namespace artgen {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr Rgba kOutline{28, 22, 34, 255};
constexpr Rgba kIvory{240, 230, 200, 255};

// A point or direction in figure space. Pt is the canvas counterpart, and keeping the two types
// apart stops y-up and y-down values from being mixed unnoticed.
struct V {
    float x = 0, y = 0;
    V operator+(V o) const { return {x + o.x, y + o.y}; }
    V operator-(V o) const { return {x - o.x, y - o.y}; }
    V operator*(float s) const { return {x * s, y * s}; }
};

// Direction of a limb angle in the figure frame (0 down, 90 forward).
V Dir(float deg) {
    // Examples: 0 gives (0, -1), 90 gives (1, 0) and 180 gives (0, 1), straight up. Negative
    // angles point behind the figure.
    const float a = deg * kPi / 180.f;
    return {std::sin(a), -std::cos(a)};
}

// Joint positions of the figure, in pixels, y up, origin on the ground between the feet.
struct Skeleton {
    V hip, shoulder, neck, head, kneeF, footF, kneeB, footB, elbowF, handF, elbowB, handB;
    // Both angles point upward along the part, so 180 is upright.
    float torsoAngle = 180, headAngle = 180;
};

struct Sizes {
    float thigh, shin, torso, neck, headR, upper, fore, limbR, torsoHip, torsoTop, footR;
};

Sizes SizesOf(const FighterForm& f) {
    const float h = f.height;
    Sizes s{};
    // Lengths are shares of the height: at height 100 the thigh is 24 and the shin 23. Their sum,
    // 0.47, is used again in Solve, so the two places must change together.
    s.thigh = 0.24f * h, s.shin = 0.23f * h, s.torso = 0.30f * h, s.neck = 0.035f * h;
    s.headR = 0.085f * h * f.head, s.upper = 0.17f * h, s.fore = 0.16f * h;
    // The square root keeps limbs from swelling as fast as the torso: a width of 1.44 makes the
    // torso 1.44 times as thick but the limbs only 1.2 times.
    s.limbR = 0.038f * h * std::sqrt(f.width);
    s.torsoHip = 0.085f * h * f.width, s.torsoTop = 0.105f * h * f.width, s.footR = 0.035f * h;
    return s;
}

// Works outward from the hip, each joint from its parent, so the order of the lines matters. The
// whole skeleton is moved into place only at the end.
Skeleton Solve(const Sizes& s, const Pose& p) {
    Skeleton k;
    const float r = p.rot;
    // A positive lean tips forward: 20 gives a torso angle of 160, which points up and a little to
    // the front. The head takes the same lean and adds its own on top.
    k.torsoAngle = 180 - p.lean + r;
    k.headAngle = 180 - p.lean - p.head + r;
    // A first guess for straight legs. Bent or turned poses are put right by the grounding step
    // below.
    k.hip = {0, s.thigh + s.shin};
    k.shoulder = k.hip + Dir(k.torsoAngle) * (s.torso * 0.9f);
    k.neck = k.hip + Dir(k.torsoAngle) * s.torso;
    k.head = k.neck + Dir(k.headAngle) * (s.neck + s.headR);
    k.kneeF = k.hip + Dir(p.thighF + r) * s.thigh;
    // The knee angle is subtracted, so the shin folds backward: thigh 40 and knee 70 put the shin
    // at -30.
    k.footF = k.kneeF + Dir(p.thighF - p.kneeF + r) * s.shin;
    k.kneeB = k.hip + Dir(p.thighB + r) * s.thigh;
    k.footB = k.kneeB + Dir(p.thighB - p.kneeB + r) * s.shin;
    k.elbowF = k.shoulder + Dir(p.armF + r) * s.upper;
    // The elbow is added instead, so the forearm folds forward and up: arm 35 and elbow 105 give
    // 140.
    k.handF = k.elbowF + Dir(p.armF + p.elbowF + r) * s.fore;
    k.elbowB = k.shoulder + Dir(p.armB + r) * s.upper;
    k.handB = k.elbowB + Dir(p.armB + p.elbowB + r) * s.fore;

    // Rest the lowest part of the body on the ground, then lift and shift as the pose asks.
    const std::pair<V, float> parts[] = {{k.footF, s.footR}, {k.footB, s.footR},  {k.kneeF, s.limbR},
                                         {k.kneeB, s.limbR}, {k.hip, s.torsoHip}, {k.neck, s.torsoTop},
                                         {k.head, s.headR},  {k.handF, s.limbR},  {k.handB, s.limbR}};
    float lowest = 1e9f;
    // The radius is taken off so that the edge of the part, not its centre, touches the ground.
    for (const auto& [pt, rad] : parts) lowest = std::min(lowest, pt.y - rad);
    // Dividing the leg length by 0.47 gives back the figure's height, which Sizes does not hold.
    // At height 100 an air of 0.15 lifts by 15 pixels and a shiftX of 0.1 moves 10 forward.
    const V move{p.shiftX * (s.thigh + s.shin) / 0.47f, -lowest + p.air * (s.thigh + s.shin) / 0.47f};
    // Each joint gets the same move, so limb lengths and angles are kept. A joint added to
    // Skeleton must be listed here too, or it stays behind.
    for (V* v : {&k.hip, &k.shoulder, &k.neck, &k.head, &k.kneeF, &k.footF, &k.kneeB, &k.footB, &k.elbowF,
                 &k.handF, &k.elbowB, &k.handB})
        *v = *v + move;
    return k;
}

// Holds a reference to the canvas, which must outlive it.
class Painter {
  public:
    Painter(Canvas& c, float ox, float gy, float squash) : c_(c), ox_(ox), gy_(gy), sq_(squash) {}
    // Squash scales the height above the ground line and nothing else: feet stay put, widths and
    // radii keep their size.
    Pt P(V v) const { return {ox_ + v.x, gy_ - v.y * sq_}; }
    Canvas& C() { return c_; }

  private:
    Canvas& c_;
    float ox_, gy_, sq_;
};

void DrawLeg(Painter& pt, const FighterForm& f, const Sizes& s, V hip, V knee, V foot, float shade) {
    Canvas& c = pt.C();
    c.Limb(pt.P(hip), pt.P(knee), s.limbR * 1.25f, s.limbR * 1.05f, Shade(f.trim, shade));
    c.Limb(pt.P(knee), pt.P(foot), s.limbR * 1.0f, s.limbR * 0.9f, Shade(f.trim, shade * 0.95f));
    // The boot points forward from the ankle whatever the leg does.
    const V toe = foot + V{s.footR * 1.3f, 0};
    c.Limb(pt.P(foot), pt.P(toe), s.footR, s.footR * 0.8f, Shade(f.armor, shade * 0.75f));
}

// Leaves the hand to DrawHand, so that a weapon can be painted between the arm and the fingers.
void DrawArm(Painter& pt, const FighterForm& f, const Sizes& s, V sh, V el, V hand, float shade) {
    Canvas& c = pt.C();
    c.Limb(pt.P(sh), pt.P(el), s.limbR * 1.1f, s.limbR * 0.95f, Shade(f.cloth, shade));
    const Rgba fore = f.style == Style::Fists ? f.trim : f.skin;
    c.Limb(pt.P(el), pt.P(hand), s.limbR * 0.9f, s.limbR * 0.8f, Shade(fore, shade));
}

void DrawHand(Painter& pt, const FighterForm& f, const Sizes& s, V hand, float shade) {
    const bool glove = f.style == Style::Fists;
    const Pt h = pt.P(hand);
    pt.C().FillCircleShaded(h.x, h.y, s.limbR * (glove ? 1.35f : 0.95f),
                            Shade(glove ? f.metal : f.skin, shade));
}

void DrawCape(Painter& pt, const FighterForm& f, const Sizes& s, const Skeleton& k, float flutter) {
    // For an upright torso this is 270 degrees, which Dir turns into (-1, 0).
    const V back = Dir(k.torsoAngle + 90);  // pointing behind the figure
    const V down = Dir(k.torsoAngle) * -1.f;
    // The hem swings out by a quarter of the torso length at rest and by 0.85 of it at full
    // flutter.
    const float len = s.torso * 1.35f, sway = s.torso * (0.25f + 0.6f * flutter);
    const V a = k.neck + back * (s.torsoTop * 0.3f);
    const V b = k.neck + back * (s.torsoTop * 1.1f);
    const V tip1 = a + down * len + back * sway;
    const V tip2 = b + down * (len * 0.92f) + back * (sway * 1.5f + s.torsoTop);
    // Pushed below the line between the two tips, so the hem is curved and not a straight cut.
    const V mid = (tip1 + tip2) * 0.5f + down * (s.torso * 0.08f) + back * (s.torso * 0.06f * flutter);
    // The points go round the edge in order; swapping the tips would make the outline cross
    // itself.
    pt.C().FillPolygon({pt.P(a), pt.P(b), pt.P(tip2), pt.P(mid), pt.P(tip1)}, Shade(f.cloth, 0.7f));
}

void DrawTorso(Painter& pt, const FighterForm& f, const Sizes& s, const Skeleton& k) {
    Canvas& c = pt.C();
    const V up = Dir(k.torsoAngle);
    const V fwd = Dir(k.torsoAngle - 90);
    c.Limb(pt.P(k.hip), pt.P(k.hip + up * (s.torso * 0.82f)), s.torsoHip, s.torsoTop, f.cloth);
    // Painted before the plate, so armour covers the belly, and the belt goes over both.
    if (f.belly) {
        const Pt b = pt.P(k.hip + up * (s.torso * 0.35f) + fwd * (s.torsoHip * 0.35f));
        c.FillCircleShaded(b.x, b.y, s.torsoHip * 1.15f, Mix(f.skin, f.cloth, 0.25f));
    }
    if (f.plate) {
        c.Limb(pt.P(k.hip + up * (s.torso * 0.38f) + fwd * (s.torsoHip * 0.1f)),
               pt.P(k.hip + up * (s.torso * 0.78f) + fwd * (s.torsoHip * 0.1f)), s.torsoHip * 0.95f,
               s.torsoTop * 0.95f, f.armor);
    }
    // Belt.
    const V b0 = k.hip + up * (s.torso * 0.12f) - fwd * s.torsoHip,
            b1 = k.hip + up * (s.torso * 0.12f) + fwd * s.torsoHip;
    c.Line(pt.P(b0), pt.P(b1), s.torso * 0.09f, Shade(f.trim, 0.8f));
    const Pt buckle = pt.P(k.hip + up * (s.torso * 0.12f) + fwd * (s.torsoHip * 0.75f));
    // The buckle follows the body's position but not its tilt, as the rectangle is aligned to the
    // canvas.
    c.FillRect(buckle.x - s.torso * 0.03f, buckle.y - s.torso * 0.04f, s.torso * 0.06f, s.torso * 0.08f,
               f.metal);
}

void DrawHead(Painter& pt, const FighterForm& f, const Sizes& s, const Skeleton& k) {
    Canvas& c = pt.C();
    const V up = Dir(k.headAngle), fwd = Dir(k.headAngle - 90);
    const float r = s.headR;
    c.Limb(pt.P(k.neck - Dir(k.torsoAngle) * (s.neck * 0.5f)), pt.P(k.head), r * 0.35f, r * 0.35f,
           Shade(f.skin, 0.9f));
    // Places a point in head radii, turned with the head: (1, 0) is the crown and (0, 1) the front
    // edge of the face.
    auto at = [&](float along, float side) { return pt.P(k.head + up * (along * r) + fwd * (side * r)); };
    const bool hair = f.hairStyle != "bald" && !f.helmet;
    // Painted before the hair cap and the face, so the long strand falls behind both.
    if (f.hairStyle == "long" && !f.helmet)
        c.Limb(at(0.2f, -0.5f), at(-1.6f, -0.9f), r * 0.55f, r * 0.4f, f.hair);
    if (hair) {
        const Pt hc = at(0.12f, -0.15f);
        c.FillCircleShaded(hc.x, hc.y, r * 1.02f, f.hair);
    }
    // With hair the face is smaller and set forward, leaving a rim of hair at the top and back.
    // Without hair it fills the whole head.
    const Pt face = hair ? at(-0.06f, 0.14f) : at(0, 0);
    c.FillCircleShaded(face.x, face.y, hair ? r * 0.88f : r, f.skin);
    if (hair && f.hairStyle == "spiky") {
        for (int i = 0; i < 4; ++i) {
            // Sides are -0.7, -0.25, 0.2 and 0.65, and the tips get shorter from 1.55 to 1.25
            // towards the front.
            const float side = -0.7f + 0.45f * i;
            c.FillPolygon(
                {at(0.6f, side - 0.25f), at(1.55f - 0.1f * i, side - 0.35f), at(0.6f, side + 0.25f)}, f.hair);
        }
    }
    if (f.beard)
        c.FillPolygon({at(-0.2f, 0.85f), at(-1.25f, 0.45f), at(-0.95f, -0.2f), at(-0.3f, -0.3f)}, f.hair);
    if (f.helmet) {
        std::vector<Pt> dome;
        for (int i = 0; i <= 12; ++i) {
            // Thirteen points along half an ellipse, from the back at side -1.08 over the top at
            // 1.25 to the front. The flat edge of the polygon lies at 0.3, above the eye.
            const float a = kPi * i / 12;
            dome.push_back(at(0.3f + 0.95f * std::sin(a), -1.08f * std::cos(a)));
        }
        c.FillPolygon(dome, f.armor);
        c.Line(at(0.3f, -1.08f), at(0.3f, 1.0f), r * 0.2f, Shade(f.armor, 0.8f));
        c.Line(at(0.95f, -0.2f), at(0.55f, 0.8f), r * 0.12f, Shade(f.armor, 1.2f));
    }
    if (f.horns) {
        // Painted after the helmet, so the horns show on top of it. The rear one is darkened for
        // depth.
        for (float side : {-0.45f, 0.35f}) {
            c.FillPolygon({at(0.55f, side - 0.22f), at(1.05f, side - 0.5f), at(1.6f, side - 0.2f),
                           at(1.05f, side - 0.1f), at(0.75f, side + 0.2f)},
                          Shade(kIvory, side < 0 ? 0.85f : 1.f));
        }
    }
    const Pt eye = at(0.12f, 0.62f);
    c.FillEllipse(eye.x, eye.y, r * 0.14f, r * 0.2f, f.eye);
    // The offset is in canvas pixels, where minus is up, so the glint stays at the upper right
    // however the head is turned.
    c.FillCircle(eye.x + r * 0.03f, eye.y - r * 0.06f, r * 0.04f, Rgba{255, 255, 255, 220});
    const Pt brow = at(0.32f, 0.62f);
    c.Line({brow.x - r * 0.14f, brow.y}, {brow.x + r * 0.14f, brow.y - r * 0.03f}, r * 0.07f,
           Shade(f.hair, 0.7f));
}

void DrawSpark(Canvas& c, Pt at, float r, Rgba colour) {
    std::vector<Pt> star;
    for (int i = 0; i < 16; ++i) {
        // Odd points sit at 0.35 of the radius and even ones alternate between 1 and 0.8, which
        // makes eight rays, long and short in turn.
        const float a = kPi * 2 * i / 16 + 0.2f, rad = i % 2 ? r * 0.35f : r * (i % 4 ? 0.8f : 1.f);
        star.push_back({at.x + std::cos(a) * rad, at.y + std::sin(a) * rad});
    }
    c.Glow(at.x, at.y, r * 1.2f, WithAlpha(colour, 0.6f));
    c.FillPolygon(star, colour);
    c.FillCircle(at.x, at.y, r * 0.25f, Rgba{255, 255, 255, 255});
}

void DrawDust(Canvas& c, Pt ground, float h, float amount) {
    const Rgba dust{190, 170, 140, 255};
    for (int i = 0; i < 5; ++i) {
        // Five puffs spread evenly under the body, the middle one largest: 0.08 of the height
        // against 0.05 at the ends. The amount scales both size and opacity, so 0 leaves nothing
        // to see.
        const float dx = (i - 2) * h * 0.11f, r = h * (0.05f + 0.015f * (2 - std::abs(i - 2)));
        c.FillCircle(ground.x + dx, ground.y - r * 0.6f, r * amount, WithAlpha(dust, 0.55f * amount));
    }
}

}  // namespace

// The canvas size and ground point depend on the form alone, so all poses of one fighter line up
// when drawn by groundX and groundY.
FigureFrame DrawFigure(const FighterForm& f, const Pose& pose) {
    const float h = f.height;
    const int w = static_cast<int>(std::ceil(h * (2.4f + 0.5f * f.weaponSize)));
    const int ht = static_cast<int>(std::ceil(h * 1.75f));
    FigureFrame out{Canvas(w, ht), w / 2.f, ht - std::ceil(h * 0.06f)};
    const Sizes s = SizesOf(f);
    const Skeleton k = Solve(s, pose);

    Canvas body(w, ht);
    // The lower limit keeps a strongly squashed figure from collapsing to no height at all.
    Painter pt(body, out.groundX, out.groundY, std::clamp(pose.squash, 0.05f, 2.f));
    WeaponGeometry wg = WeaponGeometryOf(f, s.limbR);
    // The weapon angle is measured from the figure frame and not from the arm, so a pose has to
    // set both. Only the turn of the whole body is added.
    const float weaponDir = pose.weapon + pose.rot;

    // From here to the outline the order of the calls is the depth order: cape, string, rear
    // limbs, torso, front leg, head, front arm, weapon, front hand. The rear limbs are shaded at
    // 0.72 to read as further away.
    if (f.cape) DrawCape(pt, f, s, k, pose.cape);
    if (f.weapon == Weapon::Bow)
        DrawBowString(body, f, wg, pt.P({k.handF.x, k.handF.y}), weaponDir, pt.P({k.handB.x, k.handB.y}),
                      pose.bowDraw);
    DrawArm(pt, f, s, k.shoulder, k.elbowB, k.handB, 0.72f);
    if (f.shield) {
        const Pt sh = pt.P(k.handB);
        body.FillEllipse(sh.x, sh.y, s.torsoTop * 0.75f, s.torsoTop * 1.15f, Shade(f.armor, 0.8f),
                         -pose.lean);
        body.FillEllipse(sh.x, sh.y, s.torsoTop * 0.55f, s.torsoTop * 0.95f, Shade(f.cloth, 0.9f),
                         -pose.lean);
        body.FillCircleShaded(sh.x, sh.y, s.torsoTop * 0.2f, f.metal);
    }
    DrawHand(pt, f, s, k.handB, 0.72f);
    DrawLeg(pt, f, s, k.hip, k.kneeB, k.footB, 0.72f);
    DrawTorso(pt, f, s, k);
    DrawLeg(pt, f, s, k.hip, k.kneeF, k.footF, 1.f);
    DrawHead(pt, f, s, k);
    DrawArm(pt, f, s, k.shoulder, k.elbowF, k.handF, 1.f);
    const Pt pauldron = pt.P(k.shoulder);
    body.FillCircleShaded(pauldron.x, pauldron.y, s.limbR * 1.45f, f.armor);
    const Pt handC = pt.P(k.handF);
    // The tip is kept for the smear's reach and the spark's place. Above a draw of 0.05 the rear
    // hand is passed along; otherwise the front hand stands in for it.
    const Pt tip = DrawWeapon(body, f, wg, handC, weaponDir, pose.bowDraw > 0.05f ? pt.P(k.handB) : handC);
    // Comes after the weapon, so the hand closes over the grip.
    DrawHand(pt, f, s, k.handF, 1.f);
    // Runs once all parts are in place, so the line follows the whole silhouette. Tall figures get
    // a line two pixels wide.
    body.Outline(kOutline, h > 180 ? 2 : 1);
    // The factors keep a full flash or hurt from covering the body's own colours completely.
    if (pose.flash > 0) body.Tint(Rgba{255, 255, 255, 255}, pose.flash * 0.85f);
    if (pose.hurt > 0) body.Tint(Rgba{230, 40, 40, 255}, pose.hurt * 0.55f);

    Canvas& c = out.canvas;
    const Pt centre = pt.P(k.hip + Dir(k.torsoAngle) * (s.torso * 0.4f));
    if (pose.glow > 0) {
        c.Glow(centre.x, centre.y, h * 0.75f, WithAlpha(f.glow, 0.75f * std::min(1.f, pose.glow)));
        // Uses groundY directly, so the pool of light stays on the ground while the figure is in
        // the air.
        c.FillEllipse(out.groundX + k.hip.x, out.groundY, h * 0.42f, h * 0.06f,
                      WithAlpha(f.glow, 0.45f * pose.glow));
    }
    if (pose.trail > 0) {
        // The farther image goes first, so the nearer one lies over it. A trail of 0.5 gives
        // strengths of 0.1 and 0.2, placed 0.26 and 0.13 heights behind.
        for (int i = 2; i >= 1; --i)
            c.Blit(body, static_cast<int>(-h * 0.13f * i), 0,
                   std::clamp(pose.trail * 0.4f / i, 0.f, 1.f) * pose.alpha);
    }
    c.Blit(body, 0, 0, std::clamp(pose.alpha, 0.f, 1.f));
    if (pose.smear > 0.01f) {
        // Screen angles run clockwise from the right; figure angles run from straight down towards the front.
        const Pt sh = pt.P(k.shoulder);
        const float reach = std::hypot(tip.x - sh.x, tip.y - sh.y);
        // A weapon at 90 becomes 0, to the right, and one at 200 becomes -110. Angles are not
        // wrapped, so a swing from -95 to 100 is drawn over its full 195 degrees.
        const float from = 90 - (pose.smearFrom + pose.rot), to = 90 - weaponDir;
        // The smaller angle must come first, so the two fade values are swapped along with it.
        // From 200 to 60 the arc runs -110 to 30 and is strongest at 30, where the weapon now is.
        c.Arc(sh.x, sh.y, reach * 0.55f, reach * 1.03f, std::min(from, to), std::max(from, to),
              Rgba{255, 255, 255, 255}, from < to ? 0.f : 0.7f * pose.smear,
              from < to ? 0.7f * pose.smear : 0.f);
    }
    if (pose.spark > 0.01f) {
        // The blow lands at whichever striking point reaches furthest forward.
        Pt at = tip;
        // Compared in canvas x, where larger is further forward. The front foot is included so
        // that a kick sparks at the foot.
        for (V v : {k.handF, k.handB, k.footF})
            if (pt.P(v).x > at.x) at = pt.P(v);
        DrawSpark(c, at, h * 0.1f * pose.spark, Rgba{255, 236, 140, 255});
    }
    // Painted last, in front of the feet, and at ground level under the hip even when the pose is
    // in the air.
    if (pose.dust > 0.01f) DrawDust(c, {out.groundX + k.hip.x, out.groundY}, h, pose.dust);
    return out;
}

}  // namespace artgen
