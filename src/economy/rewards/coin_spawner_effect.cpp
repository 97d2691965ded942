/*
 * Plays a burst of coins that pop up at their resting places, hover, then fly to `target` while
 * they shrink. Show starts the pop and a sequence that calls Fly after the hover, and each flight
 * ends in OnArrival. All the tweens are unscaled, so they run even while game time stands still.
 * coinGroups and restingPlaces share one index.
 */
#include "economy/rewards/coin_spawner_effect.h"

#include "engine/core/random.h"
#include "engine/tween/animate.h"
#include "framework/audio/sound_manager.h"
#include "framework/audio/sound_names.h"
#include "framework/events/event_manager.h"
#include "framework/h_log.h"

namespace economy {
namespace {

constexpr float kStagger = 0.05f;  // seconds from one coin to the next
constexpr float kPopSeconds = 0.2f;
constexpr float kHoverSeconds = 0.75f;
constexpr float kFlightSeconds = 0.25f;
// Longer than the flight, so a coin is still shrinking when it lands.
constexpr float kShrinkSeconds = 0.5f;
constexpr float kSwollenScale = 1.5f;
constexpr float kSettleSeconds = 0.15f;

}  // namespace

void CoinSpawnerEffect::Describe(Fields<CoinSpawnerEffect>& fields) {
    fields.Add("coinParent", &CoinSpawnerEffect::coinParent);
    fields.Add("target", &CoinSpawnerEffect::target);
}

void CoinSpawnerEffect::Awake() {
    coinGroups = coinParent->Children();
}

void CoinSpawnerEffect::Show(float duration, Callback onFinish) {
    coinParent->SetActive(true);
    const Animate animate{this};
    for (size_t i = 0; i < coinGroups.size(); ++i) {
        Object& coin = *coinGroups[i];
        // A later burst would otherwise pop up inside the counter.
        if (i == restingPlaces.size()) restingPlaces.push_back(coin.LocalPosition());
        // Tweens left from an earlier burst would otherwise go on changing the pose set below.
        Tweens::KillAllOf(coin);
        // Scale 0 hides the coin until its own delay is over; the tenth waits 9 * 0.05 = 0.45
        // seconds.
        coin.SetLocalPose(restingPlaces[i], coin.LocalRotation(), Vec3{0});
        animate.Scale(coin, Random().Range(0.7f, 1), kPopSeconds).SetDelay(i * kStagger).SetUnscaled();
    }
    // A `duration` of 1.1 puts `onFinish` 0.75 + 1.1 = 1.85 seconds after the call.
    animate.InSequence()
        .AppendInterval(kHoverSeconds)
        .AppendCallback([this] { Fly(); })
        .AppendInterval(duration)
        .OnComplete(std::move(onFinish))
        .SetUnscaled();
}

void CoinSpawnerEffect::Fly() {
    // Without a target no coin flies, but the sequence runs on and still calls `onFinish`.
    if (!target) return HLog::LogError("Target is null!");
    const Animate animate{this};
    for (size_t i = 0; i < coinGroups.size(); ++i) {
        animate.Move(coinGroups[i], target->Position(), kFlightSeconds)
            .SetDelay(i * kStagger)
            .SetUnscaled()
            .OnComplete([this, i] { OnArrival(i == 0); });
        animate.Scale(coinGroups[i], 0, kShrinkSeconds).SetDelay(i * kStagger).SetUnscaled();
    }
}

void CoinSpawnerEffect::OnArrival(bool isFirst) {
    if (isFirst && OnFirstCoinMovedToTarget) OnFirstCoinMovedToTarget();
    target->SetLocalScale(Vec3{kSwollenScale});
    // Coins land 0.05 seconds apart and settling takes 0.15, so the settling begun by the last
    // coin is still running and would fight the new one.
    Tweens::KillAllOf(*target);
    Animate(target).Scale(target, 1, kSettleSeconds).SetUnscaled();
    SoundManager::Instance()->PlaySound(BrolvexSoundNames::money);
    EventManager::Instance().TriggerEvent(OnCoinFlyingToTargetComplete{});
}

}  // namespace economy
