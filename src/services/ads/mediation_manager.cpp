/*
 * Initializes both ad components on awake, unless the settings turn ads off; then neither Init
 * runs, so no SDK start is requested from here.
 */
#include "services/ads/mediation_manager.h"

#include "platform/settings.h"

namespace services {

void MediationManager::Describe(Fields<MediationManager>& fields) {
    fields.Add("maxMediationController", &MediationManager::maxMediationController);
    fields.Add("AdmobOpenAds", &MediationManager::AdmobOpenAds);
}

void MediationManager::PostAwake() {
    if (platform::Settings::Current().ads.off) return;
    maxMediationController->Init();
    AdmobOpenAds->Init();
}

}  // namespace services
