/*
 * Renders each ball skin in a studio scene and writes the picture under the name of the skin's
 * root, all in one process with one frame loop.
 */
#include <iostream>

#include "app/components/components.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/runtime/frame_loop.h"
#include "engine/scene/template.h"
#include "gameplay/skins/ball_skin_vehicle.h"

namespace {

using namespace engine;

constexpr int kSide = 256;
constexpr int kOversampling = 3;

Bitmap Portrait(const Template& skin, FrameLoop& loop) {
    const Ref<Object> studio = Template{"ball/portrait_studio"}.Instantiate();
    // The skin itself decides where it is mounted: one whose root has the vehicle component goes
    // under "Vehicle", any other under "Ball".
    const bool isVehicle = bool{skin.Root().Get<gameplay::BallSkinVehicle>()};
    skin.Instantiate(studio->FindChild(isVehicle ? "Vehicle" : "Ball"));
    // Some skins finish dressing in their first frame.
    loop.RunFrame(0);
    // Captured at 768 pixels a side and shrunk to 256, which smooths the edges.
    const int side = kSide * kOversampling;
    const Bitmap picture = Graphics::Capture(*studio->GetInChildren<Camera>(), side, side);
    // Destroyed at once, so that no studio is left over when the next skin's frame runs.
    studio->DestroyNow();
    return picture.Resized(kSide, kSide);
}

bool WriteAll(const std::filesystem::path& folder) {
    FrameLoop loop;
    app::RegisterGameComponents();
    for (const Template& skin : Template::AllIn("skins")) {
        if (!Portrait(skin, loop).Write(folder / (skin.Root().Name() + ".png"))) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || argv[1][0] == '-') {
        std::cerr << "Usage: make_previews FOLDER\nWrites the shop's picture of every ball skin there.\n";
        return 2;
    }
    try {
        return WriteAll(argv[1]) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "make_previews: " << error.what() << '\n';
        return 1;
    }
}
