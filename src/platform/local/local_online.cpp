/*
 * Answers consent, review and social requests within the process, deferring each callback through
 * AnswerLater. The exception is a consent record with an address, which goes out over HTTP. A
 * review takes two steps: RequestFlow issues a ticket and LaunchFlow spends it.
 */
#include "platform/local/local_online.h"

#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/core/json.h"
#include "platform/journal.h"
#include "platform/local/answer_later.h"
#include "platform/services.h"
#include "platform/settings.h"

namespace platform {
namespace {

using namespace engine;

std::string ConsentReplyTo(std::string_view body) {
    using nlohmann::ordered_json;
    try {
        const Json record = Json::Parse(body, "consent record");
        if (!record.IsObject()) record.Fail("expected an object");
        return ordered_json{{"Status", 0}, {"Message", ""}, {"ConsentData", record.Raw()}}.dump();
    } catch (const AssetError&) {
        return ordered_json{{"Status", 1}, {"Message", "The record is not a JSON object"}}.dump();
    }
}

}  // namespace

void LocalConsent::Post(HttpRequest request, Delegate<const HttpReply&> onReply) {
    if (!request.url.empty()) return Http::Send(std::move(request), std::move(onReply));
    // The HTTP status is 200 even for a record that is turned down; only the Status in the body, 0
    // or 1, tells them apart.
    AnswerLater(std::move(onReply),
                HttpReply{.status = 200, .body = ConsentReplyTo(request.body.value_or(""))});
}

void LocalReview::RequestFlow(Delegate<Error, Ticket> onReady) {
    const Ticket ticket{++ticketsIssued};
    unusedTickets.insert(ticket);
    AnswerLater(std::move(onReady), Error::None, ticket);
}

void LocalReview::LaunchFlow(Ticket ticket, Delegate<Error> onFinished) {
    // Erasing both checks the ticket and spends it: a second launch with the same one gets
    // InvalidTicket and opens nothing.
    if (unusedTickets.erase(ticket) == 0) return AnswerLater(std::move(onFinished), Error::InvalidTicket);
    Services::EventJournal().Record({"review", "review_launched"});
    // Without a store page in the settings this does nothing, and the flow still ends with
    // Error::None.
    Services::Links().Open(Settings::Current().links.storePage);
    AnswerLater(std::move(onFinished), Error::None);
}

void LocalSocial::Initialize(Delegate<> onDone, Delegate<bool>) {
    // Set at once, so IsInitialized is already true before onDone is called.
    isInitialized = true;
    AnswerLater(std::move(onDone));
}

void LocalSocial::ReportActivation() {
    Services::EventJournal().Record({"social", "app_activated"});
}

std::string LocalSocial::UserAgent() const {
    return "Local/" + Application::version;
}

}  // namespace platform
