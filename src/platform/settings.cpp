/*
 * Fills the shared Settings from JSON by walking nested objects and looking up each dotted path in
 * a table of pointers into that object. Load builds the table once and applies the asset file
 * first and the optional override second, so later values win. A key that is neither in the table
 * nor an object is reported as an error.
 */
#include "platform/settings.h"

#include <map>
#include <variant>

#include "engine/core/asset_files.h"
#include "engine/core/immortal.h"

namespace platform {
namespace {

using engine::Json;

// Where the value of each key goes.
using Targets = std::map<std::string, std::variant<std::string*, bool*>>;

// A setting can be read from a file only if it has an entry here. forcedRemoteConfig has none, so
// a file that gives it a text is rejected.
Targets TargetsIn(Settings& settings) {
    return {
        {"offline", &settings.offline},
        {"endpoints.remoteConfig", &settings.endpoints.remoteConfig},
        {"endpoints.consent", &settings.endpoints.consent},
        {"endpoints.economySettings", &settings.endpoints.economySettings},
        {"links.storePage", &settings.links.storePage},
        {"links.gamePage", &settings.links.gamePage},
        {"links.privacyPolicy", &settings.links.privacyPolicy},
        {"links.crossPromo", &settings.links.crossPromo},
        {"links.crossPromoAndroid", &settings.links.crossPromoAndroid},
        {"keys.analytics", &settings.keys.analytics},
        {"keys.attributionApp", &settings.keys.attributionApp},
        {"keys.arenaPackage", &settings.keys.arenaPackage},
        {"keys.adNetworkGame", &settings.keys.adNetworkGame},
        {"ads.off", &settings.ads.off},
        {"ads.failLoads", &settings.ads.failLoads},
        {"ads.failShows", &settings.ads.failShows},
        {"ads.sdkKey", &settings.ads.sdkKey},
        {"ads.interstitialUnit", &settings.ads.interstitialUnit},
        {"ads.rewardedUnit", &settings.ads.rewardedUnit},
        {"ads.rewardedInterstitialUnit", &settings.ads.rewardedInterstitialUnit},
        {"ads.bannerUnit", &settings.ads.bannerUnit},
        {"ads.rectangleUnit", &settings.ads.rectangleUnit},
        {"ads.appOpenUnit", &settings.ads.appOpenUnit},
    };
}

void Assign(std::string* target, const Json& value) {
    *target = value.Text();
}

void Assign(bool* target, const Json& value) {
    *target = value.Bool();
}

// For {"ads": {"off": true}}, "ads" isn't in the table but is an object, so the call repeats with
// the prefix "ads."; "ads.off" is then found, and its bool* selects the Assign overload.
void Apply(const Json& object, const Targets& targets, const std::string& prefix = "") {
    for (const Json::Member& member : object.Members()) {
        const std::string key = prefix + std::string{member.key};
        if (const auto found = targets.find(key); found != targets.end()) {
            std::visit([&](auto* target) { Assign(target, member.value); }, found->second);
        } else if (member.value.IsObject()) {
            Apply(member.value, targets, key + ".");
        } else {
            member.value.Fail("unknown setting");
        }
    }
}

}  // namespace

Settings& Settings::Current() {
    static engine::Immortal<Settings> settings;
    return *settings;
}

void Settings::Load(const std::optional<std::filesystem::path>& overrideFile) {
    const Targets targets = TargetsIn(Current());
    Apply(engine::AssetFiles::ReadJson("settings.json"), targets);
    // Keys missing from this file keep what the first one gave them. A relative path is resolved
    // against the working directory.
    if (overrideFile) Apply(engine::AssetFiles::ReadJson(absolute(*overrideFile).string()), targets);
}

}  // namespace platform
