// A level designer's check: lets the pilot play a level file, and says how it went.

#include "drive/overview.h"
#include "drive/pilot/level_trial.h"
#include "drive/pilot/pilot.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/display/display.h"
#include "engine/render/graphics.h"
#include "engine/storage/temporary_folder.h"
#include "gameplay/ball/ball_behaviour.h"

namespace {

using namespace drive;

constexpr double kLongestPlay = 180;
constexpr int kMostDeaths = 3;
constexpr double kSecondsBetweenPictures = 4;

// A failed write throws, which ends the whole run through the handler in main.
void Keep(const Bitmap& picture, const std::string& file) {
    if (!picture.Write(file)) throw std::runtime_error{file + " can't be written"};
}

// Plays the level once and prints the result as a single line, built up piece by piece. Returns
// true only for a run that reached the finish without a fall. `orders` is a copy because the
// picture callback is added to it here; that callback refers to this call's arguments, so it must
// not be used after the return.
bool Try(const DriverOptions& options, PilotOrders orders, const std::optional<std::string>& pictures) {
    Driver driver{options};
    if (pictures) {
        driver.Wait(0.5);
        Keep(TakeOverview(), *pictures + "_overview.png");
        // `taken` lives inside the callback and counts the pictures saved so far, which sets both
        // the next due time and the file number.
        orders.onFrame = [&, taken = 0](double seconds) mutable {
            // The first picture is due at 4 s and ends in _01, the second at 8 s in _02. One call
            // saves at most one, so after a long frame the following calls catch up.
            if (seconds >= (taken + 1) * kSecondsBetweenPictures)
                Keep(Graphics::Capture(), fmt::format("{}_{:02}.png", *pictures, ++taken));
        };
    }
    const PilotReport report = RunPilot(driver, orders);
    fmt::print("{}: {} {:.1f} s", options.levelFile->filename().string(),
               report.finished ? "finished in" : "NOT finished after", report.seconds);
    // A run of 45 s against a goal of 60 s prints 75 %. Levels without such a time skip this part.
    if (const std::optional<float> goal = FivePointTime(*options.levelFile))
        fmt::print(", {:.0f} % of {} s", 100 * report.seconds / *goal, *goal);
    for (const Vec3& fall : report.falls)
        fmt::print(", FELL at ({:.0f}, {:.0f}, {:.0f})", fall.x, fall.y, fall.z);
    if (!report.finished) {
        const Vec3 ball = gameplay::BallBehaviour::GetInstance()->object.Position();
        fmt::print(", left at ({:.0f}, {:.0f}, {:.0f})", ball.x, ball.y, ball.z);
    }
    fmt::print("\n");
    // A run that finishes after a fall still counts as failed, though the line says "finished in".
    return report.finished && report.falls.empty();
}

}  // namespace

// The exit code is success for a flawless run, or when parsing leaves no game to start. A poor run
// and an error both give failure; only the error is logged. Where an option is given more than
// once, the last value counts.
int main(int argc, char** argv) {
    try {
        std::vector<std::string> levels, pictures, noises, seeds, shortCuts, traces, hands;
        const std::optional<app::Options> game = app::ParseCommandLine(
            argc, argv, "Lets the pilot play a level file, and says how it went.",
            {
                {"--level", "FILE", "The level", &levels},
                {"--pictures", "PREFIX", "Save an overview, and a picture every few seconds", &pictures},
                {"--noise", "SHARE", "The usual error of the pilot's strokes, such as 0.1", &noises},
                {"--hands", "human", "Play no better than a person: late, slow and inexact", &hands},
                {"--seed", "N", "The seed of all chance, the pilot's errors too; 1 by default", &seeds},
                {"--shortcuts", "yes", "Take the short cuts that the level's hints name", &shortCuts},
                {"--trace", "yes", "Write a line for every stroke", &traces},
            });
        if (!game) return EXIT_SUCCESS;
        if (levels.empty()) throw std::invalid_argument{"--level is needed"};
        // Declared before the options that hold its path, so it outlasts the whole run.
        const TemporaryFolder data;
        DriverOptions options{.game = *game, .levelFile = std::filesystem::absolute(levels.back())};
        options.game.dataFolder = data.Path();
        options.game.scene = TrackSceneFor(*options.levelFile);
        if (!seeds.empty()) {
            const std::optional<std::uint64_t> seed = ParseNumber<std::uint64_t>(seeds.back());
            if (!seed) throw std::invalid_argument{"--seed: expected a whole number"};
            options.seed = *seed;
        }
        if (!hands.empty() && hands.back() != "human") throw std::invalid_argument{"--hands: expected human"};
        // Built after --seed is read, because the pilot shares its seed with the game: one number
        // fixes both.
        const PilotOrders orders{.limitSeconds = kLongestPlay,
                                 .hands = hands.empty() ? Hands{} : Hands::Human(),
                                 .noise = noises.empty() ? 0 : ParseNumber<float>(noises.back()).value_or(0),
                                 .seed = options.seed,
                                 .mostDeaths = kMostDeaths,
                                 .takesShortCuts = !shortCuts.empty(),
                                 .traces = !traces.empty()};
        const bool isClean =
            Try(options, orders, pictures.empty() ? std::nullopt : std::optional{pictures.back()});
        // The driver is local to Try, so it is already destroyed when the display closes.
        Display::Close();
        return isClean ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
