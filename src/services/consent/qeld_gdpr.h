#pragma once

#include "services/consent/data_protection.h"

namespace services {

// The game's door to the consent module. It adds no identifiers of its own to the record.
class QeldGDPR {
public:
    using ConsentResponse = DataProtection::ConsentResponse;

    static void Init() { DataProtection::Init(App::SkelvaneTarrowen, std::vector<IdType>{}); }
    static bool haveConsent() { return DataProtection::haveConsent(); }
    static void GetConsent(const ConsentResponse& callback) {
        DataProtection::GetConsent(GetConsentUserData(), callback);
    }
    static void UpdateConsent(const ConsentResponse& callback = {}) {
        DataProtection::UpdateConsent(GetConsentUserData(), callback);
    }
    static DataProtection::UserData GetConsentUserData() { return {}; }
};

}  // namespace services
