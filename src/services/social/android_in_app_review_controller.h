#pragma once

#include "framework/singletons.h"
#include "platform/online.h"

namespace services {

// Prepares the store's review sheet at start-up, and launches it at most once per process.
class AndroidInAppReviewController : public SingletonDontDestroyMono<AndroidInAppReviewController> {
public:
    void ShowInAppRate();

private:
    using Review = platform::ReviewService;

    void PostStart() override;
    void OnPrepared(Review::Error error, Review::Ticket ticket);
    void OnFinished(Review::Error error);

    Review* _reviewManager = nullptr;
    std::optional<Review::Ticket> _playReviewInfo;
};

}  // namespace services
