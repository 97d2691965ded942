#pragma once

#include "platform/online.h"
#include "services/remote_config/game_remote_config_manager.h"

namespace services {

// Fetches the document from the configuration service, once per process.
class CloudRemoteConfigProvider : public BaseRemoteConfigProvider {
public:
    static void Describe(Fields<CloudRemoteConfigProvider>& fields) {
        fields.Add("configJson", &CloudRemoteConfigProvider::configJson);
    }

    void Init() override { StartRemoteConfig(); }
    std::optional<std::string> GetConfigJson() const override { return configJson; }

private:
    // The steps of the start-up, in order. When one fails the rest never run, and the defaults stay.
    void StartRemoteConfig();
    void InitializeRemoteConfigAsync();
    void OnInitialized(bool succeeded);
    void OnSignedIn(bool succeeded);
    void Fetch();
    void ApplyRemoteSettings(platform::RemoteConfigService::Origin origin);

    std::optional<std::string> configJson;  // none until the fetch has completed
};

}  // namespace services
