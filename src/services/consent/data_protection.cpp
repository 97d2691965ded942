/*
 * Builds a consent record from the player's data and the device's identifiers, posts it to the
 * backend, and keeps two records in the preferences: the backend's answer and the one this device
 * sent. Init has to succeed first, since it fixes the application, the kinds of user data and the
 * advertising state that later records are built from. GetConsent and UpdateConsent both run
 * through DoConsent, which either refuses or hands the record to BackendCall. The reply comes back
 * through OnBackendCallResponse, and a refusal and a reply both end in Respond.
 */
#include "services/consent/data_protection.h"

#include <algorithm>
#include <stdexcept>

#include "engine/net/http.h"
#include "framework/user_prefs.h"
#include "platform/services.h"
#include "platform/settings.h"

namespace services {
namespace {

void Trace(std::string_view method, std::string_view message) {
    DataProtection::Logger::Log("DataProtection", method, message);
}

// The device's identifiers go only where nobody can read them on the way.
bool IsSafeAddress(std::string_view url) {
    // Lowered so that the scheme and host match in any case. The views below point into this
    // string, so it has to outlive them.
    const std::string lowered = ToLower(url);
    if (lowered.starts_with("https://")) return true;
    if (!lowered.starts_with("http://")) return false;
    std::string_view host = std::string_view{lowered}.substr(7);
    host = host.substr(0, host.find_first_of("/?#"));
    // A user's name before an "@" would leave the host to what follows it.
    if (host.find('@') != host.npos) return false;
    // An IPv6 host holds colons itself, so it is settled before the port is cut off: "[::1]:8080"
    // cut at its first colon would leave only "[".
    if (host.starts_with('[')) return host == "[::1]" || host.starts_with("[::1]:");
    host = host.substr(0, host.find(':'));
    return host == "localhost" || host == "127.0.0.1";
}

// A key with no text counts as no record. Damaged text throws, and both callers catch AssetError.
std::optional<ConsentData> ReadStored(std::string_view key) {
    const std::string text = UserPrefs::getString(key, "");
    return text.empty() ? std::nullopt
                        : std::optional{ConsentData::Read(Json::Parse(text, "stored consent"))};
}

}  // namespace

// One request to the consent backend.
struct DataProtection::BackendCall {
    enum class BackendResponseStatus { Success, Fail };

    // The process owns the call, so the reply is stored even when whoever asked is gone.
    static void Send(const ConsentData& record, const ConsentResponse& consentCallback) {
        // Captures copies, because the reply can arrive after Send has returned and its reference
        // parameters are gone.
        const auto onResponse = [record, consentCallback](const HttpReply& reply) {
            OnBackendCallResponse(RecordOf(reply), record, consentCallback);
        };
        const std::string& url = Config::GetBackendURL();
        if (!url.empty() && !IsSafeAddress(url)) {
            Log::Error("The consent record goes only over https, so not to {}", url);
            // Takes the same way as a failed reply, so the caller still hears of it and the stored
            // records stay as they are.
            return OnBackendCallResponse(std::nullopt, record, consentCallback);
        }
        try {
            ::platform::Services::Consent().Post({.url = url,
                                                  .body = record.ToJson(),
                                                  .headers = {{"Content-Type", "application/json"}},
                                                  .timeout = std::chrono::seconds{10}},
                                                 {&Entity::Process(), onResponse});
        } catch (const std::exception&) {
            // A request that can't even be started is reported as a failed one.
            OnBackendCallResponse(std::nullopt, record, consentCallback);
        }
    }

    // Gives a record only for HTTP status 200, a successful Status in the body and a ConsentData
    // that is present and not null. Otherwise the result is empty, which OnBackendCallResponse
    // takes as failure.
    static std::optional<ConsentData> RecordOf(const HttpReply& reply) {
        Logger::Log("BackendCall", "RecordOf", "received:" + reply.body);
        if (reply.status != 200) return std::nullopt;
        try {
            const Json response = Json::Parse(reply.body, "consent reply");
            // The enumerators count from 0, so a Status of 0 is Success and 1 is Fail; another
            // number also ends here without a record.
            if (BackendResponseStatus{response["Status"].Int()} != BackendResponseStatus::Success) return {};
            const std::optional<Json> record = response.Find("ConsentData");
            if (record && !record->IsNull()) return ConsentData::Read(*record);
        } catch (const AssetError&) {
            Log::Error("Backend response could not be parsed: {}", reply.body);
        }
        return std::nullopt;
    }
};

const std::string& DataProtection::Config::GetBackendURL() {
    return ::platform::Settings::Current().endpoints.consent;
}

// The flag is tested after the caller has built its message, so a trace costs its formatting even
// while logging is off.
void DataProtection::Logger::Log(std::string_view type, std::string_view method, std::string_view message) {
    if (enableLogging) engine::Log::Info("[{0}] {1} >> {2}", type, method, message);
}

// A second call changes nothing, whatever its arguments. The checks come before the first
// assignment, so a call that throws leaves the state untouched and can be repeated.
void DataProtection::Init(App app, const std::optional<std::vector<IdType>>& keys) {
    if (isInitialized) return Trace("Init", "instance already exists");
    if (EnumName(app).empty())
        throw std::invalid_argument{"DataProtection.Init failed: undefined application"};
    if (!keys) throw std::invalid_argument{"DataProtection.Init failed: userDataKeys is null"};
    // PrepareConsentData gives each kind its own slot in the record's Ids, so the count is bounded
    // here. An empty list is accepted.
    if (keys->size() > ConsentData::kUserIdCount) {
        throw std::invalid_argument{
            "DataProtection.Init failed: too many values in userDataKeys (maximum 5 allowed)"};
    }
    application = app;
    userDataKeys = *keys;
    RefreshPlatform();
    RefreshAdvertisingIdentifiers();
    // Set last, since DoConsent and haveConsent rely on it to mean that the fields above are
    // filled.
    isInitialized = true;
    Trace("Init", "DataProtection initialized !");
}

void DataProtection::RefreshAdvertisingIdentifiers() {
    const auto onAnswer = [](const ::platform::AdvertisingIdentity& identity) {
        AdvertisingIdentifierCallback(identity.id, identity.isTrackingAllowed);
    };
    // On true, onAnswer fills in both fields. A record prepared before that carries them as they
    // stand. On false they are reset here, so no earlier identifier lingers.
    if (::platform::Services::Device().RequestAdvertisingId({&Entity::Process(), onAnswer})) return;
    advertisingId.clear();
    advertisingIdTracking = AdvertisingIdTracking::Undefined;
}

void DataProtection::AdvertisingIdentifierCallback(const std::string& id, bool trackingEnabled) {
    advertisingId = id;
    advertisingIdTracking =
        trackingEnabled ? AdvertisingIdTracking::Enabled : AdvertisingIdTracking::Disabled;
}

// Reads the preferences anew at each call. A damaged record counts as absent, so haveConsent
// answers false and an update is refused.
std::optional<ConsentData> DataProtection::GetStoredConsentData() {
    std::optional<ConsentData> record;
    try {
        record = ReadStored(Config::playerPrefsKey);
    } catch (const AssetError&) {
        Log::Error("Stored consent cannot be parsed !");
    }
    Trace("GetStoredConsentData", record ? record->ToString() : "ConsentData not found");
    return record;
}

std::string DataProtection::deviceId() {
    return ::platform::Services::Device().UniqueId();
}

void DataProtection::GetConsent(const UserData& userData, const ConsentResponse& callback) {
    DoConsent(Action::InitialConsent, userData, callback);
}

void DataProtection::UpdateConsent(const UserData& userData, const ConsentResponse& callback) {
    DoConsent(Action::UpdateConsent, userData, callback);
}

// Asks only that each kind given to Init is present. An empty value passes, kinds beyond the list
// are ignored, and with an empty list everything passes.
bool DataProtection::ValidateUserData(const UserData& userData) {
    return std::ranges::all_of(userDataKeys, [&](IdType kind) { return userData.contains(kind); });
}

void DataProtection::DoConsent(Action action, const UserData& userData, const ConsentResponse& callback) {
    const auto refuse = [&](std::string_view reason) {
        Trace("DoConsent", reason);
        Respond(callback, ConsentStatus::fail);
    };
    if (!isInitialized) return refuse("module not initialized");
    if (!ValidateUserData(userData)) return refuse("invalid user data");
    const std::optional<ConsentData> stored = GetStoredConsentData();
    // A first consent needs an empty store and an update needs a filled one, so the two actions
    // never both pass for the same state.
    if (action == Action::InitialConsent && stored) return refuse("already has consent");
    if (action == Action::UpdateConsent && !stored) return refuse("no initial consent exists");

    const ConsentData record = PrepareConsentData(action, userData);
    // The backend may rewrite what it returns, so the change is from what this device sent. A consent given
    // before the device kept that is compared with the backend's record.
    std::optional<ConsentData> sent;
    try {
        sent = ReadStored(Config::sentPrefsKey);
    } catch (const AssetError&) {
        // A damaged copy counts as none.
    }
    // If this device sent id "A" and the backend returned it blank, comparing with the sent copy
    // finds no change, while the backend's record would seem changed each time. With neither copy,
    // the record goes out uncompared.
    const std::optional<ConsentData>& last = sent ? sent : stored;
    if (last && !HasChanged(*last, record)) return refuse("consentData has not changed");
    BackendCall::Send(record, callback);
}

ConsentData DataProtection::PrepareConsentData(Action action, const UserData& userData) {
    ConsentData record{application,           platform, action, deviceId(), advertisingId,
                       advertisingIdTracking, {},       {}};
    // Slots follow the order of userDataKeys, and unused ones keep their defaults. The lookup
    // throws for a missing kind, so ValidateUserData has to run first.
    for (size_t index = 0; index < userDataKeys.size(); ++index)
        record.Ids[index] = {userData.at(userDataKeys[index]), userDataKeys[index]};
    Trace("PrepareConsentData", record.ToString());
    return record;
}

// Compares slot by slot. An empty new id counts as kept: "42" followed by "" is no change, "42"
// followed by "43" is one, and so is another kind in the same slot. Action, application and
// platform aren't compared.
bool DataProtection::HasChanged(const ConsentData& stored, const ConsentData& fresh) {
    const auto isKept = [](const ConsentData::UserId& before, const ConsentData::UserId& now) {
        return before.Type == now.Type && (now.Id.empty() || now.Id == before.Id);
    };
    return stored.DeviceId != fresh.DeviceId || stored.AdvertisingId != fresh.AdvertisingId ||
           stored.AdvertisingIdTracking != fresh.AdvertisingIdTracking ||
           !std::ranges::equal(stored.Ids, fresh.Ids, isKept);
}

void DataProtection::OnBackendCallResponse(const std::optional<ConsentData>& record, const ConsentData& sent,
                                           const ConsentResponse& callback) {
    if (record) {
        // Written before UpdateStoredConsentData, whose Save then covers both records. Both are in
        // place before Respond, so a callback that asks for the stored consent finds the new one.
        UserPrefs::setString(Config::sentPrefsKey, sent.ToJson());
        UpdateStoredConsentData(record);
    } else {
        Trace("OnBackendCallResponse", "backend call failed");
    }
    Respond(callback, record ? ConsentStatus::success : ConsentStatus::fail);
}

void DataProtection::UpdateStoredConsentData(const std::optional<ConsentData>& record) {
    if (!record) return Log::Error("UpdateStoredConsentData failed! Consent data is null.");
    UserPrefs::setString(Config::playerPrefsKey, record->ToJson());
    UserPrefs::Save();
    Trace("UpdateStoredConsentData", record->ToString());
}

}  // namespace services
