#include "engine/audio/mixer.h"

#include <utility>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <dlfcn.h>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr double kLongestDecodedClip = 10;
constexpr double kFadeOutSeconds = 0.1;
constexpr size_t kMostChannels = 64;
// Some 60 dB down. A quieter sound gets no channel until it grows.
constexpr float kFaintestGain = 0.001f;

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

struct Mixer::Device {
    // Null when the device is, or refuses the attributes.
    static std::unique_ptr<Mixer> Attach(ALCdevice* handle, std::vector<ALCint> attributes) {
        if (!handle) return nullptr;
        auto device = std::make_unique<Device>();
        device->handle = handle;
        // The limiter keeps a pile of loud sounds from clipping. Sounds go through no effects, and each voice
        // would otherwise keep buffers for two sends.
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE,
                                             ALC_MAX_AUXILIARY_SENDS, 0, 0});
        device->context = alcCreateContext(handle, attributes.data());
        if (!device->context || !alcMakeContextCurrent(device->context)) return nullptr;
        // Sounds arrive with distance already worked into their gain.
        alDistanceModel(AL_NONE);
        return std::make_unique<Mixer>(std::move(device));
    }

    ~Device() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        alcCloseDevice(handle);
    }

    ALCdevice* handle = nullptr;
    ALCcontext* context = nullptr;
};

std::unique_ptr<Mixer> Mixer::OpenDevice() {
    QuietenSystemLibrary();
    return Device::Attach(alcOpenDevice(nullptr), {});
}

std::unique_ptr<Mixer> Mixer::OpenLoopback(int sampleRate) {
    return Device::Attach(alcLoopbackOpenDeviceSOFT(nullptr),
                          {ALC_FREQUENCY, sampleRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                           ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
}

Mixer::Mixer(std::unique_ptr<Device> device) : device(std::move(device)) {}

Mixer::~Mixer() = default;

void Mixer::Mix(std::span<const Sound> sounds, double now) {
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
    (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device->handle);
}

void Mixer::Render(std::span<float> samples) {
    alcRenderSamplesSOFT(device->handle, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

std::unique_ptr<Channel> Mixer::Start(const Sound& sound) {
    const AudioClip& clip = *sound.clip;
    try {
        if (clip.Length() > kLongestDecodedClip) return std::make_unique<Channel>(sound, nullptr);
        if (!decoded.contains(clip.file))
            decoded.try_emplace(clip.file, clip, ClipReader{clip.file}.Read(clip.frameCount));
        return std::make_unique<Channel>(sound, &decoded.at(clip.file));
    } catch (const AssetError& error) {
        Log::Error("{}", error.what());
        return nullptr;
    }
}

}  // namespace engine
