#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// What differs between deployments. An empty text means "not set"; docs/services.md explains each key.
struct Settings {
    // Usable without Load. Change it only before the game starts: any thread may read it.
    static Settings& Current();
    // Reads assets/settings.json, then the keys that the other file names. Throws an AssetError on a bad
    // file.
    static void Load(const std::optional<std::filesystem::path>& overrideFile = std::nullopt);

    bool offline = false;

    struct Endpoints {
        std::string remoteConfig;
        std::string consent;
        std::string economySettings;
    } endpoints;

    struct Links {
        std::string storePage;
        std::string gamePage;
        std::string privacyPolicy;
        std::string crossPromo;
        std::string crossPromoAndroid;
    } links;

    struct Keys {
        std::string analytics;
        std::string attributionApp;
        std::string arenaPackage;
        std::string adNetworkGame;
    } keys;

    struct Ads {
        bool off = false;
        bool failLoads = false;
        bool failShows = false;
        std::string sdkKey;
        std::string interstitialUnit;
        std::string rewardedUnit;
        std::string rewardedInterstitialUnit;
        std::string bannerUnit;
        std::string rectangleUnit;
        std::string appOpenUnit;
    } ads;

    // For the driver and the tests, and in no file: the text served under "defaultConfig" in place of any
    // other.
    std::optional<std::string> forcedRemoteConfig;
};

}  // namespace platform
