#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/options.h"

namespace pictures {

// A run of the game from a fresh data folder, played through the driver as a player would, that keeps some
// of its frames.
struct Session {
    std::string scene = "start";
    app::Options::Size size{540, 960};
    // Played in place of the catalogue's level; an asset's name with its extension.
    std::optional<std::string> level;
    // Stored before start-up, each as KEY=VALUE.
    std::vector<std::string> preferences;
    // Lines of the driver's language, and "picture NAME", which keeps the frame under that name.
    std::vector<std::string> script;
};

// A row of kept frames, side by side at one height, written as a JPEG.
struct Sheet {
    std::string file;
    int height;
    std::vector<std::string> pictures;
};

// The world in play: skies, courses and their moments.
std::vector<Session> WorldSessions();

}  // namespace pictures
