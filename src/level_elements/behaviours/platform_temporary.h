#pragma once

#include <optional>
#include <vector>

#include "engine/physics/contact_listener.h"
#include "framework/prelude.h"
#include "level_elements/behaviours/step_clocks.h"

namespace engine {
class AudioClip;
class BoxCollider;
class MeshRenderer;
}  // namespace engine

namespace level_elements {

// A slab that fades from the ball's first touch and then vanishes, until the ball or the world is reset.
class PlatformTemporary : public Component, public ContactListener {
public:
    static void Describe(Fields<PlatformTemporary>& fields);

    float fadeTime = 2;
    // Played by the audio source on the slab.
    Asset<AudioClip> soundVanish;

    void SetFadeTime(float duration) { fadeTime = duration; }
    // Starts the fade, unless one is running.
    void Activate();
    void Disappear();
    void Reset();

    // The seconds until it vanishes: 0 once it has, and none while it waits for the ball.
    std::optional<float> TimeLeft() const;

private:
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;

    void SetSolid(bool solid);
    void SetSaturation(float saturation);

    static constexpr Color finalColor{0.28f, 0.28f, 0.28f, 1};

    Ref<BoxCollider> theCollider;
    Ref<MeshRenderer> theRenderer;
    std::vector<Color> originalColors;
    bool running = false;
    double startTime = 0;
    StepClock myTime;
};

}  // namespace level_elements
