/*
 * Emits, moves and draws particles, and keeps the bool parameters of an animator. Play starts a
 * cycle and puts an enabled effect on the active list; Simulate ages the particles, emits new ones
 * and takes the effect off the list once it is idle. Render only reads the particles, and sends
 * them as one batch.
 */
#include "engine/render/particle_effect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/draw_context.h"
#include "engine/render/sprite_library.h"

namespace engine {

namespace {
ActiveList<ParticleEffect>& activeList() {
    static ActiveList<ParticleEffect> list;
    return list;
}
Color LerpColor(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
}  // namespace

ActiveList<ParticleEffect>& ParticleEffect::Active() {
    return activeList();
}

ParticleEffect::~ParticleEffect() {
    Unlist();
}

void ParticleEffect::OnEnable() {
    RenderComponent::OnEnable();
    if (playOnEnable) Play();
    // Covers an effect that was played while disabled: Play leaves it unlisted then, and returns
    // early if called again.
    if (!Idle()) List();
}

void ParticleEffect::OnDisable() {
    RenderComponent::OnDisable();
    Unlist();
    // A pooled effect comes back clean.
    Stop(true);
}

void ParticleEffect::Play() {
    // Only an effect still emitting ignores the call. One whose emission has ended but whose last
    // particles are alive starts a new cycle and keeps them.
    if (playing_ && emitting_) return;
    // Seeded once per effect, so a replay carries on the random sequence instead of repeating the
    // first run.
    if (!seeded_) {
        random_.Seed(seed);
        seeded_ = true;
    }
    playing_ = true;
    emitting_ = true;
    cycleTime_ = 0;
    emitDebt_ = 0;
    Emit(burst);
    if (isActiveAndEnabled()) List();
}

void ParticleEffect::List() {
    activeList().Join(this, listed_);
}

void ParticleEffect::Unlist() {
    activeList().Leave(this, listed_);
}

void ParticleEffect::Stop(bool clear) {
    playing_ = false;
    emitting_ = false;
    // Without `clear`, the live particles stay and Simulate goes on ageing them to their end.
    if (clear) particles_.clear();
}

namespace {
// Room for the most particles of an effect, up to a bound, rather than growing step by step as they come.
constexpr int kMostReserved = 1024;
}  // namespace

void ParticleEffect::Preload() {
    particles_.reserve(static_cast<size_t>(std::clamp(maxParticles, 0, kMostReserved)));
}

void ParticleEffect::Emit(int count) {
    if (count <= 0) return;
    if (particles_.capacity() < static_cast<size_t>(std::clamp(maxParticles, 0, kMostReserved))) Preload();
    WorldPlacement place = WorldPlacement::Of(transform());
    // Only the sign of the x scale counts: a mirrored object throws its particles the other way,
    // but its scale changes neither their speed nor their size.
    float mirror = place.scale.x < 0 ? -1.0f : 1.0f;
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        // Spread is the full angle: direction 90 with spread 30 gives 75 to 105 degrees.
        float angle = (direction + random_.Range(-0.5f, 0.5f) * spread) * kPi / 180.0f;
        float speed = startSpeed * (1 + random_.Range(-speedVariation, speedVariation));
        Vec2 local{std::cos(angle) * speed * mirror, std::sin(angle) * speed};
        Vec2 world{local.x * place.cosR - local.y * place.sinR, local.x * place.sinR + local.y * place.cosR};
        // Position and velocity are stored in world space, so particles already out do not follow
        // the object. The least lifetime keeps Render's age / lifetime from dividing by zero.
        particles_.push_back({place.position, world, 0, std::max(startLifetime, 0.001f)});
    }
}

void ParticleEffect::Simulate(float dt) {
    if (!(dt > 0)) return;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    // Expired particles go before new ones are emitted, so their places under maxParticles are
    // free in the same step.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (emitting_) {
        double remaining = dt;
        // Cycles end exactly at their duration so a looping effect emits evenly across the seam.
        while (remaining > 0 && emitting_) {
            // With duration 1, cycleTime_ 0.9 and dt 0.25, the first step is 0.1 and ends the
            // cycle; a looping effect bursts and spends the other 0.15 in the next one.
            double step = std::min(remaining, std::max(0.0, duration - cycleTime_));
            emitDebt_ += step * std::max(0.0f, emissionRate);
            // The fraction is carried over: 50 per second for 0.05 s owes 2.5, so two are emitted
            // now and 0.5 waits. Without it, low rates at short steps would emit nothing.
            int n = static_cast<int>(emitDebt_);
            emitDebt_ -= n;
            Emit(n);
            cycleTime_ += step;
            remaining -= step;
            if (cycleTime_ >= duration) {
                // A looping effect needs a positive duration, or each step would be 0 and
                // `remaining` would never run out.
                if (loop && duration > 0) {
                    cycleTime_ = 0;
                    Emit(burst);
                } else {
                    emitting_ = false;
                }
            }
        }
    }
    // An effect that ended by itself stops playing once its last particle is gone.
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
    // Nothing happens to an idle effect until it plays again, so the walk leaves it out till then.
    if (Idle()) Unlist();
}

void ParticleEffect::Render(DrawContext& context) {
    if (particles_.empty()) return;
    SDL_Texture* texture = nullptr;
    Vec2 uvMin{0, 0}, uvMax{1, 1};
    if (!sprite.empty()) {
        SpriteLookup found = SpriteLibrary::Instance().Find(sprite, atlas);
        // A sprite that is named but not found draws nothing; only an empty name gives plain
        // coloured quads.
        if (!found) return;
        const auto& tex = context.textures().Get(*found.atlas);
        if (!tex.texture || tex.width <= 0 || tex.height <= 0) return;
        texture = tex.texture;
        const SpriteFrame& f = *found.frame;
        uvMin = {static_cast<float>(f.x) / tex.width, static_cast<float>(f.y) / tex.height};
        uvMax = {static_cast<float>(f.x + f.w) / tex.width, static_cast<float>(f.y + f.h) / tex.height};
    }
    // Texture v runs downwards, so the bottom corners, which come first, take the larger v.
    Vec2 uv[4] = {{uvMin.x, uvMax.y}, {uvMax.x, uvMax.y}, {uvMax.x, uvMin.y}, {uvMin.x, uvMin.y}};
    // Every particle of the effect goes to the screen through one call.
    context.BeginBatch();
    for (const Particle& p : particles_) {
        float t = Clamp01(p.age / p.lifetime);
        float size = Lerp(startSize, endSize, t);
        Color c = LerpColor(startColor, endColor, t);
        c.a *= alphaMultiplier_;
        Color colors[4] = {c, c, c, c};
        float half = size * 0.5f;
        Vec2 corners[4];
        float speed = p.velocity.Length();
        // A particle at rest has no direction to stretch along, and dividing by its speed would
        // give NaN, so it is drawn as an upright square.
        if (renderMode == ParticleRenderMode::Stretch && speed > 0) {
            // The head leads along the motion and the tail trails; a negative length scale flips it.
            Vec2 dir = p.velocity / speed * (lengthScale < 0 ? -1.0f : 1.0f);
            Vec2 side{-dir.y * half, dir.x * half};
            // Size 2 with length scale 3 gives a quad 2 wide whose tail lies 6 behind the
            // particle; with -3 the tail lies 6 ahead.
            Vec2 tail = p.position - dir * (size * std::fabs(lengthScale));
            corners[0] = tail - side;
            corners[1] = p.position - side;
            corners[2] = p.position + side;
            corners[3] = tail + side;
        } else {
            corners[0] = p.position + Vec2{-half, -half};
            corners[1] = p.position + Vec2{half, -half};
            corners[2] = p.position + Vec2{half, half};
            corners[3] = p.position + Vec2{-half, half};
        }
        context.AddToBatch(texture, corners, uv, colors);
    }
    context.EndBatch(texture);
}

// ---- Animator ----

namespace {
void LogUnknownParameter(const std::string& object, const std::string& name) {
    LogOnce(spdlog::level::warn,
            fmt::format("animator on \"{}\" has no bool parameter \"{}\"", object, name));
}
}  // namespace

bool Animator::HasParameter(const std::string& name) const {
    return std::any_of(parameters.begin(), parameters.end(),
                       [&](const AnimatorBool& p) { return p.name == name; });
}

// The first parameter of that name is set; an unknown name is logged and changes nothing, as no
// parameter is added.
void Animator::SetBool(const std::string& name, bool value) {
    for (auto& p : parameters)
        if (p.name == name) {
            p.value = value;
            return;
        }
    LogUnknownParameter(gameObject().name(), name);
}

bool Animator::GetBool(const std::string& name) const {
    for (const auto& p : parameters)
        if (p.name == name) return p.value;
    LogUnknownParameter(gameObject().name(), name);
    // An unknown name reads as false, the same as a parameter that is off; HasParameter tells the
    // two apart without logging.
    return false;
}

}  // namespace engine
