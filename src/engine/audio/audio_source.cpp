/*
 * Plays one main track and any number of one-shots, each a voice with its own time. Starting a
 * voice enters the source in the shared Sounding list, through which AudioOutput reaches it:
 * Advance moves the voices on and removes finished ones, and Emit turns the rest into sounds with
 * the gain, pitch and pan that the listener hears. Time is kept here and not in the mixer, so
 * playback ends on time even without a device.
 */
#include "engine/audio/audio_source.h"

#include <utility>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_output.h"
#include "engine/core/immortal.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr float kSpeedOfSound = 343;
// Anything faster was put in its new place, and didn't travel there.
constexpr float kFastestTravel = 100;

std::uint64_t NextVoiceId() {
    static std::uint64_t last = 0;
    return ++last;
}

// Also before its OnEnable, so that a component that wakes earlier can start it.
bool CanPlay(const AudioSource& source) {
    return source.IsEnabled() && source.object.IsActiveInHierarchy();
}

}  // namespace

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Add("clip", &AudioSource::clip);
    fields.Add("volume", &AudioSource::volume);
    fields.Add("pitch", &AudioSource::pitch);
    fields.Add("loop", &AudioSource::loop);
    fields.Add("mute", &AudioSource::mute);
    fields.Add("playOnAwake", &AudioSource::playOnAwake);
    fields.Add("spatialBlend", &AudioSource::spatialBlend);
    fields.Add("spread", &AudioSource::spread);
    fields.Add("rolloff", &AudioSource::rolloff);
    fields.Add("minDistance", &AudioSource::minDistance);
    fields.Add("maxDistance", &AudioSource::maxDistance);
    fields.Add("dopplerLevel", &AudioSource::dopplerLevel);
}

void AudioSource::SetClip(Asset<AudioClip> newClip) {
    clip = std::move(newClip);
    // The old track ends and the new clip waits for Play. One-shots hold their own clips and sound
    // on.
    track.reset();
    startTime = 0;
}

void AudioSource::Play() {
    if (!clip || !CanPlay(*this)) return;
    // A paused track resumes where it stood. The flag is cleared even when there is no track, and
    // a track that wasn't paused starts over.
    if (std::exchange(isPaused, false) && track) return;
    track = Voice{NextVoiceId(), clip, std::exchange(startTime, 0), 1};
    Announce(*clip, 1);
}

void AudioSource::PlayOneShot(Asset<AudioClip> shot, float volumeScale) {
    if (!shot || !CanPlay(*this)) return;
    // A pause left over from earlier voices would hold up the new shot. With a paused track still
    // there, the shot waits along with it.
    if (!HasVoices()) isPaused = false;
    oneShots.push_back({NextVoiceId(), shot, 0, volumeScale});
    Announce(*shot, volumeScale);
}

void AudioSource::Stop() {
    track.reset();
    oneShots.clear();
    startTime = 0;
}

void AudioSource::SetPlaybackTime(float seconds) {
    const double time = clip ? std::clamp<double>(seconds, 0, clip->Length()) : 0;
    if (track) {
        // A jump makes a new voice with a new id. Without a track, the time is kept for the next
        // Play.
        track = Voice{NextVoiceId(), clip, time, 1};
    } else {
        startTime = time;
    }
}

std::vector<Ref<AudioSource>>& AudioSource::Sounding() {
    static Immortal<std::vector<Ref<AudioSource>>> sources;
    return *sources;
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::Announce(const AudioClip& started, float volumeScale) {
    // A source is listed once, however many voices it has. On entry the last distance is
    // forgotten, since movement during the silence would otherwise pass for speed.
    if (std::ranges::count(Sounding(), Ref{this}) == 0) {
        Sounding().push_back(this);
        lastDistance.reset();
    }
    // A scale above 1 can lift a quiet source, but not beyond full volume: 0.5 times 3 gives 1. A
    // muted start is announced at volume 0.
    AudioOutput::clipStarted(started, mute ? 0 : Clamp01(Clamp01(volume) * volumeScale));
}

void AudioSource::Advance(double seconds) {
    if (isPaused) return;
    // A pitch of zero or less makes the voices stand still, and Emit leaves them out.
    const double step = seconds * std::max(pitch, 0.f);
    for (Voice& shot : oneShots) shot.time += step;
    std::erase_if(oneShots, [](const Voice& shot) { return shot.time >= shot.clip->Length(); });

    if (!track) return;
    track->time += step;
    // The overshoot is kept, so a loop doesn't drift: in a clip of 10 s, 9.9 plus 0.3 becomes 0.2.
    // The result is below the length, so the next line doesn't end the loop.
    if (loop) track->time = std::fmod(track->time, track->clip->Length());
    if (track->time >= track->clip->Length()) track.reset();
}

void AudioSource::Emit(std::vector<Sound>& sounds, double seconds) {
    const Ref<AudioListener> listener = AudioListener::Current();
    // Worked out before the check for pause and mute, so that the last distance stays current and
    // the first audible frame has no false Doppler shift.
    const Sound heard = listener && spatialBlend > 0 ? HeardFrom(listener->object, seconds) : Sound{};
    if (isPaused || mute || pitch <= 0) return;

    const auto emit = [&](const Voice& voice, bool loops) {
        const float gain = Clamp01(Clamp01(volume) * voice.volumeScale) * heard.gain;
        sounds.push_back({voice.id, voice.clip, voice.time, loops, gain, pitch * heard.pitch, heard.pan});
    };
    if (track) emit(*track, loop);
    for (const Voice& shot : oneShots) emit(shot, false);
}

Sound AudioSource::HeardFrom(const Object& listener, double seconds) {
    // Turned into the listener's own axes, so that x tells left from right whichever way it faces.
    const Vec3 offset = listener.InverseTransformDirection(object.Position() - listener.Position());
    const float distance = Length(offset);
    const float blend = Clamp01(spatialBlend);

    // The lower bound keeps the divisions below away from zero when source and listener share a
    // place.
    const float nearest = std::max(minDistance, 0.01f);
    // With distances 1 to 11 and the source at 6, linear gives 0.5 and the other curve 1/6. That
    // curve stops falling at the maximum distance, here at 1/11, and doesn't reach silence.
    const float falloff = rolloff == Rolloff::Linear ? 1 - InverseLerp(nearest, maxDistance, distance)
                                                     : nearest / Clamp(distance, nearest, maxDistance);
    // Within the minimum distance the sound closes in around the listener, and doesn't flip from ear to ear.
    const float side = offset.x / std::max(distance, nearest) * (1 - Clamp01(spread / 360));

    // Without an earlier distance the difference is 0, so a new sound starts unshifted.
    const float travelled = distance - std::exchange(lastDistance, distance).value_or(distance);
    // In a frame of 0.02 s the limit is 2 units, so a jump of 5 causes no shift. With zero seconds
    // the comparison fails, which also avoids the division by zero below.
    const bool hasTravelled = std::abs(travelled) < kFastestTravel * seconds;
    const float recession = hasTravelled ? static_cast<float>(travelled / seconds) : 0;
    // Moving away at 34.3 units a second, with full level and blend, stretches the wave to 1.1 and
    // lowers the pitch to about 0.91. The limits keep the pitch between half and double.
    const float stretch = Clamp(1 + recession * dopplerLevel * blend / kSpeedOfSound, 0.5f, 2);

    // At a blend of 0 the source would be heard at full gain and in the middle, whatever the
    // distance.
    return {.gain = Lerp(1, falloff, blend), .pitch = 1 / stretch, .pan = Clamp(side * blend, -1, 1)};
}

}  // namespace engine
