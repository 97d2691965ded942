#include <random>

#include "app/game_process.h"
#include "engine/audio/audio_output.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/display/display.h"
#include "engine/render/graphics.h"
#include "engine/runtime/frame_pacer.h"
#include "engine/scene/scenes.h"

namespace {

using namespace engine;

constexpr char kTitle[] = "Skelvane Tarrowen";
constexpr double kBackgroundWait = 0.25;  // seconds

void Play(const app::Options& options) {
    app::GameProcess game{options};
    std::random_device entropy;
    AudioOutput::OpenDevice();
    Random() = RandomStream{std::uniform_int_distribution<std::uint64_t>{}(entropy)};
    const auto [width, height] = options.ScreenSize();
    Display::OpenWindow(kTitle, width, height, /*shrinkToFit=*/!options.size);
    Scenes::Load(options.scene);

    FramePacer pacer{options.isUncapped};
    while (!Application::IsQuitRequested()) {
        const Display::Status status = Display::PollEvents(game.loop.IsPaused() ? kBackgroundWait : 0);
        if (status.isClosed) break;
        game.loop.SetPaused(!status.hasFocus);
        if (game.loop.IsPaused()) continue;
        bool isDrawn = false;
        game.loop.RunFrame(pacer.BeginFrame(), [&] {
            if ((isDrawn = pacer.IsDrawDue())) Graphics::DrawFrame();
        });
        pacer.Present(isDrawn);
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (const auto options = app::ParseCommandLine(argc, argv, kTitle)) Play(*options);
        Display::Close();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
