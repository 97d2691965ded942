#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/net/http.h"

namespace platform {

// Serves values that can be tuned after release.
class RemoteConfigService {
public:
    // Default: nothing was fetched and nothing is cached.
    enum class Origin { Default, Cached, Remote };

    virtual ~RemoteConfigService() = default;

    virtual bool HasConnection() const = 0;
    // These two report whether they succeeded.
    virtual void Initialize(engine::Delegate<bool> onDone) = 0;
    virtual void SignInAnonymously(engine::Delegate<bool> onDone) = 0;
    virtual bool IsSignedIn() const = 0;

    // Ends in `fetchCompleted`, also without a connection.
    virtual void Fetch() = 0;
    // The whole value under a key, as JSON text.
    virtual std::string GetJson(std::string_view key, std::string_view fallback) const = 0;

    engine::Event<Origin> fetchCompleted;
};

// Carries a consent record to whoever keeps them.
class ConsentService {
public:
    virtual ~ConsentService() = default;

    // The reply's body is {"Status": 0 or 1, "Message": text, "ConsentData": record}, if all goes well.
    virtual void Post(engine::HttpRequest request, engine::Delegate<const engine::HttpReply&> onReply) = 0;
};

// The store's sheet for rating the game.
class ReviewService {
public:
    enum class Error { None, InvalidTicket };
    // Good for one launch.
    enum class Ticket : int {};

    virtual ~ReviewService() = default;

    virtual void RequestFlow(engine::Delegate<Error, Ticket> onReady) = 0;
    virtual void LaunchFlow(Ticket ticket, engine::Delegate<Error> onFinished) = 0;
};

// A social network's count of the game's launches.
class SocialService {
public:
    virtual ~SocialService() = default;

    // `onGameShown` hears false when one of the network's screens covers the game, and true when it leaves.
    virtual void Initialize(engine::Delegate<> onDone, engine::Delegate<bool> onGameShown) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ReportActivation() = 0;
    virtual std::string UserAgent() const = 0;
};

}  // namespace platform
