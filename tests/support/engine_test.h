#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/asset_files.h"
#include "engine/runtime/frame_loop.h"
#include "engine/scene/world.h"
#include "engine/storage/temporary_folder.h"

namespace test {

using namespace engine;

// What every test that runs frames needs: folders of its own, the log, and no fault that it didn't expect.
class SandboxTest : public testing::Test {
protected:
    SandboxTest();
    ~SandboxTest() override;

    // Adds a file to the assets, in front of the real ones.
    void WriteAsset(const std::string& path, std::string_view text) const;
    std::filesystem::path DataFolder() const { return folder.Path() / "data"; }
    // Everything logged so far, a line each.
    std::string LogText() const;

    int expectedFaults = 0;

private:
    TemporaryFolder folder;
};

// The engine alone with an empty world, at 60 frames a second of virtual time.
class EngineTest : public SandboxTest {
protected:
    void RunFrames(int count = 1);
    void RunSeconds(double seconds) { RunFrames(RoundToInt(seconds * 60)); }
    // Places the object tree that the JSON text describes.
    static Ref<Object> Place(std::string_view json);

    FrameLoop loop;
};

// The message of the exception that `action` throws; empty when it throws none.
std::string ErrorOf(const Callback& action);

testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance = 1e-4f);

}  // namespace test

namespace glm {

void PrintTo(const vec2& value, std::ostream* out);
void PrintTo(const vec3& value, std::ostream* out);

}  // namespace glm
