#pragma once

#include <map>
#include <optional>
#include <vector>

#include "services/consent/consent_data.h"

namespace services {

enum class ConsentStatus { success, fail };

// Posts the player's consent, keeps the record that comes back, and posts again when an identifier changes.
class DataProtection {
public:
    // May be empty.
    using ConsentResponse = Delegate<ConsentStatus>;
    using UserData = std::map<IdType, std::string>;

    // Where the record goes: over https, or to this machine. The backend's record is kept, and beside it
    // the one that this device sent, which later records are compared with.
    struct Config {
        static constexpr char playerPrefsKey[] = "GDPR";
        static constexpr char sentPrefsKey[] = "GDPR_sent";
        static const std::string& GetBackendURL();
    };
    // The module's traces. They hold the player's identifiers, so they are off.
    struct Logger {
        static inline bool enableLogging = false;
        static void Log(std::string_view type, std::string_view method, std::string_view message);
    };

    // Throws std::invalid_argument for an unknown application, and for no list of kinds or too long a one.
    static void Init(App application, const std::optional<std::vector<IdType>>& userDataKeys);

    static bool haveConsent() { return isInitialized && GetStoredConsentData(); }
    static std::optional<ConsentData> GetStoredConsentData();
    static std::string deviceId();

    static void GetConsent(const UserData& userData, const ConsentResponse& callback);
    // Fails, without a request, when nothing has changed.
    static void UpdateConsent(const UserData& userData, const ConsentResponse& callback);

private:
    struct BackendCall;

    static void RefreshPlatform() { platform = Platform::Android; }
    static void RefreshAdvertisingIdentifiers();
    static void AdvertisingIdentifierCallback(const std::string& id, bool trackingEnabled);
    static bool ValidateUserData(const UserData& userData);
    static void DoConsent(Action action, const UserData& userData, const ConsentResponse& callback);
    static ConsentData PrepareConsentData(Action action, const UserData& userData);
    static bool HasChanged(const ConsentData& stored, const ConsentData& fresh);
    // Without a record the call has failed.
    static void OnBackendCallResponse(const std::optional<ConsentData>& record, const ConsentData& sent,
                                      const ConsentResponse& callback);
    static void UpdateStoredConsentData(const std::optional<ConsentData>& record);
    static void Respond(const ConsentResponse& callback, ConsentStatus status) { callback(status); }

    static inline bool isInitialized = false;
    static inline std::vector<IdType> userDataKeys;
    static inline Platform platform{};
    static inline App application{};
    static inline std::string advertisingId;
    static inline AdvertisingIdTracking advertisingIdTracking{};
};

}  // namespace services
