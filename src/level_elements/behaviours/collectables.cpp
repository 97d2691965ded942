/*
 * Carries a pickup from contact to disappearance. OnTriggerEnter filters the contact and calls the
 * type's Collect, which books the reward and starts the effect. DoEffect moves the view over to
 * the ball, so the pickup can be destroyed at once while its view plays on. Money types share Pay,
 * and keys are counted in CurrencySystem.
 */
#include "level_elements/behaviours/collectables.h"

#include "economy/game_currency.h"
#include "engine/tween/animate.h"
#include "framework/audio/sound_manager.h"
#include "framework/currency/currency_system.h"
#include "framework/events/event_manager.h"
#include "gameplay/ball/ball_behaviour.h"
#include "gameplay/ball/ball_vorn.h"
#include "gameplay/game_manager.h"
#include "services/ads/game_services_controller.h"

namespace level_elements {
namespace {

// A factor on the view's own speed, not a speed in itself.
constexpr float kSpinUp = 3;
constexpr float kLeapSeconds = 0.25f;
constexpr float kShrinkSeconds = 0.2f;

void Play(std::string_view clip, float volume) {
    if (const auto manager = SoundManager::Instance()) manager->PlaySound(clip, volume);
}

void Buzz() {
    if (const auto facade = services::GameServicesController::Instance())
        facade->DoVibration(platform::HapticPreset::MediumImpact);
}

}  // namespace

void Collectable::Describe(Fields<Collectable>& fields) {
    fields.Add("effectOffset", &Collectable::effectOffset);
    fields.Add("view", &Collectable::view);
}

void Collectable::OnTriggerEnter(Collider& other) {
    // Without its view it has been collected already, and waits for the end of the frame.
    if (!gameplay::BallBehaviour::IsBall(other) || !view || !view->object.IsUnder(object)) return;
    // Collect has to come before Destroy: it hands the view to the ball, and a view still under
    // this object would go down with it.
    Collect(gameplay::BallVorn::GetInstance()->object);
    object.Destroy();
}

void Collectable::DoEffect(Object& ball) {
    Object& flyer = view->object;
    // The new parent also marks the pickup as collected, since OnTriggerEnter ignores one whose
    // view is no longer under it.
    flyer.SetParent(ball);
    view->speed *= kSpinUp;
    const Animate animate{flyer};
    // The moves are in the ball's local space, so the view follows the ball. It leaps for 0.25
    // seconds, then sinks and shrinks together for 0.2, and is destroyed after 0.45 in all.
    animate.InSequence()
        .Append(animate.LocalMove(flyer, kUp * effectOffset, kLeapSeconds))
        .Append(animate.LocalMove(flyer, {}, kShrinkSeconds))
        .Join(animate.Scale(flyer, 0, kShrinkSeconds))
        .OnComplete([&flyer] { flyer.Destroy(); });
}

void CollectableMoney::Describe(Fields<CollectableMoney>& fields) {
    fields.Inherit<Collectable>();
    fields.Add("effectTemplate", &CollectableMoney::effectTemplate);
}

void CollectableMoney::Pay(Object& ball) {
    // A developer's track has no play to count for.
    if (const auto manager = gameplay::GameManager::Instance()) manager->IncreaseCoin();
    EventManager::Instance().TriggerEvent(gameplay::GameEvents::OnBallConsumeCoin{});
    DoEffect(ball);
}

void CollectableMoney::Sparkle() const {
    if (!effectTemplate) return;
    effectTemplate.Instantiate(view->object.Position(), {});
    Buzz();
}

void CollectableMoney::Chime() {
    Play("collectcoin", 0.8f);
}

void CollectableCoin::Collect(Object& ball) {
    Pay(ball);
    SpawnEffect();
    Chime();
}

void CollectableCandyStick::SpawnEffect() const {
    Sparkle();
    Chime();
}

void CollectableCandyStick::Collect(Object& ball) {
    Pay(ball);
    Chime();
}

void CollectableKey::DoEffect(Object& ball) {
    Collectable::DoEffect(ball);
    Play("key", 1);
    Buzz();
}

void CollectableKey::Collect(Object& ball) {
    using economy::GameCurrency;
    const int held = CurrencySystem::GetCurrency(GameCurrency::KEY);
    // Clamping before the addition keeps the count from 0 to kKeysForChest: a held -5 becomes -1
    // and then 0, and a full set stays full.
    CurrencySystem::SetCurrency(GameCurrency::KEY, std::clamp(held, -1, GameCurrency::kKeysForChest - 1) + 1);
    DoEffect(ball);
}

}  // namespace level_elements
