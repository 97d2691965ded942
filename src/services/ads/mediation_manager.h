/*
 * Gives callers one singleton through which to reach both ad components: interstitial, rewarded,
 * banner and rectangle requests go to maxMediationController, app open ads to AdmobOpenAds. The
 * forwards make no check of their own, so both references must be assigned.
 */
#pragma once

#include "framework/singletons.h"
#include "services/ads/admob_open_ads.h"
#include "services/ads/max_mediation_controller.h"

namespace services {

// Starts the components of the two ad networks, and passes requests on to them.
class MediationManager : public SingletonDontDestroyMono<MediationManager> {
public:
    static void Describe(Fields<MediationManager>& fields);

    void ShowInter() { maxMediationController->ShowInterstitial(); }
    void ShowReward(Callback onSuccess) { maxMediationController->ShowRewardedAd(std::move(onSuccess)); }
    void ShowBanner() { maxMediationController->ShowBanner(); }
    void HideBanner() { maxMediationController->HideBanner(); }
    void ShowMREC() { maxMediationController->ShowMREC(); }
    void HideMREC() { maxMediationController->HideMREC(); }
    void ShowOpenAds() { AdmobOpenAds->ShowAdIfAvailable(); }

private:
    void PostAwake() override;

    Ref<MaxMediationController> maxMediationController;
    // The type is qualified because the member has the same name and would hide it inside the
    // class.
    Ref<services::AdmobOpenAds> AdmobOpenAds;
};

}  // namespace services
