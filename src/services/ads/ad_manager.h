#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/calendar.h"
#include "framework/prelude.h"

namespace economy {
class EconomyVariableSettings;
}

namespace services {

enum class AdType { Unknown, Static, Video, Rewarded };

// What became of one ad of the arena game.
struct AdViewInfo {
    std::string adLocation;
    AdType adType = AdType::Unknown;
    std::string adNetworkName;
    std::string adMediationName = "Fyber";
    bool adDidShow = false;
    bool adDidFinish = false;
};

// The places where the arena game may show an ad, and the events that an ad network's reports become. No
// network is connected to it, so no ad is ever ready: the arena game is free of ads.
class AdManager {
public:
    enum class AdLocationName { None, PlayerDeath, BackToMenu, LevelReset, Notifications };
    enum class InterstitialAdType { Static, Video, Combined };

    // The rules of one place.
    struct AdLocation {
        AdLocation() = default;
        AdLocation(bool enabled, int cooldown, int delay, AdLocationName tag, InterstitialAdType adType,
                   DateTime lastDate);

        bool enabled = false;
        int cooldown = 0;       // seconds after the last ad
        int appFocusDelay = 0;  // seconds after the game came to the foreground
        InterstitialAdType type{};
        AdLocationName locationTag{};
        DateTime lastDateShown;
        InterstitialAdType typeToShow{};
    };
    using Locations = std::map<AdLocationName, std::shared_ptr<AdLocation>>;

    using InterstitialAdFetchSuccessEventListener = Event<>;
    using VideoAdFetchSuccessEventListener = Event<>;
    using RewardedVideoFetchSuccessEventListener = Event<>;
    using AdAudioStartedEventListener = Event<>;
    using AdAudioFinishedEventListener = Event<>;
    using AdShowEventListener = Event<const AdViewInfo&>;
    using FinishedWatchingAdEventListener = Event<const AdViewInfo&>;
    using RewardedVideoFinishedEventListener = Event<const AdViewInfo&>;

    static constexpr std::string_view HZUnknownNetworkName = "Unknown Network";

    static const Locations& defaultAdLocations();
    static AdType interstitialAdTypeToAdType(InterstitialAdType type);

    // Shares the records of the settings. Null settings change nothing.
    void LoadSettings(const economy::EconomyVariableSettings* settings);

    bool CanShowAd(AdLocationName location, DateTime lastTimeShown, DateTime timeAppReceivedFocus) const;
    // Throws for a location that the table lacks.
    void ShowAd(AdLocationName location);
    bool CanShowRewardedAd() const { return false; }
    void ShowRewardedAd();

    // Where a network would be asked.
    bool isAdReadyForLocation(const AdLocation& /*location*/) const { return false; }
    void fetchAdForLocation(const AdLocation& /*location*/) {}
    void JustShowAd() {}
    void JustShowIncentivizedAd() {}
    void LogTypeAndMessage(AdType /*type*/, std::string_view /*message*/) {}

    // Where a network would report the state of each kind of ad, and who served it.
    void HZInterstitialAdDelegate(std::string_view state, std::string_view tag);
    void HZVideoAdDelegate(std::string_view state, std::string_view tag);
    void HZIncentivizedAdDelegate(std::string_view state, std::string_view tag);
    void HZNetworkDelegate(std::string_view network, std::string_view callback);
    void resetHZLastUsedNetwork() { lastUsedAdNetwork = HZUnknownNetworkName; }

    InterstitialAdFetchSuccessEventListener AdFetchSuccessEvent;
    VideoAdFetchSuccessEventListener VideoAdFetchSuccessEvent;
    RewardedVideoFetchSuccessEventListener RewardedVideoFetchSuccessEvent;
    AdAudioStartedEventListener AdAudioStartedEvent;
    AdAudioFinishedEventListener AdAudioFinishedEvent;
    AdShowEventListener AdShowEvent;
    // Any ad has ended, failed or been refused.
    FinishedWatchingAdEventListener FinishedWatchingAdEvent;
    // A rewarded ad has ended, watched to its end or not.
    RewardedVideoFinishedEventListener RewardedVideoFinishedEvent;

private:
    void HandleState(AdType adType, const Event<>& fetched, std::string_view state, std::string_view tag);
    void showedAd(AdType adType, std::string_view tag);
    void finishedWatchingAd(AdType adType, std::string_view tag, bool success);
    void finishWatchingRewardedAd(bool finished, std::string_view tag);
    void audioStarted(bool start);
    AdViewInfo ViewOf(AdType adType, std::string_view tag, bool didShow, bool didFinish = false) const;

    Locations adLocations;
    std::string lastUsedAdNetwork{HZUnknownNetworkName};
};

}  // namespace services
