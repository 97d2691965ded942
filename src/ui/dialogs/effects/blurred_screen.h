#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "framework/prelude.h"

namespace ui {

// Can take a small, blurred snapshot of what a camera sees, for a backdrop.
class BlurredScreen : public Component {
public:
    static void Describe(Fields<BlurredScreen>& fields);
    static void Show();
    static void Hide();

    void Run();

    Ref<Camera> sourceCamera;
    float screenScale = 0.1f;
    TextureFilter filterMode = TextureFilter::Bilinear;
    int anisoLevel = 2;  // has no effect on a picture that faces the screen
    bool run = false;
    bool targetActive = false;
    // Which neighbours a pixel is averaged from: the rows above and below; the diagonals at 1, 2 and 3
    // pixels.
    bool blurType1 = true, blurType2 = true, blurType3 = true, blurType4 = true;
    // Only the nearest diagonals, and into a copy.
    bool blurTypeSingle = false;

private:
    void Start() override;
    void Update() override;
    Asset<Texture> TakeSnapshot();
    std::vector<glm::ivec2> Neighbours() const;

    static inline Ref<BlurredScreen> instance;

    Ref<Camera> captureCamera;
};

}  // namespace ui
