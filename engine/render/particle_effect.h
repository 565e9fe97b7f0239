#pragma once
// Simple CPU particles drawn with a sprite (or plain squares when no sprite is set). Particles live in
// world space once emitted; the effect's transform (a negative x scale mirrors it) aims new ones.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/platform/random.h"
#include "engine/render/active_list.h"
#include "engine/render/render_component.h"

namespace engine {

// Billboard: upright squares. Stretch: drawn long along their motion; the length scale sets how long,
// and a negative one points them the other way (a mirrored effect).
ENGINE_ENUM(ParticleRenderMode, Billboard, Stretch)

class ParticleEffect : public Behaviour<ParticleEffect, RenderComponent> {
  public:
    ParticleEffect() : Behaviour("Effects") {}
    static constexpr std::string_view kTypeName = "ParticleEffect";
    template <class V>
    void Fields(V& v) {
        v("duration", duration);
        v("loop", loop);
        v("playOnEnable", playOnEnable);
        v("emissionRate", emissionRate);
        v("burst", burst);
        v("maxParticles", maxParticles);
        v("startLifetime", startLifetime);
        v("startSpeed", startSpeed);
        v("speedVariation", speedVariation);
        v("direction", direction);
        v("spread", spread);
        v("startSize", startSize);
        v("endSize", endSize);
        v("startColor", startColor);
        v("endColor", endColor);
        v("gravity", gravity);
        v("renderMode", renderMode);
        v("lengthScale", lengthScale);
        v("sprite", sprite);
        v("atlas", atlas);
        SortingFields(v);
        v("seed", seed);
    }

    float duration = 1;  // seconds of emission per cycle
    bool loop = false;   // start the next cycle when one ends
    bool playOnEnable = false;
    float emissionRate = 20;  // particles per second
    int burst = 0;            // particles emitted at once when a cycle starts
    int maxParticles = 200;
    float startLifetime = 0.6f;   // seconds
    float startSpeed = 150;       // world units per second
    float speedVariation = 0.3f;  // fraction of startSpeed drawn at random either way
    float direction = 90;         // degrees, 0 = right, 90 = up (before the transform)
    float spread = 60;            // full cone angle in degrees
    float startSize = 12;
    float endSize = 2;
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};
    float gravity = 0;  // world units per second squared, downwards
    ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
    float lengthScale = 2;
    std::string sprite;
    std::string atlas;
    uint32_t seed = 1;

    // Starts emitting (a cycle from the beginning); nothing when already playing.
    void Play();
    // Stops emitting; living particles fade out unless clear is set.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    // Emitting (or, once emission ended by itself, still showing particles).
    bool IsPlaying() const { return playing_; }
    // Any particle alive.
    bool IsAlive() const { return !particles_.empty(); }
    size_t particleCount() const { return particles_.size(); }
    float time() const { return static_cast<float>(cycleTime_); }

    // Moves the simulation on by dt seconds (the animation service does this with game time).
    void Simulate(float dt);

    ~ParticleEffect() override;
    void OnEnable() override;
    void OnDisable() override;
    // Makes room for the most particles the effect holds.
    void Preload() override;

    void Render(DrawContext& context) override;

    // The enabled effects that are playing or still show particles, in the order they began (the
    // animation service walks them); an idle effect does nothing until it plays again.
    static ActiveList<ParticleEffect>& Active();

  private:
    struct Particle {
        Vec2 position, velocity;
        float age = 0, lifetime = 1;
    };
    void Emit(int count);
    bool Idle() const { return !playing_ && !emitting_ && particles_.empty(); }
    void List();
    void Unlist();

    std::vector<Particle> particles_;
    Random random_;
    bool seeded_ = false;
    bool playing_ = false;
    bool emitting_ = false;
    double cycleTime_ = 0;
    double emitDebt_ = 0;
    bool listed_ = false;
};

// Named bool parameters that effect content reads and sets (SetBool / GetBool).
struct AnimatorBool {
    std::string name;
    bool value = false;
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("value", value);
    }
};

class Animator : public Behaviour<Animator> {
  public:
    static constexpr std::string_view kTypeName = "Animator";
    template <class V>
    void Fields(V& v) {
        v("parameters", parameters);
    }
    std::vector<AnimatorBool> parameters;

    // Sets a bool parameter; an unknown name is logged once and ignored.
    void SetBool(const std::string& name, bool value);
    // A bool parameter; an unknown name is logged once and reads false.
    bool GetBool(const std::string& name) const;
    bool HasParameter(const std::string& name) const;
};

}  // namespace engine
