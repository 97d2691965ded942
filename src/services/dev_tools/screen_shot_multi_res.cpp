/*
 * Renders the chosen cameras at each listed size and writes one PNG per camera and size. The space
 * key, the doCapture flag, the static event and the registered handler all lead to StartCapturing,
 * which won't overlap a running capture. It starts CaptureAll, which passes each resolution to
 * ShotScreen at the end of the frame and clears isCapturing on the next one.
 */
#include "services/dev_tools/screen_shot_multi_res.h"

#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/storage/files.h"

namespace services {
namespace {

// In pixels: what a texture can hold.
constexpr int kLargestSide = 8192;

}  // namespace

void ScreenShotMultiRes::Describe(Fields<ScreenShotMultiRes>& fields) {
    fields.Add("keepInGame", &ScreenShotMultiRes::keepInGame);
    fields.Add("automaticCameraDetection", &ScreenShotMultiRes::automaticCameraDetection);
    fields.Add("cameras", &ScreenShotMultiRes::cameras);
    fields.Add("resolutions", &ScreenShotMultiRes::resolutions);
    fields.Add("antiAliasing", &ScreenShotMultiRes::antiAliasing);
    fields.Add("filterMode", &ScreenShotMultiRes::filterMode);
    fields.Add("anisoLevel", &ScreenShotMultiRes::anisoLevel);
    fields.Add("mipMapBias", &ScreenShotMultiRes::mipMapBias);
    fields.Add("doCapture", &ScreenShotMultiRes::doCapture);
    fields.Add("isCapturing", &ScreenShotMultiRes::isCapturing);
    fields.Add("sessionID", &ScreenShotMultiRes::sessionID);
    fields.Add("captureCamera", &ScreenShotMultiRes::captureCamera);
    fields.Add("captureCount", &ScreenShotMultiRes::captureCount);
    fields.Handler("StartCapturing", &ScreenShotMultiRes::StartCapturing);
}

void ScreenShotMultiRes::ShotScreen() {
    if (ShotScreenEvent.HasHandlers()) ShotScreenEvent();
}

void ScreenShotMultiRes::Start() {
    if (!keepInGame) object.Destroy();
}

void ScreenShotMultiRes::LateUpdate() {
    if (Input::Keyboard(Key::Space).began) doCapture = true;
    // Reading the flag also clears it, so one request gives one capture. A request made during a
    // capture is dropped, not queued.
    if (std::exchange(doCapture, false)) StartCapturing();
}

void ScreenShotMultiRes::StartCapturing() {
    // Returns before isCapturing is set, since only CaptureAll clears it again.
    if (isCapturing || resolutions.empty()) return;
    Log::Info("[{}] Starting Screen Capture ...", TypeName(typeid(*this)));
    isCapturing = true;
    if (automaticCameraDetection) DetectCameras();
    StartRoutine(CaptureAll());
}

void ScreenShotMultiRes::DetectCameras() {
    // Replaces whatever list was set by hand, so a fixed choice of cameras needs
    // automaticCameraDetection off.
    cameras.clear();
    for (const Ref<Camera>& camera : Camera::All()) {
        if (camera != captureCamera && camera->object.IsActiveInHierarchy()) cameras.push_back(camera);
    }
}

void ScreenShotMultiRes::InitCaptureCamera() {
    if (captureCamera) return;
    captureCamera = Object::Create("Capture Camera")->Add<Camera>();
    captureCamera->SetEnabled(false);
}

Routine ScreenShotMultiRes::CaptureAll() {
    co_await EndOfFrame{};
    // Fractions are cut: 1080.9 becomes 1080. A size that fails doesn't stop the ones after it.
    for (const Vec2& resolution : resolutions) ShotScreen(FloorToInt(resolution.x), FloorToInt(resolution.y));
    co_await NextFrame{};
    isCapturing = false;
}

bool ScreenShotMultiRes::ShotScreen(int width, int height) {
    // Counts refused sizes too. The cameras of one size share the number.
    ++captureCount;
    // Each side may be 1 to 8192 pixels inclusive, so 8193 is refused.
    if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide) {
        Log::Error("No screenshot is {}x{}", width, height);
        return false;
    }
    // The setting is shared with the game, so its old value is kept and put back after the loop.
    // Above 1 sample the game's own smoothing stays; otherwise it is switched off.
    const EdgeSmoothing gameSmoothing = std::exchange(
        Graphics::edgeSmoothing, antiAliasing > 1 ? Graphics::edgeSmoothing : EdgeSmoothing::None);
    bool isSaved = true;
    for (const Ref<Camera>& camera : cameras) {
        if (!camera) continue;
        const std::filesystem::path file =
            Application::dataFolder /
            (SafeFileName(GetFileName(captureCount, width, height, *camera)) + ".png");
        if (Graphics::Capture(*camera, width, height).Write(file)) {
            Log::Info("Screenshot saved at: {}", file.string());
        } else {
            Log::Error("The screenshot {} wasn't saved", file.string());
            // One failed file makes the result false, but the remaining cameras are still
            // captured.
            isSaved = false;
        }
    }
    Graphics::edgeSmoothing = gameSmoothing;
    return isSaved;
}

// Session "a", count 3, 1920 by 1080 and a camera named "Main" give "a_3 1920x1080 Main".
std::string ScreenShotMultiRes::GetFileName(int count, int width, int height, const Camera& camera) const {
    return fmt::format("{0}_{1} {2}x{3} {4}", sessionID, count, width, height, camera.object.Name());
}

}  // namespace services
