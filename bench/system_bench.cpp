// Start-up, loading, memory and idling: the figures that are not about a frame in play.
#include "system_bench.h"

#include <thread>

#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "apart.h"
#include "app/game_process.h"
#include "engine/audio/audio_output.h"
#include "engine/core/asset_files.h"
#include "engine/core/json.h"
#include "engine/display/display.h"
#include "engine/render/graphics.h"
#include "engine/runtime/frame_pacer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/storage/temporary_folder.h"
#include "game_session.h"
#include "gameplay/game_manager.h"
#include "level_elements/level_file/level_file.h"

extern char** environ;

namespace bench {
namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr int kReloads = 200;
constexpr int kReloadsToWarm = 10;
constexpr int kReloadDrawEvery = 10;  // frames
constexpr double kReloadSeconds = 3;  // a restart's fade and load, with some play
constexpr double kHour = 3600;
constexpr double kSettledHour = 300;  // seconds before the first look
constexpr int kLoadRepeats = 7;
constexpr double kRealGameSeconds = 10;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>{Clock::now() - start}.count();
}

std::filesystem::path BesideBench(const std::string& program) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / program;
}

// The real game's program, run for that long and then asked to quit.
struct RealRun {
    double wallSeconds = 0;
    double processorSeconds = 0;
    double peakMegabytes = 0;
    int status = 0;
};

RealRun RunRealGame(std::vector<std::string> arguments, double seconds) {
    const std::string program = BesideBench("skelvane");
    arguments.insert(arguments.begin(), program);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    std::vector<std::string> environment{"SDL_VIDEODRIVER=offscreen"};
    for (char** variable = environ; *variable; ++variable) {
        if (!std::string_view{*variable}.starts_with("SDL_VIDEODRIVER=")) environment.emplace_back(*variable);
    }
    std::vector<char*> envp;
    for (std::string& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);

    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0)
        throw std::runtime_error{"the game can't be started"};
    if (seconds > 0) {
        std::this_thread::sleep_for(std::chrono::duration<double>{seconds});
        kill(child, SIGTERM);
    }
    RealRun run;
    rusage usage{};
    wait4(child, &run.status, 0, &usage);
    run.wallSeconds = MillisecondsSince(start) / 1000;
    const auto inSeconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
    run.processorSeconds = inSeconds(usage.ru_utime) + inSeconds(usage.ru_stime);
    run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024;
    return run;
}

// From a fresh process to the first frame on the screen, as main does it, in a window of the off-screen
// driver; and the cost of starting the program itself, measured as the time it takes to print its help.
void Launch(benchmark::State& state) {
    RunAndReport(
        state,
        [](Findings& findings) {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            const TemporaryFolder folder;
            const Clock::time_point start = Clock::now();
            app::Options options;
            options.dataFolder = folder.Path() / "data";
            app::GameProcess game{options};
            AudioOutput::OpenDevice();
            Display::OpenWindow("Skelvane Tarrowen", 540, 960, false);
            Scenes::Load(options.scene);
            FramePacer pacer{true};
            game.loop.RunFrame(pacer.BeginFrame(), Graphics::DrawFrame);
            pacer.Present();
            Display::PresentHeldFrame();
            Graphics::Finish();
            const double firstFrame = MillisecondsSince(start);
            const RealRun help = RunRealGame({"--help"}, 0);
            findings.figures["first_frame_ms"] = firstFrame;
            findings.figures["program_start_ms"] = help.wallSeconds * 1000;
            findings.figures["launch_ms"] = firstFrame + help.wallSeconds * 1000;
            findings.figures["seconds"] = findings.figures["launch_ms"] / 1000;
        },
        "seconds");
}

// The memory of the real program, and the processor time it takes while it waits on its home screen.
void RealGame(benchmark::State& state) {
    RunAndReport(
        state,
        [](Findings& findings) {
            const TemporaryFolder folder;
            const RealRun run = RunRealGame({"--data", (folder.Path() / "data").string()}, kRealGameSeconds);
            findings.figures["home_cores_busy"] = run.processorSeconds / run.wallSeconds;
            findings.figures["game_peak_MB"] = run.peakMegabytes;
            findings.figures["seconds"] = run.wallSeconds;
        },
        "seconds");
}

// What a window of the off-screen driver and its context take, with nothing drawn: the floor under the
// game's memory.
void EmptyWindow(benchmark::State& state) {
    RunAndReport(state, [](Findings&) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        Display::OpenWindow("Empty", 540, 960, false);
        for (int frame = 0; frame < 60; ++frame) Display::Present(0);
    });
}

int LevelObjects(const Object& level) {
    int count = 1;
    for (int child = 0; child < level.ChildCount(); ++child) count += LevelObjects(level.Child(child));
    return count;
}

// Reads, authors and places a level file, then takes it away again. Answers the milliseconds and its objects.
std::pair<double, int> LoadLevel(const std::string& file) {
    const Clock::time_point start = Clock::now();
    const std::unique_ptr<Object> built = level_elements::BuildLevel(AssetFiles::ReadJson(file));
    const Ref<Object> placed = Instantiate(*built);
    const double milliseconds = MillisecondsSince(start);
    const int objects = LevelObjects(*placed);
    placed->DestroyNow();
    return {milliseconds, objects};
}

// Every level is loaded once, in a game that has played one already; the largest, by its objects, is then
// loaded again a few times.
void Load(benchmark::State& state) {
    RunAndReport(
        state,
        [](Findings& findings) {
            GameSession session;
            session.Driver().Wait(1);
            std::vector<std::string> files;
            for (const std::string_view folder :
                 {"levels/casual", "levels/story", "levels/seasonal", "levels/arena"}) {
                for (const std::string& file : AssetFiles::List(folder))
                    if (file.ends_with(".level.json")) files.push_back(file);
            }
            std::string largest, slowest;
            int mostObjects = 0;
            double longest = 0;
            for (const std::string& file : files) {
                const auto [milliseconds, objects] = LoadLevel(file);
                if (objects > mostObjects) std::tie(largest, mostObjects) = std::tie(file, objects);
                if (milliseconds > longest) std::tie(slowest, longest) = std::tie(file, milliseconds);
                session.Driver().RunFrame();
            }
            Times largestTimes;
            for (int repeat = 0; repeat < kLoadRepeats; ++repeat) {
                largestTimes.values.push_back(LoadLevel(largest).first);
                session.Driver().RunFrame();
            }
            findings.label = fmt::format("largest {}, slowest {}", largest, slowest);
            findings.figures["levels"] = static_cast<double>(files.size());
            findings.figures["largest_objects"] = mostObjects;
            findings.figures["largest_median_ms"] = largestTimes.Median();
            findings.figures["slowest_first_ms"] = longest;
            findings.figures["seconds"] = largestTimes.Median() / 1000;
        },
        "seconds");
}

struct MemoryLook {
    double resident, heap;
    int objects;

    static MemoryLook Now() { return {ResidentMegabytes(), HeapMegabytes(), World::Current().ObjectCount()}; }
};

// Memory taken at even steps after a warm-up. Caches that are emptied now and then make a saw's teeth of it,
// so the halves are compared by their medians.
void AddGrowth(Findings& findings, const std::vector<MemoryLook>& looks) {
    const size_t half = looks.size() / 2;
    const auto median = [&](double MemoryLook::*figure, size_t first, size_t end) {
        Times times;
        for (size_t look = first; look < end; ++look) times.values.push_back(looks[look].*figure);
        return times.Median();
    };
    findings.figures["resident_MB"] = median(&MemoryLook::resident, half, looks.size());
    findings.figures["resident_growth_MB"] =
        median(&MemoryLook::resident, half, looks.size()) - median(&MemoryLook::resident, 0, half);
    findings.figures["heap_growth_MB"] =
        median(&MemoryLook::heap, half, looks.size()) - median(&MemoryLook::heap, 0, half);
    findings.figures["objects"] = looks.back().objects;
    findings.figures["objects_growth"] = looks.back().objects - looks.front().objects;
}

// Restarts of the level, as after a loss: the second hundred against the first, after ten to warm up.
void Reloads(benchmark::State& state) {
    RunAndReport(state, [](Findings& findings) {
        GameSession session;
        session.DrawEvery(kReloadDrawEvery);
        drive::Driver& driver = session.Driver();
        driver.Wait(kReloadSeconds);
        std::vector<MemoryLook> looks;
        for (int time = 0; time < kReloads; ++time) {
            gameplay::GameManager::Instance()->RestartGame();
            driver.Wait(kReloadSeconds);
            if (time >= kReloadsToWarm) looks.push_back(MemoryLook::Now());
        }
        AddGrowth(findings, looks);
    });
}

// The home screen left alone for an hour of virtual time, drawn every ten seconds: the second half hour
// against the first, after five minutes to settle.
void Hour(benchmark::State& state) {
    RunAndReport(state, [](Findings& findings) {
        GameSession session;
        session.DrawEvery(600);
        session.Driver().Wait(kSettledHour);
        std::vector<MemoryLook> looks;
        for (double minute = kSettledHour; minute < kHour; minute += 60) {
            session.Driver().Wait(60);
            looks.push_back(MemoryLook::Now());
        }
        AddGrowth(findings, looks);
    });
}

}  // namespace

void RegisterSystemBenchmarks() {
    const auto once = [](const char* name, void (*run)(benchmark::State&)) {
        benchmark::RegisterBenchmark(name, run)->Iterations(1)->UseManualTime()->Unit(
            benchmark::kMillisecond);
    };
    once("Launch", Launch);
    once("Load", Load);
    once("EmptyWindow", EmptyWindow);
    once("RealGame", RealGame);
    once("Reloads", Reloads);
    once("Hour", Hour);
}

}  // namespace bench
