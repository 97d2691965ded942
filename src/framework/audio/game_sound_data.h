#pragma once

#include "engine/audio/audio_clip.h"
#include "framework/prelude.h"

namespace framework {

// An asset that lists clips, to be found by name.
class GameSoundData {
public:
    using ClipsByKey = std::map<std::string, Asset<AudioClip>, std::less<>>;

    static void Describe(Fields<GameSoundData>& fields);

    std::vector<Asset<AudioClip>> sounds;

    // A clip's key is its name with "_" for each blank. Built on first use; of two clips with one key, the
    // second is reported and left out.
    const ClipsByKey& SoundGroup();
    void SetSoundGroup(ClipsByKey group) { soundGroup = std::move(group); }
    // Empty for an unknown key.
    Asset<AudioClip> GetSound(std::string_view key);

    // Designers' commands. The list and the table of names are kept by hand, so the last two do nothing.
    void ClearDuplicate();
    void ScanFolder() {}
    void GenerateEnum() {}

private:
    void InitSoundGroup();

    std::vector<std::string> folders;
    std::string soundNameSaveFile;
    bool isInited = false;
    std::optional<ClipsByKey> soundGroup;
};

}  // namespace framework
