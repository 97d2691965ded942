/*
 * Plays music and effects at volumes that live in the preferences, with cached copies that the
 * play methods read. A setter stores the value and raises an event, and the listener added in
 * PostAwake refreshes the copies from the store. A volume of 0 makes the play methods return
 * before they touch a source.
 */
#include "framework/audio/sound_manager.h"

#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "framework/events/event_manager.h"

namespace framework {
namespace {

// The value is stored before the event is raised, because the listener reads it back from the
// preferences. Input outside 0 to 1 is clamped, so 1.5 is stored as 1.
void StoreVolume(VolumeType type, std::string_view key, Ref<AudioSource> source, float volume) {
    volume = Clamp01(volume);
    if (source) source->volume = volume;
    Preferences::SetFloat(key, volume);
    EventManager::Instance().TriggerEvent(OnVolumeChange{.volumeType = type});
}

}  // namespace

void SoundManager::Describe(Fields<SoundManager>& fields) {
    fields.Add("musicSource", &SoundManager::musicSource);
    fields.Add("soundSource", &SoundManager::soundSource);
    fields.Add("musicDefault", &SoundManager::musicDefault);
    fields.Add("buttonClickDefault", &SoundManager::buttonClickDefault);
    fields.Add("gameSoundDataGroup", &SoundManager::gameSoundDataGroup);
    fields.Add("volumeSound", &SoundManager::volumeSound);
    fields.Add("volumeMusic", &SoundManager::volumeMusic);
}

// The volumes are cached before the default music starts, so that music stored at 0 stays off from
// the beginning.
void SoundManager::PostAwake() {
    Scenes::unloaded.Add(this, &SoundManager::OnSceneUnLoaded);
    EventManager::Instance().AddListener(EventDelegate{this, &SoundManager::OnVolumeChange}, true);
    CacheVolumes();
    PlayMusicDefault();
}

void SoundManager::CacheVolumes() {
    volumeMusic = GetMusicVolume();
    volumeSound = GetSoundVolume();
}

// Volume is full until one has been stored.
float SoundManager::GetMusicVolume() const {
    return Preferences::GetFloat(MUSIC_VOLUME_KEY, 1);
}

float SoundManager::GetSoundVolume() const {
    return Preferences::GetFloat(SOUND_VOLUME_KEY, 1);
}

void SoundManager::SetMusicVolume(float volume) {
    StoreVolume(VolumeType::Music, MUSIC_VOLUME_KEY, musicSource, volume);
}

void SoundManager::SetSoundVolume(float volume) {
    StoreVolume(VolumeType::Sound, SOUND_VOLUME_KEY, soundSource, volume);
}

// Switching music off only brings its volume to 0, so the source has to be stopped as well.
void SoundManager::Mute() {
    SetActiveSound(false);
    SetActiveMusic(false);
    StopMusic();
}

// Both volumes come back at 1, whatever they were before: a stored 0.4 is not restored.
void SoundManager::EnableSound() {
    SetActiveSound(true);
    SetActiveMusic(true);
}

// The volume comes first because PlayMusic refuses to start while the cached one is 0.
void SoundManager::SetActiveMusic(bool enable) {
    SetMusicVolume(enable ? 1 : 0);
    if (enable) PlayMusicDefault();
}

// The clip is tested here so that an unknown key stays quiet, where the overload for clips would
// log an error.
void SoundManager::PlaySound(std::string_view key, float volumeScale) {
    if (!gameSoundDataGroup) return;
    if (const Asset<AudioClip> clip = gameSoundDataGroup->GetSound(key)) PlaySound(clip, volumeScale);
}

void SoundManager::PlaySound(const Asset<AudioClip>& clip, float volumeScale) {
    if (!clip) return Log::Error("Sound clip is null!");
    if (volumeSound <= 0) return;
    soundSource->SetClip(nullptr);
    soundSource->volume = volumeSound;
    soundSource->PlayOneShot(clip, volumeScale);
}

void SoundManager::PlaySoundDefaultButtonClick() {
    if (buttonClickDefault) PlaySound(buttonClickDefault);
}

// At a music volume of 0.5, a scale of 0.8 plays at 0.4. A clip asked for while the volume is 0 is
// not remembered for later.
void SoundManager::PlayMusic(const Asset<AudioClip>& clip, float volumeScale, bool loop) {
    if (!clip) return Log::Error("Audio clip is null!");
    if (!musicSource) return Log::Error("Music Source is null!");
    if (volumeMusic <= 0) return;
    musicSource->SetClip(clip);
    if (volumeScale >= 0) musicSource->volume = volumeMusic * volumeScale;
    musicSource->loop = loop;
    musicSource->Play();
}

void SoundManager::PlayMusicDefault() {
    if (musicDefault) PlayMusic(musicDefault);
}

void SoundManager::PlaySoundSource(Ref<AudioSource> source, const Asset<AudioClip>& clip, float volume,
                                   bool isloop) {
    if (!source || !clip || volumeSound <= 0) return;
    source->SetClip(clip);
    source->volume = volumeSound * volume;
    source->loop = isloop;
    source->Play();
}

}  // namespace framework
