#pragma once

#include <optional>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace engine {

// How a positional sound fades between its minimum and its maximum distance.
enum class Rolloff { Logarithmic, Linear };

// Plays its clip, and any number of one-shots over it. Playback runs on the engine's unscaled clock, so it is
// the same with and without a sound device. Disabling the source stops it.
class AudioSource : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);

    float volume = 1;
    // The speed of playback.
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    // Plays the clip whenever the source becomes enabled.
    bool playOnAwake = true;

    // From 0, heard alike everywhere, to 1, fully positional.
    float spatialBlend = 0;
    // How widely the sound surrounds the listener, in degrees: at 360 it comes from no side.
    float spread = 0;
    Rolloff rolloff = Rolloff::Logarithmic;
    float minDistance = 1;
    float maxDistance = 500;
    float dopplerLevel = 1;

    const Asset<AudioClip>& Clip() const { return clip; }
    // Stops the old clip, but not the one-shots.
    void SetClip(Asset<AudioClip> newClip);

    // Resumes a paused clip. Otherwise starts it at the time set beforehand, or over from its beginning.
    void Play();
    void PlayOneShot(Asset<AudioClip> shot, float volumeScale = 1);
    // These three act on the one-shots too.
    void Stop();
    void Pause() { isPaused = true; }
    void UnPause() { isPaused = false; }
    // True while the clip or a one-shot runs.
    bool IsPlaying() const { return !isPaused && HasVoices(); }

    // Seconds into the clip.
    float PlaybackTime() const { return static_cast<float>(track ? track->time : startTime); }
    void SetPlaybackTime(float seconds);

private:
    friend class AudioOutput;

    struct Voice {
        std::uint64_t id;
        Asset<AudioClip> clip;
        double time;
        float volumeScale;
    };

    // The sources that are playing or paused, in the order in which they began.
    static std::vector<Ref<AudioSource>>& Sounding();

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    bool HasVoices() const { return track || !oneShots.empty(); }
    void Announce(const AudioClip& started, float volumeScale);
    void Advance(double seconds);
    // Appends what the listener hears of this source, `seconds` after the last call.
    void Emit(std::vector<Sound>& sounds, double seconds);
    Sound HeardFrom(const Object& listener, double seconds);

    Asset<AudioClip> clip;
    std::optional<Voice> track;
    std::vector<Voice> oneShots;
    double startTime = 0;
    bool isPaused = false;
    std::optional<float> lastDistance;
};

}  // namespace engine
