/*
 * Records entries through Journal and reads back the files it leaves in the sandbox's data folder,
 * one JSON object to a line. The tests cover the form of a line, writing from several threads
 * across a rotation, the feed held in memory, and files or folders that are damaged or in the way.
 * Failures to write are counted in the log text, since Record itself reports nothing to its caller
 * here.
 */
#include "platform/journal.h"

#include <fstream>
#include <functional>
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
        // Trim takes off the last line end, which would otherwise give Split an empty extra line
        // and upset the counts.
        return Split(Trim(ReadFile(DataFolder() / file).value()), "\n");
    }
};

TEST_F(JournalTest, EntryIsOneLineOfJsonWithItsTypesAndOrder) {
    // z comes before count to show that parameters keep their given order and aren't sorted. The
    // byte \xff isn't valid UTF-8 and comes out as the replacement character, and the line break
    // is escaped so that the entry stays on one line.
    Journal{"log"}.Record({"shop", "buy", {{"z", "a\n\xff"}, {"count", 3}, {"price", 0.5}}});
    EXPECT_THAT(Lines("log.jsonl"),
                testing::ElementsAre(R"({"time":"2026-01-15 12:00:00","service":"shop","name":"buy",)"
                                     R"("params":{"z":"a\n�","count":3,"price":0.5}})"));
}

TEST_F(JournalTest, ThreadsLoseNothingAcrossARotation) {
    // Time, service and name alone take 62 bytes a line, so 400 entries come to at least 24,800
    // and must rotate. The total also has to fit in two files, as only the old and the current one
    // are counted.
    constexpr size_t kFullSize = 20'000;
    Journal journal{"log", kFullSize};
    {
        // The threads are joined when this vector goes out of scope, so all the records are made
        // before the files are read.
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
    // Taking empties the feed but doesn't stop or restart it, so the second take finds nothing.
    EXPECT_THAT(journal.TakeFeed(), testing::ElementsAre(testing::Field(&JournalEntry::name, "heard")));
    EXPECT_TRUE(journal.TakeFeed().empty());
}

TEST_F(JournalTest, LineCutShortByAFullDiskIsEndedBeforeTheNext) {
    // The temporary stream is closed at the end of the statement, so the half line, without a line
    // end, is on disk before the journal opens the file.
    std::ofstream{DataFolder() / "log.jsonl"} << R"({"time":"2026-01-15 12:00:00","service":"sh)";
    Journal{"log"}.Record({"test", "after"});
    const std::vector<std::string> lines = Lines("log.jsonl");
    // The message shows the whole file if the new entry was glued to the half line, and the
    // assertion keeps lines[1] within range.
    ASSERT_EQ(lines.size(), 2u) << ReadFile(DataFolder() / "log.jsonl").value();
    EXPECT_THAT(lines[1], testing::StartsWith(R"({"time")"));
    EXPECT_THAT(lines[1], testing::HasSubstr(R"("name":"after")"));
}

TEST_F(JournalTest, LinkPlantedInItsPlaceIsNotWrittenThrough) {
    const std::filesystem::path victim = DataFolder().parent_path() / "victim";
    // A hard link can't be told from an ordinary file by its type as a symbolic link can, so both
    // kinds are tried.
    const std::function<void(const std::filesystem::path&)> plants[] = {
        [&](const auto& file) { std::filesystem::create_symlink(victim, file); },
        [&](const auto& file) { std::filesystem::create_hard_link(victim, file); },
    };
    for (const auto& plant : plants) {
        std::ofstream{victim} << "keep";
        plant(DataFolder() / "log.jsonl");
        Journal{"log"}.Record({"test", "one"});
        EXPECT_EQ(ReadFile(victim), "keep");
        // This removes the link and not the file it leads to, and frees the name for the next kind
        // of link.
        std::filesystem::remove(DataFolder() / "log.jsonl");
    }
    // Three pieces mean two occurrences, one for each kind of link.
    EXPECT_EQ(Split(LogText(), "can't be written").size(), 3u);
}

TEST_F(JournalTest, UnusableFolderIsReportedOnce) {
    // The data folder's path is then taken by an ordinary file, so no folder can be used or made
    // there.
    Application::dataFolder = DataFolder() / "file";
    std::ofstream{Application::dataFolder} << "in the way";
    Journal journal{"log"};
    EXPECT_FALSE(journal.IsWritable());
    journal.Record({"test", "one"});
    journal.Record({"test", "two"});
    // Two pieces mean a single report, although one journal was opened and two entries were
    // recorded.
    EXPECT_EQ(Split(LogText(), "can't be written").size(), 2u);
}

}  // namespace
}  // namespace test
