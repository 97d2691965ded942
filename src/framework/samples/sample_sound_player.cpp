/*
 * Plays two clips through the sound manager when the mouse is pressed, at most once per interval,
 * and offers two handlers for music.
 */
#include "framework/samples/sample_sound_player.h"

#include "engine/input/input.h"
#include "framework/audio/sound_manager.h"

namespace framework {

void SampleSoundPlayer::Describe(Fields<SampleSoundPlayer>& fields) {
    fields.Add("intervalPlay", &SampleSoundPlayer::intervalPlay);
    fields.Add("testMusic", &SampleSoundPlayer::testMusic);
    fields.Handler("PlayTestMusic", &SampleSoundPlayer::PlayTestMusic);
    fields.Handler("StopTestMusic", &SampleSoundPlayer::StopTestMusic);
}

void SampleSoundPlayer::PlayTestMusic() {
    SoundManager::Instance()->PlayMusic(testMusic);
}

void SampleSoundPlayer::StopTestMusic() {
    SoundManager::Instance()->StopMusic();
}

void SampleSoundPlayer::Update() {
    // With an interval of 0.5, a press at 10.0 plays and sets the next time to 10.5; one at 10.3
    // is dropped without extending the wait, and one at 10.5 plays.
    if (!Input::Mouse().began || Time::RealNow() < nextPlayTime) return;
    nextPlayTime = Time::RealNow() + intervalPlay;
    SoundManager::Instance()->PlaySound(SampleSoundNames::money);
    SoundManager::Instance()->PlaySound(SampleSoundNames::stone_rolling);
}

}  // namespace framework
