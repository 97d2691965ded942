#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/ui/sprite.h"
#include "ui/dialogs/generic_dialog.h"
#include "ui/dialogs/readouts.h"

namespace framework {
class Audio;
class SpriteManager;
}  // namespace framework

namespace ui {

class AnimationResourceFlow;

// One of the economy's amounts in the top bar. It pulses when it changes, and can count up with flying icons.
class DisplayCounter : public GenericDialog {
public:
    static void Describe(Fields<DisplayCounter>& fields);

    Ref<Button> button;

    void SetSyncWithEconomy(bool state);
    void SyncWithEconomyOnce() { value = EconomyAmount(); }
    void Add(int howMany) { value += howMany; }
    // No icons fly without a `from`. Gives the seconds it takes.
    float AddAnimated(int howMany, Ref<LayoutRect> from, float flowSize, bool syncAfter);
    float GetAddAnimationDuration(int howMany, bool includeInitialDelay, bool includeMoveDuration) const;
    void UpdateValue(float newValue);
    void TryUpdateDisplayValue();
    virtual void TryUpdateDisplayStyle() {}

protected:
    // How the flying icons look and sound.
    struct Token {
        Asset<Sprite> SpriteManager::*sprite;
        Asset<AudioClip> Audio::*clip;
        float volumeScale = 1;
    };

    void Prepare() override;
    void FollowEconomy();

    Ref<Image> background, icon;
    Ref<Text> label;
    int value = 888;
    int displayedValue = -1;

private:
    virtual int EconomyAmount() const = 0;
    virtual Token GetToken() const = 0;
    virtual void OnDropByOne() {}
    virtual void OnCountedUp() {}

    void Update() override;
    void FlyIcons(int howMany, LayoutRect& from, float flowSize);
    void ShowValue();

    bool syncWithEconomy = true;
    Ref<AnimationResourceFlow> animationFlow;
    Ease animationEase = Ease::Linear;
    float animationInitialDelay = 0.4f;
    float animationMoveDuration = 0.2f;
    float animationInterval = 0.07f;
    float animationValueDuration = 0.25f;
};

// The total points. No event announces them, so they move only when told to.
class DisplayAllPoints : public DisplayCounter {
    int EconomyAmount() const override;
    Token GetToken() const override;
};

// The free-play cards, red when few are left.
class DisplayAllWildcards : public DisplayCounter {
public:
    enum class DisplayStyle { normal, lowValue };

    void TryUpdateDisplayStyle() override;
    void OnWildcardsChanged(int /*deltaWildcards*/) { FollowEconomy(); }

private:
    void Prepare() override;
    int EconomyAmount() const override;
    Token GetToken() const override;

    DisplayStyle currentDisplayStyle = DisplayStyle::normal;
};

// The lives: red when low, green in free play, and with a falling "-1" for each one lost.
class DisplayAllLives : public DisplayCounter {
public:
    enum class DisplayStyle { normal, wildcard, lowValue };

    static void Describe(Fields<DisplayAllLives>& fields);

    void TryUpdateDisplayStyle() override;
    void OnLivesChanged(int /*deltaLives*/) { FollowEconomy(); }
    void ShowMinusOne();
    void StopMinusOne();
    void UpdateMinusOne(float lerpValue);

private:
    void Prepare() override;
    int EconomyAmount() const override;
    Token GetToken() const override;
    void OnDropByOne() override { ShowMinusOne(); }
    void OnCountedUp() override { FireDialogFinishedUpdatingEvent(); }

    Ref<Image> imageMinusOne;
    DisplayStyle currentDisplayStyle = DisplayStyle::normal;
    Tween sequenceMinusOne;
};

}  // namespace ui
