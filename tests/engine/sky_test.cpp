#include "engine/render/material.h"
#include "engine/render/sky_painter.h"
#include "support/engine_test.h"

namespace test {
namespace {

class SkyTest : public EngineTest {};

// The sky's dome shows a texel as its brightness plus its tint, each read from its own texture; at the middle
// of a texel of brightness the tint is blended from its four nearest texels, nine sixteenths from the
// nearest.
Pixel Joined(const SkyPlanes& planes, int x, int y) {
    const int tintWidth = planes.tint.Width() * 2, tintHeight = planes.tint.Height();
    const auto tintAt = [&](int column, int row) {
        const std::uint8_t* const texel =
            &planes.tint.At(0, 0).r +
            (std::clamp(row, 0, tintHeight - 1) * tintWidth + std::clamp(column, 0, tintWidth - 1)) * 2;
        return Vec2{texel[0] - 128, texel[1] - 128} / 255.f;
    };
    const int column = x / 2, row = y / 2, besideColumn = x % 2 ? column + 1 : column - 1,
              besideRow = y % 2 ? row + 1 : row - 1;
    const Vec2 tint = (tintAt(column, row) * 9.f + tintAt(besideColumn, row) * 3.f +
                       tintAt(column, besideRow) * 3.f + tintAt(besideColumn, besideRow)) /
                      16.f;
    const float light = (&planes.brightness.At(0, 0).r)[y * planes.brightness.Width() * 4 + x] / 255.f;
    const float blue = tint.x, red = tint.y;
    return Pixel::From(
        {light + 1.402f * red, light - 0.344136f * blue - 0.714136f * red, light + 1.772f * blue, 1});
}

// Every mood's sun, glow, clouds and stars come back as they were painted, but for the tint's spreading a
// texel at a cloud's rim or a star, which the eye doesn't tell.
TEST_F(SkyTest, EveryMoodLooksTheSameFromItsBrightnessAndTint) {
    for (std::string path : AssetFiles::List("materials/sky")) {
        path.erase(path.rfind('.'));
        const Bitmap painted = PaintSky(SkyLook::Of(*Material::Load(path)));
        const SkyPlanes planes = SplitSky(painted);
        // Four bytes to a pixel: a byte to a texel of brightness, two to one of tint.
        ASSERT_EQ(planes.brightness.Width(), painted.Width() / 4) << path;
        ASSERT_EQ(planes.brightness.Height(), painted.Height()) << path;
        ASSERT_EQ(planes.tint.Width(), painted.Width() / 4) << path;
        ASSERT_EQ(planes.tint.Height(), painted.Height() / 2) << path;

        int worst = 0, noticeable = 0;
        for (int y = 0; y < painted.Height(); ++y) {
            for (int x = 0; x < painted.Width(); ++x) {
                const Pixel was = painted.At(x, y);
                const Pixel is = Joined(planes, x, y);
                const int difference =
                    std::max({std::abs(is.r - was.r), std::abs(is.g - was.g), std::abs(is.b - was.b)});
                worst = std::max(worst, difference);
                noticeable += difference > 3;
            }
        }
        EXPECT_LT(noticeable, painted.Width() * painted.Height() / 50) << path;
        EXPECT_LE(worst, 48) << path;
    }
}

}  // namespace
}  // namespace test
