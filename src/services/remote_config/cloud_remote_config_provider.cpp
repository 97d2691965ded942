/*
 * Obtains the configuration document through a chain of callbacks and keeps it as text for the
 * manager to parse. With a connection the path is initialize, sign in if needed, then fetch;
 * without one it goes straight to the fetch. Both paths end in ApplyRemoteSettings, which alone
 * assigns the stored text.
 */
#include "services/remote_config/cloud_remote_config_provider.h"

#include "framework/h_log.h"
#include "platform/services.h"

namespace services {

using platform::Services;
using Origin = platform::RemoteConfigService::Origin;

void CloudRemoteConfigProvider::StartRemoteConfig() {
    // Without a connection the service still answers, from its cache.
    Services::RemoteConfig().HasConnection() ? InitializeRemoteConfigAsync() : Fetch();
}

void CloudRemoteConfigProvider::InitializeRemoteConfigAsync() {
    HLog::Log("[Remote Config] Initializing");
    Services::RemoteConfig().Initialize({this, &CloudRemoteConfigProvider::OnInitialized});
}

void CloudRemoteConfigProvider::OnInitialized(bool succeeded) {
    if (!succeeded) return;
    // A session that is already signed in skips the sign-in and fetches at once.
    if (Services::RemoteConfig().IsSignedIn()) return Fetch();
    Services::RemoteConfig().SignInAnonymously({this, &CloudRemoteConfigProvider::OnSignedIn});
}

void CloudRemoteConfigProvider::OnSignedIn(bool succeeded) {
    if (succeeded) Fetch();
}

void CloudRemoteConfigProvider::Fetch() {
    // Subscribed before the request, so that an answer can't arrive unheard. StartRemoteConfig
    // leads here once at most; a further pass would add the handler again.
    Services::RemoteConfig().fetchCompleted.Add(this, &CloudRemoteConfigProvider::ApplyRemoteSettings);
    Services::RemoteConfig().Fetch();
}

void CloudRemoteConfigProvider::ApplyRemoteSettings(Origin origin) {
    if (origin == Origin::Default) {
        HLog::Log("[Remote Config] Default values will be returned");
        // Empty rather than none, though ReadInto treats both as no document.
        configJson = "";
        return;
    }
    HLog::Log(origin == Origin::Remote ? "[Remote Config] Remote Values changed"
                                       : "[Remote Config] Cached values loaded");
    configJson = Services::RemoteConfig().GetJson(GameRemoteConfigManager::DEFAULT_KEY, "{}");
}

}  // namespace services
