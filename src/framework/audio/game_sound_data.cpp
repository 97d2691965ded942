/*
 * Finds clips by name through a table that is built from the list on the first lookup and then
 * kept. Clips added to the list after that are not found unless a new table is set.
 */
#include "framework/audio/game_sound_data.h"

#include <utility>

namespace framework {

void GameSoundData::Describe(Fields<GameSoundData>& fields) {
    fields.Add("folders", &GameSoundData::folders);
    fields.Add("sounds", &GameSoundData::sounds);
    fields.Add("soundNameSaveFile", &GameSoundData::soundNameSaveFile);
    fields.Add("isInited", &GameSoundData::isInited);
}

const GameSoundData::ClipsByKey& GameSoundData::SoundGroup() {
    if (!soundGroup) InitSoundGroup();
    return *soundGroup;
}

// A null clip stands for a missing key, so callers test the result before they play it.
Asset<AudioClip> GameSoundData::GetSound(std::string_view key) {
    const ClipsByKey& group = SoundGroup();
    const auto found = group.find(key);
    return found == group.end() ? nullptr : found->second;
}

// The list is emptied and refilled in order, so each clip is compared only with those already
// kept: A, B, A becomes A, B.
void GameSoundData::ClearDuplicate() {
    Log::Info("<color=yellow>Clean any duplicate audioclips</color>");
    for (Asset<AudioClip>& clip : std::exchange(sounds, {})) {
        if (std::ranges::count(sounds, clip) == 0) sounds.push_back(std::move(clip));
    }
}

void GameSoundData::InitSoundGroup() {
    soundGroup.emplace();
    for (const Asset<AudioClip>& clip : sounds) {
        if (!clip) continue;
        const std::string key = ReplaceAll(clip->Name(), " ", "_");
        // The first clip keeps the key, and the clips after the second still play.
        if (!soundGroup->emplace(key, clip).second)
            Log::Error("Two sounds have the key \"{}\": {} is left out", key, clip->Name());
    }
}

}  // namespace framework
