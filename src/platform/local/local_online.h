#pragma once

#include <set>

#include "platform/online.h"

namespace platform {

// Posts a record that has an address, and accepts one without in the process, as a server would.
class LocalConsent : public ConsentService {
public:
    void Post(engine::HttpRequest request, engine::Delegate<const engine::HttpReply&> onReply) override;
};

// In place of a store's sheet, records the review and opens the store page of the settings.
class LocalReview : public ReviewService {
public:
    void RequestFlow(engine::Delegate<Error, Ticket> onReady) override;
    void LaunchFlow(Ticket ticket, engine::Delegate<Error> onFinished) override;

private:
    int ticketsIssued = 0;
    std::set<Ticket> unusedTickets;
};

// Records activations in the event journal. It has no screens, so it never covers the game.
class LocalSocial : public SocialService {
public:
    void Initialize(engine::Delegate<> onDone, engine::Delegate<bool> onGameShown) override;
    bool IsInitialized() const override { return isInitialized; }
    void ReportActivation() override;
    std::string UserAgent() const override;

private:
    bool isInitialized = false;
};

}  // namespace platform
