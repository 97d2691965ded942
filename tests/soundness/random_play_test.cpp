/*
 * Plays the game at random from a seed and checks that a run throws nothing, and that two runs
 * from one seed give the same transcript byte for byte. Each case names a scene, an ad behaviour
 * and a seed, which BootCase turns into options and a settings file before it starts the driver.
 * The same seed feeds both the game and the random player. Environment variables can replace the
 * seed and the length of play.
 */
#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/asset_files.h"
#include "engine/core/time.h"
#include "game_support/game_test.h"
#include "game_support/random_player.h"

namespace test {
namespace {

// How the ads of a run behave.
enum class Ads { Working, LoadsFail, ShowsFail };

struct RandomPlayCase {
    std::string scene;
    Ads ads;
    std::uint64_t seed;
};

// A failed case is printed through this: "start" with failing loads and seed 2 reads start/1/2. It
// shows the case's own seed even when RANDOM_PLAY_SEED replaces it.
void PrintTo(const RandomPlayCase& played, std::ostream* out) {
    *out << played.scene << "/" << static_cast<int>(played.ads) << "/" << played.seed;
}

// Long runs set these: tools/soak plays many seeds for hours of game time.
std::optional<std::uint64_t> NumberFromEnvironment(const char* name) {
    const char* text = std::getenv(name);
    return text ? ParseNumber<std::uint64_t>(text) : std::nullopt;
}

class RandomPlayTest : public GameTest, public testing::WithParamInterface<RandomPlayCase> {
protected:
    // Boots the game of this case with its seed and its ads, in `dataFolder`.
    void BootCase(const std::filesystem::path& dataFolder) {
        const RandomPlayCase& played = GetParam();
        options.seed = Seed();
        const std::filesystem::path settings = dataFolder.parent_path() / "settings.json";
        // Doubled braces print as single ones, so LoadsFail gives {"ads": {"failLoads": true,
        // "failShows": false}}. The temporary stream closes with this statement, so the file is
        // complete before the driver starts.
        std::ofstream{settings} << fmt::format(R"({{"ads": {{"failLoads": {}, "failShows": {}}}}})",
                                               played.ads == Ads::LoadsFail, played.ads == Ads::ShowsFail);
        options.game.settingsFile = settings;
        options.game.scene = played.scene;
        options.game.dataFolder = dataFolder;
        driver.emplace(options);
    }

    std::uint64_t Seed() const { return NumberFromEnvironment("RANDOM_PLAY_SEED").value_or(GetParam().seed); }
    static double GameSeconds(double usual) {
        const std::optional<std::uint64_t> seconds = NumberFromEnvironment("RANDOM_PLAY_SECONDS");
        return seconds ? static_cast<double>(*seconds) : usual;
    }
};

TEST_P(RandomPlayTest, NoInputCrashesStrandsOrOverdraws) {
    BootCase(DataFolder());
    RandomPlayer player{*driver, Seed()};
    const std::string error = ErrorOf([&] { player.Play(GameSeconds(40)); });
    if (const char* file = std::getenv("RANDOM_PLAY_TRANSCRIPT")) std::ofstream{file} << player.Transcript();
    const std::string& transcript = player.Transcript();
    EXPECT_EQ(error, "") << "seed " << Seed() << ", the last steps:\n"
                         << transcript.substr(transcript.size() - std::min<size_t>(transcript.size(), 6000));
    std::cout << fmt::format("seed {}: {} steps, {} escapes, {:.0f} s of game time\n", Seed(), player.Steps(),
                             player.Escapes(), Time::FrameCount() / 60.0);
}

TEST_P(RandomPlayTest, TheSameSeedAndInputsGiveTheSameRun) {
    const double seconds = GameSeconds(20);
    const std::filesystem::path firstTranscript = DataFolder().parent_path() / "first.txt";
    std::fflush(nullptr);
    // The fixture allows one test per process, so the first run gets a forked process and leaves
    // the parent's engine state untouched for the second. The flush above keeps buffered output
    // from being printed twice.
    if (const pid_t child = fork(); child == 0) {
        std::filesystem::create_directories(DataFolder() / "first");
        BootCase(DataFolder() / "first");
        RandomPlayer player{*driver, Seed()};
        const std::string error = ErrorOf([&] { player.Play(seconds); });
        std::ofstream{firstTranscript} << error << player.Transcript();
        // _exit runs no destructors, so the game has to be shut down by hand.
        driver.reset();
        std::fflush(nullptr);
        _exit(EXIT_SUCCESS);
    } else {
        int status = -1;
        waitpid(child, &status, 0);
        ASSERT_EQ(status, 0);
    }

    // A folder of its own, so that the second run can't load what the first saved.
    std::filesystem::create_directories(DataFolder() / "second");
    BootCase(DataFolder() / "second");
    RandomPlayer player{*driver, Seed()};
    const std::string error = ErrorOf([&] { player.Play(seconds); });
    const std::string first = ReadFile(firstTranscript).value_or("");
    const std::string second = error + player.Transcript();
    // Two empty transcripts would be equal too, and prove nothing.
    ASSERT_GT(player.Steps(), 10);
    if (first != second) {
        const auto [differs, _] = std::ranges::mismatch(first, second);
        const size_t at = differs - first.begin();
        // Backs up to the start of the line that differs: for "ab\ncd" and "ab\nce", at is 4 and
        // lineStart 3. Without an earlier newline, npos + 1 wraps to 0.
        const size_t lineStart = first.rfind('\n', at) + 1;
        FAIL() << "the runs part at byte " << at << ":\n"
               << first.substr(lineStart, 600) << "\n---\n"
               << second.substr(lineStart, 600);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RandomPlayTest,
                         testing::Values(RandomPlayCase{"start", Ads::Working, 1},
                                         RandomPlayCase{"start", Ads::LoadsFail, 2},
                                         RandomPlayCase{"start", Ads::ShowsFail, 3},
                                         RandomPlayCase{"arenas", Ads::Working, 4},
                                         RandomPlayCase{"arenas", Ads::LoadsFail, 5},
                                         RandomPlayCase{"arenas", Ads::ShowsFail, 6}));

}  // namespace
}  // namespace test
