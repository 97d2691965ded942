#pragma once

#include <array>
#include <string>

#include "framework/prelude.h"

namespace services {

enum class App { SkelvaneTarrowen = 1, SkelvaneCorvane };
enum class Platform { iOS = 1, Android };
enum class Action { InitialConsent = 1, UpdateConsent };
enum class AdvertisingIdTracking { Undefined, Enabled, Disabled };
enum class IdType { Undefined, PlatformPlayerId, UserGuid, InstallId };

// The record of a player's consent, as it is posted and stored. The fields bear their JSON members' names.
struct ConsentData {
    // One of the members "Id1" and "Id1Type" to "Id5" and "Id5Type".
    struct UserId {
        std::string Id;
        IdType Type{};
    };
    static constexpr size_t kUserIdCount = 5;

    services::App App{};
    services::Platform Platform{};
    services::Action Action{};
    std::string DeviceId;
    std::string AdvertisingId;
    services::AdvertisingIdTracking AdvertisingIdTracking{};
    std::string CustomData;
    std::array<UserId, kUserIdCount> Ids;

    // A missing member keeps its default. Throws an AssetError for anything but a record.
    static ConsentData Read(const Json& json);
    std::string ToJson() const;
    std::string ToString() const;
};

}  // namespace services
