/*
 * Reads the options, starts a Driver and answers commands from standard input until it ends.
 * ReadOptions adds the driver's own flags to the game's, and Serve passes each line that isn't
 * blank to Execute and prints the reply. The sound recording, if asked for, is written after the
 * last command.
 */
#include <iostream>

#include "drive/commands.h"
#include "engine/audio/audio_output.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/display/display.h"
#include "engine/storage/temporary_folder.h"

namespace {

using namespace drive;

std::optional<DriverOptions> ReadOptions(int argc, char** argv) {
    DriverOptions options;
    // Flags may be repeated. For these four the last one counts, while the preferences are all
    // kept.
    std::vector<std::string> seeds, remoteConfigs, levels, sounds;
    const std::optional<app::Options> game = app::ParseCommandLine(
        argc, argv,
        "Runs the game without a window: a command on each line of input, a reply in JSON for each.",
        {
            {"--seed", "N", "The seed of all chance; 1 by default", &seeds},
            {"--remote", "JSON", "The remote configuration, in place of the shipped one", &remoteConfigs},
            {"--set", "KEY=VALUE", "A preference stored before start-up", &options.preferences},
            {"--level", "FILE", "Play this level file in place of the catalogue's", &levels},
            {"--sound", "FILE", "Write what the mixer heard to this WAV file at the end", &sounds},
        });
    // With nothing to run, main still ends in success.
    if (!game) return std::nullopt;

    options.game = *game;
    for (const std::string& seed : seeds) {
        const std::optional<std::int64_t> number = ParseNumber<std::int64_t>(seed);
        if (!number) throw std::invalid_argument{"--seed: expected a whole number"};
        // Read as signed and stored as unsigned, so -1 becomes the largest seed.
        options.seed = *number;
    }
    if (!remoteConfigs.empty()) options.remoteConfig = remoteConfigs.back();
    if (!levels.empty()) options.levelFile = std::filesystem::absolute(levels.back());
    if (!sounds.empty()) options.soundFile = sounds.back();
    return options;
}

void Serve(DriverOptions options) {
    // Without --data a run starts afresh, and never touches the player's progress.
    std::optional<TemporaryFolder> scratch;
    // The folder is declared before the driver and so outlives it: the driver's destructor still
    // saves the calendar there.
    if (!options.game.dataFolder) options.game.dataFolder = scratch.emplace().Path();

    // The loopback mixes in step with the virtual clock, so the recording is the same on every machine.
    if (options.soundFile) AudioOutput::OpenLoopback();
    // Made after the loopback is open, so the recording covers the first scene from its start.
    Driver driver{options};
    for (std::string line; std::getline(std::cin, line);) {
        if (Trim(line).empty()) continue;
        const std::string reply = Execute(driver, line);
        // Saved before the reply goes out, so a caller that has the reply can end the process and
        // keep the calendar.
        driver.SaveCalendar();
        // The flush matters to a caller on a pipe, which may wait for this reply before it sends
        // more.
        std::cout << reply << std::endl;
    }
    if (options.soundFile) AudioOutput::TakeCapture().SaveWav(*options.soundFile);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (const std::optional<DriverOptions> options = ReadOptions(argc, argv)) Serve(*options);
        Display::Close();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // Failed commands are answered by Execute; what arrives here is, for example, a wrong
        // option or level file.
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
