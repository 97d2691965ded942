/*
 * Wraps the vorbisfile decoder: the constructor opens and checks the file, and Read then continues
 * from wherever the last Read or Seek left off.
 */
#include "engine/audio/clip_reader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <fmt/format.h>
#include <vorbis/vorbisfile.h>

namespace engine {

void ClipReader::Closer::operator()(OggVorbis_File* stream) const {
    // Frees what the decoder holds but not the struct itself, which is deleted next.
    ov_clear(stream);
    std::default_delete<OggVorbis_File>{}(stream);
}

// The struct starts zeroed, so that Closer can clear it even when opening fails and the
// constructor throws.
ClipReader::ClipReader(const std::filesystem::path& file)
    : stream(std::make_unique<OggVorbis_File>().release()) {
    const auto fail = [&](const char* reason) {
        throw AssetError{fmt::format("{}: {}", file.string(), reason)};
    };
    if (ov_fopen(file.c_str(), stream.get()) != 0) fail("not an Ogg Vorbis file");
    const vorbis_info& info = *ov_info(stream.get(), 0);
    clip = {file, info.channels, static_cast<int>(info.rate), ov_pcm_total(stream.get(), 0)};
    if (ov_streams(stream.get()) != 1 || clip.channelCount > 2) fail("not one mono or stereo sound");
    if (clip.frameCount <= 0) fail("holds no samples");
}

void ClipReader::Seek(std::int64_t frame) {
    ov_pcm_seek(stream.get(), frame);
}

std::vector<float> ClipReader::Read(std::int64_t frameCount) {
    std::vector<float> samples;
    samples.reserve(frameCount * clip.channelCount);
    while (frameCount > 0) {
        float** channels = nullptr;
        // One call may decode fewer frames than asked, hence the loop. Zero means the end and a
        // negative result an error; either way the samples gathered so far are returned.
        const long decoded = ov_read_float(stream.get(), &channels, static_cast<int>(frameCount), nullptr);
        if (decoded <= 0) break;
        for (long frame = 0; frame < decoded; ++frame) {
            for (int channel = 0; channel < clip.channelCount; ++channel)
                samples.push_back(channels[channel][frame]);
        }
        frameCount -= decoded;
    }
    return samples;
}

}  // namespace engine
