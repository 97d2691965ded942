#include "engine/audio/channel.h"

#include <cmath>
#include <utility>

#include <AL/al.h>
#include <AL/alext.h>

namespace engine {
namespace {

// Two seconds ahead outlast the loading of a level; two pieces at a time keep a frame's decoding short.
constexpr double kPieceSeconds = 0.25;
constexpr size_t kPiecesAhead = 8;
constexpr int kPiecesPerFrame = 2;

int SourceValue(unsigned source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

}  // namespace

SampleBuffer::SampleBuffer(const AudioClip& clip, const std::vector<float>& samples) {
    alGenBuffers(1, &handle);
    alBufferData(handle, clip.channelCount == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32,
                 samples.data(), static_cast<ALsizei>(samples.size() * sizeof(float)), clip.sampleRate);
}

SampleBuffer::~SampleBuffer() {
    alDeleteBuffers(1, &handle);
}

Channel::Channel(const Sound& sound, const SampleBuffer* whole) {
    const auto firstFrame = static_cast<std::int64_t>(sound.time * sound.clip->sampleRate);
    if (!whole) reader.emplace(sound.clip->file).Seek(firstFrame);

    alGenSources(1, &source);
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, sound.clip->channelCount == 2);
    if (whole) {
        alSourcei(source, AL_BUFFER, static_cast<ALint>(whole->Handle()));
        alSourcei(source, AL_SAMPLE_OFFSET, static_cast<ALint>(firstFrame));
    }
}

Channel::~Channel() {
    alDeleteSources(1, &source);
}

void Channel::Follow(const Sound& sound) {
    alSourcef(source, AL_GAIN, sound.gain);
    alSourcef(source, AL_PITCH, sound.pitch);
    alSource3f(source, AL_POSITION, sound.pan, 0, -std::sqrt(1 - sound.pan * sound.pan));
    if (reader) {
        Refill(sound.loop);
        // This also restarts a stream that ran dry during a long frame.
        if (!queue.empty() && SourceValue(source, AL_SOURCE_STATE) != AL_PLAYING) alSourcePlay(source);
    } else {
        alSourcei(source, AL_LOOPING, sound.loop);
        if (!std::exchange(hasStarted, true)) alSourcePlay(source);
    }
}

void Channel::FadeOut() {
    alSourcef(source, AL_GAIN, 0);
}

void Channel::Refill(bool loop) {
    for (int played = SourceValue(source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint handle = 0;
        alSourceUnqueueBuffers(source, 1, &handle);
        queue.erase(queue.begin());
    }

    const auto pieceFrames = static_cast<std::int64_t>(kPieceSeconds * reader->Clip().sampleRate);
    for (int piece = 0; piece < kPiecesPerFrame && queue.size() < kPiecesAhead; ++piece) {
        std::vector<float> samples = reader->Read(pieceFrames);
        if (samples.empty() && loop) {
            reader->Seek(0);
            samples = reader->Read(pieceFrames);
        }
        if (samples.empty()) return;
        const ALuint handle =
            queue.emplace_back(std::make_unique<SampleBuffer>(reader->Clip(), samples))->Handle();
        alSourceQueueBuffers(source, 1, &handle);
    }
}

}  // namespace engine
