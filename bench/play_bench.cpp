// Frames in play: the survey that finds the heaviest level, whole plays of the first and the heaviest, and
// the cost of a level's length.
#include "play_bench.h"

#include <fstream>
#include <map>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "apart.h"
#include "engine/core/asset_files.h"
#include "engine/core/json.h"
#include "engine/storage/temporary_folder.h"
#include "game_session.h"

namespace bench {
namespace {

using namespace engine;

// A play that takes longer has lost its way; the figures of its frames still count.
constexpr double kLongestPlay = 150;  // seconds
constexpr int kSurveyDrawEvery = 4;   // frames
constexpr double kLengthSample = 20;  // seconds of play from the start
constexpr int kLengthTimes = 10;
constexpr double kFrameAt60Hz = 1000.0 / 60;  // milliseconds

// Found by the survey, for each game: the level with the most processor time in its drawing.
struct Heaviest {
    double drawing = 0;
    std::string level;
};
std::map<std::string, Heaviest> heaviest;

std::string GameOf(const std::string& level) {
    return level.starts_with("arena/") ? "arena" : "main";
}

GameSession::Setup SetupFor(const std::string& level) {
    // A casual level is played from the catalogue, so that the next one stands beyond its finish.
    const std::vector<std::string> casual = AssetFiles::List("levels/casual");
    if (const auto found = std::ranges::find(casual, "levels/" + level + ".level.json");
        found != casual.end())
        return {.preferences = {fmt::format("current_level_id={}", found - casual.begin())}};
    return {.levelFile = AssetFiles::Locate("levels/" + level + ".level.json")};
}

void AddTimes(Figures& figures, const PlayTimes& play) {
    figures["frames"] =
        static_cast<double>(play.drawnFrames.values.size() + play.undrawnFrames.values.size());
    figures["finished"] = play.finished;
    if (!play.drawnFrames.values.empty()) {
        figures["frame_median_ms"] = play.drawnFrames.Median();
        figures["frame_p99_ms"] = play.drawnFrames.Percentile(99);
        figures["frames_over_60Hz"] = static_cast<double>(std::ranges::count_if(
            play.drawnFrames.values, [](double frame) { return frame > kFrameAt60Hz; }));
        figures["draw_median_ms"] = play.drawing.Median();
        figures["draw_work_median_ms"] = play.drawingWork.Median();
        figures["submit_median_ms"] = play.submitting.Median();
        figures["submit_work_median_ms"] = play.submittingWork.Median();
        figures["draw_calls"] = play.drawCalls.Median();
        figures["triangles"] = play.triangles.Median();
    }
    if (!play.undrawnFrames.values.empty()) {
        figures["update_median_ms"] = play.undrawnFrames.Median();
        figures["update_p99_ms"] = play.undrawnFrames.Percentile(99);
    }
}

// The manual time of a play is its virtual seconds.
void Run(benchmark::State& state, const std::function<void(Figures&)>& measure) {
    RunAndReport(
        state,
        [&](Findings& findings) {
            measure(findings.figures);
            findings.figures["seconds"] = findings.figures["frames"] / 60;
        },
        "seconds");
}

// Every level of both games, with a quarter of its frames drawn.
void Survey(benchmark::State& state, const std::string& level) {
    Run(state, [&](Figures& figures) {
        GameSession session{SetupFor(level)};
        session.DrawEvery(kSurveyDrawEvery);
        AddTimes(figures, session.Play(kLongestPlay));
    });
    // By the processor time of its drawing, which a busy machine changes less than the time on the clock.
    Heaviest& game = heaviest[GameOf(level)];
    if (state.counters["draw_work_median_ms"] > game.drawing)
        game = {state.counters["draw_work_median_ms"], level};
}

// With BENCH_FRAME_LOG set to a folder, a play's drawn frames are written there one a line, for finding what
// the slow ones have in common.
void WriteFrameLog(std::string name, const PlayTimes& play) {
    const char* folder = std::getenv("BENCH_FRAME_LOG");
    if (!folder) return;
    std::ranges::replace(name, '/', '_');
    std::ofstream log{std::filesystem::path{folder} / (name + ".tsv")};
    log << "seconds\twhole\tupdate\tsubmit\tsubmit_work\twait\tdraw_work\tprograms_linked\tmeshes_uploaded\t"
           "cells_built\tpeak_MB\n";
    for (const FrameParts& frame : play.drawnParts) {
        log << fmt::format("{:.3f}\t{:.2f}\t{:.2f}\t{:.2f}\t{:.2f}\t{:.2f}\t{:.1f}\t{}\t{}\t{}\t{:.1f}\n",
                           frame.seconds, frame.whole, frame.update, frame.submit, frame.submitWork,
                           frame.wait, frame.drawWork, frame.programsLinked, frame.meshesUploaded,
                           frame.cellsBuilt, frame.peakMegabytes);
    }
}

void PlayLevel(benchmark::State& state, const std::string& name, const std::string& level, bool drawing) {
    state.SetLabel(level);
    Run(state, [&](Figures& figures) {
        GameSession session{SetupFor(level)};
        session.DrawEvery(drawing ? 1 : 0);
        const PlayTimes play = session.Play(kLongestPlay);
        AddTimes(figures, play);
        WriteFrameLog(name, play);
    });
}

nlohmann::json ReadLevel(const std::string& file) {
    return nlohmann::json::parse(AssetFiles::ReadText(file), nullptr, true, /*ignore_comments=*/true);
}

// A level made longer by repeating its pieces must not come back on itself: the first casual level whose
// turns cancel out, and whose pieces follow one another without names.
nlohmann::json StraightLevel() {
    for (const std::string& file : AssetFiles::List("levels/casual")) {
        if (!file.ends_with(".level.json")) continue;
        nlohmann::json level = ReadLevel(file);
        int turns = 0;
        bool isPlain = !level.contains("branches");
        for (const nlohmann::json& piece : level["pieces"]) {
            const std::string turn = piece.value("turn", "");
            turns += turn == "right" ? 1 : turn == "left" ? -1 : 0;
            isPlain =
                isPlain && !piece.contains("name") && !piece.contains("after") && !piece.contains("travel");
        }
        if (turns == 0 && isPlain) return level;
    }
    throw std::runtime_error{"no casual level runs straight on"};
}

// The pieces between a real level's start and finish, that many times over.
std::filesystem::path WriteLongLevel(const std::filesystem::path& folder, int times) {
    nlohmann::json level = StraightLevel();
    const nlohmann::json pieces = level["pieces"];
    nlohmann::json longer = nlohmann::json::array({pieces.front()});
    for (int time = 0; time < times; ++time) {
        for (size_t piece = 1; piece + 1 < pieces.size(); ++piece) longer.push_back(pieces[piece]);
    }
    longer.push_back(pieces.back());
    level["pieces"] = longer;
    const std::filesystem::path file = folder / fmt::format("long_{}.level.json", times);
    std::ofstream{file} << level.dump(1);
    return file;
}

void Length(benchmark::State& state) {
    const int times = static_cast<int>(state.range(0));
    Run(state, [&](Figures& figures) {
        const TemporaryFolder folder;
        GameSession session{{.levelFile = WriteLongLevel(folder.Path(), times)}};
        session.DrawEvery(2);
        AddTimes(figures, session.Play(kLengthSample));
    });
}

}  // namespace

void RegisterPlayBenchmarks() {
    std::vector<std::string> levels;
    for (const std::string_view folder :
         {"levels/casual", "levels/story", "levels/seasonal", "levels/arena"}) {
        for (const std::string& file : AssetFiles::List(folder)) {
            if (file.ends_with(".level.json"))
                levels.push_back(file.substr(7, file.size() - 7 - std::string_view{".level.json"}.size()));
        }
    }
    for (const std::string& level : levels) {
        benchmark::RegisterBenchmark(("Survey/" + level).c_str(), Survey, level)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kSecond);
    }
    const auto play = [](const char* name, std::function<std::string()> level, bool drawing) {
        benchmark::RegisterBenchmark(
            name, [=](benchmark::State& state) { PlayLevel(state, name, level(), drawing); })
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kSecond);
    };
    const auto named = [](std::string level) { return [level] { return level; }; };
    const auto heaviestOf = [](std::string game, std::string unsurveyed) {
        return [=] { return heaviest.contains(game) ? heaviest[game].level : unsurveyed; };
    };
    play("Play/first/drawn", named("casual/01"), true);
    play("Play/heaviest/drawn", heaviestOf("main", "casual/20"), true);
    play("Play/heaviest/undrawn", heaviestOf("main", "casual/20"), false);
    play("Play/arena/first/drawn", named("arena/Level.01/Level.01"), true);
    play("Play/arena/heaviest/drawn", heaviestOf("arena", "arena/Level.34/Level.34"), true);
    benchmark::RegisterBenchmark("Length", Length)
        ->Arg(1)
        ->Arg(kLengthTimes)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kSecond);
}

}  // namespace bench
