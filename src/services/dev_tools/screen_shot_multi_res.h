#pragma once

#include "engine/render/texture.h"
#include "framework/prelude.h"

namespace engine {
class Camera;
}

namespace services {

// Captures what the cameras show at several screen sizes, a PNG each in the data folder; the space key or
// ShotScreen starts it. The game has no use for it, so it removes itself unless a developer's scene keeps it.
class ScreenShotMultiRes : public Component {
public:
    static void Describe(Fields<ScreenShotMultiRes>& fields);

    // Every enabled tool captures when it is raised, on the main thread.
    static inline Event<> ShotScreenEvent;
    static void ShotScreen();

    void StartCapturing();
    void DetectCameras();
    void InitCaptureCamera();
    // Captures each camera at that size. False, with the reason logged, when a file can't be written.
    bool ShotScreen(int width, int height);
    std::string GetFileName(int count, int width, int height, const Camera& camera) const;

    bool isCapturing = false;
    std::int32_t captureCount = 0;

private:
    void Start() override;
    void OnEnable() override { ShotScreenEvent.Add(this, &ScreenShotMultiRes::OnShotScreenEvent); }
    void OnDisable() override { ShotScreenEvent.Remove(this, &ScreenShotMultiRes::OnShotScreenEvent); }
    void LateUpdate() override;

    void OnShotScreenEvent() { StartCapturing(); }
    Routine CaptureAll();

    bool keepInGame = false;
    bool automaticCameraDetection = true;
    std::vector<Ref<Camera>> cameras;
    std::vector<Vec2> resolutions;  // widths and heights, in pixels
    // For the targets drawn into. The engine smooths edges as the game does, and more than one sample asks
    // for that; the filter settings matter only where a texture is sampled, which a PNG never is.
    int antiAliasing = 4;
    TextureFilter filterMode = TextureFilter::Trilinear;
    int anisoLevel = 16;
    float mipMapBias = -0.1f;
    bool doCapture = false;
    std::string sessionID;
    Ref<Camera> captureCamera;
};

}  // namespace services
