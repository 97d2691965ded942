#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "framework/prelude.h"

namespace ui {

// A row of icons that fly from one point of the screen to a counter.
class AnimationResourceFlow : public Component {
public:
    static void Describe(Fields<AnimationResourceFlow>& fields);

    // Flies at most as many icons as it has, each with the clip as it arrives. Gives the seconds until the
    // last is there.
    float Show(const Asset<Sprite>& sprite, const Object& from, const Object& to, int count, float size,
               const Asset<AudioClip>& clip, float volumeScale);
    void Stop();

    std::vector<Ref<Image>> animationImages;
    Ease animationEase = Ease::Linear;
    // In seconds.
    float animationInitialDelay = 0.4f;
    float animationMoveDuration = 0.2f;
    float animationInterval = 0.07f;

private:
    std::vector<Tween> animationTweens;
};

}  // namespace ui
