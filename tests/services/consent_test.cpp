#include <thread>

#include "framework/user_prefs.h"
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

constexpr char kAccepted[] = R"({"Status":0,"Message":"","ConsentData":{"App":1,"DeviceId":"theirs"}})";

class ConsentTest : public EngineTest {
protected:
    ConsentTest() {
        platform::Settings::Current().endpoints.consent = server.Url("/consent");
        QeldGDPR::Init();
        RunFrames(2);
    }

    ConsentStatus Ask(void (*request)(const QeldGDPR::ConsentResponse&), LoopbackServer::Answer answer) {
        server.Serve("/consent", std::move(answer));
        std::optional<ConsentStatus> result;
        request({&Entity::Process(), [&](ConsentStatus status) { result = status; }});
        for (; !result; RunFrames()) std::this_thread::sleep_for(2ms);
        return *result;
    }

    LoopbackServer server;
};

TEST_F(ConsentTest, StoresTheBackendsRecordAndPostsAgainOnlyAfterAChange) {
    EXPECT_EQ(Ask(QeldGDPR::GetConsent, {.body = kAccepted}), ConsentStatus::success);
    EXPECT_EQ(DataProtection::GetStoredConsentData()->DeviceId, "theirs");
    const std::string sent = server.Requests().at(0).body;
    EXPECT_THAT(sent, testing::StartsWith(R"({"App":1,"Platform":2,"Action":1,"DeviceId":")"));
    EXPECT_THAT(sent, testing::EndsWith(R"("Id5":"","Id5Type":0})"));
    EXPECT_EQ(Ask(QeldGDPR::GetConsent, {.body = kAccepted}), ConsentStatus::fail);

    const LoopbackServer::Answer echo{.body = R"({"Status":0,"ConsentData":)" + sent + "}"};
    EXPECT_EQ(Ask(QeldGDPR::UpdateConsent, echo), ConsentStatus::success);
    EXPECT_THAT(server.Requests().at(1).body, HasSubstr(R"("Action":2)"));
    EXPECT_EQ(Ask(QeldGDPR::UpdateConsent, echo), ConsentStatus::fail);
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(ConsentTest, RefusalGarbageAndSilenceStoreNothing) {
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

    Calendar::Advance(47h);
    EXPECT_FALSE(AskForRating::CanAskForRating());
    EXPECT_TRUE(ui::DialogCrossPromo::WillShow());
    UserPrefs::setInt("CrossPromoShownCountBeforeAction", 4);
    EXPECT_FALSE(ui::DialogCrossPromo::WillShow());

    Calendar::Advance(26h);
    ui::DialogCrossPromo::TakeAction();
    EXPECT_TRUE(AskForRating::CanAskForRating() && ui::DialogCrossPromo::WillShow());
    AskForRating::SetDontAksMeAgain();
    UserPrefs::setInt("CrossPromoShownCountAfterAction", 1);
    EXPECT_FALSE(AskForRating::CanAskForRating() || ui::DialogCrossPromo::WillShow());
}

}  // namespace
}  // namespace test
