#pragma once

#include "framework/singletons.h"
#include "platform/device.h"
#include "platform/reporting.h"
#include "services/ads/ad_anchor.h"

namespace services {

// What the main game asks for ads, attribution events and haptic feedback.
class GameServicesController : public SingletonDontDestroyMono<GameServicesController> {
public:
    static void Describe(Fields<GameServicesController>& fields);

    // A request that comes too soon after the last accepted one is dropped. An accepted one calls `onClose`
    // at once, whether or not there is an ad to show.
    void ShowAdInterstitial(const Callback& onClose = nullptr);
    // `onClose` runs once the reward is earned and the game goes on, unless `owner` is gone by then. Without
    // an ad, or when the player closes it early, it never runs.
    void ShowReward(Entity* owner, Callback onClose);
    void ShowReward(Entity* owner, std::function<void(bool)> onClose);

    void ShowBanner();
    void HideBanner();
    // The rectangle, which takes the banner's place at the bottom whatever the anchor.
    void ShowNative(AdAnchor anchor = AdAnchor::Bottom);
    void HideNative();

    void LogEventAF(std::string_view eventName, const platform::AttributionService::Values& values);
    void DoVibration(platform::HapticPreset type);
    std::int64_t GetCurrentTimeStamp() const;

    // No ad is shown, and rewards are given without one.
    bool IsDisableAds = false;

private:
    void PostAwake() override;
    void PostStart() override;

    bool isLoadRewardCalled = false;
    std::int64_t nextTimeShowInterstitial = 0;  // a time stamp
};

// Counts a step of an ad's life, with an attribution event that repeats its name and an analytics event.
void LogAdStep(const std::string& attributionEvent, std::string_view analyticsEvent);

}  // namespace services
