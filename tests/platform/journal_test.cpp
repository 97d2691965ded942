#include "platform/journal.h"

#include <fstream>
#include <thread>

#include "engine/core/application.h"
#include "engine/core/text.h"
#include "support/engine_test.h"

namespace test {
namespace {

using namespace platform;

class JournalTest : public SandboxTest {
protected:
    std::vector<std::string> Lines(const char* file) const {
        return Split(Trim(ReadFile(DataFolder() / file).value()), "\n");
    }
};

TEST_F(JournalTest, EntryIsOneLineOfJsonWithItsTypesAndOrder) {
    Journal{"log"}.Record({"shop", "buy", {{"z", "a\n\xff"}, {"count", 3}, {"price", 0.5}}});
    EXPECT_THAT(Lines("log.jsonl"),
                testing::ElementsAre(R"({"time":"2026-01-15 12:00:00","service":"shop","name":"buy",)"
                                     R"("params":{"z":"a\n�","count":3,"price":0.5}})"));
}

TEST_F(JournalTest, ThreadsLoseNothingAcrossARotation) {
    constexpr size_t kFullSize = 20'000;
    Journal journal{"log", kFullSize};
    {
        std::vector<std::jthread> threads;
        for (int i = 0; i < 4; ++i) {
            threads.emplace_back([&] {
                for (int count = 0; count < 100; ++count) journal.Record({"test", "tick"});
            });
        }
    }
    EXPECT_LE(file_size(DataFolder() / "log.old.jsonl"), kFullSize);
    EXPECT_EQ(Lines("log.old.jsonl").size() + Lines("log.jsonl").size(), 400u);
}

TEST_F(JournalTest, FeedHoldsOnlyWhatCameSinceItWasStartedOrTaken) {
    Journal journal{"log"};
    journal.Record({"test", "unheard"});
    journal.StartFeed();
    journal.Record({"test", "heard"});
    EXPECT_THAT(journal.TakeFeed(), testing::ElementsAre(testing::Field(&JournalEntry::name, "heard")));
    EXPECT_TRUE(journal.TakeFeed().empty());
}

TEST_F(JournalTest, UnusableFolderIsReportedOnce) {
    Application::dataFolder = DataFolder() / "file";
    std::ofstream{Application::dataFolder} << "in the way";
    Journal journal{"log"};
    EXPECT_FALSE(journal.IsWritable());
    journal.Record({"test", "one"});
    journal.Record({"test", "two"});
    EXPECT_EQ(Split(LogText(), "can't be written").size(), 2u);
}

}  // namespace
}  // namespace test
