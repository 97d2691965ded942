/*
 * Holds the one output of the process: a mixer for a device or for memory, and in the second case
 * the capture. At the start of a frame the capture is extended and the sounding sources move on in
 * time; at its end their voices are gathered and handed to the mixer. Both steps share the source
 * list, which BeginFrame also clears of sources that are gone or have fallen silent.
 */
#include "engine/audio/audio_output.h"

#include <fstream>
#include <future>
#include <utility>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/core/immortal.h"
#include "engine/core/time.h"

namespace engine {
namespace {

struct Output {
    std::future<std::unique_ptr<Mixer>> opening;
    std::unique_ptr<Mixer> mixer;
    std::optional<AudioCapture> capture;
    double framesOwed = 0;
    bool isSuspended = false;

    void AdoptOpenedDevice() {
        // The wait of zero seconds only asks whether the device is ready, so the frame isn't held
        // up. Taking the result empties the future, which makes later calls return here.
        if (!opening.valid() || opening.wait_for(std::chrono::seconds{0}) != std::future_status::ready)
            return;
        mixer = opening.get();
    }

    void CaptureFrame() {
        // The fraction is carried over so the capture keeps pace with the clock: 1/144 s is 306.25
        // frames, so 306 are rendered and 0.25 stays owed. Rounding up leaves a negative debt,
        // hence the lower bound of 0.
        framesOwed += Time::RealDelta() * AudioCapture::kSampleRate;
        const int frames = std::max(RoundToInt(framesOwed), 0);
        framesOwed -= frames;
        std::vector<float>& samples = capture->samples;
        // The new samples start as zeros, so a suspended stretch is recorded as silence of the
        // right length.
        samples.resize(samples.size() + 2 * frames);
        if (!isSuspended) mixer->Render(std::span{samples}.last(2 * frames));
    }
};

Output& TheOutput() {
    static Immortal<Output> output;
    return *output;
}

}  // namespace

void AudioCapture::SaveWav(const std::filesystem::path& file) const {
    std::string bytes;
    const auto put = [&](size_t value, int size) {
        // WAV numbers have their lowest byte first: 44100 in four bytes is 44 AC 00 00 in
        // hexadecimal.
        for (int index = 0; index < size; ++index) bytes += static_cast<char>(value >> (8 * index));
    };
    bytes += "RIFF";
    // The size of all that follows this field: 36 bytes of remaining header, and two for each
    // sample.
    put(36 + 2 * samples.size(), 4);
    bytes += "WAVEfmt ";
    put(16, 4);  // the size of the format's description
    put(1, 2);   // whole numbers
    put(2, 2);   // channels
    put(kSampleRate, 4);
    put(kSampleRate * 4, 4);  // bytes a second
    put(4, 2);                // bytes a frame
    put(16, 2);               // bits a sample
    bytes += "data";
    put(2 * samples.size(), 4);
    // A negative sample wraps when it becomes a size_t, but its lowest two bytes are still the
    // right 16-bit value.
    for (const float sample : samples) put(RoundToInt(Clamp(sample, -1, 1) * INT16_MAX), 2);

    std::ofstream stream{file, std::ios::binary};
    if (!(stream << bytes << std::flush)) throw std::runtime_error{"Can't write " + file.string()};
}

void AudioOutput::OpenDevice() {
    Close();
    TheOutput().opening = std::async(std::launch::async, Mixer::OpenDevice);
}

void AudioOutput::OpenLoopback() {
    Close();
    Output& output = TheOutput();
    output.mixer = Mixer::OpenLoopback(AudioCapture::kSampleRate);
    if (!output.mixer) throw std::runtime_error{"The sound library can't mix into memory"};
    output.capture.emplace();
}

AudioCapture AudioOutput::TakeCapture() {
    Output& output = TheOutput();
    // An empty capture stays in place, so recording goes on.
    return output.capture ? std::exchange(*output.capture, {}) : AudioCapture{};
}

void AudioOutput::BeginFrame() {
    Output& output = TheOutput();
    // Comes before the sources advance, so it renders what the last EndFrame mixed, and before the
    // suspended check, so silence is recorded too.
    if (output.capture) output.CaptureFrame();
    if (output.isSuspended) return;
    std::erase_if(AudioSource::Sounding(), [&](const Ref<AudioSource>& source) {
        if (source) source->Advance(Time::RealDelta());
        return !source || !source->HasVoices();
    });
}

void AudioOutput::EndFrame() {
    Output& output = TheOutput();
    if (output.isSuspended) return;
    // Not reached while suspended, so a device that gets ready in the background is adopted only
    // after the return, and needs no suspending of its own.
    output.AdoptOpenedDevice();
    if (!output.mixer) return;

    std::vector<Sound> sounds;
    for (const Ref<AudioSource>& source : AudioSource::Sounding()) {
        if (source) source->Emit(sounds, Time::RealDelta());
    }
    output.mixer->Mix(sounds, Time::RealNow());
}

void AudioOutput::SetSuspended(bool suspended) {
    Output& output = TheOutput();
    output.isSuspended = suspended;
    // A loopback mixer is left alone, since CaptureFrame itself skips rendering while suspended.
    if (output.mixer && !output.capture) output.mixer->SetSuspended(suspended);
}

void AudioOutput::Close() {
    Output& output = TheOutput();
    // Dropping a future made by std::async waits for its thread, so no opening is still under way
    // when Close returns.
    output.opening = {};
    output.mixer.reset();
    output.capture.reset();
}

void RegisterAudioComponents() {
    ComponentClasses::Register<AudioListener, AudioSource>();
}

}  // namespace engine
