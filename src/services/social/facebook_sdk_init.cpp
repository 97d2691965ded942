/*
 * Reports the game's activation to the social service, at once if it is already initialized,
 * otherwise from the callback that follows the initialization.
 */
#include "services/social/facebook_sdk_init.h"

#include "framework/h_log.h"
#include "platform/services.h"

namespace services {

void FacebookSDKInit::Start() {
    platform::SocialService& social = platform::Services::Social();
    if (social.IsInitialized()) return social.ReportActivation();
    social.Initialize({this, &FacebookSDKInit::OnInitialized}, {this, &FacebookSDKInit::OnGameShown});
}

void FacebookSDKInit::OnInitialized() {
    platform::SocialService& social = platform::Services::Social();
    // The callback carries no result, so success has to be read from the service's state.
    if (!social.IsInitialized()) return HLog::LogError("Failed to Initialize the Facebook SDK");
    HLog::Log("SDK correctly initializated: " + social.UserAgent());
    social.ReportActivation();
}

}  // namespace services
