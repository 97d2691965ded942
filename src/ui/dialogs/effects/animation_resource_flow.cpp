#include "ui/dialogs/effects/animation_resource_flow.h"

#include "engine/scene/field_types.h"
#include "engine/tween/animate.h"
#include "framework/audio/audio.h"
#include "ui/dialogs/user_interface.h"

namespace ui {

void AnimationResourceFlow::Describe(Fields<AnimationResourceFlow>& fields) {
    fields.Add("animationImages", &AnimationResourceFlow::animationImages);
    fields.Add("animationEase", &AnimationResourceFlow::animationEase);
    fields.Add("animationInitialDelay", &AnimationResourceFlow::animationInitialDelay);
    fields.Add("animationMoveDuration", &AnimationResourceFlow::animationMoveDuration);
    fields.Add("animationInterval", &AnimationResourceFlow::animationInterval);
}

float AnimationResourceFlow::Show(const Asset<Sprite>& sprite, const Object& from, const Object& to,
                                  int count, float size, const Asset<AudioClip>& clip, float volumeScale) {
    // Taller than any icon, so that the width alone decides a picture's size.
    constexpr float kIconHeight = 500;
    const int flying = std::min(count, static_cast<int>(animationImages.size()));
    // Only an arrival clears the interface's flag.
    if (flying < 1) return 0;

    UserInterface::GetInstance()->isAnimating = true;
    for (int index = 0; index < flying; ++index) {
        const Ref<Image> icon = animationImages[index];
        icon->sprite = sprite;
        icon->GetLayoutRect().SetSize({size, kIconHeight});
        icon->object.SetPosition(from.Position());
        const auto arrive = [=, this] {
            icon->object.SetActive(false);
            Audio::PlayShotSound(clip, volumeScale);
            if (index == flying - 1) Stop();
        };
        animationTweens.push_back(Animate(this)
                                      .Move(icon->object, to.Position(), animationMoveDuration)
                                      .SetEase(animationEase)
                                      .SetDelay(animationInitialDelay + index * animationInterval)
                                      .SetUnscaled()
                                      .OnStart([icon] { icon->object.SetActive(true); })
                                      .OnComplete(arrive));
    }
    return animationInitialDelay + (flying - 1) * animationInterval + animationMoveDuration;
}

void AnimationResourceFlow::Stop() {
    for (const Tween& move : std::exchange(animationTweens, {})) move.Kill();
    for (const Ref<Image>& icon : animationImages) icon->object.SetActive(false);
    UserInterface::GetInstance()->isAnimating = false;
}

}  // namespace ui
