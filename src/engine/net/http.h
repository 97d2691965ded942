#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/scene/routine.h"

namespace engine {

// A GET, or a POST when there is a body.
struct HttpRequest {
    std::string url;  // http or https
    std::optional<std::string> body;
    std::vector<std::pair<std::string, std::string>> headers;
    std::chrono::milliseconds timeout = std::chrono::seconds{10};
    size_t largestReply = 1 << 20;  // bytes
};

// How a request ended.
struct HttpReply {
    int status = 0;  // 0 when no server answered
    std::string body;
    std::string error;  // empty only when a whole reply came, with a status of success

    bool Succeeded() const { return error.empty(); }
};

// Sends requests off the main thread, side by side. Call it on the main thread.
class Http {
public:
    // `onReply` runs at the start of a later frame, unless its owner is gone by then.
    static void Send(HttpRequest request, Delegate<const HttpReply&> onReply);
    // For the frame loop: breaks off every request, without a reply.
    static void AbandonAll();
};

// A request that a routine waits for:
//
//     const HttpCall call{{.url = address}};
//     co_await call.Finished();
//     Use(call.Reply());
class HttpCall {
public:
    explicit HttpCall(HttpRequest request);

    Until Finished() const;
    // Throws before the call has finished.
    const HttpReply& Reply() const { return reply->value(); }

private:
    std::shared_ptr<std::optional<HttpReply>> reply = std::make_shared<std::optional<HttpReply>>();
};

}  // namespace engine
