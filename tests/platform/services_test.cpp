/*
 * Calls the platform services directly, with a loopback server where a reply has to come over
 * HTTP. Replies arrive through callbacks, so a test makes its request, runs frames and then looks
 * at what the callback noted. The behaviour is steered by writing to the current Settings between
 * calls. Events are read from the feed of the shared journal, which the fixture starts before the
 * test body runs.
 */
#include "platform/services.h"

#include <fstream>
#include <thread>

#include "engine/core/application.h"
#include "platform/journal.h"
#include "platform/settings.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace test {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;
using Origin = RemoteConfigService::Origin;

class ServicesTest : public EngineTest {
protected:
    ServicesTest() { Services::EventJournal().StartFeed(); }

    // The origin of a fetch, and the configuration after it.
    std::pair<Origin, std::string> Fetch() {
        // Declared before the listener and so destroyed after it, because the handler bound to the
        // listener writes to this variable.
        std::optional<Origin> origin;
        Entity listener;
        Services::RemoteConfig().fetchCompleted.Add(&listener, [&](Origin reported) { origin = reported; });
        Services::RemoteConfig().Fetch();
        // Completion mustn't be reported from inside Fetch, but only once frames run.
        EXPECT_FALSE(origin);
        RunFrames();
        // value() throws if no completion came at all, and "none" is what GetJson gives back when
        // the configuration has no such key.
        return {origin.value(), Services::RemoteConfig().GetJson("defaultConfig", "none")};
    }

    std::string PostConsent(HttpRequest request) {
        std::string body;
        Services::Consent().Post(std::move(request),
                                 {&owner, [&](const HttpReply& reply) { body = reply.body; }});
        RunFrames();
        return body;
    }

    static std::vector<std::string> Events() {
        std::vector<std::string> events;
        // Taking empties the feed, so a call returns only the events since the one before. Name
        // and parameters are joined without a space, as in won{"score":"0"}.
        for (const JournalEntry& entry : Services::EventJournal().TakeFeed()) {
            events.push_back(entry.name + entry.ParametersJson());
        }
        return events;
    }

    Entity owner;
    // Refers to the live settings: the services see what a test writes here, and Settings::Load
    // changes the same object.
    Settings& settings = Settings::Current();
};

TEST_F(ServicesTest, SettingsFileOverridesOnlyWhatItNamesAndMistakesAreErrors) {
    Settings::Load();
    WriteAsset("settings.json", R"({"links": {"gamePage": "shipped", "storePage": "shipped"}})");
    const std::filesystem::path file = DataFolder() / "mine.json";
    std::ofstream{file} << R"({"offline": true, "links": {"storePage": "mine"}})";
    // The shipped asset is read again and the file laid over it key by key, inside links as well:
    // gamePage comes from the asset and storePage from the file.
    Settings::Load(file);
    EXPECT_TRUE(settings.offline);
    EXPECT_EQ(settings.links.gamePage, "shipped");
    EXPECT_EQ(settings.links.storePage, "mine");

    std::ofstream{file} << R"({"links": {"storPage": ""}})";
    // A misspelt key isn't ignored: the error names the file and the full path of the key.
    EXPECT_THAT(ErrorOf([&] { Settings::Load(file); }), HasSubstr("mine.json: links.storPage"));
    EXPECT_THAT(ErrorOf([] { Settings::Load("absent.json"); }), HasSubstr("absent.json"));
}

TEST_F(ServicesTest, ShippedConfigurationIsServedUnlessAnotherIsForced) {
    EXPECT_THAT(Fetch(), testing::Pair(Origin::Remote, HasSubstr(R"("is_enable_story_mode":true)")));
    settings.forcedRemoteConfig = "{}";
    // The forced text is taken as the value of defaultConfig itself, not as an object that holds
    // that key.
    EXPECT_THAT(Fetch(), testing::Pair(Origin::Remote, "{}"));
}

TEST_F(ServicesTest, BadRepliesFallBackOnTheLastGoodConfiguration) {
    LoopbackServer server;
    settings.endpoints.remoteConfig = server.Url("/config");
    // The server has no answer at this address yet and nothing was fetched before, so there is
    // neither a reply nor a cached configuration.
    EXPECT_THAT(Fetch(), testing::Pair(Origin::Default, "none"));

    server.Serve("/config", {R"({"defaultConfig": {"a": 1}})"});
    EXPECT_THAT(Fetch(), testing::Pair(Origin::Remote, R"({"a":1})"));

    // The first body is refused for its status alone, since the same {} is accepted at the end of
    // the test. The others have no fault but their content, such as an array instead of an object,
    // or 9,999 brackets that are opened and not closed.
    const LoopbackServer::Answer badAnswers[] = {
        {"{}", 500}, {""}, {"[1]"}, {"{\xff"}, {std::string(9999, '[')}};
    for (const LoopbackServer::Answer& answer : badAnswers) {
        server.Serve("/config", answer);
        EXPECT_THAT(Fetch(), testing::Pair(Origin::Cached, R"({"a":1})"));
    }

    server.Serve("/config", {"{}"});
    settings.offline = true;
    // A good reply is waiting on the server, so Cached shows that being offline keeps it from
    // being used.
    EXPECT_THAT(Fetch(), testing::Pair(Origin::Cached, R"({"a":1})"));
    settings.offline = false;
    // A good reply replaces the old configuration as a whole and isn't merged into it, so the
    // earlier a is gone and the key isn't found.
    EXPECT_THAT(Fetch(), testing::Pair(Origin::Remote, "none"));
}

TEST_F(ServicesTest, ConsentIsAnsweredInTheProcessUnlessItHasAnAddress) {
    // Without an address the body comes back as ConsentData, with B still before A.
    EXPECT_EQ(PostConsent({.body = R"({"B":1,"A":""})"}),
              R"({"Status":0,"Message":"","ConsentData":{"B":1,"A":""}})");
    // 7 is valid JSON but not an object, and is answered with a failing status.
    EXPECT_THAT(PostConsent({.body = "7"}), HasSubstr(R"("Status":1)"));

    LoopbackServer server;
    // A reply from an address is passed on as it came, even if it isn't JSON.
    EXPECT_EQ(PostConsent({.url = server.Serve("/consent", {"theirs"}), .body = "{}"}), "theirs");
}

TEST_F(ServicesTest, DependenciesAreCheckedOffTheMainThread) {
    // Starts as this thread's own id, so the last check also fails if the callback is never
    // called.
    std::thread::id checker = std::this_thread::get_id();
    Services::Analytics().CheckDependencies([&](AnalyticsService::DependencyStatus status) {
        EXPECT_EQ(status, AnalyticsService::DependencyStatus::Available);
        checker = std::this_thread::get_id();
    });
    RunFrames();
    EXPECT_NE(checker, std::this_thread::get_id());
}

TEST_F(ServicesTest, EventsShareOneJournalAndCrashReportsHaveTheirOwn) {
    Services::Analytics().LogEvent("level_start", {{"level", "12"}});
    Services::Attribution().SendEvent("won", {{"score", "0"}});
    Services::Haptics().Play(HapticPreset::MediumImpact);
    Services::Links().Open("");
    Services::CrashReports().ReportNonFatal(std::runtime_error{"oops"});

    // ElementsAre allows nothing extra, so this also shows that the crash report stayed out of the
    // shared journal.
    EXPECT_THAT(Events(), ElementsAre(R"(level_start{"level":"12"})", R"(won{"score":"0"})",
                                      R"(haptic_played{"preset":"MediumImpact"})"));
    EXPECT_THAT(ReadFile(DataFolder() / "crashes.jsonl").value(), HasSubstr("oops"));
}

TEST_F(ServicesTest, ReviewTicketOpensTheStorePageOnce) {
    using Error = ReviewService::Error;
    settings.links.storePage = "https://store.example/game";
    std::vector<std::string> opened;
    Application::openLink.Add(&owner, [&](const std::string& address) { opened.push_back(address); });

    std::vector<Error> outcomes;
    const Delegate<Error> note{&owner, [&](Error error) { outcomes.push_back(error); }};
    // Both launches use the same ticket from inside the callback. The first uses it up, so the
    // second is told InvalidTicket and opens nothing.
    Services::Review().RequestFlow({&owner, [&](Error, ReviewService::Ticket ticket) {
                                        Services::Review().LaunchFlow(ticket, note);
                                        Services::Review().LaunchFlow(ticket, note);
                                    }});
    // The flow has two steps, as the launches are only made once the ticket has arrived, so one
    // frame isn't relied on for both.
    RunFrames(2);
    EXPECT_THAT(outcomes, ElementsAre(Error::None, Error::InvalidTicket));
    EXPECT_THAT(opened, ElementsAre(settings.links.storePage));
}

TEST_F(ServicesTest, IdentifiersOfAnEarlierRunAreKept) {
    // The file holds three lines of 32 characters in a fixed order: device, advertising, install.
    // Different letters show if two are mixed up.
    const std::string device(32, 'a'), advertising(32, 'b'), install(32, 'c');
    std::ofstream{DataFolder() / "identifiers.txt"} << device << '\n'
                                                    << advertising << '\n'
                                                    << install << '\n';

    AdvertisingIdentity identity;
    Services::Device().RequestAdvertisingId(
        {&owner, [&](const AdvertisingIdentity& got) { identity = got; }});
    RunFrames();
    EXPECT_EQ(Services::Device().UniqueId(), device);
    EXPECT_EQ(identity.id, advertising);
    EXPECT_EQ(Services::Attribution().InstallId(), install);
}

TEST_F(ServicesTest, DamagedIdentifiersAreMadeAnewAndStored) {
    // The number of lines is right but none has 32 characters, so the identifiers are judged by
    // their form and not just by the file being there.
    std::ofstream{DataFolder() / "identifiers.txt"} << "one\ntwo\nthree\n";
    const std::string device = Services::Device().UniqueId();
    EXPECT_EQ(device.size(), 32u);
    EXPECT_NE(device, Services::Attribution().InstallId());
    // The new device identifier has to be stored in the first line, where a later run looks for
    // it.
    EXPECT_THAT(ReadFile(DataFolder() / "identifiers.txt").value(), testing::StartsWith(device + "\n"));
}

}  // namespace
}  // namespace test
