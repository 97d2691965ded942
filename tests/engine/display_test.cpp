#include "engine/display/display.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#include "support/engine_test.h"

namespace test {
namespace {

// The start of the game on a machine with no display and no runtime folder, as over a bare login.
TEST(Display, WithNothingToShowOnOnlyTheGameSaysSo) {
    const std::string errors = testing::TempDir() + "display_errors.txt";
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
            unsetenv(variable);
        if (!std::freopen(errors.c_str(), "w", stderr)) _exit(2);
        try {
            Display::OpenWindow("Test", 100, 100, false);
        } catch (const std::runtime_error& error) {
            std::fprintf(stderr, "%s\n", error.what());
        }
        std::fflush(nullptr);
        _exit(0);
    }
    int status = -1;
    waitpid(child, &status, 0);
    ASSERT_EQ(status, 0);
    std::stringstream written;
    written << std::ifstream{errors}.rdbuf();
    EXPECT_EQ(written.str(), "There is no display to open the game's window on\n");
}

}  // namespace
}  // namespace test
