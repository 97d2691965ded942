/*
 * Turns the text states that an ad network reports into typed events, and answers whether a
 * location may show an ad. The HZ delegates for the kinds of ad pick the type and the fetch event
 * and pass them to HandleState, which raises the matching event. Records for the events come from
 * ViewOf, which fills in lastUsedAdNetwork, so a network's name has to arrive before the state it
 * belongs to. The location table is empty until LoadSettings supplies one.
 */
#include "services/ads/ad_manager.h"

#include "economy/economy_variable_settings.h"
#include "framework/globals.h"
#include "platform/services.h"
#include "services/analytics/custom_analytics.h"

namespace services {

AdManager::AdLocation::AdLocation(bool enabled, int cooldown, int delay, AdLocationName tag,
                                  InterstitialAdType adType, DateTime lastDate)
    : enabled(enabled),
      cooldown(cooldown),
      appFocusDelay(delay),
      type(adType),
      locationTag(tag),
      lastDateShown(lastDate),
      typeToShow(adType) {}

// The map is built once and holds shared pointers, so a copy of it still refers to the same
// records, and a change to one shows in the defaults too. PlayerDeath, for instance, gets a
// cooldown of 600 seconds, ten minutes, and a focus delay of 120, two minutes.
const AdManager::Locations& AdManager::defaultAdLocations() {
    const auto builtIn = [](AdLocationName name, int cooldown, int delay, InterstitialAdType type) {
        return std::pair{
            name, std::make_shared<AdLocation>(true, cooldown, delay, name, type, economy::kMinimumDate)};
    };
    static const Locations locations{
        builtIn(AdLocationName::PlayerDeath, 600, 120, InterstitialAdType::Static),
        builtIn(AdLocationName::BackToMenu, 180, 90, InterstitialAdType::Video),
        builtIn(AdLocationName::LevelReset, 240, 120, InterstitialAdType::Static),
    };
    return locations;
}

// Combined has no single counterpart and becomes Unknown.
AdType AdManager::interstitialAdTypeToAdType(InterstitialAdType type) {
    switch (type) {
        case InterstitialAdType::Static: return AdType::Static;
        case InterstitialAdType::Video: return AdType::Video;
        default: return AdType::Unknown;
    }
}

void AdManager::LoadSettings(const economy::EconomyVariableSettings* settings) {
    // An empty table counts as missing, so the one in force stays.
    if (settings && !settings->adLocations.empty()) adLocations = settings->adLocations;
}

bool AdManager::CanShowAd(AdLocationName location, DateTime /*lastTimeShown*/,
                          DateTime /*timeAppReceivedFocus*/) const {
    // Looked up with find, so an unlisted location gives false, where ShowAd would throw.
    const auto found = adLocations.find(location);
    return found != adLocations.end() && found->second->enabled &&
           platform::Services::Device().IsInternetReachable() && isAdReadyForLocation(*found->second);
}

void AdManager::ShowAd(AdLocationName location) {
    CustomAnalytics::LogInterstitialFillRate(isAdReadyForLocation(*adLocations.at(location)));
}

// Reports a refusal at once: adDidShow and adDidFinish keep their false defaults, so a listener
// waiting for the end of the ad still hears of one.
void AdManager::ShowRewardedAd() {
    FinishedWatchingAdEvent({.adType = AdType::Rewarded});
}

void AdManager::HZInterstitialAdDelegate(std::string_view state, std::string_view tag) {
    HandleState(AdType::Static, AdFetchSuccessEvent, state, tag);
}

void AdManager::HZVideoAdDelegate(std::string_view state, std::string_view tag) {
    HandleState(AdType::Video, VideoAdFetchSuccessEvent, state, tag);
}

void AdManager::HZIncentivizedAdDelegate(std::string_view state, std::string_view tag) {
    HandleState(AdType::Rewarded, RewardedVideoFetchSuccessEvent, state, tag);
    // HandleState ignores both result states, so a result raises just RewardedVideoFinishedEvent,
    // while the ad's "hide" raises FinishedWatchingAdEvent.
    if (state == "incentivized_result_complete") finishWatchingRewardedAd(true, tag);
    if (state == "incentivized_result_incomplete") finishWatchingRewardedAd(false, tag);
}

void AdManager::HZNetworkDelegate(std::string_view network, std::string_view callback) {
    if (callback == "show" && !network.empty()) lastUsedAdNetwork = network;
}

// "click" and "fetch_failed" need no answer.
void AdManager::HandleState(AdType adType, const Event<>& fetched, std::string_view state,
                            std::string_view tag) {
    if (state == "show") {
        CustomAnalytics::LogInterstitialAdView();
        // A rewarded ad is announced with its result.
        if (adType != AdType::Rewarded) showedAd(adType, tag);
    } else if (state == "hide" || state == "failed") {
        // A failure ends the ad as well, with adDidShow false; "hide" gives true.
        finishedWatchingAd(AdType::Unknown, tag, state == "hide");
    } else if (state == "available") {
        fetched();
    } else if (state == "audio_starting" || state == "audio_finished") {
        audioStarted(state == "audio_starting");
    }
}

void AdManager::showedAd(AdType adType, std::string_view tag) {
    AdShowEvent(ViewOf(adType, tag, true));
}

void AdManager::finishedWatchingAd(AdType /*adType*/, std::string_view tag, bool success) {
    // The event goes out before the reset, so a listener called here still finds the earlier
    // background reason.
    FinishedWatchingAdEvent(ViewOf(AdType::Unknown, tag, success));
    Globals::appBackgroundReason = AppBackgroundReason::Unknown;
}

void AdManager::finishWatchingRewardedAd(bool finished, std::string_view tag) {
    // adDidShow is true even for an ad that was cut short; `finished` decides adDidFinish and
    // whether the view is logged.
    RewardedVideoFinishedEvent(ViewOf(AdType::Rewarded, tag, true, finished));
    if (finished) CustomAnalytics::LogRewardedAdView();
    Globals::appBackgroundReason = AppBackgroundReason::Unknown;
}

void AdManager::audioStarted(bool start) {
    (start ? AdAudioStartedEvent : AdAudioFinishedEvent)();
}

AdViewInfo AdManager::ViewOf(AdType adType, std::string_view tag, bool didShow, bool didFinish) const {
    return {std::string{tag}, adType, lastUsedAdNetwork, "Heyzap", didShow, didFinish};
}

}  // namespace services
