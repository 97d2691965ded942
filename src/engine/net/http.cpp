#include "engine/net/http.h"

#include <algorithm>
#include <atomic>
#include <list>

#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include "engine/core/immortal.h"
#include "engine/core/worker.h"

namespace engine {
namespace {

// How soon a transfer notices that it is abandoned.
constexpr int kPollMilliseconds = 20;
constexpr long kMostRedirects = 5;

// clang-format off
#define FOR_EACH_CURL_FUNCTION(X) \
    X(global_init) \
    X(easy_init) X(easy_cleanup) X(easy_setopt) X(easy_getinfo) X(easy_strerror) \
    X(multi_init) X(multi_cleanup) X(multi_add_handle) X(multi_remove_handle) X(multi_perform) \
    X(multi_poll) X(multi_info_read) \
    X(slist_append) X(slist_free_all)
// clang-format on

// libcurl, with the libraries for every protocol and security scheme that it brings along, holds some 5 MB as
// soon as it is loaded, and most players never send a request; so it is loaded with the first one.
struct Curl {
#define DECLARE_FUNCTION(name) decltype(&curl_##name) name = nullptr;
    FOR_EACH_CURL_FUNCTION(DECLARE_FUNCTION)
#undef DECLARE_FUNCTION

    // Null when the library or one of its functions is missing.
    static const Curl* Load() {
        void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!library) return nullptr;
        auto curl = std::make_unique<Curl>();
        bool isWhole = true;
        const auto find = [&]<class Function>(Function& function, const char* name) {
            function = reinterpret_cast<Function>(dlsym(library, name));
            isWhole = isWhole && function;
        };
#define FIND_FUNCTION(name) find(curl->name, "curl_" #name);
        FOR_EACH_CURL_FUNCTION(FIND_FUNCTION)
#undef FIND_FUNCTION
        if (!isWhole || curl->global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return nullptr;
        return curl.release();
    }
};

#undef FOR_EACH_CURL_FUNCTION

const Curl* TheCurl() {
    static const Curl* const curl = Curl::Load();
    return curl;
}

// One request on its way through libcurl, which is loaded.
class Transfer {
public:
    explicit Transfer(const HttpRequest& request) : request(request) {}

    HttpReply Run(const std::atomic<bool>& isAbandoned) {
        if (!IsWellFormed()) return {.error = "Malformed request"};
        Configure();
        const CURLcode result = Perform(isAbandoned);

        long status = 0;
        curl.easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        HttpReply reply{.status = static_cast<int>(status)};
        if (result != CURLE_OK) {
            reply.error = result == CURLE_WRITE_ERROR ? "The reply is too large" : curl.easy_strerror(result);
            return reply;
        }
        reply.body = std::move(received);
        if (status / 100 != 2) reply.error = fmt::format("HTTP status {}", status);
        return reply;
    }

private:
    // A line break would let a header's value add headers of its own.
    bool IsWellFormed() const {
        return std::ranges::none_of(request.headers, [](const auto& header) {
            return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
        });
    }

    template <class Value>
    void Set(CURLoption option, Value value) {
        curl.easy_setopt(easy.get(), option, value);
    }

    void Configure() {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_TIMEOUT_MS, std::max<long>(request.timeout.count(), 1));
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // don't wait for a name look-up that is no longer wanted
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        if (request.body) {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
            Set(CURLOPT_POSTFIELDS, request.body->data());
        } else {
            Set(CURLOPT_FOLLOWLOCATION, 1L);
            Set(CURLOPT_MAXREDIRS, kMostRedirects);
        }
        for (const auto& [name, value] : request.headers) {
            headers.reset(curl.slist_append(headers.release(), fmt::format("{}: {}", name, value).c_str()));
        }
        Set(CURLOPT_HTTPHEADER, headers.get());
    }

    CURLcode Perform(const std::atomic<bool>& isAbandoned) {
        curl.multi_add_handle(multi.get(), easy.get());
        int running = 0;
        while (curl.multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !isAbandoned) {
            curl.multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
        }
        int remaining = 0;
        const CURLMsg* outcome = curl.multi_info_read(multi.get(), &remaining);
        const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl.multi_remove_handle(multi.get(), easy.get());
        return result;
    }

    static size_t Receive(char* bytes, size_t, size_t count, void* transfer) {
        Transfer& self = *static_cast<Transfer*>(transfer);
        if (self.received.size() + count > self.request.largestReply) return 0;
        self.received.append(bytes, count);
        return count;
    }

    const Curl& curl = *TheCurl();
    const HttpRequest& request;
    std::string received;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers{nullptr, curl.slist_free_all};
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi{curl.multi_init(), curl.multi_cleanup};
    std::unique_ptr<CURL, void (*)(CURL*)> easy{curl.easy_init(), curl.easy_cleanup};
};

// A thread that carries one request at a time, so that a slow server holds up nobody else.
struct Lane {
    ~Lane() { isAbandoned = true; }

    std::atomic<bool> isBusy = false;
    std::atomic<bool> isAbandoned = false;
    Worker worker;
};

std::list<Lane>& Lanes() {
    static Immortal<std::list<Lane>> lanes;
    return *lanes;
}

Lane& ClaimLane() {
    const auto idle = std::ranges::find_if(Lanes(), [](const Lane& lane) { return !lane.isBusy; });
    Lane& lane = idle == Lanes().end() ? Lanes().emplace_back() : *idle;
    lane.isBusy = true;
    return lane;
}

}  // namespace

void Http::Send(HttpRequest request, Delegate<const HttpReply&> onReply) {
    Lane& lane = ClaimLane();
    Entity* const process = &Entity::Process();
    lane.worker.Post([&lane, process, request = std::move(request), onReply = std::move(onReply)]() mutable {
        HttpReply reply = TheCurl() ? Transfer{request}.Run(lane.isAbandoned)
                                    : HttpReply{.error = "The network library is missing"};
        lane.isBusy = false;
        if (lane.isAbandoned) return;
        // The handler moves along, so that what it captured is released on the main thread.
        MainThread::Post(
            {process, [onReply = std::move(onReply), reply = std::move(reply)] { onReply(reply); }});
    });
}

void Http::AbandonAll() {
    Lanes().clear();
}

HttpCall::HttpCall(HttpRequest request) {
    Http::Send(std::move(request),
               {&Entity::Process(), [reply = reply](const HttpReply& got) { *reply = got; }});
}

Until HttpCall::Finished() const {
    return Until{[reply = reply] { return reply->has_value(); }};
}

}  // namespace engine
