/*
 * Plays the game in a driver and times its frames through two callbacks. The draw callback renders
 * the frames that are due and leaves the split of their time in `parts`; frameTaken then gets the
 * length of the whole frame, files it as drawn or undrawn and completes `parts`. Both record only
 * while `timing` points at a result and the game is in play, which is how Play keeps the settling
 * on the home screen out of the figures.
 */
#include "game_session.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include "drive/pilot/level_trial.h"
#include "drive/pilot/pilot.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_grid.h"
#include "gameplay/game.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kSettlingSeconds = 2;
constexpr int kSettlingDrawEvery = 6;  // frames: enough to prepare what the home screen shows

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>{duration}.count();
}

// The processor time of the process so far, on all of its threads, in milliseconds.
double WorkMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto milliseconds = [](const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
    return milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
}

// The processor time of this thread so far, in milliseconds.
double ThreadWorkMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// A player who has rated the game already: the request would cover the level that it is asked over.
const std::vector<std::string> kRated{"is_rated=1", "AskForRatingDidRate=1"};

drive::DriverOptions OptionsFor(const GameSession::Setup& setup, const std::filesystem::path& dataFolder) {
    drive::DriverOptions options;
    options.game.dataFolder = dataFolder;
    // An arena level is played on its own track, in the arena game's landscape window.
    if (setup.levelFile) options.game.scene = drive::TrackSceneFor(*setup.levelFile);
    // Asked after the scene is set, because an arena scene has a window of another shape.
    options.game.size = options.game.ScreenSize();
    options.preferences = kRated;
    options.preferences.insert(options.preferences.end(), setup.preferences.begin(), setup.preferences.end());
    options.levelFile = setup.levelFile;
    return options;
}

}  // namespace

double Times::Percentile(double percent) const {
    if (values.empty()) return 0;
    // Sorting a copy keeps the values in the order of their frames.
    std::vector<double> sorted = values;
    std::ranges::sort(sorted);
    // Of four values, 50 gives rank 2, the lower of the middle two, and 99 gives ceil(3.96) = 4,
    // the largest. The clamp lifts the rank 0 that a percent of 0 gives to the smallest value.
    const auto rank = static_cast<size_t>(std::ceil(percent / 100 * static_cast<double>(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

// The folder is declared before the driver, so its path exists when the options are made. The
// callbacks hold `this`, so the session has to stay at its address.
GameSession::GameSession(const Setup& setup)
    : driver(std::make_unique<drive::Driver>(OptionsFor(setup, folder.Path() / "data"))) {
    driver->draw = [this] {
        // With 4, frames 0, 4 and 8 are drawn. The count stands still while drawing is off.
        if (drawEvery <= 0 || frame++ % drawEvery != 0) return;
        const Clock::time_point start = Clock::now();
        // Counts all threads, so it can exceed the time on the clock: two threads busy for 5 ms
        // make 10.
        const double work = WorkMilliseconds();
        const double ownWork = ThreadWorkMilliseconds();
        const std::uint64_t builds = engine::MeshGrid::Instance().Builds();
        engine::Graphics::DrawFrame();
        const Clock::time_point submitted = Clock::now();
        const double ownSubmitWork = ThreadWorkMilliseconds() - ownWork;
        // Waits for the renderer, so that the time after `submitted` is the rest of the drawing.
        engine::Graphics::Finish();
        drewThisFrame = true;
        const engine::Graphics::Statistics drawn = engine::Graphics::LastFrame();
        // Assigning a whole new value also zeroes the fields not named here, which frameTaken
        // fills in.
        parts = {.submit = Milliseconds(submitted - start),
                 .submitWork = ownSubmitWork,
                 .wait = Milliseconds(Clock::now() - submitted),
                 .drawWork = WorkMilliseconds() - work,
                 .programsLinked = drawn.programsLinked,
                 .meshesUploaded = drawn.meshesUploaded,
                 .cellsBuilt = static_cast<int>(engine::MeshGrid::Instance().Builds() - builds)};
        if (timing && gameplay::Game::gameState == gameplay::GameState::Playing) {
            timing->drawing.values.push_back(parts.submit + parts.wait);
            timing->drawingWork.values.push_back(parts.drawWork);
            timing->submitting.values.push_back(parts.submit);
            timing->submittingWork.values.push_back(parts.submitWork);
            timing->drawCalls.values.push_back(drawn.drawCalls);
            timing->triangles.values.push_back(drawn.triangles);
        }
    };
    driver->frameTaken = [this](std::chrono::duration<double> taken) {
        // Cleared before the checks below, so a frame drawn out of play can't mark a later one as
        // drawn.
        const bool drawn = std::exchange(drewThisFrame, false);
        if (!timing || gameplay::Game::gameState != gameplay::GameState::Playing) return;
        const double whole = taken.count() * 1000;
        // Taken before this frame is added, so it is the number of frames played before it and
        // gives its starting time.
        const size_t played = timing->drawnFrames.values.size() + timing->undrawnFrames.values.size();
        (drawn ? timing->drawnFrames : timing->undrawnFrames).values.push_back(whole);
        if (!drawn) return;
        parts.whole = whole;
        // A frame of 12 ms with 3 of submitting and 4 of waiting leaves 5 for the update.
        parts.update = whole - parts.submit - parts.wait;
        parts.seconds = static_cast<double>(played) / drive::Driver::kFramesPerSecond;
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        parts.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024;
        timing->drawnParts.push_back(parts);
    };
}

GameSession::~GameSession() {
    // Left to the members' reverse order, `timing`, `parts` and the counters would end before the
    // driver whose callbacks use them. Here it ends while they still live, and before its data
    // folder goes.
    driver.reset();
}

void GameSession::DrawEvery(int every) {
    drawEvery = every;
    // Starting over makes the next frame a drawn one, unless drawing is off.
    frame = 0;
}

PlayTimes GameSession::Play(double limitSeconds) {
    const int usual = drawEvery;
    // Settling draws even for a play without drawing; the caller's rate comes back afterwards.
    DrawEvery(kSettlingDrawEvery);
    driver->Wait(kSettlingSeconds);
    DrawEvery(usual);

    PlayTimes times;
    timing = &times;
    const drive::PilotReport report = drive::RunPilot(*driver, {.limitSeconds = limitSeconds});
    timing = nullptr;
    // Without a single frame in play the statistics would all be 0 and pass for a very fast level.
    if (times.drawnFrames.values.empty() && times.undrawnFrames.values.empty())
        throw std::runtime_error{"the level never came into play"};
    times.finished = report.finished;
    times.seconds = report.seconds;
    return times;
}

double ResidentMegabytes() {
    long pages = 0, resident = 0;
    // The first two fields of statm are the total and the resident size, in pages; 25600 pages of
    // 4096 bytes make 100 MB.
    std::ifstream{"/proc/self/statm"} >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double HeapMegabytes() {
    // Counts the bytes in use, so freed memory that the allocator keeps shows in the resident size
    // but not here.
    return static_cast<double>(mallinfo2().uordblks) / (1 << 20);
}

}  // namespace bench
