#include "ui/dialogs/hud/counters.h"

#include "economy/economy.h"
#include "engine/tween/animate.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio.h"
#include "framework/behaviours/sprite_manager.h"
#include "gameplay/game.h"
#include "ui/dialogs/effects/animation_resource_flow.h"
#include "ui/dialogs/user_interface.h"

namespace ui {
namespace {

using economy::Economy;

constexpr int kMostCountSteps = 10;
constexpr int kFewWildcards = 3;
constexpr Color kLowColor = Color::FromBytes(255, 71, 71);
constexpr Color kFreePlayColor = Color::FromBytes(96, 208, 125);

}  // namespace

void DisplayCounter::Describe(Fields<DisplayCounter>& fields) {
    fields.Inherit<GenericDialog>();
    fields.Add("button", &DisplayCounter::button);
    fields.Add("background", &DisplayCounter::background);
    fields.Add("label", &DisplayCounter::label);
    fields.Add("icon", &DisplayCounter::icon);
    fields.Add("value", &DisplayCounter::value);
    fields.Add("displayedValue", &DisplayCounter::displayedValue);
    fields.Add("syncWithEconomy", &DisplayCounter::syncWithEconomy);
    fields.Add("animationFlow", &DisplayCounter::animationFlow);
    fields.Add("animationEase", &DisplayCounter::animationEase);
    fields.Add("animationInitialDelay", &DisplayCounter::animationInitialDelay);
    fields.Add("animationMoveDuration", &DisplayCounter::animationMoveDuration);
    fields.Add("animationInterval", &DisplayCounter::animationInterval);
    fields.Add("animationValueDuration", &DisplayCounter::animationValueDuration);
}

void DisplayCounter::Prepare() {
    GenericDialog::Prepare();
    if (Economy::hasInstance()) FollowEconomy();
    ShowValue();
}

void DisplayCounter::FollowEconomy() {
    if (syncWithEconomy) SyncWithEconomyOnce();
}

void DisplayCounter::SetSyncWithEconomy(bool state) {
    syncWithEconomy = state;
    FollowEconomy();
}

void DisplayCounter::Update() {
    TryUpdateDisplayValue();
    TryUpdateDisplayStyle();
}

void DisplayCounter::UpdateValue(float newValue) {
    value = RoundToInt(newValue);
    TryUpdateDisplayValue();
}

void DisplayCounter::TryUpdateDisplayValue() {
    if (displayedValue == value) return;
    if (displayedValue == value + 1) OnDropByOne();
    ShowValue();
    DoAnimationPulseScale(*label, 1.5f, 1, animationValueDuration);
}

void DisplayCounter::ShowValue() {
    displayedValue = value;
    label->text = std::to_string(value);
}

float DisplayCounter::GetAddAnimationDuration(int howMany, bool includeInitialDelay,
                                              bool includeMoveDuration) const {
    const float counting = animationInterval * (std::clamp(howMany, 0, kMostCountSteps) - 1);
    return counting + (includeInitialDelay ? animationInitialDelay : 0) +
           (includeMoveDuration ? animationMoveDuration : 0);
}

float DisplayCounter::AddAnimated(int howMany, Ref<LayoutRect> from, float flowSize, bool syncAfter) {
    // A flow of no icons would never end.
    if (from && howMany > 0) FlyIcons(howMany, *from, flowSize);

    const Animate animate{this};
    const Sequence sequence = animate.InSequence();
    const float counting = std::max(GetAddAnimationDuration(howMany, false, false), 0.f);
    if (from) sequence.AppendInterval(animationInitialDelay + animationMoveDuration);
    sequence.Append(
        animate.FromTo<float>(value, value + howMany, counting, [this](float next) { UpdateValue(next); }));
    if (syncAfter)
        sequence.AppendInterval(0.05f).AppendCallback(
            [] { UserInterface::GetInstance()->SyncDisplays(true); });
    sequence.AppendCallback([this] { OnCountedUp(); }).SetUnscaled();

    const bool iconsFly = static_cast<bool>(from);
    return GetAddAnimationDuration(howMany, iconsFly, iconsFly);
}

void DisplayCounter::FlyIcons(int howMany, LayoutRect& from, float flowSize) {
    animationFlow->animationEase = animationEase;
    animationFlow->animationInitialDelay = animationInitialDelay;
    animationFlow->animationMoveDuration = animationMoveDuration;
    animationFlow->animationInterval = animationInterval;
    const Token token = GetToken();
    const Ref<Audio> audio = Audio::GetInstance();
    animationFlow->Show((*SpriteManager::GetInstance()).*token.sprite, from.object, icon->object, howMany,
                        flowSize, audio ? (*audio).*token.clip : nullptr, token.volumeScale);
}

int DisplayAllPoints::EconomyAmount() const {
    return Economy::totalPoints();
}

DisplayCounter::Token DisplayAllPoints::GetToken() const {
    return {&SpriteManager::spriteIconPoint, &Audio::soundPoint};
}

void DisplayAllWildcards::Prepare() {
    DisplayCounter::Prepare();
    Economy::WildcardsChangedEvent.Add(this, &DisplayAllWildcards::OnWildcardsChanged);
}

int DisplayAllWildcards::EconomyAmount() const {
    return Economy::wildcards();
}

DisplayCounter::Token DisplayAllWildcards::GetToken() const {
    return {&SpriteManager::spriteIconWildcard, &Audio::soundWildcard};
}

void DisplayAllWildcards::TryUpdateDisplayStyle() {
    const DisplayStyle style = displayedValue < kFewWildcards ? DisplayStyle::lowValue : DisplayStyle::normal;
    if (std::exchange(currentDisplayStyle, style) == style) return;
    background->color = Color::White();
    label->color = style == DisplayStyle::lowValue ? kLowColor : Color::White();
}

void DisplayAllLives::Describe(Fields<DisplayAllLives>& fields) {
    fields.Inherit<DisplayCounter>();
    fields.Add("imageMinusOne", &DisplayAllLives::imageMinusOne);
}

void DisplayAllLives::Prepare() {
    DisplayCounter::Prepare();
    Economy::LivesChangedEvent.Add(this, &DisplayAllLives::OnLivesChanged);
}

int DisplayAllLives::EconomyAmount() const {
    return Economy::lives();
}

DisplayCounter::Token DisplayAllLives::GetToken() const {
    return {&SpriteManager::spriteIconLife, &Audio::soundLife, 0.5f};
}

void DisplayAllLives::TryUpdateDisplayStyle() {
    const bool isFree = gameplay::Game::currentGameMode == economy::GameMode::NormalWildcard;
    const bool isLow = displayedValue <= economy::EconomySettings::lowLivesAmount;
    const DisplayStyle style = isFree  ? DisplayStyle::wildcard
                               : isLow ? DisplayStyle::lowValue
                                       : DisplayStyle::normal;
    if (std::exchange(currentDisplayStyle, style) == style) return;
    background->color = isFree ? Globals::colorWildcard : Color::White();
    label->color = isFree ? kFreePlayColor : isLow ? kLowColor : Color::White();
}

void DisplayAllLives::ShowMinusOne() {
    StopMinusOne();
    UpdateMinusOne(0);
    imageMinusOne->color.a = 0.7f;
    imageMinusOne->object.SetLocalScale(Vec3{0});
    imageMinusOne->object.SetActive(true);

    const Animate animate{this};
    sequenceMinusOne =
        animate.InSequence()
            .Append(animate.Scale(imageMinusOne->object, 1, 0.05f))
            .Append(
                animate.FromTo(0.f, 1.f, 0.6f, [this](float t) { UpdateMinusOne(t); }).SetEase(Ease::Linear))
            .SetUnscaled()
            .OnComplete([this] { imageMinusOne->object.SetActive(false); });
}

void DisplayAllLives::StopMinusOne() {
    sequenceMinusOne.Kill();
    imageMinusOne->object.SetActive(false);
}

void DisplayAllLives::UpdateMinusOne(float lerpValue) {
    imageMinusOne->GetLayoutRect().SetAnchoredPosition({-15, Lerp(-90.f, -240.f, lerpValue)});
    imageMinusOne->color.a = 1 - lerpValue;
}

}  // namespace ui
