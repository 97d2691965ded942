#pragma once

#include <optional>

#include "engine/core/json.h"
#include "platform/online.h"

namespace platform {

// Fetches the configuration from the address in the settings, with a cache for when that fails. Without an
// address it serves assets/remote_config.json. Neither needs an account, so signing in always succeeds.
class LocalRemoteConfig : public RemoteConfigService {
public:
    bool HasConnection() const override;
    void Initialize(engine::Delegate<bool> onDone) override;
    void SignInAnonymously(engine::Delegate<bool> onDone) override;
    bool IsSignedIn() const override { return isSignedIn; }
    void Fetch() override;
    std::string GetJson(std::string_view key, std::string_view fallback) const override;

private:
    void FetchWithoutServer();
    void OnReply(const engine::HttpReply& reply);
    void FallBackOnCache();

    bool isSignedIn = false;
    std::optional<engine::Json> document;
};

}  // namespace platform
