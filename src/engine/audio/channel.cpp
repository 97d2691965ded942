/*
 * Turns one sound into stereo samples, resampling from the clip's rate to the output's by blending
 * neighbouring frames. Follow sets the step, the loop flag and the target gains, and tops up the
 * queue of a streamed clip; MixInto then reads through FrameAt and lets MoveOn wrap the position
 * or drop spent pieces. Follow has to come before the first MixInto, because until then the gains
 * are zero and a stream's queue is empty.
 */
#include "engine/audio/channel.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/math.h"

namespace engine {
namespace {

// Two seconds ahead outlast the loading of a level; two pieces at a time keep a frame's decoding short.
constexpr double kPieceSeconds = 0.25;
constexpr size_t kPiecesAhead = 8;
constexpr int kPiecesPerFrame = 2;
constexpr float kMiddleGain = 0.6f;

}  // namespace

SampleBuffer::SampleBuffer(int channelCount, std::span<const float> decoded) : channelCount(channelCount) {
    samples.reserve(decoded.size());
    // Clamping comes first because a decoder may overshoot full scale: 1.2 is stored as 32767
    // instead of overflowing 16 bits.
    for (const float sample : decoded)
        samples.push_back(static_cast<std::int16_t>(std::lround(Clamp(sample, -1, 1) * kFullScale)));
}

Channel::Channel(const Sound& sound, const SampleBuffer* whole, int outputRate)
    : whole(whole), clipRate(sound.clip->sampleRate), outputRate(outputRate) {
    const auto firstFrame = static_cast<std::int64_t>(sound.time * sound.clip->sampleRate);
    if (whole) {
        position = static_cast<double>(firstFrame);
    } else {
        reader.emplace(sound.clip->file).Seek(firstFrame);
    }
}

void Channel::Follow(const Sound& sound) {
    loop = sound.loop;
    // A 22050 Hz clip at pitch 1 on a 44100 Hz output moves 0.5 frames at a time.
    step = sound.pitch * clipRate / outputRate;
    if (sound.clip->channelCount == 2) {
        targetGains[0] = targetGains[1] = sound.gain;
    } else {
        // The same power wherever it stands; in the middle each side has 0.6, as the sounds were balanced.
        const float angle = (Clamp(sound.pan, -1, 1) + 1) * std::numbers::pi_v<float> / 4;
        // In the middle the angle is 45 degrees, so both sides get 0.6; hard left it is 0, giving
        // about 0.85 and nothing on the right.
        targetGains[0] = kMiddleGain * std::numbers::sqrt2_v<float> * sound.gain * std::cos(angle);
        targetGains[1] = kMiddleGain * std::numbers::sqrt2_v<float> * sound.gain * std::sin(angle);
    }
    // A new sound starts at its level; only later changes glide.
    if (!std::exchange(hasStarted, true)) std::ranges::copy(targetGains, gains);
    if (reader) Refill();
}

void Channel::FadeOut() {
    targetGains[0] = targetGains[1] = 0;
}

void Channel::Refill() {
    const auto pieceFrames = static_cast<std::int64_t>(kPieceSeconds * clipRate);
    for (int piece = 0; piece < kPiecesPerFrame && queue.size() < kPiecesAhead; ++piece) {
        std::vector<float> samples = reader->Read(pieceFrames);
        // An empty read marks the end of the file. Rewinding just once means that a file which
        // yields nothing can't loop here forever.
        if (samples.empty() && loop) {
            reader->Seek(0);
            samples = reader->Read(pieceFrames);
        }
        if (samples.empty()) return;
        queue.emplace_back(reader->Clip().channelCount, samples);
    }
}

bool Channel::FrameAt(std::int64_t index, float& left, float& right) const {
    const SampleBuffer* buffer = whole;
    if (whole) {
        if (index >= whole->FrameCount()) {
            if (!loop || whole->FrameCount() == 0) return false;
            // Wrapping here lets the last frame of a loop blend into the first: in 100 frames,
            // index 100 reads frame 0.
            index %= whole->FrameCount();
        }
    } else {
        auto piece = queue.begin();
        for (; piece != queue.end() && index >= piece->FrameCount(); ++piece) index -= piece->FrameCount();
        if (piece == queue.end()) return false;
        buffer = &*piece;
    }
    const auto first = static_cast<size_t>(index * buffer->channelCount);
    left = buffer->At(first);
    // With one channel this is the same sample as the left one.
    right = buffer->At(first + buffer->channelCount - 1);
    return true;
}

void Channel::MoveOn() {
    if (whole) {
        if (loop && whole->FrameCount() > 0)
            position = std::fmod(position, static_cast<double>(whole->FrameCount()));
        return;
    }
    // Only whole pieces are subtracted, so the fraction of a frame carries over and the pitch
    // stays even across the joint.
    while (!queue.empty() && position >= static_cast<double>(queue.front().FrameCount())) {
        position -= static_cast<double>(queue.front().FrameCount());
        queue.pop_front();
    }
}

void Channel::MixInto(std::span<float> output) {
    const size_t frames = output.size() / 2;
    // The ramp starts from the old gains and reaches the targets on the last frame of this output,
    // where `along` is 1.
    const float from[2] = {gains[0], gains[1]};
    gains[0] = targetGains[0];
    gains[1] = targetGains[1];
    for (size_t frame = 0; frame < frames && !hasEnded; ++frame) {
        const auto index = static_cast<std::int64_t>(position);
        const auto fraction = static_cast<float>(position - static_cast<double>(index));
        float left = 0, right = 0, nextLeft = 0, nextRight = 0;
        if (!FrameAt(index, left, right)) {
            // A whole clip is over; a stream that ran dry goes on when it is refilled.
            hasEnded = whole != nullptr;
            return;
        }
        // With no frame to blend towards, the last one is held.
        if (!FrameAt(index + 1, nextLeft, nextRight)) {
            nextLeft = left;
            nextRight = right;
        }
        const float along = static_cast<float>(frame + 1) / static_cast<float>(frames);
        output[2 * frame] += Lerp(left, nextLeft, fraction) * Lerp(from[0], gains[0], along);
        output[2 * frame + 1] += Lerp(right, nextRight, fraction) * Lerp(from[1], gains[1], along);
        position += step;
        MoveOn();
    }
}

}  // namespace engine
