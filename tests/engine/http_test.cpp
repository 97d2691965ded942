/*
 * Sends requests through the engine's HTTP client to a local test server and checks what the
 * server received and what came back. Replies are handed over while frames run, so a test runs
 * frames before it looks at a result. The owner passed along with a callback decides whether the
 * reply is still delivered.
 */
#include "engine/net/http.h"

#include <thread>

#include "engine/core/worker.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace test {
namespace {

using namespace std::chrono_literals;

struct Downloader : Component {
    // Takes the address by value, since a reference could dangle once the routine is suspended.
    Routine Download(std::string url) {
        const HttpCall call{{.url = url}};
        co_await call.Finished();
        text = call.Reply().body;
    }

    std::string text;
};

class HttpTest : public EngineTest {
protected:
    HttpReply Exchange(HttpRequest request) {
        std::optional<HttpReply> reply;
        Entity owner;
        Http::Send(std::move(request), {&owner, [&](const HttpReply& got) { reply = got; }});
        RunFrames();
        return reply.value();
    }

    LoopbackServer server;
};

TEST_F(HttpTest, PostCarriesItsBodyAndHeaders) {
    // The explicit length keeps the zero byte; without it the string would end after the "a".
    const std::string body{"a\0b", 3};
    const HttpReply reply = Exchange(
        {.url = server.Serve("/in", {"thanks"}), .body = body, .headers = {{"Content-Type", "x/y"}}});

    EXPECT_TRUE(reply.Succeeded());
    EXPECT_EQ(reply.body, "thanks");
    const LoopbackServer::Request seen = server.Requests().at(0);
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.body, body);
    EXPECT_EQ(seen.headers.at("Content-Type"), "x/y");
}

TEST_F(HttpTest, EveryFailureComesBackAsAnError) {
    // The size and time limits are both exceeded: 2000 bytes against 1999, an hour's delay against
    // 50 ms. The last address has a reply to give, so its failure comes from the line break in the
    // header.
    const HttpRequest requests[] = {
        {.url = ""},
        {.url = server.Url("/missing")},
        {.url = "file:///etc/passwd"},
        {.url = server.Serve("/escape", {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}})},
        {.url = server.Serve("/slow", {.body = "late", .delay = 1h}), .timeout = 50ms},
        {.url = server.Serve("/large", {std::string(2000, 'x')}), .largestReply = 1999},
        {.url = server.Serve("/fine", {"fine"}), .headers = {{"A", "b\r\nC: d"}}},
    };
    for (const HttpRequest& request : requests) {
        const HttpReply reply = Exchange(request);
        EXPECT_FALSE(reply.Succeeded()) << request.url;
        EXPECT_EQ(reply.body, "") << request.url;
    }
}

TEST_F(HttpTest, RoutineWaitsForTheReply) {
    const Ref<Downloader> downloader = Place(R"({"name": "Downloader"})")->Add<Downloader>();
    downloader->StartRoutine(downloader->Download(server.Serve("/text", {"关卡"})));
    EXPECT_EQ(downloader->text, "");
    RunFrames();
    EXPECT_EQ(downloader->text, "关卡");
}

TEST_F(HttpTest, ReplyEndsWithItsOwner) {
    {
        Entity owner;
        // The owner dies before a frame runs, so the callback must stay silent, yet the request
        // still reaches the server.
        Http::Send({.url = server.Serve("/", {})}, {&owner, [](const HttpReply&) { ADD_FAILURE(); }});
    }
    RunFrames();
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(HttpTest, SlowServerHoldsUpNeitherOtherRequestsNorQuitting) {
    Http::Send({.url = server.Serve("/slow", {.delay = 1h}), .timeout = 1h}, {});
    Http::Send({.url = server.Serve("/quick", {})}, {});
    // No frames run in this loop, so both requests must get through without them. It gives up
    // after about ten seconds.
    for (int i = 0; i < 1000 && server.Requests().size() < 2; ++i) std::this_thread::sleep_for(10ms);
    EXPECT_EQ(server.Requests().size(), 2u);

    // Without this the wait below could last as long as the slow request, up to an hour.
    Http::AbandonAll();
    Worker::WaitUntilAllIdle();
}

}  // namespace
}  // namespace test
