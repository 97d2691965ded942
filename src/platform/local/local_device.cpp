/*
 * Answers device questions from the stored identifiers and the settings, and writes haptics and
 * opened links to the event journal.
 */
#include "platform/local/local_device.h"

#include "engine/core/application.h"
#include "engine/core/enum_names.h"
#include "platform/journal.h"
#include "platform/local/answer_later.h"
#include "platform/local/identifiers.h"
#include "platform/services.h"
#include "platform/settings.h"

namespace platform {

std::string LocalDevice::UniqueId() {
    return Identifiers::Get().device;
}

bool LocalDevice::RequestAdvertisingId(engine::Delegate<const AdvertisingIdentity&> onAnswer) {
    // The fields left out keep their defaults, so tracking reads as not allowed and the error is
    // empty.
    AnswerLater(std::move(onAnswer), AdvertisingIdentity{.id = Identifiers::Get().advertising});
    return true;
}

bool LocalDevice::IsInternetReachable() const {
    return !Settings::Current().offline;
}

void LocalHaptics::Play(HapticPreset preset) {
    // None stands for no pattern, so it leaves no entry.
    if (preset == HapticPreset::None) return;
    Services::EventJournal().Record(
        {"haptics", "haptic_played", {{"preset", std::string{engine::EnumName(preset)}}}});
}

void LocalLinks::Open(const std::string& address) {
    if (address.empty()) return;
    // Recorded before the hand-over, so the entry doesn't depend on how the opening goes.
    Services::EventJournal().Record({"links", "link_opened", {{"address", address}}});
    engine::Application::openLink(address);
}

}  // namespace platform
