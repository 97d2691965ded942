/*
 * Builds a clip from what ClipReader finds in the file; each call reads the file anew.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/clip_reader.h"

namespace engine {

Asset<AudioClip> AudioClip::Load(const std::string& path) {
    return std::make_shared<AudioClip>(ClipReader{AssetFiles::Locate(path + ".ogg")}.Clip());
}

}  // namespace engine
