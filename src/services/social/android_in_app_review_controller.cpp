/*
 * Holds a review ticket between two moments: the request at start-up, and the later call that
 * shows the sheet. The ticket arrives by callback, and showing the sheet uses it up.
 */
#include "services/social/android_in_app_review_controller.h"

#include "framework/h_log.h"
#include "platform/services.h"

namespace services {

void AndroidInAppReviewController::PostStart() {
    _reviewManager = &platform::Services::Review();
    HLog::Log("Prepare In App Rate");
    _reviewManager->RequestFlow({this, &AndroidInAppReviewController::OnPrepared});
}

void AndroidInAppReviewController::OnPrepared(Review::Error error, Review::Ticket ticket) {
    if (error != Review::Error::None) {
        return HLog::LogError(fmt::format("Error when prepare android inapp rate: {}", EnumName(error)));
    }
    HLog::Log("Prepare In App Rate Post");
    _playReviewInfo = ticket;
}

void AndroidInAppReviewController::ShowInAppRate() {
    HLog::Log(" Show Android Rate API");
    // The ticket is taken out before the launch, so a second call finds none and returns. The same
    // happens when the preparation is still running or has failed. A ticket also implies that
    // PostStart has set the manager used below.
    const std::optional<Review::Ticket> ticket = std::exchange(_playReviewInfo, std::nullopt);
    if (!ticket) return;
    HLog::Log(" In App Rate Try to show");
    _reviewManager->LaunchFlow(*ticket, {this, &AndroidInAppReviewController::OnFinished});
}

void AndroidInAppReviewController::OnFinished(Review::Error error) {
    if (error == Review::Error::None) return;
    // A failed launch isn't retried, since its ticket is already spent.
    HLog::LogError(fmt::format("Error when show android inapp rate: {}", EnumName(error)));
}

}  // namespace services
