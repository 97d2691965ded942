#include <csignal>
#include <fstream>
#include <thread>

#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/game_process.h"
#include "engine/core/faults.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/core/worker.h"
#include "engine/storage/preference_file.h"
#include "engine/storage/preferences.h"
#include "game_support/main_game_test.h"
#include "game_support/random_player.h"

namespace test {
namespace {

namespace fs = std::filesystem;

// Long runs set SOUNDNESS_KILLS: tools/soak kills a thousand times.
int KillCount(int usual) {
    const char* text = std::getenv("SOUNDNESS_KILLS");
    return text ? ParseNumber<int>(text).value_or(usual) : usual;
}

std::vector<std::string> DamagedFilesIn(const fs::path& folder) {
    std::vector<std::string> damaged;
    for (const fs::directory_entry& entry : fs::directory_iterator{folder}) {
        if (entry.path().filename().string().find("damaged") != std::string::npos) {
            damaged.push_back(entry.path().filename().string());
        }
    }
    return damaged;
}

// What a saving process tells the one that kills it, through a pipe.
struct Note {
    enum Kind : int { Started, Saving, Saved } kind;
    // Started: the number that every key held at the start, or -1 when they differed. Else the number being
    // saved, or saved.
    int number;
};

// A child process that dies with the test, and talks back through a pipe.
class Child {
public:
    // Runs `body` in a new process, which never returns from it.
    explicit Child(const std::function<void(int noteOut)>& body) {
        int ends[2];
        if (pipe(ends) != 0) throw std::system_error{errno, std::generic_category(), "pipe"};
        std::fflush(nullptr);
        pid = fork();
        if (pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            close(ends[0]);
            body(ends[1]);
            _exit(EXIT_SUCCESS);
        }
        close(ends[1]);
        notesIn = ends[0];
    }
    Child(const Child&) = delete;
    ~Child() {
        Kill();
        close(notesIn);
    }

    // Blocks until the next note; none once the child has gone.
    std::optional<Note> NextNote() const {
        Note note{};
        return read(notesIn, &note, sizeof note) == sizeof note ? std::optional{note} : std::nullopt;
    }
    void Kill() {
        if (pid <= 0) return;
        kill(pid, SIGKILL);
        waitpid(std::exchange(pid, -1), nullptr, 0);
    }

private:
    pid_t pid = -1;
    int notesIn = -1;
};

void Tell(int noteOut, Note note) {
    if (write(noteOut, &note, sizeof note) != sizeof note) _exit(EXIT_FAILURE);
}

constexpr std::string_view kKeys[] = {"coins", "keys", "level", "skin", "chest"};

// Reads what the last run left, then saves ever larger numbers into every key, by each of the three ways
// that the game saves: at once, with the spare copy, and in the background.
void SaveUntilKilled(int noteOut) {
    std::optional<int> held;
    for (const std::string_view key : kKeys) {
        const int number = Preferences::GetInt(key, 0);
        if (held && *held != number) held = -1;
        held = held.value_or(number);
    }
    Tell(noteOut, {Note::Started, *held});
    for (int number = std::max(*held, 0) + 1; number < 1'000'000; ++number) {
        Tell(noteOut, {Note::Saving, number});
        for (const std::string_view key : kKeys) Preferences::SetInt(key, number);
        // A size that changes, so that a torn write would show.
        Preferences::SetString("story", std::string(number % 9 * 700, 'a' + number % 26));
        if (number % 3 == 0) {
            Preferences::Save();
        } else if (number % 3 == 1) {
            Preferences::Flush();
        } else {
            Preferences::EndFrame(1);
            Worker::WaitUntilAllIdle();
        }
        Tell(noteOut, {Note::Saved, number});
    }
}

class SavingTest : public SandboxTest {};

TEST_F(SavingTest, KillsWhileSavingLeaveTheOldStateOrTheNew) {
    int saved = 0, saving = 0, duringASave = 0;
    const int kills = KillCount(40);
    for (int round = 0; round <= kills; ++round) {
        Child saver{SaveUntilKilled};
        const std::optional<Note> start = saver.NextNote();
        ASSERT_TRUE(start && start->kind == Note::Started) << "round " << round;
        ASSERT_GE(start->number, saved) << "round " << round << ": an older state came back";
        ASSERT_LE(start->number, saving)
            << "round " << round << ": the keys differ, or a state was never saved";
        saved = saving = start->number;

        // Once it has saved at least once, so that every round counts however busy the machine is, the child
        // runs on for a random while.
        for (std::optional<Note> note; !note || note->kind != Note::Saved;) {
            ASSERT_TRUE(note = saver.NextNote()) << "round " << round;
            (note->kind == Note::Saved ? saved : saving) = note->number;
        }
        std::this_thread::sleep_for(std::chrono::microseconds{Random().RangeInt(0, 30'000)});
        saver.Kill();
        while (const std::optional<Note> note = saver.NextNote()) {
            (note->kind == Note::Saved ? saved : saving) = note->number;
        }
        duringASave += saving > saved;
    }
    std::cout << fmt::format("{} kills, {} of them during a save, {} saves finished\n", kills, duringASave,
                             saved);
    EXPECT_GT(saved, kills) << "too few saves were made to be killed during";
    EXPECT_THAT(DamagedFilesIn(DataFolder()), testing::IsEmpty());
}

TEST_F(SavingTest, TwoCopiesOnOneDataFolderLeaveItWhole) {
    for (int round = 0; round < KillCount(40) / 2; ++round) {
        Child first{SaveUntilKilled}, second{SaveUntilKilled};
        // Until each has saved once, so that both files are there.
        for (const Child* copy : {&first, &second}) {
            for (std::optional<Note> note; !note || note->kind != Note::Saved;)
                ASSERT_TRUE(note = copy->NextNote());
        }
        std::this_thread::sleep_for(std::chrono::microseconds{Random().RangeInt(1000, 20'000)});
        first.Kill();
        second.Kill();

        // Either copy may have the last word, but all of it.
        for (const char* name : {"preferences.txt", "preferences.spare.txt"}) {
            const std::optional<PreferenceTable> table = PreferenceFile{DataFolder() / name}.Read();
            ASSERT_TRUE(table) << name;
            std::set<Preferences::Value> numbers;
            for (const std::string_view key : kKeys) numbers.insert(table->at(std::string{key}));
            EXPECT_EQ(numbers.size(), 1u) << name << " mixes the two copies' values";
        }
    }
    EXPECT_THAT(DamagedFilesIn(DataFolder()), testing::IsEmpty());
}

// The whole game, killed at random moments of random play; each start checks what the last one left.
class KilledGameTest : public GameTest {
protected:
    void PlayUntilKilled(int noteOut, int round) {
        options.seed = round;
        Boot(round % 2 ? "arenas" : "start");
        driver->Wait(1);
        const bool isClean = LogText().find("unreadable") == std::string::npos &&
                             DamagedFilesIn(DataFolder()).empty() && Faults::Count() == 0;
        Tell(noteOut, {Note::Started, isClean ? 1 : 0});
        RandomPlayer{*driver, static_cast<std::uint64_t>(round)}.Play(1e6);
    }
};

TEST_F(KilledGameTest, EveryStartAfterAKillFindsAWholeState) {
    const int kills = std::max(KillCount(40) / 10, 2);
    for (int round = 0; round <= kills; ++round) {
        Child game{[&](int noteOut) { PlayUntilKilled(noteOut, round); }};
        const std::optional<Note> start = game.NextNote();
        ASSERT_TRUE(start) << "round " << round << " didn't start";
        ASSERT_EQ(start->number, 1) << "round " << round << " found damage";
        std::this_thread::sleep_for(std::chrono::milliseconds{Random().RangeInt(0, 800)});
    }
    EXPECT_TRUE(fs::exists(DataFolder() / "preferences.txt"));
}

// A second copy of the game on the folder of one that runs would save over what the first won.
class SecondCopyTest : public GameTest {};

TEST_F(SecondCopyTest, OnTheFolderOfARunningOneIsTurnedAwayAtOnceAndTheFirstPlaysOn) {
    Boot();
    driver->Wait(1);
    Child second{[&](int noteOut) {
        alarm(20);
        const std::string error = ErrorOf([&] { app::GameProcess again{options.game}; });
        Tell(noteOut, {Note::Started, error.find("in use by another copy of the game") != std::string::npos});
    }};
    const std::optional<Note> said = second.NextNote();
    ASSERT_TRUE(said) << "the second copy hung";
    EXPECT_EQ(said->number, 1) << "the second copy started";

    Preferences::SetInt("after", 1);
    driver->Wait(1);
    EXPECT_EQ(PreferenceFile{DataFolder() / "preferences.txt"}.Read().value().at("after"),
              Preferences::Value{1});
}

enum class Trouble { FullDisk, ReadOnlyFolder };

// The game on a data folder that stops taking writes while it is played, and takes them again later.
class TroubledFolderTest : public MainGameTest, public testing::WithParamInterface<Trouble> {
protected:
    // A small file system of this process's own when it may mount one; else a file size limit or the
    // folder's mode, which a non-root user can't pass.
    void MountSmallFolder() {
        std::filesystem::create_directories(DataFolder());
        isMounted = unshare(CLONE_NEWNS) == 0 &&
                    mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                    mount("soundness", DataFolder().c_str(), "tmpfs", 0, "size=1m") == 0;
    }

    void BeginTrouble() {
        if (GetParam() == Trouble::FullDisk) {
            if (!isMounted) return SetFileSizeLimit(10);
            std::ofstream filler{DataFolder() / "filler", std::ios::binary};
            const std::string block(4096, 'x');
            while (filler << block << std::flush) continue;
        } else if (isMounted) {
            ASSERT_EQ(mount(nullptr, DataFolder().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
        } else {
            fs::permissions(DataFolder(), fs::perms::owner_read | fs::perms::owner_exec);
        }
    }

    void EndTrouble() {
        if (GetParam() == Trouble::FullDisk) {
            if (!isMounted) return SetFileSizeLimit(RLIM_INFINITY);
            fs::remove(DataFolder() / "filler");
        } else if (isMounted) {
            ASSERT_EQ(mount(nullptr, DataFolder().c_str(), nullptr, MS_REMOUNT, nullptr), 0);
        } else {
            fs::permissions(DataFolder(), fs::perms::owner_all);
        }
    }

    static void SetFileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = std::min(bytes, limit.rlim_max);
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    int Count(std::string_view text) const { return static_cast<int>(Split(LogText(), text).size()) - 1; }

    bool isMounted = false;
};

TEST_P(TroubledFolderTest, IsReportedOnceAndPlayGoesOn) {
    MountSmallFolder();
    if (GetParam() == Trouble::ReadOnlyFolder && !isMounted && geteuid() == 0) {
        GTEST_SKIP() << "root passes any folder's mode, and this process can't mount a file system";
    }
    Boot();
    RandomPlayer player{*driver, 7};
    player.Play(20);
    const PreferenceFile saved{DataFolder() / "preferences.txt"};
    ASSERT_TRUE(PreferenceFile{saved}.Read());

    BeginTrouble();
    player.Play(60);
    driver->SetInBackground(true);
    driver->SetInBackground(false);
    player.Play(20);
    EXPECT_EQ(Count("Progress can't be saved"), 1) << LogText();

    EndTrouble();
    framework::CurrencySystem::AddCurrency(economy::GameCurrency::COIN, 7);
    driver->Wait(1);
    const std::optional<PreferenceTable> table = PreferenceFile{saved}.Read();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->at(fmt::format("currency_type_{}", economy::GameCurrency::COIN)),
              Preferences::Value{Coins()});
    EXPECT_EQ(Count("Progress can't be saved"), 1);
    driver.reset();
    if (isMounted) umount2(DataFolder().c_str(), MNT_DETACH);
}

INSTANTIATE_TEST_SUITE_P(Troubles, TroubledFolderTest,
                         testing::Values(Trouble::FullDisk, Trouble::ReadOnlyFolder));

}  // namespace
}  // namespace test
