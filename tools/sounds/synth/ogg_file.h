#pragma once

#include <filesystem>
#include <vector>

namespace synth {

// Encodes channels of equal length as Ogg Vorbis, at a quality from 0 to 1. The same samples give the same
// bytes. Throws when the file can't be written.
void WriteOgg(const std::filesystem::path& file, const std::vector<std::vector<float>>& channels,
              int sampleRate, float quality);

}  // namespace synth
