#pragma once

#include <string>

#include "engine/core/delegate.h"

namespace platform {

// The answer to a request for the advertising identifier.
struct AdvertisingIdentity {
    std::string id;
    bool isTrackingAllowed = false;
    std::string error;
};

// What the device tells about itself.
class DeviceService {
public:
    virtual ~DeviceService() = default;

    virtual std::string UniqueId() = 0;
    // False, and no answer, where the device has no such identifier.
    virtual bool RequestAdvertisingId(engine::Delegate<const AdvertisingIdentity&> onAnswer) = 0;
    virtual bool IsInternetReachable() const = 0;
};

enum class HapticPreset {
    None = -1,
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

// The device's vibration motor.
class HapticsService {
public:
    virtual ~HapticsService() = default;

    virtual void Play(HapticPreset preset) = 0;
};

// Opens pages outside the game.
class LinkService {
public:
    virtual ~LinkService() = default;

    // An empty address does nothing.
    virtual void Open(const std::string& address) = 0;
};

}  // namespace platform
