#pragma once

#include "engine/audio/audio_source.h"
#include "framework/audio/game_sound_data.h"
#include "framework/audio/sound_names.h"
#include "framework/events/base_event_manager.h"
#include "framework/singletons.h"

namespace framework {

enum class VolumeType { Sound, Music };

// Raised on the bus after a volume is stored.
struct OnVolumeChange : IEventParameterBase {
    VolumeType volumeType = VolumeType::Sound;
};

// The main game's music and effects, and the stored volumes of both games.
class SoundManager : public SingletonDontDestroyMono<SoundManager> {
public:
    static constexpr std::string_view MUSIC_VOLUME_KEY = "music_volume";
    static constexpr std::string_view SOUND_VOLUME_KEY = "sound_volume";

    static void Describe(Fields<SoundManager>& fields);

    Ref<AudioSource> musicSource;
    Ref<AudioSource> soundSource;
    Asset<AudioClip> musicDefault;
    Asset<AudioClip> buttonClickDefault;
    Asset<GameSoundData> gameSoundDataGroup;

    // From 0 to 1.
    float GetMusicVolume() const;
    float GetSoundVolume() const;
    void SetMusicVolume(float volume);
    void SetSoundVolume(float volume);
    bool IsMute() const { return IsSoundMute(); }
    bool IsSoundMute() const { return GetSoundVolume() <= 0; }
    bool IsMusicMute() const { return GetMusicVolume() <= 0; }

    void Mute();
    void EnableSound();
    void SetActiveSound(bool enable) { SetSoundVolume(enable ? 1 : 0); }
    // Switching on starts the default music over; switching off lets it run on unheard.
    void SetActiveMusic(bool enable);

    // An unknown key plays nothing.
    void PlaySound(std::string_view key, float volumeScale = 1);
    void PlaySound(const Asset<AudioClip>& clip, float volumeScale = 1);
    void PlaySoundDefaultButtonClick();

    // A negative scale keeps the source's volume.
    void PlayMusic(const Asset<AudioClip>& clip, float volumeScale = 1, bool loop = true);
    void PlayMusicDefault();
    void StopMusic() { musicSource->Stop(); }
    void PauseMusic() { musicSource->Pause(); }
    void ResumeMusic() { musicSource->Play(); }

private:
    void PostAwake() override;

    void CacheVolumes();
    void OnVolumeChange(const framework::OnVolumeChange&) { CacheVolumes(); }
    void OnSceneUnLoaded(const std::string& /*scene*/) { separateSoundGroup.clear(); }
    void PlaySoundSource(Ref<AudioSource> source, const Asset<AudioClip>& clip, float volume, bool isloop);

    float volumeSound = 1;
    float volumeMusic = 1;
    std::map<std::string, Ref<AudioSource>> separateSoundGroup;
};

}  // namespace framework
