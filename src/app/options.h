#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// How the game is started.
struct Options {
    struct Size {
        int width;
        int height;
    };

    std::string scene = "start";
    std::optional<Size> size;
    std::optional<std::filesystem::path> dataFolder;
    std::optional<std::filesystem::path> settingsFile;
    bool keepLog = false;
    bool isUncapped = false;

    // The size asked for, else the scene's usual one: the arena game is landscape, everything else portrait.
    Size ScreenSize() const;
};

// An option of a tool that is built on the game. It takes a value, and may be repeated.
struct ExtraOption {
    std::string name;
    std::string valueName;
    std::string description;
    std::vector<std::string>* values;
};

// None after printing the help. A bad option throws, with one line that says what is wrong.
std::optional<Options> ParseCommandLine(int argc, const char* const* argv, const std::string& description,
                                        const std::vector<ExtraOption>& extraOptions = {});

}  // namespace app
