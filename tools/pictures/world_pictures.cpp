#include <fmt/format.h>

#include "pictures/pictures.h"

namespace pictures {
namespace {

// The skies of the main game, in the order of its sky button.
enum class MainSky { Noon, Sunset, Dusk, Night, Morning, Snow };

std::string SkyPreference(MainSky sky) {
    return fmt::format("current_sky_box_id={}", static_cast<int>(sky));
}

// The pilot plays from the home screen on, in steps: the same steps give the same frame.
std::vector<std::string> PilotThenPicture(const std::string& name, int steps, double stepSeconds) {
    std::vector<std::string> script{"wait 2"};
    for (int step = 0; step < steps; ++step) script.push_back(fmt::format("pilot {}", stepSeconds));
    script.push_back("picture " + name);
    return script;
}

Session MainGame(const std::string& level, MainSky sky, const std::string& name, int steps,
                 double stepSeconds) {
    return {.level = "levels/" + level + ".level.json",
            .preferences = {SkyPreference(sky)},
            .script = PilotThenPicture(name, steps, stepSeconds)};
}

// An arena level is played from the map: past the consent and the help, then its first level's dialog.
Session Arena(const std::string& level, const std::string& name, int pilotSeconds) {
    std::vector<std::string> script{
        "wait 8",          "tap 0.5 0.373",   "wait 0.5",
        "tap 0.625 0.214", "wait 2",          "back",
        "wait 1",          "tap 0.134 0.414", "wait 1",
        "tap 0.613 0.304", "wait 5",          fmt::format("pilot {}", pilotSeconds),
        "picture " + name};
    return {.scene = "arenas",
            .size = {960, 540},
            .level = fmt::format("levels/arena/{0}/{0}.level.json", level),
            .script = std::move(script)};
}

}  // namespace

std::vector<Session> WorldSessions() {
    return {
        MainGame("casual/01", MainSky::Noon, "noon_coins", 1, 3.5),
        MainGame("casual/16", MainSky::Sunset, "sunset_propellers", 8, 1.5),
        MainGame("casual/12", MainSky::Dusk, "dusk_jump", 9, 0.3),
        MainGame("seasonal/01", MainSky::Snow, "snow_season", 3, 1.5),
        // A level of each world, early in its play.
        MainGame("casual/03", MainSky::Noon, "world_timber", 3, 1.5),
        MainGame("casual/10", MainSky::Morning, "world_garden", 3, 1.5),
        MainGame("casual/18", MainSky::Noon, "world_stone", 3, 1.5),
        MainGame("casual/26", MainSky::Morning, "world_candy", 3, 1.5),
        MainGame("casual/35", MainSky::Noon, "world_crystal", 3, 1.5),
        MainGame("story/02", MainSky::Noon, "world_sand", 3, 1.5),
        MainGame("story/08", MainSky::Morning, "world_temple", 3, 1.5),
        Arena("Level.15", "arena_sunset", 2),
        Arena("Level.40", "arena_night", 10),
    };
}

}  // namespace pictures
