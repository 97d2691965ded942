/*
 * Gives an engine test its own folders, a virtual clock and a captured log, and moves the clock
 * and the frame loop on together. The constructor sets process-wide state, so a process can hold
 * only one test. The destructor then compares the faults counted with those the test expected.
 */
#include "support/engine_test.h"

#include <fstream>
#include <mutex>

#include "engine/core/application.h"
#include "engine/core/calendar.h"
#include "engine/core/faults.h"
#include "engine/core/log.h"
#include "engine/core/worker.h"
#include "engine/scene/tree_builder.h"

namespace test {
namespace {

// Guards logText, since lines may be logged from worker threads while a test reads them.
std::mutex logMutex;
std::string logText;

MATCHER_P2(IsNearVector, expected, tolerance, "") {
    return Distance(arg, expected) <= tolerance;
}

}  // namespace

SandboxTest::SandboxTest() {
    static bool hasRun = false;
    if (std::exchange(hasRun, true))
        throw std::logic_error{"each test needs a process of its own: use ctest"};

    std::filesystem::create_directory(DataFolder());
    Application::dataFolder = DataFolder();
    AssetFiles::AddRoot(folder.Path() / "assets");
    Calendar::SetVirtual(*ParseDate("2026-01-15 12:00:00"));
    Log::KeepEnabled();
    Log::SetSink([](Log::Level, std::string_view line) {
        const std::scoped_lock lock{logMutex};
        logText.append(line).push_back('\n');
    });
}

SandboxTest::~SandboxTest() {
    EXPECT_EQ(Faults::Count(), expectedFaults) << "exceptions left callbacks";
    if (HasFailure()) std::cout << "The log:\n" << LogText();
}

void SandboxTest::WriteAsset(const std::string& path, std::string_view text) const {
    const std::filesystem::path file = folder.Path() / "assets" / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream{file} << text;
}

std::string SandboxTest::LogText() const {
    const std::scoped_lock lock{logMutex};
    return logText;
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // Background work ends before the frame starts, so its results don't depend on thread
        // timing.
        Worker::WaitUntilAllIdle();
        // Rounded to whole microseconds: 60 frames move the calendar by 1,000,020 of them, while
        // the loop gets one second.
        Calendar::Advance(std::chrono::microseconds{16'667});
        loop.RunFrame(1.0 / 60);
    }
}

Ref<Object> EngineTest::Place(std::string_view json) {
    return TreeBuilder::Place(TreeBuilder::Read(Json::Parse(json, "test"), World::Current()), nullptr);
}

// Exceptions not derived from std::exception pass through to the caller.
std::string ErrorOf(const Callback& action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance) {
    return IsNearVector(expected, tolerance);
}

}  // namespace test

namespace glm {

void PrintTo(const vec2& value, std::ostream* out) {
    *out << fmt::format("({}, {})", value.x, value.y);
}

void PrintTo(const vec3& value, std::ostream* out) {
    *out << fmt::format("({}, {}, {})", value.x, value.y, value.z);
}

}  // namespace glm
