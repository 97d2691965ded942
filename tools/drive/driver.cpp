/*
 * Runs the game a frame at a time on simulated time and feeds it touches and keys through
 * InputFeed. The constructor sets the screen, chance, calendar, settings and preferences before it
 * loads the scene. RunFrame then moves the calendar and the game loop on together by a sixtieth of
 * a second. Gestures report an input and run a frame after it, so the game sees their stages
 * apart.
 */
#include "drive/driver.h"

#include <fstream>

#include "engine/core/application.h"
#include "engine/core/asset_files.h"
#include "engine/core/calendar.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/core/worker.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "gameplay/progress/level_spawner.h"
#include "platform/journal.h"
#include "platform/services.h"
#include "platform/settings.h"

namespace drive {
namespace {

using namespace std::chrono;

constexpr int kFinger = 0;
constexpr double kFrameSeconds = 1.0 / Driver::kFramesPerSecond;
// Fixed, so that a run on a new data folder doesn't depend on the real date.
constexpr DateTime kFirstStart = sys_days{2026y / 1 / 15} + 12h;

std::filesystem::path CalendarFile() {
    return Application::dataFolder / "drive_calendar.txt";
}

void StorePreference(std::string_view assignment) {
    // Splits at the first equals sign: a=b=c stores b=c under a. A whole number is stored as an
    // integer, anything else as a string.
    const size_t equals = assignment.find('=');
    if (equals == 0 || equals == assignment.npos) throw std::invalid_argument{"--set: expected KEY=VALUE"};
    const std::string_view key = assignment.substr(0, equals), value = assignment.substr(equals + 1);
    if (const std::optional<int> number = ParseNumber<int>(value)) return Preferences::SetInt(key, *number);
    Preferences::SetString(key, value);
}

// Read at once: a mistake ends the start with its reason, rather than leaving a scene without a level.
Template LevelIn(const std::filesystem::path& file) {
    const Template level = Template::InFile(file.string());
    if (!level || !level.Exists()) throw std::invalid_argument{"--level: no level file " + file.string()};
    level.Root();
    return level;
}

void ReportFinger(TouchPhase phase, Vec2 position) {
    InputFeed::FingerChanged(kFinger, phase, position * Screen::Size());
}

}  // namespace

Driver::Driver(const DriverOptions& options) : game(options.game), seed(options.seed) {
    const auto [width, height] = options.game.ScreenSize();
    Screen::Resize(width, height);
    Random() = RandomStream{options.seed};
    const std::optional<DateTime> lastSeen = ParseDate(ReadFile(CalendarFile()).value_or(""));
    // Without a saved date that can be read, the calendar begins at kFirstStart.
    Calendar::SetVirtual(lastSeen ? *lastSeen + 1s : kFirstStart);
    platform::Settings::Current().forcedRemoteConfig = options.remoteConfig;
    platform::Services::EventJournal().StartFeed();
    for (const std::string& assignment : options.preferences) StorePreference(assignment);
    if (options.levelFile) gameplay::LevelSpawner::levelOverride = LevelIn(*options.levelFile);
    // Comes last, so that the scene starts with the seed, calendar, preferences and level already
    // in place.
    Scenes::Load(options.game.scene);
}

Driver::~Driver() {
    SaveCalendar();
}

void Driver::RunFrame() {
    // Waiting here and after the frame keeps thread timing from deciding in which frame background
    // work is done.
    Worker::WaitUntilAllIdle();
    MoveCalendar(kFrameSeconds);
    unseenSeconds += kFrameSeconds;
    // The skipped time is kept: 120 calls while paused leave 2 seconds, and the next frame that
    // runs gets them along with its own sixtieth.
    if (game.loop.IsPaused() || Application::IsQuitRequested()) return;
    const steady_clock::time_point start = steady_clock::now();
    game.loop.RunFrame(std::exchange(unseenSeconds, 0), draw);
    // Measured in real time, without the waits for the workers.
    if (frameTaken) frameTaken(steady_clock::now() - start);
    Worker::WaitUntilAllIdle();
}

void Driver::Wait(double seconds) {
    // Rounds to whole frames: 0.5 seconds is 30, and less than 1/120 is none.
    for (auto frames = std::llround(seconds * kFramesPerSecond); frames > 0; --frames) RunFrame();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is tested before the first frame and after the last, so a limit of one second
    // allows 60 frames and 61 tests.
    for (auto frames = std::llround(limitSeconds * kFramesPerSecond); !condition(); --frames) {
        if (frames <= 0) return false;
        RunFrame();
    }
    return true;
}

void Driver::Press(Vec2 position) {
    if (!game.loop.IsPaused()) ReportFinger(TouchPhase::Began, position);
}

void Driver::Drag(Vec2 position) {
    ReportFinger(TouchPhase::Moved, position);
}

void Driver::Release(Vec2 position) {
    ReportFinger(TouchPhase::Ended, position);
}

void Driver::Tap(Vec2 position) {
    Press(position);
    RunFrame();
    Release(position);
    RunFrame();
}

void Driver::Swipe(Vec2 from, Vec2 to, double seconds) {
    Press(from);
    RunFrame();
    // Even zero seconds gives one drag. Half a second gives 30, the last one exactly at the end
    // point, and press and release add a frame each.
    const int frames = std::max(RoundToInt(seconds * kFramesPerSecond), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        Drag(Lerp(from, to, static_cast<float>(frame) / frames));
        RunFrame();
    }
    Release(to);
    RunFrame();
}

void Driver::PressBack() {
    for (const bool isDown : {true, false}) {
        if (!game.loop.IsPaused()) InputFeed::KeyChanged(Key::Back, isDown);
        RunFrame();
    }
}

void Driver::SetInBackground(bool inBackground) {
    game.loop.SetPaused(inBackground);
    // On the return to the foreground, this frame receives the time spent away.
    RunFrame();
}

void Driver::MoveCalendar(double seconds) {
    // Rounded to microseconds, so a frame moves the calendar by 16667. The loop's time stays as it
    // is: a clock move plays no frames.
    Calendar::Advance(round<microseconds>(duration<double>{seconds}));
}

void Driver::SaveCalendar() const {
    std::ofstream{CalendarFile()} << FormatDate(Calendar::UtcNow());
}

}  // namespace drive
