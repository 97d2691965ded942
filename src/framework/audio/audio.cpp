/*
 * Plays the game's sound through one object that is kept across scenes, with a music source, a
 * looping rolling source and one for single effects. Awake builds the sources and sets `instance`,
 * through which later calls reach them after Find. Starting or stopping music sets a fade target,
 * which Update approaches frame by frame. Whether sound or music is on is read from SoundManager,
 * while the player's choice is also saved in UserPrefs.
 */
#include "framework/audio/audio.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/random.h"
#include "framework/audio/sound_manager.h"
#include "framework/globals.h"
#include "framework/user_prefs.h"

namespace framework {
namespace {

constexpr std::string_view kPersistentName = "Audio (indestructible)";
constexpr std::string_view kSoundKey = "isEnabledSound";
constexpr std::string_view kMusicKey = "isEnabledMusic";
constexpr float kToggleFadeSpeed = 2;
// How many entries at the head of ClipFields are music. Awake leaves them out of `volumeScales`,
// so this must change when music is added there.
constexpr size_t kMusicClipCount = 2;

MusicMode MusicFor(AppState state) {
    if (state == AppState::menu) return MusicMode::menu;
    return state == AppState::game ? MusicMode::game : MusicMode::unknown;
}

}  // namespace

// Ties a clip field and its volume field to their names in files, so that Describe and Awake can
// loop over one table. A new sound needs a row there as well as its two fields.
struct Audio::ClipField {
    std::string_view clipName;
    Asset<AudioClip> Audio::*clip;
    std::string_view volumeName;
    float Audio::*volume;
};

// The music comes first.
std::span<const Audio::ClipField> Audio::ClipFields() {
    static constexpr ClipField kFields[] = {
        {"soundMusicMenu", &Audio::soundMusicMenu, "soundMusicMenuVolume", &Audio::soundMusicMenuVolume},
        {"soundMusicGame", &Audio::soundMusicGame, "soundMusicGameVolume", &Audio::soundMusicGameVolume},
        {"soundRollingFloor", &Audio::soundRollingFloor, "soundRollingFloorVolume",
         &Audio::soundRollingFloorVolume},
        {"soundRollingPipe", &Audio::soundRollingPipe, "soundRollingPipeVolume",
         &Audio::soundRollingPipeVolume},
        {"soundCollisionFloor", &Audio::soundCollisionFloor, "soundCollisionFloorVolume",
         &Audio::soundCollisionFloorVolume},
        {"soundCollisionPipe", &Audio::soundCollisionPipe, "soundCollisionPipeVolume",
         &Audio::soundCollisionPipeVolume},
        {"soundCollisionObject", &Audio::soundCollisionObject, "soundCollisionObjectVolume",
         &Audio::soundCollisionObjectVolume},
        {"soundGameButton", &Audio::soundGameButton, "soundGameButtonVolume", &Audio::soundGameButtonVolume},
        {"soundTrampoline", &Audio::soundTrampoline, "soundTrampolineVolume", &Audio::soundTrampolineVolume},
        {"soundRespawn", &Audio::soundRespawn, "soundRespawnVolume", &Audio::soundRespawnVolume},
        {"soundLevelFinish", &Audio::soundLevelFinish, "soundLevelFinishVolume",
         &Audio::soundLevelFinishVolume},
        {"soundCheckpoint", &Audio::soundCheckpoint, "soundCheckpointVolume", &Audio::soundCheckpointVolume},
        {"soundButton", &Audio::soundButton, "soundButtonVolume", &Audio::soundButtonVolume},
        {"soundPoint", &Audio::soundPoint, "soundPointVolume", &Audio::soundPointVolume},
        {"soundLife", &Audio::soundLife, "soundLifeVolume", &Audio::soundLifeVolume},
        {"soundLifeMinus", &Audio::soundLifeMinus, "soundLifeMinusVolume", &Audio::soundLifeMinusVolume},
        {"soundWildcard", &Audio::soundWildcard, "soundWildcardVolume", &Audio::soundWildcardVolume},
        {"soundWindowOpen", &Audio::soundWindowOpen, "soundWindowOpenVolume", &Audio::soundWindowOpenVolume},
        {"soundWindowClose", &Audio::soundWindowClose, "soundWindowCloseVolume",
         &Audio::soundWindowCloseVolume},
        {"soundUnlockLevel", &Audio::soundUnlockLevel, "soundUnlockLevelVolume",
         &Audio::soundUnlockLevelVolume},
    };
    return kFields;
}

void Audio::Describe(Fields<Audio>& fields) {
    for (const ClipField& field : ClipFields()) {
        fields.Add(field.clipName, field.clip);
        fields.Add(field.volumeName, field.volume);
    }
    fields.Add("musicModeCurrent", &Audio::musicModeCurrent);
    fields.Add("musicVolumeCurrent", &Audio::musicVolumeCurrent);
}

Ref<Audio> Audio::Find() {
    return FindInstance(instance, "Audio");
}

Ref<Audio> Audio::GetInstance() {
    if (!Find()) Log::Info("NO AUDIO !");
    return instance;
}

// The sources are made here, so that whatever starts before this object can already be heard.
void Audio::Awake() {
    // The first object takes this name in Start. A copy that wakes later finds it here, and goes
    // before it makes sources or replaces `instance`.
    if (FindObject(kPersistentName)) return object.DestroyNow();

    for (const ClipField& field : ClipFields().subspan(kMusicClipCount)) {
        // Keyed by clip name, so fields that share a clip share a scale, and the last in the table
        // wins.
        if (const Asset<AudioClip>& clip = this->*field.clip)
            volumeScales[clip->Name()] = this->*field.volume;
    }
    object.Add<AudioListener>();
    // The loops start silent: Update raises the music and SetRollingSoundValues the rolling.
    // Effects stay at 1, as each shot brings its own volume.
    sourceMusic = AddSource(true, 0);
    sourceBallRolling = AddSource(true, 0);
    sourceFx = AddSource(false, 1);
    sourceMusic->SetClip(soundMusicMenu);
    instance = this;
}

void Audio::Start() {
    object.KeepAcrossScenes();
    object.SetName(std::string{kPersistentName});
    isEnabledSound(UserPrefs::getBool(kSoundKey, true));
    isEnabledMusic(UserPrefs::getBool(kMusicKey, true));
}

void Audio::Update() {
    if (followTarget) object.SetPosition(followTarget->Position());
    // Real time, so a fade doesn't depend on the speed of game time. At a fade speed of 2, going
    // from 0 to 1 takes half a second. The source's volume is overwritten every frame, so a
    // lasting change has to go through the target.
    musicVolumeCurrent =
        MoveTowards(musicVolumeCurrent, musicVolumeTarget, musicVolumeFadeSpeed * Time::RealDelta());
    sourceMusic->volume = musicVolumeCurrent;
}

Ref<AudioSource> Audio::AddSource(bool loop, float volume) {
    const Ref<AudioSource> source = object.Add<AudioSource>();
    source->playOnAwake = false;
    source->loop = loop;
    source->volume = volume;
    return source;
}

bool Audio::isEnabledSound() {
    // Asks the manager, not `_isEnabledSound`: the setter only records and saves the choice, and
    // ToggleSound passes it on. Without a manager, sound counts as on.
    const Ref<SoundManager> manager = SoundManager::Instance();
    return !manager || !manager->IsSoundMute();
}

bool Audio::isEnabledMusic() {
    const Ref<SoundManager> manager = SoundManager::Instance();
    return !manager || !manager->IsMusicMute();
}

void Audio::isEnabledSound(bool enabled) {
    _isEnabledSound = enabled;
    UserPrefs::setBool(kSoundKey, enabled);
}

void Audio::isEnabledMusic(bool enabled) {
    _isEnabledMusic = enabled;
    UserPrefs::setBool(kMusicKey, enabled);
}

void Audio::ToggleSound() {
    if (!Find()) return;
    isEnabledSound(!isEnabledSound());
    SoundManager::Instance()->SetActiveSound(_isEnabledSound);
}

void Audio::ToggleMusic() {
    if (!Find()) return;
    isEnabledMusic(!isEnabledMusic());
    // Not SetActiveMusic, which would start the main game's music as well.
    SoundManager::Instance()->SetMusicVolume(_isEnabledMusic ? 1 : 0);
    // The Do forms skip the isEnabledMusic check. StopMusic would return at once if the manager
    // already reported music as muted, and the fade out would not begin.
    if (_isEnabledMusic) {
        DoStartMusic(MusicFor(Globals::appState), kToggleFadeSpeed);
    } else {
        DoStopMusic(kToggleFadeSpeed);
    }
}

void Audio::StartMusic(MusicMode mode, float fadeSpeed) {
    // A request made while music is off is dropped, mode included; ToggleMusic later picks the
    // mode from the app state.
    if (isEnabledMusic()) DoStartMusic(mode, fadeSpeed);
}

void Audio::StopMusic(float fadeSpeed) {
    if (isEnabledMusic()) DoStopMusic(fadeSpeed);
}

void Audio::DoStartMusic(MusicMode mode, float fadeSpeed) {
    if (!Find()) return;
    AudioSource& source = *instance->sourceMusic;
    // An unknown or unchanged mode keeps the clip and its playback position, and the call only
    // fades it in. A new game clip begins at a random entry of `musicGameSeekTimes`, which must
    // not be empty.
    if (mode != MusicMode::unknown && mode != instance->musicModeCurrent) {
        instance->musicModeCurrent = mode;
        source.SetClip(mode == MusicMode::game ? instance->soundMusicGame : instance->soundMusicMenu);
        if (mode == MusicMode::game)
            source.SetPlaybackTime(musicGameSeekTimes[Random().RangeInt(0, musicGameSeekTimes.size())]);
    }
    if (!source.IsPlaying()) source.Play();
    instance->FadeMusic(GetClipVolumeScale(source.Clip()), fadeSpeed);
}

void Audio::DoStopMusic(float fadeSpeed) {
    // Only the volume goes to 0. The source isn't stopped, so a later start in the same mode joins
    // the track wherever it has got to.
    if (Find()) instance->FadeMusic(0, fadeSpeed);
}

void Audio::FadeMusic(float target, float speed) {
    musicVolumeTarget = target;
    musicVolumeFadeSpeed = speed;
}

float Audio::rollingSoundVolume() {
    // This already includes the clip's scale, so handing it back to SetRollingSoundValues would
    // apply the scale twice: 0.8 at a scale of 0.5 reads as 0.4 and would be set as 0.2.
    return Find() ? instance->sourceBallRolling->volume : 0;
}

float Audio::rollingSoundPitch() {
    return Find() ? instance->sourceBallRolling->pitch : 1;
}

void Audio::SetRollingSoundMode(RollingMode mode, Ref<AudioSource> source) {
    if (!Find()) return;
    if (!source) source = instance->sourceBallRolling;

    // A mode other than pipe or floor keeps the source's clip. Where that, or the pipe, has no
    // clip, the floor's steps in.
    Asset<AudioClip> clip = mode == RollingMode::pipe ? instance->soundRollingPipe : source->Clip();
    if (mode == RollingMode::floor || !clip) clip = instance->soundRollingFloor;
    if (clip != source->Clip()) source->SetClip(clip);

    // With sound off the source is stopped, and SetRollingSoundValues ignores a stopped source, so
    // this must be called again once sound is back on.
    if (!isEnabledSound()) {
        source->Stop();
    } else if (!source->IsPlaying()) {
        source->Play();
    }
}

void Audio::SetRollingSoundValues(float volume, float pitch, Ref<AudioSource> source) {
    if (!Find() || !isEnabledSound()) return;
    if (!source) source = instance->sourceBallRolling;
    if (!source->IsPlaying()) return;
    source->volume = GetClipVolumeScale(source->Clip()) * volume;
    source->pitch = pitch;
}

void Audio::StopRollingSound(Ref<AudioSource> source) {
    if (!Find()) return;
    if (!source) source = instance->sourceBallRolling;
    // There is no check for enabled sound, so a loop can be ended either way. The zero volume
    // keeps the next start silent until SetRollingSoundValues sets another.
    source->volume = 0;
    source->Stop();
}

float Audio::GetClipVolumeScale(const Asset<AudioClip>& clip) {
    if (!clip || !Find()) return 1;
    // A clip whose name isn't in the table gets 1, which leaves the caller's volume as it is.
    const auto found = instance->volumeScales.find(clip->Name());
    return found == instance->volumeScales.end() ? 1 : found->second;
}

void Audio::PlayShotSound(const Asset<AudioClip>& clip, float volume, Ref<AudioSource> source) {
    if (!Find() || !isEnabledSound()) return;
    if (!clip) return Log::Info("WTF: Audio clip is NULL");
    (source ? source : instance->sourceFx)->PlayOneShot(clip, GetClipVolumeScale(clip) * volume);
}

void Audio::PlayOwn(Asset<AudioClip> Audio::*clip, float volume, Ref<AudioSource> source) {
    // The clip is read out of the instance, so Find must succeed before the member pointer is
    // followed.
    if (Find()) PlayShotSound(*instance.*clip, volume, source);
}

}  // namespace framework
