/*
 * Emits particles and works out their flight from their birth values, their age and the system's
 * present settings. LateUpdate advances the clock and, while playing, has EmitBetween spawn what
 * fell due during the step; WorldBounds and AddBillboards derive places and looks from the ages. A
 * dead particle is merely passed over until Spawn sweeps it out. The clock therefore has to run on
 * after emission ends, and lastDeath tells when the last particle will be gone.
 */
#include "engine/render/particles/particle_system.h"

#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr float kSwayRadiansPerSecond = 1.6f;

// Effects draw on streams of their own, so that showing one never changes the game's luck.
RandomStream seeds;

// Blends between the two keys around t, which runs from 0 to 1. With three keys and t = 0.75 the
// place is 1.5, halfway between the second and the third. The upper index is held at the last key,
// which a single key and t = 1 both need.
template <class T>
T Sample(const std::vector<T>& keys, float t, T fallback) {
    if (keys.empty()) return fallback;
    const float place = t * static_cast<float>(keys.size() - 1);
    const auto index = static_cast<size_t>(place);
    return Lerp(keys[index], keys[std::min(index + 1, keys.size() - 1)], place - static_cast<float>(index));
}

// Calls `action` with each of first, first + period, ... that lies in [from, to).
void ForEachBeat(double first, double period, double from, double to, const auto& action) {
    // Starts at the last beat not after `from`, so a long past costs nothing, and computes times
    // from the count so that rounding doesn't add up. With first 0, period 0.5 and the span from
    // 0.7 to 1.6, it starts at 0.5, which is dropped, and calls the action at 1 and 1.5. As `to`
    // is left out, a beat between two steps fires once.
    for (double beat = std::max(std::floor((from - first) / period), 0.0); first + beat * period < to;
         ++beat) {
        if (const double time = first + beat * period; time >= from) action(time);
    }
}

}  // namespace

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    fields.Inherit<BillboardRenderer>();
    fields.Add("duration", &ParticleSystem::duration);
    fields.Add("loop", &ParticleSystem::loop);
    fields.Add("prewarm", &ParticleSystem::prewarm);
    fields.Add("playOnAwake", &ParticleSystem::playOnAwake);
    fields.Add("destroyWhenDone", &ParticleSystem::destroyWhenDone);
    fields.Add("unscaledTime", &ParticleSystem::unscaledTime);
    fields.Add("space", &ParticleSystem::space);
    fields.Add("maxParticles", &ParticleSystem::maxParticles);
    fields.Add("rate", &ParticleSystem::rate);
    fields.Add("bursts", &ParticleSystem::bursts);
    fields.Add("shape", &ParticleSystem::shape);
    fields.Add("startLifetime", &ParticleSystem::startLifetime);
    fields.Add("startSpeed", &ParticleSystem::startSpeed);
    fields.Add("startSize", &ParticleSystem::startSize);
    fields.Add("startRoll", &ParticleSystem::startRoll);
    fields.Add("startColors", &ParticleSystem::startColors);
    fields.Add("spin", &ParticleSystem::spin);
    fields.Add("tumble", &ParticleSystem::tumble);
    fields.Add("gravity", &ParticleSystem::gravity);
    fields.Add("drag", &ParticleSystem::drag);
    fields.Add("sway", &ParticleSystem::sway);
    fields.Add("aspect", &ParticleSystem::aspect);
    fields.Add("sizeOverLife", &ParticleSystem::sizeOverLife);
    fields.Add("colorOverLife", &ParticleSystem::colorOverLife);
}

ParticleSystem::ParticleSystem() : random(seeds.Bits()) {}

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : Family()) system->Begin();
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : Family()) system->isPlaying = false;
}

void ParticleSystem::Clear() {
    for (const Ref<ParticleSystem>& system : Family()) system->DropParticles();
}

bool ParticleSystem::IsAlive() const {
    return std::ranges::any_of(Family(), [](const Ref<ParticleSystem>& system) {
        // lastDeath bounds the life of what was spawned, so the particles needn't be searched.
        return system->IsRunning() && (system->isPlaying || system->clock < system->lastDeath);
    });
}

void ParticleSystem::Emit(int count) {
    // Works without Play too, as Spawn itself records what IsAlive and destroyWhenDone need.
    for (int i = 0; i < count; ++i) Spawn(0);
}

int ParticleSystem::ParticleCount() const {
    return static_cast<int>(std::ranges::count_if(particles, [&](const Particle& p) { return IsLiving(p); }));
}

Bounds ParticleSystem::WorldBounds() const {
    std::optional<Bounds> bounds;
    for (const Particle& particle : particles) {
        if (!IsLiving(particle)) continue;
        const Bounds around{PositionOf(particle), Vec3{particle.size}};
        if (!bounds) bounds = around;
        bounds->Encapsulate(around);
    }
    // With nothing alive the box shrinks to a point at the object.
    if (!bounds) return {object.Position(), {}};
    // Room for the largest particle at its largest, turned onto a corner.
    const float growth = sizeOverLife.empty() ? 1 : std::ranges::max(sizeOverLife);
    // The boxes already hold the particles' own sizes, so only the excess is added. For size 2,
    // aspect 1 and no size curve, that is 2 * (1.414 - 1) = 0.83, which widens a lone particle's
    // box to its diagonal of 2.83. The limit at 0 keeps small factors from shrinking the box
    // around the centres.
    return {bounds->center,
            bounds->size + startSize.high * std::max(growth * std::hypot(aspect, 1.f) - 1, 0.f)};
}

void ParticleSystem::AddBillboards(std::vector<Billboard>& billboards) const {
    for (const Particle& particle : particles) {
        if (!IsLiving(particle)) continue;
        const float age = AgeOf(particle);
        const float life = age / particle.lifetime;
        const float size = particle.size * Sample(sizeOverLife, life, 1.f);
        // The width follows the cosine of the turn, like a card seen from the front: half at 60
        // degrees, nothing at 90. Without tumble the cosine is skipped, or the random phase would
        // leave the particle narrowed for life.
        const float facing =
            particle.tumble == 0 ? 1 : std::cos(Radians(particle.tumble * age) + particle.phase);
        billboards.push_back({.position = PositionOf(particle),
                              .size = {size * aspect * std::abs(facing), size},
                              .roll = particle.roll + particle.spin * age,
                              .color = particle.color * Sample(colorOverLife, life, Color::White())});
    }
}

void ParticleSystem::OnEnable() {
    BillboardRenderer::OnEnable();
    // Begin and not Play, so that the systems below go by their own playOnAwake.
    if (playOnAwake) Begin();
}

void ParticleSystem::OnDisable() {
    BillboardRenderer::OnDisable();
    isPlaying = false;
    // Otherwise the old particles would still be in the list when the system is enabled again.
    DropParticles();
}

void ParticleSystem::LateUpdate() {
    const float delta = unscaledTime ? Time::RealDelta() : Time::Delta();
    clock += delta;
    if (isPlaying) {
        const double from = playTime;
        // On the first step of a prewarmed system, play time leaps ahead by the longest lifetime
        // while the clock doesn't. With a lifetime of 2, a delta of 0.25 and a rate of 4, the step
        // covers 0 to 2.25 and spawns nine particles aged 2.25 down to 0.25; those past their
        // lifetime aren't drawn.
        playTime += delta + (prewarm && from == 0 ? startLifetime.high : 0);
        EmitBetween(from, playTime);
        // A step that ends exactly at the duration is followed by one more, so a burst due at that
        // moment still leaves.
        isPlaying = loop || playTime <= duration;
    } else if (destroyWhenDone && hasPlayed && clock >= lastDeath && !IsAlive()) {
        // hasPlayed spares a system that hasn't started yet. The test of its own lastDeath comes
        // first because IsAlive has to gather the systems below.
        object.Destroy();
    }
}

void ParticleSystem::Begin() {
    // Playing again during a cycle leaves the play time alone, so bursts that have left aren't
    // repeated.
    if (!isPlaying) playTime = 0;
    isPlaying = hasPlayed = true;
}

void ParticleSystem::DropParticles() {
    particles.clear();
    // Without this, IsAlive would go on counting the dropped particles until they would have died.
    lastDeath = clock;
}

void ParticleSystem::EmitBetween(double from, double to) {
    if (rate > 0) {
        // The step may overshoot the duration, but a single cycle's steady stream must stop there.
        const double end = loop ? to : std::min<double>(to, duration);
        // Handing over the age keeps the spacing even at any frame rate. At a rate of 8, a step
        // from 1 to 1.5 spawns particles aged 0.5, 0.375, 0.25 and 0.125.
        ForEachBeat(0, 1.0 / rate, from, end, [&](double time) { Spawn(to - time); });
    }
    // Without a cycle to repeat, the period is made so long that a burst comes once. This also
    // keeps a looping system of no duration from dividing by zero.
    const double cycle = loop && duration > 0 ? duration : std::numeric_limits<float>::max();
    for (const ParticleBurst& burst : bursts) {
        ForEachBeat(burst.time, cycle, from, to, [&](double time) {
            for (int i = 0; i < burst.count; ++i) Spawn(to - time);
        });
    }
}

void ParticleSystem::Spawn(double age) {
    const auto isFull = [&] { return std::ssize(particles) >= maxParticles; };
    // The dead are swept only when the limit is reached or the list would have to grow, so that
    // most births cost no search.
    if (isFull() || particles.size() == particles.capacity())
        std::erase_if(particles, [&](const Particle& particle) { return !IsLiving(particle); });
    // If the living alone fill the limit, the new particle is dropped and the older ones stay.
    if (isFull()) return;

    Ray start = shape.Draw(random);
    start.origin *= object.WorldScale();
    // In world space the present pose is fixed into the particle here; in local space PositionOf
    // applies the pose whenever it is asked. The scale has already been applied, to the origin
    // alone, so it doesn't alter the speed.
    if (space == Space::World)
        start = {object.Position() + object.TransformDirection(start.origin),
                 object.TransformDirection(start.direction)};
    const int colorIndex = random.RangeInt(0, static_cast<int>(startColors.size()));
    particles.push_back({.birth = clock - age,
                         .lifetime = startLifetime.Draw(random),
                         .origin = start.origin,
                         .velocity = start.direction * startSpeed.Draw(random),
                         .size = startSize.Draw(random),
                         .roll = startRoll.Draw(random),
                         .spin = spin.Draw(random),
                         .tumble = tumble.Draw(random),
                         .phase = random.Range(0, 2 * kPi),
                         .color = startColors.empty() ? Color::White() : startColors[colorIndex]});
    // Lifetimes vary, so the newest particle may well die before an older one.
    lastDeath = std::max(lastDeath, particles.back().birth + particles.back().lifetime);
    hasPlayed = true;
}

Vec3 ParticleSystem::PositionOf(const Particle& particle) const {
    // The exact solution of v' = -drag * v - gravity: how far a unit of speed and of gravity have carried it.
    const float age = AgeOf(particle);
    const bool hasDrag = drag > 1e-3f;
    // With drag 2 and age 1, coasted is (1 - e^-2) / 2 = 0.43 and fallen is (1 - 0.43) / 2 = 0.28,
    // against 1 and 0.5 without drag. Near zero drag these would divide by almost nothing, hence
    // the plain formulas.
    const float coasted = hasDrag ? -std::expm1(-drag * age) / drag : age;
    const float fallen = hasDrag ? (age - coasted) / drag : age * age / 2;

    Vec3 position = particle.origin + particle.velocity * coasted;
    if (space == Space::Local) position = object.Position() + object.TransformDirection(position);
    // Taken off after the turn into the world, so particles fall along the world's y axis however
    // the object is turned.
    position.y -= gravity * fallen;
    if (sway == 0) return position;
    const float angle = particle.phase + kSwayRadiansPerSecond * age;
    // Sway grows from nothing over the first second, so a particle starts exactly at its origin.
    // The axes swing at different rates, which keeps the path from being a plain circle.
    return position + Vec3{std::sin(angle), 0, std::cos(angle * 0.7f)} * (sway * Clamp01(age));
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Family() const {
    return object.GetAllInChildren<ParticleSystem>();
}

}  // namespace engine
