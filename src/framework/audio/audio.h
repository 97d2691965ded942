#pragma once

#include "engine/audio/audio_source.h"
#include "framework/prelude.h"

namespace framework {

enum class MusicMode { unknown, menu, game };
enum class RollingMode { previousMode, floor, pipe };

// The persistent player of the world's sounds and the arena game's music, which also carries the listener.
// Without it every operation does nothing. An empty `source` means its own.
class Audio : public Component {
public:
    static void Describe(Fields<Audio>& fields);

    // The listener stays at this object.
    static inline Ref<Object> followTarget;

    Asset<AudioClip> soundMusicMenu, soundMusicGame, soundRollingFloor, soundRollingPipe, soundCollisionFloor,
        soundCollisionPipe, soundCollisionObject, soundGameButton, soundTrampoline, soundRespawn,
        soundLevelFinish, soundCheckpoint, soundButton, soundPoint, soundLife, soundLifeMinus, soundWildcard,
        soundWindowOpen, soundWindowClose, soundUnlockLevel;
    float soundMusicMenuVolume = 1, soundMusicGameVolume = 1, soundRollingFloorVolume = 1,
          soundRollingPipeVolume = 1, soundCollisionFloorVolume = 1, soundCollisionPipeVolume = 1,
          soundCollisionObjectVolume = 1, soundGameButtonVolume = 1, soundTrampolineVolume = 1,
          soundRespawnVolume = 1, soundLevelFinishVolume = 1, soundCheckpointVolume = 1,
          soundButtonVolume = 1, soundPointVolume = 1, soundLifeVolume = 1, soundLifeMinusVolume = 1,
          soundWildcardVolume = 1, soundWindowOpenVolume = 1, soundWindowCloseVolume = 1,
          soundUnlockLevelVolume = 1;

    static Ref<Audio> GetInstance();

    // Reading follows the sound manager's volumes. Writing only stores a flag; the toggles do both.
    static bool isEnabledSound();
    static bool isEnabledMusic();
    static void isEnabledSound(bool enabled);
    static void isEnabledMusic(bool enabled);
    static void ToggleSound();
    static void ToggleMusic();

    // Speeds are volume per real second. Asking for the mode that is playing only fades it in.
    static void StartMusic(MusicMode mode, float fadeSpeed);
    static void StopMusic(float fadeSpeed);
    // The same, even while music is switched off.
    static void DoStartMusic(MusicMode mode, float fadeSpeed);
    static void DoStopMusic(float fadeSpeed);

    static float rollingSoundVolume();
    static float rollingSoundPitch();
    static void SetRollingSoundMode(RollingMode mode, Ref<AudioSource> source = {});
    static void SetRollingSoundValues(float volume, float pitch, Ref<AudioSource> source = {});
    static void StopRollingSound(Ref<AudioSource> source = {});

    // The volume that is set for the effect of that clip's name; 1 for any other.
    static float GetClipVolumeScale(const Asset<AudioClip>& clip);
    static void PlayShotSound(const Asset<AudioClip>& clip, float volume = 1, Ref<AudioSource> source = {});

    static void PlaySoundCollisionFloor(float volume, Ref<AudioSource> source = {}) {
        PlayOwn(&Audio::soundCollisionFloor, volume, source);
    }
    static void PlaySoundCollisionPipe(float volume, Ref<AudioSource> source = {}) {
        PlayOwn(&Audio::soundCollisionPipe, volume, source);
    }
    static void PlaySoundCollisionObject(float volume, Ref<AudioSource> source = {}) {
        PlayOwn(&Audio::soundCollisionObject, volume, source);
    }
    static void PlaySoundGameButton(Ref<AudioSource> source = {}) {
        PlayOwn(&Audio::soundGameButton, 1, source);
    }
    static void PlaySoundTrampoline(Ref<AudioSource> source = {}) {
        PlayOwn(&Audio::soundTrampoline, 1, source);
    }
    static void PlaySoundRespawn() { PlayOwn(&Audio::soundRespawn); }
    static void PlaySoundLevelFinish() { PlayOwn(&Audio::soundLevelFinish); }
    static void PlaySoundCheckpoint() { PlayOwn(&Audio::soundCheckpoint); }
    static void PlaySoundButton() { PlayOwn(&Audio::soundButton); }
    static void PlaySoundPoint() { PlayOwn(&Audio::soundPoint); }
    static void PlaySoundWildcard() { PlayOwn(&Audio::soundWildcard); }
    static void PlaySoundWindowOpen() { PlayOwn(&Audio::soundWindowOpen); }
    static void PlaySoundWindowClose() { PlayOwn(&Audio::soundWindowClose); }
    static void PlaySoundUnlockLevel() { PlayOwn(&Audio::soundUnlockLevel); }

private:
    struct ClipField;

    static std::span<const ClipField> ClipFields();
    // GetInstance without the complaint, for the calls that come every frame.
    static Ref<Audio> Find();
    static void PlayOwn(Asset<AudioClip> Audio::*clip, float volume = 1, Ref<AudioSource> source = {});

    void Awake() override;
    void Start() override;
    void Update() override;

    Ref<AudioSource> AddSource(bool loop, float volume);
    void FadeMusic(float target, float speed);

    // Seconds at which the sections of the game's music begin.
    static constexpr std::array musicGameSeekTimes{0.f, 31.4f, 75.f, 129.37f};

    static inline Ref<Audio> instance;
    static inline bool _isEnabledSound = true;
    static inline bool _isEnabledMusic = true;

    std::map<std::string, float> volumeScales;
    float musicVolumeCurrent = 0;
    float musicVolumeTarget = 0;
    float musicVolumeFadeSpeed = 0;
    MusicMode musicModeCurrent = MusicMode::unknown;
    Ref<AudioSource> sourceMusic;
    Ref<AudioSource> sourceBallRolling;
    Ref<AudioSource> sourceFx;
};

}  // namespace framework
