#include "ui/dialogs/effects/blurred_screen.h"

#include <chrono>

#include "engine/core/application.h"
#include "engine/scene/field_types.h"
#include "framework/singletons.h"
#include "gameplay/camera/orbit_camera.h"

namespace ui {

namespace {

// The two may be the same picture.
void Blur(const Bitmap& source, Bitmap& target, const std::vector<glm::ivec2>& neighbours) {
    int loops = 0;
    for (int y = 0; y < source.Height(); ++y) {
        for (int x = 0; x < source.Width(); ++x) {
            Color sum = Color::Clear();
            int count = 0;
            for (const glm::ivec2& offset : neighbours) {
                const glm::ivec2 at = glm::ivec2{x, y} + offset;
                if (at.x < 0 || at.y < 0 || at.x >= source.Width() || at.y >= source.Height()) continue;
                sum = sum + source.At(at.x, at.y).ToColor();
                ++count;
            }
            if (count > 0) target.At(x, y) = Pixel::From((sum * (1.f / count)).WithAlpha(1));
            loops += count;
        }
    }
    Log::Info("pixels = {} loops: {}", source.Pixels().size(), loops);
}

}  // namespace

void BlurredScreen::Describe(Fields<BlurredScreen>& fields) {
    fields.Add("sourceCamera", &BlurredScreen::sourceCamera);
    fields.Add("screenScale", &BlurredScreen::screenScale);
    fields.Add("filterMode", &BlurredScreen::filterMode);
    fields.Add("anisoLevel", &BlurredScreen::anisoLevel);
    fields.Add("run", &BlurredScreen::run);
    fields.Add("targetActive", &BlurredScreen::targetActive);
    fields.Add("blurType1", &BlurredScreen::blurType1);
    fields.Add("blurType2", &BlurredScreen::blurType2);
    fields.Add("blurType3", &BlurredScreen::blurType3);
    fields.Add("blurType4", &BlurredScreen::blurType4);
    fields.Add("blurTypeSingle", &BlurredScreen::blurTypeSingle);
}

void BlurredScreen::Show() {
    if (FindInstance(instance, "BlurredScreen")) instance->Run();
}

void BlurredScreen::Hide() {
    if (instance) instance->targetActive = false;
}

void BlurredScreen::Start() {
    object.SetName("BlurredScreen");
    if (captureCamera) return;
    captureCamera = Object::Create("Capture Camera")->Add<Camera>();
    captureCamera->SetEnabled(false);
}

void BlurredScreen::Update() {
    if (std::exchange(run, false)) Run();
}

void BlurredScreen::Run() {
    const auto start = std::chrono::steady_clock::now();
    if (!sourceCamera) {
        if (const auto follower = gameplay::OrbitCamera::GetInstance()) sourceCamera = follower->camera;
    }
    if (!sourceCamera) return Log::Info("Source Camera NOT FOUND");
    object.SetPosition({0.5f, 0.5f, 0});
    object.SetLocalScale(Vec3{0});
    targetActive = true;
    Log::Info("run took: {:.9f}",
              std::chrono::duration<double>{std::chrono::steady_clock::now() - start}.count());
}

Asset<Texture> BlurredScreen::TakeSnapshot() {
    const TextureOptions options{TextureWrap::Clamp, false, filterMode};
    const Vec2 size = glm::max(Screen::Size() * screenScale, Vec2{1});
    captureCamera->DeclaredFields().CopyFrom(sourceCamera->DeclaredFields(), {});
    captureCamera->object.SetPose(sourceCamera->object.Position(), sourceCamera->object.Rotation());
    captureCamera->targetTexture = RenderTexture::Create(RoundToInt(size.x), RoundToInt(size.y), options);
    captureCamera->Render();

    const Bitmap snapshot = std::exchange(captureCamera->targetTexture, nullptr)->ReadPixels();
    Bitmap blurred = snapshot;
    Blur(blurTypeSingle ? snapshot : blurred, blurred, Neighbours());
    return Texture::FromBitmap(std::move(blurred), options);
}

std::vector<glm::ivec2> BlurredScreen::Neighbours() const {
    std::vector<glm::ivec2> offsets;
    const auto addDiagonals = [&](int d) {
        offsets.insert(offsets.end(), {{-d, -d}, {d, -d}, {-d, d}, {d, d}});
    };
    if (blurTypeSingle || blurType2) addDiagonals(1);
    if (blurTypeSingle) return offsets;
    if (blurType1) offsets.insert(offsets.end(), {{-1, -1}, {0, -1}, {1, -1}, {-1, 1}, {0, 1}, {1, 1}});
    if (blurType3) addDiagonals(2);
    if (blurType4) addDiagonals(3);
    return offsets;
}

}  // namespace ui
