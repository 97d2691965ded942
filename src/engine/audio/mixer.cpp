#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <SDL.h>
#include <dlfcn.h>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr double kLongestDecodedClip = 10;
constexpr double kFadeOutSeconds = 0.1;
constexpr size_t kMostChannels = 64;
// Some 60 dB down. A quieter sound gets no channel until it grows.
constexpr float kFaintestGain = 0.001f;
// Frames that the device asks for at a time: some 23 ms.
constexpr int kDeviceFrames = 1024;
// How soon the limiter's gain climbs back from a pile of loud sounds to full.
constexpr float kLimiterRecoverySeconds = 0.2f;

// The system's sound library prints a page of complaints when it finds no card, unless given a handler.
void QuietenSystemLibrary() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    struct Quiet {
        static void Ignore(const char*, int, const char*, int, const char*, ...) {}
    };
    void* library = dlopen("libasound.so.2", RTLD_LAZY);
    void* setHandler = library ? dlsym(library, "snd_lib_error_set_handler") : nullptr;
    if (setHandler) reinterpret_cast<int (*)(Handler)>(setHandler)(&Quiet::Ignore);
}

}  // namespace

std::unique_ptr<Mixer> Mixer::OpenDevice() {
    // What the library keeps for a thread that it didn't start, such as its last error, it frees only when
    // told.
    const struct ThreadEnd {
        ~ThreadEnd() { SDL_TLSCleanup(); }
    } threadEnd;
    QuietenSystemLibrary();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    auto mixer = std::make_unique<Mixer>(44100);
    SDL_AudioSpec wanted{};
    wanted.freq = mixer->sampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kDeviceFrames;
    wanted.callback = &Mixer::Feed;
    wanted.userdata = mixer.get();
    SDL_AudioSpec got{};
    mixer->device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (mixer->device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    mixer->sampleRate = got.freq;
    SDL_PauseAudioDevice(mixer->device, 0);
    return mixer;
}

std::unique_ptr<Mixer> Mixer::OpenLoopback(int sampleRate) {
    return std::make_unique<Mixer>(sampleRate);
}

Mixer::Mixer(int sampleRate) : sampleRate(sampleRate) {}

Mixer::~Mixer() {
    // Before the channels go, so that the device's thread no longer reads them.
    if (!device) return;
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Mix(std::span<const Sound> sounds, double now) {
    const std::lock_guard hold{mutex};
    std::map<std::uint64_t, std::unique_ptr<Channel>> previous = std::exchange(playing, {});
    size_t channelCount = previous.size() + fading.size();
    for (const Sound& sound : sounds) {
        if (sound.gain < kFaintestGain) continue;
        if (previous.contains(sound.id)) {
            playing.insert(previous.extract(sound.id));
        } else if (channelCount++ < kMostChannels) {
            playing.emplace(sound.id, Start(sound));
        } else {
            continue;
        }
        if (Channel* channel = playing[sound.id].get()) channel->Follow(sound);
    }

    fading.erase(fading.begin(), fading.upper_bound(now));
    for (auto& [id, channel] : previous) {
        if (channel) fading.emplace(now + kFadeOutSeconds, std::move(channel))->second->FadeOut();
    }
}

void Mixer::SetSuspended(bool suspended) {
    if (device) SDL_PauseAudioDevice(device, suspended ? 1 : 0);
}

void Mixer::Render(std::span<float> samples) {
    const std::lock_guard hold{mutex};
    std::ranges::fill(samples, 0.f);
    for (const auto& [id, channel] : playing) {
        if (channel) channel->MixInto(samples);
    }
    for (const auto& [time, channel] : fading) channel->MixInto(samples);

    // A pile of loud sounds is turned down at once, never clipped, and comes back up gradually.
    const float recovery = 1 / (kLimiterRecoverySeconds * static_cast<float>(sampleRate));
    for (size_t index = 0; index + 1 < samples.size(); index += 2) {
        limiterGain = std::min(limiterGain + recovery, 1.f);
        const float peak = std::max(std::abs(samples[index]), std::abs(samples[index + 1]));
        if (peak * limiterGain > 1) limiterGain = 1 / peak;
        samples[index] *= limiterGain;
        samples[index + 1] *= limiterGain;
    }
}

void Mixer::Feed(void* mixer, std::uint8_t* bytes, int size) {
    static_cast<Mixer*>(mixer)->Render(
        {reinterpret_cast<float*>(bytes), static_cast<size_t>(size) / sizeof(float)});
}

std::unique_ptr<Channel> Mixer::Start(const Sound& sound) {
    const AudioClip& clip = *sound.clip;
    try {
        if (clip.Length() > kLongestDecodedClip) return std::make_unique<Channel>(sound, nullptr, sampleRate);
        if (!decoded.contains(clip.file))
            decoded.try_emplace(clip.file,
                                SampleBuffer{clip.channelCount, ClipReader{clip.file}.Read(clip.frameCount)});
        return std::make_unique<Channel>(sound, &decoded.at(clip.file), sampleRate);
    } catch (const AssetError& error) {
        Log::Error("{}", error.what());
        return nullptr;
    }
}

}  // namespace engine
