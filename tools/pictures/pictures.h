#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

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

// A game is started once in a process, so each run has a process of its own. Gives the child's id; what the
// work throws is written, and fails the child.
pid_t StartApart(const std::function<void()>& work);
// Waits for that child, or for any with -1; true when its work went through.
bool AwaitApart(pid_t child);

// Every shipped level from above and some seconds into the pilot's play, named, in one JPEG. False, with the
// reason written, when a level can't be played or the file written.
bool WriteCourseSheet(const std::filesystem::path& file);

}  // namespace pictures
