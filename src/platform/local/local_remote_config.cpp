/*
 * Fetches the remote configuration and hands out its values as JSON text. Fetch takes one of three
 * routes: the bundled asset, the server, or the cache when there is no connection. Each route ends
 * by setting the document and then raising fetchCompleted, in that order, so that a listener can
 * call GetJson at once. A server reply that can't be used falls back on the cache too.
 */
#include "platform/local/local_remote_config.h"

#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/core/asset_files.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "platform/local/answer_later.h"
#include "platform/services.h"
#include "platform/settings.h"

namespace platform {
namespace {

using namespace engine;

// A configuration is a few dozen values. A reply of far more would stall the frame that parses it.
constexpr size_t kLargestDocument = 64 * 1024;

std::filesystem::path CacheFile() {
    return Application::dataFolder / "remote_config.cache.json";
}

// Malformed text and valid JSON of another kind, such as [1, 2], both give nullopt, so callers
// have one failure to handle.
std::optional<Json> ParseObject(std::string_view text) {
    try {
        const Json json = Json::Parse(text, "remote configuration");
        return json.IsObject() ? std::optional{json} : std::nullopt;
    } catch (const AssetError&) {
        return std::nullopt;
    }
}

}  // namespace

bool LocalRemoteConfig::HasConnection() const {
    return Services::Device().IsInternetReachable();
}

void LocalRemoteConfig::Initialize(Delegate<bool> onDone) {
    AnswerLater(std::move(onDone), true);
}

void LocalRemoteConfig::SignInAnonymously(Delegate<bool> onDone) {
    isSignedIn = true;
    AnswerLater(std::move(onDone), true);
}

void LocalRemoteConfig::Fetch() {
    const Settings& settings = Settings::Current();
    Entity* const owner = &Entity::Process();
    // A forced configuration wins over an address: no request is sent.
    if (settings.forcedRemoteConfig || settings.endpoints.remoteConfig.empty()) {
        // Posted, so that fetchCompleted isn't raised from inside Fetch.
        MainThread::Post({owner, [this] { FetchWithoutServer(); }});
    } else if (HasConnection()) {
        Http::Send({.url = settings.endpoints.remoteConfig, .largestReply = kLargestDocument},
                   {owner, [this](const HttpReply& reply) { OnReply(reply); }});
    } else {
        MainThread::Post({owner, [this] { FallBackOnCache(); }});
    }
}

std::string LocalRemoteConfig::GetJson(std::string_view key, std::string_view fallback) const {
    // Comes before the forced value, which is therefore also held back until a fetch has brought a
    // document.
    if (!document) return std::string{fallback};
    const std::optional<std::string>& forced = Settings::Current().forcedRemoteConfig;
    // Only this key is forced, and its text is returned unparsed; other keys come from the
    // document.
    if (forced && key == "defaultConfig") return *forced;
    const std::optional<Json> value = document->Find(key);
    return value ? value->Raw().dump() : std::string{fallback};
}

void LocalRemoteConfig::FetchWithoutServer() {
    // The asset plays the server's part, so the origin is reported as Remote.
    document = AssetFiles::ReadJson("remote_config.json");
    fetchCompleted(Origin::Remote);
}

void LocalRemoteConfig::OnReply(const HttpReply& reply) {
    // A failed reply also drops the document of an earlier fetch; the cache then takes its place.
    document = reply.Succeeded() ? ParseObject(reply.body) : std::nullopt;
    if (!document) {
        Log::Warning("No remote configuration: {}", reply.Succeeded() ? "not a JSON object" : reply.error);
        return FallBackOnCache();
    }
    // Reached only by a reply that parsed, so a bad one never replaces a good cache. An unchanged
    // reply isn't written again, and a failed write costs only the cache, not this session's
    // values.
    if (ReadFile(CacheFile()) != reply.body) {
        if (const std::error_code error = WriteFileAtomically(CacheFile(), reply.body)) {
            Log::Warning("The remote configuration can't be cached: {}", error.message());
        }
    }
    fetchCompleted(Origin::Remote);
}

void LocalRemoteConfig::FallBackOnCache() {
    // An absent or malformed cache leaves no document: the origin is Default and GetJson returns
    // its fallbacks.
    document = ParseObject(ReadFile(CacheFile()).value_or(""));
    fetchCompleted(document ? Origin::Cached : Origin::Default);
}

}  // namespace platform
