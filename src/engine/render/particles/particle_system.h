#pragma once

#include <vector>

#include "engine/render/billboard_renderer.h"
#include "engine/render/particles/emitter.h"

namespace engine {

// Emits sprites that fly, change and fade. A particle's state follows from its age alone, so nothing is
// simulated: between their births, particles cost only when they are drawn.
class ParticleSystem : public BillboardRenderer {
public:
    // Whether particles move along with the object or are left behind. Its scale stretches only the shape.
    enum class Space { Local, World };

    static void Describe(Fields<ParticleSystem>& fields);

    ParticleSystem();

    float duration = 1;  // of a cycle
    bool loop = false;
    bool prewarm = false;  // starts as if it had long been playing
    bool playOnAwake = true;
    bool destroyWhenDone = false;  // the object, once it and the systems below it have played out
    bool unscaledTime = false;
    Space space = Space::Local;
    int maxParticles = 500;

    float rate = 0;  // particles a second
    std::vector<ParticleBurst> bursts;
    EmitterShape shape;

    FloatRange startLifetime{1, 1};
    FloatRange startSpeed;
    FloatRange startSize{1, 1};
    FloatRange startRoll;
    std::vector<Color> startColors;  // each particle takes one
    FloatRange spin;                 // degrees a second on the screen
    FloatRange tumble;               // degrees a second about its own upright axis, as a scrap of paper does

    float gravity = 0;  // downward acceleration
    float drag = 0;     // the rate at which speed decays
    float sway = 0;     // how far a particle drifts to and fro
    float aspect = 1;   // width over height
    // Factors, evenly spaced from birth to death.
    std::vector<float> sizeOverLife;
    std::vector<Color> colorOverLife;

    // These four include the systems below the object. The first particles leave late in the frame, so the
    // object can still be placed and the fields changed. After Stop, those in the air live on.
    void Play();
    void Stop();
    void Clear();
    bool IsAlive() const;

    // Emitting, or waiting to.
    bool IsPlaying() const { return isPlaying; }
    void Emit(int count);
    int ParticleCount() const;

    Bounds WorldBounds() const override;
    void AddBillboards(std::vector<Billboard>& billboards) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        double birth;
        float lifetime;
        Vec3 origin;
        Vec3 velocity;
        float size;
        float roll;
        float spin;
        float tumble;
        float phase;  // radians; keeps it out of step with the others
        Color color;
    };

    void LateUpdate() override;

    void Begin();
    void DropParticles();
    // Emits what is due while the play time runs from `from` up to but without `to`, which is now.
    void EmitBetween(double from, double to);
    void Spawn(double age);
    float AgeOf(const Particle& particle) const { return static_cast<float>(clock - particle.birth); }
    bool IsLiving(const Particle& particle) const { return AgeOf(particle) < particle.lifetime; }
    Vec3 PositionOf(const Particle& particle) const;
    std::vector<Ref<ParticleSystem>> Family() const;

    RandomStream random;
    std::vector<Particle> particles;  // the dead are swept out as new ones are born
    double clock = 0;
    double playTime = 0;
    double lastDeath = 0;
    bool isPlaying = false;
    bool hasPlayed = false;
};

}  // namespace engine
