#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"

struct OggVorbis_File;

namespace engine {

// Decodes a clip's file piece by piece.
class ClipReader {
public:
    // Throws an AssetError unless the file holds mono or stereo Ogg Vorbis.
    explicit ClipReader(const std::filesystem::path& file);

    const AudioClip& Clip() const { return clip; }
    void Seek(std::int64_t frame);
    // The next frames with their channels interleaved; fewer than asked for at the end of the file.
    std::vector<float> Read(std::int64_t frameCount);

private:
    struct Closer {
        void operator()(OggVorbis_File* stream) const;
    };

    std::unique_ptr<OggVorbis_File, Closer> stream;
    AudioClip clip;
};

}  // namespace engine
