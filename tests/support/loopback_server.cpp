/*
 * Runs an HTTP server on a thread of its own and answers from a table that tests fill while it
 * runs. The server's threads and the test share the table and the request list under one mutex.
 */
#include "support/loopback_server.h"

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

namespace test {

constexpr const char* kHost = "127.0.0.1";

struct LoopbackServer::State {
    std::mutex mutex;
    std::condition_variable stopped;
    bool isStopping = false;
    std::map<std::string, Answer> answers;
    std::vector<Request> requests;
    httplib::Server server;
    int port = 0;
    std::jthread listener;

    void Respond(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock{mutex};
        requests.push_back(
            {request.method, request.path, request.body, {request.headers.begin(), request.headers.end()}});
        // A copy, because the wait below releases the lock and Serve may replace the entry
        // meanwhile. The request is already recorded, so Requests shows it even while its answer
        // is delayed.
        const Answer answer = answers.contains(request.path) ? answers[request.path] : Answer{.status = 404};
        stopped.wait_for(lock, answer.delay, [this] { return isStopping; });

        response.status = answer.status;
        response.headers.insert(answer.headers.begin(), answer.headers.end());
        response.set_content(answer.body, "application/octet-stream");
    }
};

LoopbackServer::LoopbackServer() : state(std::make_unique<State>()) {
    // Keeps HTTP clients that honour this variable from sending loopback requests to a proxy.
    setenv("no_proxy", kHost, /*overwrite=*/true);
    const auto respond = std::bind_front(&State::Respond, state.get());
    state->server.Get(".*", respond);
    state->server.Post(".*", httplib::Server::Handler{respond});
    state->port = state->server.bind_to_any_port(kHost);
    if (state->port < 0) throw std::runtime_error{"no free port on the loopback interface"};
    state->listener = std::jthread{[this] { state->server.listen_after_bind(); }};
    // A server that isn't running yet would miss its stop.
    while (!state->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        const std::scoped_lock lock{state->mutex};
        // Set under the lock, so that a handler can't miss the wake-up between testing the flag
        // and going to sleep.
        state->isStopping = true;
    }
    state->stopped.notify_all();
    state->server.stop();
    state->listener.join();
}

std::string LoopbackServer::Serve(const std::string& path, Answer answer) {
    const std::scoped_lock lock{state->mutex};
    state->answers[path] = std::move(answer);
    return Url(path);
}

// Takes no lock: Serve calls it while holding the mutex, which isn't recursive. The port stays
// fixed after construction.
std::string LoopbackServer::Url(const std::string& path) const {
    return fmt::format("http://{}:{}{}", kHost, state->port, path);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::scoped_lock lock{state->mutex};
    return state->requests;
}

}  // namespace test
