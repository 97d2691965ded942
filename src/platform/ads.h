#pragma once

#include <map>
#include <string>

#include "engine/core/color.h"
#include "engine/core/event.h"

// The two ad networks. Both are called on the main thread, and send every answer and notification from a
// thread of their own: see OnMainThread.
namespace platform {

enum class AdFormat { Interstitial, Rewarded, RewardedInterstitial, Banner, Rectangle, AppOpen };

// The ad that a notification is about.
struct AdInfo {
    std::string unitId;
    std::string networkName;
    std::string placement;
    double revenue = 0;  // US dollars
};

// Why an ad wasn't loaded or shown.
struct AdError {
    std::string unitId;
    std::string message;
};

// The notifications of one format.
struct AdEvents {
    engine::Event<const AdInfo&> loaded;
    engine::Event<const AdError&> loadFailed;
    engine::Event<const AdInfo&> displayed;
    engine::Event<const AdError&> displayFailed;
    engine::Event<const AdInfo&> clicked;
    engine::Event<const AdInfo&> hidden;
    engine::Event<const AdInfo&> rewardReceived;
    engine::Event<const AdInfo&> revenuePaid;
};

// Serves every format but the app-open ad.
class AdMediationService {
public:
    virtual ~AdMediationService() = default;

    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    // Ends in `initialized`.
    virtual void Initialize() = 0;
    virtual std::string CountryCode() const = 0;

    // Full-screen formats. A show uses up the loaded ad.
    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
    virtual void Show(AdFormat format, const std::string& unitId, const std::string& placement) = 0;

    // The banner and the rectangle, at the bottom centre of the screen. They load by themselves and start
    // hidden.
    virtual void CreateView(AdFormat format, const std::string& unitId, engine::Color background) = 0;
    virtual void SetViewShown(AdFormat format, const std::string& unitId, bool shown) = 0;

    AdEvents& Events(AdFormat format) { return events[format]; }

    engine::Event<> initialized;

private:
    std::map<AdFormat, AdEvents> events;
};

// A loaded app-open ad, good for one show.
class AppOpenAd {
public:
    virtual ~AppOpenAd() = default;

    virtual void Show() = 0;

    engine::Event<> presented;
    engine::Event<const AdError&> failedToPresent;
    engine::Event<> impressionRecorded;
    engine::Event<const std::string&, std::int64_t> paid;  // a currency's code, and millionths of it
    engine::Event<> dismissed;
};

// Serves the ads that greet a player who opens the game or returns to it.
class AppOpenAdService {
public:
    enum class AppState { Background, Foreground };
    // Holds the ad, or else the error.
    struct LoadResult {
        std::shared_ptr<AppOpenAd> ad;
        AdError error;
    };

    virtual ~AppOpenAdService() = default;

    // Answers with a text on its status.
    virtual void Initialize(engine::Delegate<const std::string&> onDone) = 0;
    // For a portrait screen.
    virtual void Load(const std::string& unitId, engine::Delegate<const LoadResult&> onDone) = 0;

    engine::Event<AppState> appStateChanged;
};

}  // namespace platform
