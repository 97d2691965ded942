/*
 * Exercises the consent exchange with a backend and the pacing of the rating and promotion
 * prompts. The consent tests share a fixture that installs a device with a changeable identifier
 * and points the consent endpoint at a loopback server. Ask serves one answer, sends one request
 * and runs frames until the delegate reports, so a test reads as a row of exchanges. What one
 * exchange stores decides whether the next one posts, which makes the order of calls inside a test
 * part of what it checks.
 */
#include <thread>

#include "framework/user_prefs.h"
#include "platform/local/local_device.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "services/consent/qeld_gdpr.h"
#include "services/social/ask_for_rating.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"
#include "ui/dialogs/menu/dialog_cross_promo.h"

namespace test {
namespace {

using namespace services;
using namespace std::chrono_literals;
using testing::HasSubstr;

// The identifier differs from the device's own "first", so a test can tell the backend's record
// from the one that was sent.
constexpr char kAccepted[] = R"({"Status":0,"Message":"","ConsentData":{"App":1,"DeviceId":"theirs"}})";

// A device without an advertising identifier, whose own identifier changes as after a reset.
struct ChangingDevice : platform::LocalDevice {
    std::string UniqueId() override { return id; }
    // Returns false and leaves the delegate uncalled, so the record has to go out with UniqueId
    // alone.
    bool RequestAdvertisingId(Delegate<const platform::AdvertisingIdentity&>) override { return false; }

    std::string id = "first";
};

class ConsentTest : public EngineTest {
protected:
    ConsentTest() {
        // The services take ownership here; the raw pointer stays behind only so that a test can
        // change the identifier later.
        platform::Services::Installed().device = std::unique_ptr<ChangingDevice>{device};
        platform::Settings::Current().endpoints.consent = server.Url("/consent");
        QeldGDPR::Init();
        RunFrames(2);
    }

    // Turns the asynchronous request into a plain call: the status that the delegate delivers
    // becomes the return value.
    ConsentStatus Ask(void (*request)(const QeldGDPR::ConsentResponse&), LoopbackServer::Answer answer) {
        server.Serve("/consent", std::move(answer));
        std::optional<ConsentStatus> result;
        request({&Entity::Process(), [&](ConsentStatus status) { result = status; }});
        // The reply crosses a real socket, so the loop gives it real time between frames. It has
        // no limit of its own and relies on the request reporting in the end, also when the server
        // stays silent.
        for (; !result; RunFrames()) std::this_thread::sleep_for(2ms);
        return *result;
    }

    ChangingDevice* device = new ChangingDevice;
    LoopbackServer server;
};

TEST_F(ConsentTest, StoresTheBackendsRecordAndPostsAgainOnlyAfterTheDeviceChanges) {
    EXPECT_EQ(Ask(QeldGDPR::GetConsent, {.body = kAccepted}), ConsentStatus::success);
    // What is stored is the backend's record, not a copy of the one posted.
    EXPECT_EQ(DataProtection::GetStoredConsentData()->DeviceId, "theirs");
    const std::string sent = server.Requests().at(0).body;
    EXPECT_THAT(sent, testing::StartsWith(R"({"App":1,"Platform":2,"Action":1,"DeviceId":"first")"));
    EXPECT_THAT(sent, testing::EndsWith(R"("Id5":"","Id5Type":0})"));
    // A consent is already stored, so this fails without reaching the server; the request count at
    // the end of the test shows it.
    EXPECT_EQ(Ask(QeldGDPR::GetConsent, {.body = kAccepted}), ConsentStatus::fail);
    // The backend wrote its own record, but this device has sent nothing new.
    EXPECT_EQ(Ask(QeldGDPR::UpdateConsent, {.body = kAccepted}), ConsentStatus::fail);

    device->id = "second";
    EXPECT_EQ(Ask(QeldGDPR::UpdateConsent, {.body = kAccepted}), ConsentStatus::success);
    EXPECT_THAT(server.Requests().at(1).body, HasSubstr(R"("Action":2,"DeviceId":"second")"));
    EXPECT_EQ(Ask(QeldGDPR::UpdateConsent, {.body = kAccepted}), ConsentStatus::fail);
    // Five exchanges, two posts: the first one, and the one after the identifier changed from
    // "first" to "second".
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(ConsentTest, AConsentStoredBeforeTheDeviceKeptWhatItSentIsComparedAsItStands) {
    for (const auto& [storedId, posts] : {std::pair{"first", false}, std::pair{"older", true}}) {
        // Written by hand in a form that holds only the record. "first" equals the device's
        // identifier, so nothing is posted; "older" differs, so one record goes out.
        UserPrefs::setString("GDPR", fmt::format(R"({{"App":1,"Platform":2,"DeviceId":"{}"}})", storedId));
        // The server's list grows over both rounds, so each round counts from where it began.
        const size_t before = server.Requests().size();
        EXPECT_EQ(Ask(QeldGDPR::UpdateConsent, {.body = kAccepted}) == ConsentStatus::success, posts)
            << storedId;
        EXPECT_EQ(server.Requests().size() - before, posts ? 1u : 0u) << storedId;
    }
}

// Notes where each record would go, and answers as a server that can't be reached.
struct NotingConsent : platform::ConsentService {
    void Post(HttpRequest request, Delegate<const HttpReply&> onReply) override {
        urls.push_back(request.url);
        // Answers inside the call, so a posted record and a refused address both end in fail; only
        // the noted URLs tell them apart.
        onReply(HttpReply{.error = "unreachable"});
    }

    std::vector<std::string> urls;
};

TEST_F(ConsentTest, TheRecordGoesOnlyOverHttpsOrToThisMachine) {
    auto* backend = new NotingConsent;
    platform::Services::Installed().consent = std::unique_ptr<NotingConsent>{backend};
    const std::pair<const char*, bool> cases[] = {
        {"https://consent.example/c", true},   {"HTTPS://consent.example/c", true},
        {"http://127.0.0.1:8080/c", true},     {"http://localhost/c", true},
        {"http://[::1]:8080/c", true},         {"http://consent.example/c", false},
        {"HTTP://consent.example", false},     {"http://127.0.0.1@consent.example/c", false},
        {"http://127.0.0.1.example/c", false}, {"ftp://consent.example/c", false},
    };
    for (const auto& [url, isPosted] : cases) {
        platform::Settings::Current().endpoints.consent = url;
        backend->urls.clear();
        std::optional<ConsentStatus> result;
        QeldGDPR::GetConsent({&Entity::Process(), [&](ConsentStatus status) { result = status; }});
        RunFrames();
        EXPECT_EQ(result, ConsentStatus::fail) << url;
        EXPECT_EQ(backend->urls.size(), isPosted ? 1u : 0u) << url;
    }
    EXPECT_THAT(LogText(), HasSubstr("http://consent.example/c"));
}

TEST_F(ConsentTest, RefusalGarbageAndSilenceStoreNothing) {
    // Each answer spoils one thing: the status, the missing record, the HTTP code, the syntax, the
    // JSON type, and last the time. That last body is good but 30 seconds late, so the request
    // must give up by itself to end in fail.
    const LoopbackServer::Answer answers[] = {{.body = R"({"Status":1,"ConsentData":{"App":1}})"},
                                              {.body = R"({"Status":0})"},
                                              {.body = kAccepted, .status = 500},
                                              {.body = "<html>"},
                                              {.body = "[]"},
                                              {.body = kAccepted, .delay = 30s}};
    for (const auto& answer : answers) {
        EXPECT_EQ(Ask(QeldGDPR::GetConsent, answer), ConsentStatus::fail) << answer.body;
        EXPECT_FALSE(QeldGDPR::haveConsent()) << answer.body;
    }
    EXPECT_THAT(LogText(), HasSubstr("Backend response could not be parsed: <html>"));
}

using PromptPacingTest = EngineTest;

TEST_F(PromptPacingTest, RatingAndPromotionWaitTheirTurn) {
    Calendar::SetVirtual(*ParseDate("2026-03-01"));
    EXPECT_TRUE(AskForRating::CanAskForRating() && ui::DialogCrossPromo::WillShow());
    AskForRating::DidShowDialogNow();
    UserPrefs::setDate("CrossPromoLastShown", Calendar::UtcNow());

    // After 47 hours the promotion may show again but the rating prompt may not, so the two waits
    // differ.
    Calendar::Advance(47h);
    EXPECT_FALSE(AskForRating::CanAskForRating());
    EXPECT_TRUE(ui::DialogCrossPromo::WillShow());
    // Without an action, four showings are enough to silence the promotion.
    UserPrefs::setInt("CrossPromoShownCountBeforeAction", 4);
    EXPECT_FALSE(ui::DialogCrossPromo::WillShow());

    // Now 47 + 26 = 73 hours have passed, which is enough for the rating prompt too.
    Calendar::Advance(26h);
    ui::DialogCrossPromo::TakeAction();
    EXPECT_TRUE(AskForRating::CanAskForRating() && ui::DialogCrossPromo::WillShow());
    AskForRating::SetDontAksMeAgain();
    // After an action a single showing silences the promotion, where four were needed before it.
    UserPrefs::setInt("CrossPromoShownCountAfterAction", 1);
    EXPECT_FALSE(AskForRating::CanAskForRating() || ui::DialogCrossPromo::WillShow());
}

}  // namespace
}  // namespace test
