#pragma once

#include "platform/device.h"

namespace platform {

// A desktop machine: random identifiers, no tracking, and connected unless the settings say otherwise.
class LocalDevice : public DeviceService {
public:
    std::string UniqueId() override;
    bool RequestAdvertisingId(engine::Delegate<const AdvertisingIdentity&> onAnswer) override;
    bool IsInternetReachable() const override;
};

// Without a motor, a pattern is only recorded.
class LocalHaptics : public HapticsService {
public:
    void Play(HapticPreset preset) override;
};

// Records a link and hands it to the system.
class LocalLinks : public LinkService {
public:
    void Open(const std::string& address) override;
};

}  // namespace platform
