/*
 * Checks saved preferences against real files: a test changes values through Preferences, then
 * reads the main and spare files back with its own PreferenceFile or as raw bytes. Several tests
 * work the other way round and put good, damaged or planted files in place before the first call
 * to Preferences, so that its loading is what gets tested. Work that could hang, that gives up
 * rights or that must be killed halfway runs in forked processes, which share the data folder with
 * the test but not its memory.
 */
#include "engine/storage/preferences.h"

#include <csignal>
#include <fstream>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/storage/files.h"
#include "engine/storage/preference_file.h"
#include "support/engine_test.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using Value = Preferences::Value;

class PreferencesTest : public EngineTest {
protected:
    // What the next start would find.
    PreferenceTable Saved() const { return PreferenceFile{file}.Read().value_or(PreferenceTable{}); }

    // Starts another copy of the game that saves two related values until it is killed.
    static pid_t StartSaving() {
        // The child gets 0 from fork, falls through to the endless loop and never returns to the
        // test, so the caller has to kill it and wait for it.
        if (const pid_t child = fork()) return child;
        // Counting goes on from the saved round, so copies started later build on what the killed
        // ones left.
        for (int round = Preferences::GetInt("round") + 1;; ++round) {
            Preferences::SetInt("round", round);
            // The length jumps from round to round, so files of very different sizes replace each
            // other: round 7 gives just "7", round 8 gives 3000 x's and then "8". The number at
            // the end ties the text to its round.
            Preferences::SetString("echo", std::string(round % 7 * 3000, 'x') + std::to_string(round));
            Preferences::Flush();
        }
    }

    // Runs `body` in another process, which must end well within `seconds`.
    testing::AssertionResult InAnotherProcess(const std::function<void()>& body,
                                              unsigned seconds = 20) const {
        // Output still buffered at the fork would be copied into the child and printed twice.
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            // Nothing here handles SIGALRM, so its default action ends a child that is stuck, and
            // the parent can tell this from a failed check.
            alarm(seconds);
            body();
            if (testing::Test::HasFailure()) std::cout << "Its log:\n" << LogText();
            std::fflush(nullptr);
            // Failures noted in the child stay in its memory, so the exit status has to carry them
            // to the parent. _exit skips the destructors and exit handlers of the copied test
            // program, and also the flushing of stdio, hence the flush just before it.
            _exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM)
            return testing::AssertionFailure() << "it hung";
        // This is the raw status from waitpid, not the exit code: an exit with 1 shows as 256.
        if (status != 0) return testing::AssertionFailure() << "it failed: " << status;
        return testing::AssertionSuccess();
    }

    // The data folder must exist by now, because directory_iterator throws on a missing one.
    std::vector<std::string> DamagedFiles() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator{DataFolder()}) {
            if (entry.path().string().find("damaged") != std::string::npos) names.push_back(entry.path());
        }
        return names;
    }

    const fs::path file = DataFolder() / "preferences.txt";
    const fs::path spare = DataFolder() / "preferences.spare.txt";
};

TEST_F(PreferencesTest, AbsentValueOrOneOfAnotherTypeReadsAsTheFallback) {
    Preferences::SetInt("coins", 5);
    EXPECT_EQ(Preferences::GetInt("coins", 9), 5);
    // The stored int 5 isn't converted: asking for a float gives the fallback 9.
    EXPECT_EQ(Preferences::GetFloat("coins", 9), 9);
    EXPECT_EQ(Preferences::GetString("coins", "none"), "none");

    // Saving first puts the key on disk, so the empty table at the end shows that the deletion was
    // written too.
    Preferences::Save();
    Preferences::Delete("coins");
    Preferences::Save();
    EXPECT_EQ(Preferences::GetInt("coins", 9), 9);
    EXPECT_TRUE(Saved().empty());
}

TEST_F(PreferencesTest, AnyTextAndAnyNumberSurviveARestart) {
    // Percent signs, a line break and the word "checksum" come first, then each byte value from 0
    // to 255: 272 bytes, used as both key and value.
    std::string everyByte = "%0A%25\nchecksum ";
    for (int byte = 0; byte < 256; ++byte) everyByte.push_back(static_cast<char>(byte));
    const PreferenceTable table = {
        {everyByte, everyByte}, {"", ""},          {"least", INT_MIN},     {"third", 1.0f / 3},
        {"tiny", 1e-45f},       {"huge", FLT_MAX}, {"endless", -INFINITY},
    };
    // Write's result is false when it succeeds. The table reaches the disk before this test first
    // calls Preferences, so Find can answer only from what was loaded.
    ASSERT_FALSE(PreferenceFile{file}.Write(table));
    for (const auto& [key, value] : table) EXPECT_EQ(Preferences::Find(key), value);

    // NaN is unequal even to itself, so it can't go through the comparison above and needs isnan.
    Preferences::SetFloat("nan", NAN);
    Preferences::Save();
    EXPECT_TRUE(std::isnan(std::get<float>(Saved().at("nan"))));
}

TEST_F(PreferencesTest, ChangesAreSavedUnaskedAndOnLeaving) {
    Preferences::SetInt("coins", 1);
    RunSeconds(0.5);
    EXPECT_EQ(Saved().at("coins"), Value{1});

    Preferences::SetInt("coins", 2);
    // No frame runs after this, so pausing itself has to write the value.
    loop.SetPaused(true);
    EXPECT_EQ(Saved().at("coins"), Value{2});
    EXPECT_EQ(ReadFile(spare), ReadFile(file));
}

TEST_F(PreferencesTest, SavingWithoutAChangeLeavesTheDiskAlone) {
    Preferences::SetInt("coins", 1);
    Preferences::Save();
    // With the file gone, any write by the second Save would show, because it would bring the file
    // back.
    fs::remove(file);
    Preferences::SetInt("coins", 1);
    Preferences::Save();
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(PreferencesTest, DamagedFileIsSetAsideAndTheLastGoodCopyTakesOver) {
    ASSERT_FALSE(PreferenceFile{spare}.Write({{"coins", 7}}));
    std::ofstream{file} << "rubbish";
    // The first free name is taken, so setting the new rubbish aside must pick the next number and
    // keep the older file.
    std::ofstream{file.string() + ".damaged-1"} << "older rubbish";

    EXPECT_EQ(Preferences::GetInt("coins"), 7);
    Preferences::Save();
    EXPECT_EQ(Saved().at("coins"), Value{7});
    EXPECT_EQ(ReadFile(file.string() + ".damaged-1"), "older rubbish");
    EXPECT_EQ(ReadFile(file.string() + ".damaged-2"), "rubbish");
}

TEST_F(PreferencesTest, CopyThatCantBeReadIsLeftAloneAndNotSavedOver) {
    ASSERT_FALSE(PreferenceFile{file}.Write({{"coins", 9}}));
    ASSERT_FALSE(PreferenceFile{spare}.Write({{"coins", 7}}));
    const std::optional<std::string> before = ReadFile(file), spareBefore = ReadFile(spare);
    fs::permissions(file, fs::perms::none);
    EXPECT_TRUE(InAnotherProcess([&] {
        // Root reads any file: this game runs without that right.
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        // Version 3 of the capability call takes two of these structs. Zeroed, they clear every
        // right, including root's right to pass over file permissions; a process can't take that
        // back, so it happens in the child.
        __user_cap_data_struct none[2]{};
        ASSERT_EQ(syscall(SYS_capset, &header, none), 0);
        EXPECT_EQ(Preferences::GetInt("coins"), 7);
        Preferences::SetInt("coins", 8);
        Preferences::Save();
        Preferences::Flush();
        // Splitting at a phrase gives one piece more than the phrase occurs, so two pieces mean
        // one report.
        EXPECT_EQ(Split(LogText(), "can't be read").size(), 2u);
    }));
    EXPECT_EQ(ReadFile(file), before);
    EXPECT_EQ(ReadFile(spare), spareBefore);
    EXPECT_THAT(DamagedFiles(), testing::IsEmpty());
}

TEST_F(PreferencesTest, SavingNeverWaitsForAnotherProgramsLock) {
    fs::create_directories(DataFolder());
    // flock ties the lock to this open folder, not to the process, so code in the child that
    // opened the folder anew and asked for the lock would have to wait. It is held until the child
    // has ended.
    const int folder = open(DataFolder().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(flock(folder, LOCK_EX), 0);
    EXPECT_TRUE(InAnotherProcess([] {
        Preferences::SetInt("coins", 5);
        Preferences::Save();
        Preferences::SetInt("coins", 6);
        Preferences::Flush();
    }));
    close(folder);
    EXPECT_EQ(Saved().at("coins"), Value{6});
    EXPECT_EQ(ReadFile(spare), ReadFile(file));
}

TEST_F(PreferencesTest, WhatIsPlantedInAFilesPlaceIsNeitherFollowedNorWritten) {
    const fs::path victim = DataFolder().parent_path() / "victim";
    std::ofstream{victim} << "keep";
    fs::create_directories(DataFolder());
    // A save that wrote through this link would overwrite the victim, whose text is checked at the
    // end.
    fs::create_symlink(victim, file.string() + ".draft");
    Preferences::SetInt("coins", 3);
    Preferences::Save();
    EXPECT_EQ(Saved().at("coins"), Value{3});

    // In place of a new file, or of a copy to read: a link, a pipe that would never answer, a folder.
    const std::function<void(const fs::path&)> plants[] = {
        [&](const fs::path& at) { fs::create_symlink(victim, at); },
        [&](const fs::path& at) { mkfifo(at.c_str(), 0644); },
        [&](const fs::path& at) { fs::create_directory(at); },
    };
    for (const auto& plant : plants) {
        const fs::path planted = DataFolder() / "planted";
        plant(planted);
        EXPECT_EQ(FileSystem::Disk().Create(planted, "lost"), std::errc::file_exists);
        std::string bytes;
        // Opening a pipe for reading normally blocks until a writer comes, so a plain open would
        // hang here.
        EXPECT_EQ(FileSystem::Disk().Read(planted, bytes), NotARegularFile());
        fs::remove(planted);

        plant(spare);
        // Read has to clear the planted entry out of the way as well as refuse it, or the next
        // plant would find the place taken.
        EXPECT_FALSE(PreferenceFile{spare}.Read());
        // symlink_status looks at the entry itself, where a plain exists would follow a link to
        // the victim.
        EXPECT_FALSE(fs::exists(fs::symlink_status(spare)));
    }
    EXPECT_EQ(ReadFile(victim), "keep");
    EXPECT_EQ(DamagedFiles().size(), 3u);
}

TEST_F(PreferencesTest, EveryCutAndEveryFlippedByteIsNoticed) {
    ASSERT_FALSE(PreferenceFile{file}.Write({{"coins", 120}, {"ball", "red"}}));
    const std::string good = *ReadFile(file);
    for (size_t at = 0; at < good.size(); ++at) {
        std::string flipped = good;
        // Flipping the lowest bit changes the byte for certain. The cuts run from an empty file to
        // one that lacks just its last byte.
        flipped[at] ^= 1;
        for (const std::string& damaged : {flipped, good.substr(0, at)}) {
            std::ofstream{file} << damaged;
            EXPECT_FALSE(PreferenceFile{file}.Read()) << damaged;
        }
    }
}

TEST_F(PreferencesTest, FullDiskIsReportedOnceAndSavingResumesWhenThereIsRoom) {
    Preferences::SetInt("coins", 1);
    Preferences::Save();

    // Ignoring the signal makes a write beyond the limit fail with an error instead of killing the
    // test.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Only the soft limit drops, to 10 bytes; lowering the hard one could keep the test from
    // raising it again.
    const rlimit full{10, roomy.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    for (const int coins : {2, 3}) {
        Preferences::SetInt("coins", coins);
        Preferences::Flush();
    }
    // The limit holds for every file this process writes, so it is lifted before the checks.
    setrlimit(RLIMIT_FSIZE, &roomy);

    EXPECT_EQ(Split(LogText(), "can't be saved").size(), 2u);
    EXPECT_EQ(Saved().at("coins"), Value{1});
    // Nothing was set since the failed saves, so the value 3 must still have been waiting to be
    // written.
    Preferences::Save();
    EXPECT_EQ(Saved().at("coins"), Value{3});
}

TEST_F(PreferencesTest, TwoCopiesKilledWhileSavingLeaveAWholeState) {
    // Gives both keys a value from the start, so the checks hold even if the first copies die
    // before saving.
    ASSERT_FALSE(PreferenceFile{file}.Write({{"round", 0}, {"echo", "0"}}));
    int round = 0;
    // Each pass kills two copies, so this makes at least 100 passes, and more until some save has
    // got through.
    for (int kills = 0; kills < 200 || round == 0; kills += 2) {
        // The list is built before the loop body runs, so both copies are already saving when the
        // first is killed.
        for (const pid_t copy : {StartSaving(), StartSaving()}) {
            std::this_thread::sleep_for(std::chrono::microseconds{Random().RangeInt(0, 5000)});
            kill(copy, SIGKILL);
            // Waiting makes sure that the copy is gone, so no one is writing when the file is read
            // below.
            waitpid(copy, nullptr, 0);
        }
        const PreferenceTable saved = Saved();
        ASSERT_EQ(saved.size(), 2u);
        round = std::get<int>(saved.at("round"));
        // A mix of two saves would show here: round 12 needs an echo that ends in "12".
        ASSERT_THAT(std::get<std::string>(saved.at("echo")), testing::EndsWith(std::to_string(round)));
    }
    for (const fs::directory_entry& entry : fs::directory_iterator{DataFolder()}) {
        EXPECT_THAT(entry.path().filename().string(), testing::Not(testing::HasSubstr("damaged")));
    }
}

TEST(SafeFileNameTest, NameStaysOneFileInItsFolder) {
    // The length 4 keeps the zero byte inside the name. In the last case each Chinese character
    // takes three bytes in UTF-8, so the name has 205 bytes, and the cut drops a character whole
    // rather than leave part of it.
    const std::pair<std::string, std::string> cases[] = {
        {"Level 1.xml", "Level 1.xml"},
        {"../../x", "_.._.._x"},
        {"", "_"},
        {{"a\0\\b", 4}, "a__b"},
        {std::string(199, 'a') + "关卡", std::string(199, 'a')},
    };
    for (const auto& [name, safe] : cases) EXPECT_EQ(SafeFileName(name), safe);
}

}  // namespace
}  // namespace test
