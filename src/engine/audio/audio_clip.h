#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/scene/assets.h"

namespace engine {

// A sound or a piece of music: an Ogg Vorbis file, mono or stereo. Loading reads only its header; the samples
// are decoded when it is first heard.
struct AudioClip {
    // Reads path + ".ogg".
    static Asset<AudioClip> Load(const std::string& path);

    // The file's name without folder and extension.
    std::string Name() const { return file.stem().string(); }
    // In seconds.
    double Length() const { return static_cast<double>(frameCount) / sampleRate; }

    std::filesystem::path file;
    int channelCount = 0;
    int sampleRate = 0;
    std::int64_t frameCount = 0;
};

}  // namespace engine
