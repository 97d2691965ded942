/*
 * Plays a projectile's clip once, at start, through an audio source above it.
 */
#include "level_elements/behaviours/launchers/shot_sound.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "framework/audio/audio.h"

namespace level_elements {

void ShotSound::Describe(Fields<ShotSound>& fields) {
    fields.Add("clip", &ShotSound::clip);
}

void ShotSound::Start() {
    // The search starts at the parent because a projectile can carry a source of its own, as
    // BulletBall does.
    const Ref<Object> launcher = object.Parent();
    const Ref<AudioSource> source = launcher ? launcher->GetInParents<AudioSource>() : nullptr;
    if (source) Audio::PlayShotSound(clip, 1, source);
}

}  // namespace level_elements
