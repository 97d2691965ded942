/*
 * Makes the README's pictures, or hands over to the course sheet when asked for courses. Each
 * session is played in a child process, which carries out its script line by line and keeps named
 * frames in a temporary folder. Once all sessions have succeeded, the parent reads the frames back
 * by name and joins them into sheets; a failure before that leaves no sheet written.
 */
#include <iostream>

#include <fmt/format.h>

#include "drive/commands.h"
#include "engine/core/asset_files.h"
#include "engine/core/json.h"
#include "engine/core/text.h"
#include "engine/render/graphics.h"
#include "engine/storage/temporary_folder.h"
#include "pictures/pictures.h"

namespace {

using namespace engine;
using namespace pictures;
namespace fs = std::filesystem;

constexpr int kGap = 6;
constexpr Pixel kBackground{255, 255, 255, 255};
constexpr char kPictureCommand[] = "picture ";

// No card comes unasked, so that nothing covers the game but what the script opens.
constexpr char kQuietConfig[] =
    R"({"is_disable_open_app_ad": true, "inters_endgame_show_position": 1, "min_level_start_show_ads": 99,
        "times_show_popup_xmas": 99})";

// The README's pictures: the main game upright, the arena game on its side.
const std::vector<Sheet> kSheets = {
    {"main_game.jpg", 640, {"noon_coins", "sunset_propellers", "dusk_jump", "snow_season"}},
    {"arena_game.jpg", 405, {"arena_sunset", "arena_night"}},
    {"worlds.jpg",
     480,
     {"world_timber", "world_garden", "world_stone", "world_candy", "world_crystal", "world_sand",
      "world_temple"}},
};

// Writes the kept frames into the folder, as NAME.png.
void Play(const Session& session, const std::filesystem::path& folder) {
    const TemporaryFolder data;
    drive::DriverOptions options;
    options.game.scene = session.scene;
    options.game.size = session.size;
    options.game.dataFolder = data.Path();
    options.remoteConfig = kQuietConfig;
    options.preferences = session.preferences;
    if (session.level) options.levelFile = AssetFiles::Locate(*session.level);

    drive::Driver driver{options};
    for (const std::string& line : session.script) {
        if (line.starts_with(kPictureCommand)) {
            // std::size counts the terminating null, hence the minus one: "picture noon_coins"
            // loses 8 characters and leaves "noon_coins".
            const std::string name = line.substr(std::size(kPictureCommand) - 1);
            if (!Graphics::Capture().Write(folder / (name + ".png")))
                throw std::runtime_error{"the picture can't be kept: " + name};
            continue;
        }
        const Json reply = Json::Parse(drive::Execute(driver, line), line);
        // A refused line ends the session, because the later steps and pictures build on the state
        // it should have reached.
        if (!reply["ok"].Bool()) throw std::runtime_error{fmt::format("{}: {}", line, reply["error"].Text())};
    }
}

Bitmap Compose(const Sheet& sheet) {
    std::vector<Bitmap> panels;
    // Starts with the left gap, and each panel then brings its own right gap: panels 100 and 200
    // wide give 6 + 106 + 206 = 318.
    int width = kGap;
    for (const std::string& name : sheet.pictures) {
        const Bitmap picture = Bitmap::Read(name + ".png");
        // Scales to the sheet's height and keeps the proportions, so a picture of 960 by 540
        // becomes 720 by 405.
        panels.push_back(picture.Resized(
            RoundToInt(static_cast<float>(picture.Width()) * sheet.height / picture.Height()), sheet.height));
        width += panels.back().Width() + kGap;
    }
    Bitmap composed{width, sheet.height + 2 * kGap, kBackground};
    int x = kGap;
    for (const Bitmap& panel : panels) {
        composed.Paste(panel, x, kGap);
        x += panel.Width() + kGap;
    }
    return composed;
}

bool WriteAll(const std::filesystem::path& folder) {
    const TemporaryFolder frames;
    for (const Session& session : WorldSessions()) {
        if (!AwaitApart(StartApart([&] { Play(session, frames.Path()); }))) return false;
    }
    // Compose asks for bare names such as "noon_coins.png", which are found through this root. The
    // children were forked earlier and play without it.
    AssetFiles::AddRoot(frames.Path());
    for (const Sheet& sheet : kSheets) {
        if (!Compose(sheet).Write(folder / sheet.file)) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const bool isCourses = argc == 3 && std::string_view{argv[1]} == "--courses";
    // The count is tested first, so argv[1] is read only when it exists. A lone argument with a
    // leading dash gets the usage text instead of being taken for a folder.
    if ((argc != 2 || argv[1][0] == '-') && !isCourses) {
        std::cerr
            << "Usage: make_pictures FOLDER\nPlays the game and writes the README's pictures there.\n"
               "       make_pictures --courses FOLDER\nWrites courses.jpg there: every shipped level from "
               "above and in play.\n";
        return 2;
    }
    try {
        if (isCourses) return WriteCourseSheet(fs::path{argv[2]} / "courses.jpg") ? 0 : 1;
        return WriteAll(argv[1]) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "make_pictures: " << error.what() << '\n';
        return 1;
    }
}
