/*
 * Paints the sky as a panorama, then splits it into a brightness plane and a smaller tint plane.
 * The gradient goes first, and stars, sun and clouds are blended over it through PaintSpot, which
 * finds the pixels of a round patch of sky. Puffs of the sea and of the high clouds share one
 * list, so that distance alone orders them. The random streams have fixed seeds, so the same look
 * repeats the same picture.
 */
#include "engine/render/sky_painter.h"

#include "engine/core/random.h"

namespace engine {
namespace {

constexpr int kWidth = 2048;
constexpr int kHeight = 640;
constexpr int kMostStars = 1400;
constexpr int kMostHighClouds = 46;
// Clouds are placed in units of the viewer's height above the sea of them.
constexpr float kSeaRadius = 22;

// A smooth step that also falls when `from` is the greater: Smooth(1.08, 0.92, 1) is halfway and
// gives 0.5. The two must differ, as their difference is a divisor.
float Smooth(float from, float to, float value) {
    const float t = Clamp01((value - from) * (1 / (to - from)));
    return t * t * (3 - 2 * t);
}

Vec3 Around(float degrees, float distance, float height) {
    return {std::sin(Radians(degrees)) * distance, height, std::cos(Radians(degrees)) * distance};
}

// One of the balls that a cloud is heaped from.
struct Puff {
    Vec3 position;
    float radius;
    float height;  // within its cloud, from 0 to 1
};

// Paints from the back to the front.
class SkyPainter {
public:
    explicit SkyPainter(const SkyLook& look) : look(look) {
        for (int x = 0; x < kWidth; ++x) bearings.push_back(PanoramaDirection({(x + 0.5f) / kWidth, 0.5f}));
    }

    Bitmap Paint() && {
        PaintGradient();
        PaintStars();
        PaintSun();
        std::vector<Puff> puffs;
        HeapSea(puffs);
        HeapHighClouds(puffs);
        std::ranges::sort(puffs, std::greater{},
                          [](const Puff& puff) { return SquaredLength(puff.position); });
        for (const Puff& puff : puffs) PaintPuff(puff);
        return std::move(picture);
    }

private:
    static float HeightOfRow(int y) { return (y + 0.5f) * 2 / kHeight - 1; }

    static void Cover(Pixel& pixel, Color color, float alpha) {
        const auto cover = [alpha](std::uint8_t& byte, float value) {
            byte = static_cast<std::uint8_t>(byte + (value * 255 - byte) * alpha + 0.5f);
        };
        cover(pixel.r, color.r);
        cover(pixel.g, color.g);
        cover(pixel.b, color.b);
    }

    // Calls `paint` for the pixels of a round spot, with their place in it: x right, y up, 1 at the rim.
    template <class Paint>
    void PaintSpot(Vec3 direction, float sineOfRadius, Paint paint) {
        // Dividing by the sine of the radius makes the dot products below come to 1 at the rim;
        // `up` inherits the scale. The direction must have unit length and not be vertical, or the
        // cross product vanishes.
        const Vec3 right = Normalized(Cross(kUp, direction)) / sineOfRadius;
        const Vec3 up = Cross(direction, right);
        const float radius = std::asin(sineOfRadius);
        const float latitude = std::asin(direction.y);
        // Undoes HeightOfRow: the horizon gives row 320. Clamping the angle stops a spot that
        // reaches over a pole from folding back to lower rows.
        const auto rowAt = [](float angle) {
            return std::min(FloorToInt((std::sin(Clamp(angle, -kPi / 2, kPi / 2)) + 1) / 2 * kHeight),
                            kHeight - 1);
        };
        const bool coversPole = std::abs(latitude) + radius >= kPi / 2;
        // Bearings crowd together towards the poles, so a spot spans more columns the higher it
        // sits: a sine of 0.1 spans 0.1 radians each way at the horizon but 0.2 at a latitude of
        // 60 degrees. A spot over a pole meets every bearing.
        const float halfSpan = coversPole ? kPi : std::asin(Clamp01(sineOfRadius / std::cos(latitude)));
        const float columnsPerRadian = kWidth / (2 * kPi);
        // Column 0 looks backwards, which accounts for one pi; the other two keep the column
        // positive, since the remainder of a negative number would be a negative index.
        const int firstColumn =
            FloorToInt((std::atan2(direction.x, direction.z) + 3 * kPi - halfSpan) * columnsPerRadian);
        // The extra column makes up for rounding the first one down. The limit of a full turn
        // keeps a pixel from being blended twice.
        const int endColumn = firstColumn + std::min(CeilToInt(2 * halfSpan * columnsPerRadian) + 1, kWidth);

        for (int y = rowAt(latitude - radius), lastRow = rowAt(latitude + radius); y <= lastRow; ++y) {
            const float height = HeightOfRow(y);
            const float reach = std::sqrt(1 - height * height);
            for (int column = firstColumn; column < endColumn; ++column) {
                const int x = column % kWidth;
                const Vec3 ray{bearings[x].x * reach, height, bearings[x].z * reach};
                const Vec2 place{Dot(ray, right), Dot(ray, up)};
                const float squared = glm::dot(place, place);
                // A ray on the opposite side of the sphere projects to the same place, so the sign
                // of its dot product with the direction has to tell them apart.
                if (squared < 1 && Dot(ray, direction) > 0) paint(picture.At(x, y), place, squared);
            }
        }
    }

    Color GradientAt(float height) const {
        // Both branches give the horizon colour at height 0, so no seam shows there. The zenith
        // colour is complete from height 0.6.
        if (height < 0) return Lerp(look.horizon, look.sea, Smooth(0, 0.45f, -height));
        const Color low = Lerp(look.horizon, look.middle, 1 - std::exp(-height * 9));
        return Lerp(low, look.zenith, Smooth(0.05f, 0.6f, height));
    }

    void PaintGradient() {
        for (int y = 0; y < kHeight; ++y)
            std::fill_n(&picture.At(0, y), kWidth, Pixel::From(GradientAt(HeightOfRow(y)).WithAlpha(1)));
    }

    void PaintStars() {
        RandomStream chance{3};
        // Every star makes the same calls on the stream, so a higher value adds stars and leaves
        // the earlier ones in place.
        for (int star = 0; star < look.stars * kMostStars; ++star) {
            const Vec3 direction = PanoramaDirection({chance.Value(), chance.Range(0.51f, 0.95f)});
            const float size = std::pow(chance.Value(), 4.f);
            const float brightness = Lerp(0.4f, 1, size) * Smooth(0, 0.2f, direction.y);
            PaintSpot(direction, Lerp(0.0028f, 0.0046f, size), [&](Pixel& pixel, Vec2, float squared) {
                Cover(pixel, {1, 0.98f, 0.9f}, brightness * (1 - squared) * (1 - squared));
            });
        }
    }

    void PaintSun() {
        PaintSpot(look.sunDirection, 0.6f, [&](Pixel& pixel, Vec2, float squared) {
            const float nearness = 1 - std::sqrt(squared);
            Cover(pixel, look.glow, look.glow.a * nearness * nearness * nearness);
        });
        // The glow is painted even without a disc; a size of 0 would make PaintSpot divide by
        // zero.
        if (look.sunSize <= 0) return;
        constexpr float kHalo = 2.5f;
        PaintSpot(look.sunDirection, Clamp01(Radians(look.sunSize) * kHalo),
                  [&](Pixel& pixel, Vec2, float squared) {
                      // Measured in radii of the sun, so the spot's rim lies at 2.5. At the disc's
                      // edge the halo gives 0.36 and the disc is half faded in, which makes 0.68
                      // of the sun's alpha.
                      const float radii = std::sqrt(squared) * kHalo;
                      const float halo = 1 - radii / kHalo;
                      Cover(pixel, look.sun, look.sun.a * Lerp(halo * halo, 1, Smooth(1.08f, 0.92f, radii)));
                  });
    }

    // A mound with big puffs in the middle and small ones at its skirts.
    static void HeapCloud(std::vector<Puff>& puffs, RandomStream& chance, Vec3 base, Vec2 size, int count) {
        for (int puff = 0; puff < count; ++puff) {
            const Vec2 spot = chance.InsideUnitCircle();
            const float height = (1 - Length(spot)) * chance.Range(0.6f, 1.2f);
            const Vec3 position = base + Vec3{spot.x * size.x, height * size.y, spot.y * size.x};
            puffs.push_back(
                {position, size.x * Lerp(0.25f, 0.42f, height) * chance.Range(0.7f, 1.2f), height});
        }
    }

    void HeapSea(std::vector<Puff>& puffs) const {
        RandomStream chance{11};
        for (float distance = 0.2f; distance < kSeaRadius;) {
            // Far clouds are bigger than near ones, or they would be too small to make out.
            const float size = 0.27f + distance * 0.05f;
            // Clouds stand about 1.9 sizes apart along each ring. The first ring, at distance 0.2,
            // has size 0.28 and gets 3 clouds; the next lies at about 0.62.
            const int count = CeilToInt(2 * kPi * distance / (size * 1.9f));
            for (int cloud = 0; cloud < count; ++cloud) {
                const float bearing = (cloud + chance.Value()) * 360 / count;
                const float reach = distance + size * chance.Range(-1, 1);
                const float width = size * chance.Range(0.7f, 1.45f);
                HeapCloud(puffs, chance, Around(bearing, reach, -1.1f), {width, width * 0.42f}, 22);
            }
            distance += size * (1.45f + distance * 0.17f);
        }
    }

    void HeapHighClouds(std::vector<Puff>& puffs) const {
        RandomStream chance{5};
        constexpr float kGoldenAngle = 137.5f;
        for (int cloud = 0; cloud < look.cloudiness * kMostHighClouds; ++cloud) {
            const float rise = std::pow(chance.Value(), 1.5f);
            // Steps of 137.5 degrees spread the clouds round the horizon: 14, 151.5, 289, then
            // 66.5. Low clouds stand far off and high ones near.
            const Vec3 base = Around(cloud * kGoldenAngle + 14, Lerp(13, 7, rise), Lerp(0.7f, 3.4f, rise));
            const Vec3 along = Normalized(Cross(kUp, base));
            const float width = chance.Range(0.55f, 1.15f);
            if (Angle(base, look.sunDirection) < 9) continue;
            // Drawn out sideways, so that the underside is level from wherever it is seen.
            for (int puff = 0; puff < 20; ++puff) {
                const float side = chance.Range(-1, 1);
                const float height = (1 - side * side) * chance.Value();
                const Vec3 offset = along * side + kUp * height * 0.3f;
                const float radius = Lerp(0.26f, 0.11f, std::abs(side)) * chance.Range(0.8f, 1.2f);
                // Scaling moves the higher puffs slightly away without changing their direction,
                // so the sort tends to paint them before the lower ones. A stored height from 0.45
                // starts the shade blend in PaintPuff at 1.4, past the sea's colour.
                puffs.push_back(
                    {(base + offset * width) * (1 + height * 0.05f), radius * width, 0.45f + height * 0.6f});
            }
        }
    }

    void PaintPuff(const Puff& puff) {
        const float distance = Length(puff.position);
        const Vec3 direction = puff.position / distance;
        const float haze = 1 - std::exp(-distance * (direction.y > 0.04f ? 0.035f : 0.13f));
        const Color air = GradientAt(std::max(direction.y, 0.f));
        const float sunward = Smooth(0.75f, 1, Dot(direction, look.sunDirection)) * look.glow.a;
        const Color light = Lerp(Lerp(look.cloudLight, air, haze * 0.6f), look.glow, sunward * 0.5f);
        // The skirts sink into the colour of the depths.
        const Color shade = Lerp(Lerp(look.sea, look.cloudShade, 0.5f + puff.height * 2), air, haze);
        // The first axis is the spot's own right, so the side towards the sun is lighter; the
        // second is fixed and lights the tops.
        const Vec2 toLight{Dot(Normalized(Cross(kUp, direction)), look.sunDirection) * 0.15f, 0.36f};
        // Seen from above a cloud has no crisp outline.
        const float softness = Lerp(0.4f, 0.75f, -direction.y);
        const float baseLight = 0.1f + puff.height * 0.75f;
        PaintSpot(direction, puff.radius / distance, [&](Pixel& pixel, Vec2 place, float squared) {
            // The underside melts into the puffs behind, so that only the crests show.
            const float alpha = Smooth(1, 1 - softness, squared) * Smooth(-1.1f, 0.3f, place.y);
            Cover(pixel, Lerp(shade, light, baseLight + glm::dot(place, toLight)), alpha * 0.92f);
        });
    }

    // A reference, so the look has to outlive the painter.
    const SkyLook& look;
    std::vector<Vec3> bearings;  // of the columns
    Bitmap picture{kWidth, kHeight};
};

}  // namespace

SkyLook SkyLook::Of(const Material& skybox) {
    return {
        .zenith = skybox.GetColor("_ZenithColor"),
        .middle = skybox.GetColor("_SkyColor"),
        .horizon = skybox.GetColor("_HorizonColor"),
        .sea = skybox.GetColor("_SeaColor"),
        .cloudLight = skybox.GetColor("_CloudColor"),
        .cloudShade = skybox.GetColor("_CloudShade"),
        .sun = skybox.GetColor("_SunColor"),
        .glow = skybox.GetColor("_GlowColor"),
        .sunDirection = Euler(-skybox.GetFloat("_SunHeight"), skybox.GetFloat("_SunBearing"), 0) * kForward,
        .sunSize = skybox.GetFloat("_SunSize"),
        .cloudiness = skybox.GetFloat("_Cloudiness"),
        .stars = skybox.GetFloat("_Stars"),
    };
}

Vec3 PanoramaDirection(Vec2 uv) {
    const float height = uv.y * 2 - 1;
    return Around(uv.x * 360 - 180, std::sqrt(std::max(1 - height * height, 0.f)), height);
}

Bitmap PaintSky(const SkyLook& look) {
    return SkyPainter{look}.Paint();
}

// The tint goes first, as the brightness is worked out against the rounded tint. The width must be
// divisible by four and the height even: 2048 by 640 gives 1024 by 320 tints, packed in 512 by 320
// pixels.
SkyPlanes SplitSky(Bitmap picture) {
    const int width = picture.Width(), height = picture.Height(), tintWidth = width / 2;
    SkyPlanes planes{.brightness{width / 4, height}, .tint{width / 4, height / 2}};
    std::uint8_t* const tint = &planes.tint.At(0, 0).r;
    for (int y = 0; y < height / 2; ++y) {
        for (int x = 0; x < tintWidth; ++x) {
            float blue = 0, red = 0;
            for (const Pixel* pixel : {&picture.At(2 * x, 2 * y), &picture.At(2 * x + 1, 2 * y),
                                       &picture.At(2 * x, 2 * y + 1), &picture.At(2 * x + 1, 2 * y + 1)}) {
                // The weights are those by which the eye judges brightness.
                const float brightness = 0.299f * pixel->r + 0.587f * pixel->g + 0.114f * pixel->b;
                // The divisors bring both differences within 127.5 of 0: pure blue has a
                // brightness of 29.07, and 225.93 / 1.772 is 127.5. Centred on 128 that makes
                // 255.5, hence the clamp below.
                blue += (pixel->b - brightness) / 1.772f;
                red += (pixel->r - brightness) / 1.402f;
            }
            const auto toByte = [](float difference) {
                return static_cast<std::uint8_t>(std::clamp(RoundToInt(difference / 4 + 128), 0, 255));
            };
            tint[(y * tintWidth + x) * 2] = toByte(blue);
            tint[(y * tintWidth + x) * 2 + 1] = toByte(red);
        }
    }
    const auto tintAt = [&](int column, int row) {
        const std::uint8_t* const texel = &tint[(row * tintWidth + column) * 2];
        return glm::vec2(texel[0], texel[1]) - 128.f;
    };
    // Each texel's brightness is the one that comes nearest its colour with the tint as the dome reads it
    // there, blended from the four nearest; so a star or a cloud's rim, whose tint spreads, keeps its
    // brightness.
    std::uint8_t* const light = &planes.brightness.At(0, 0).r;
    for (int y = 0; y < height; ++y) {
        // A texel's centre lies a quarter of a tint texel from the nearest tint's centre, so the
        // near tint weighs 3/4 and the other 1/4 each way, which multiplied gives 9, 3, 3 and 1
        // sixteenths. Row 5 reads tint rows 2 and 3, row 4 reads 2 and 1.
        const int nearRow = y / 2,
                  otherRow = std::clamp(y % 2 ? nearRow + 1 : nearRow - 1, 0, height / 2 - 1);
        for (int x = 0; x < width; ++x) {
            const int nearColumn = x / 2;
            const int otherColumn = std::clamp(x % 2 ? nearColumn + 1 : nearColumn - 1, 0, tintWidth - 1);
            const glm::vec2 read = (tintAt(nearColumn, nearRow) * 9.f + tintAt(otherColumn, nearRow) * 3.f +
                                    tintAt(nearColumn, otherRow) * 3.f + tintAt(otherColumn, otherRow)) /
                                   16.f;
            const Pixel& pixel = picture.At(x, y);
            // Each channel, less what the tint adds to it, is an estimate of the brightness; the
            // mean of the three has the smallest sum of squared errors.
            const float brightness = (pixel.r - 1.402f * read.y + pixel.g + 0.344136f * read.x +
                                      0.714136f * read.y + pixel.b - 1.772f * read.x) /
                                     3;
            light[y * width + x] = static_cast<std::uint8_t>(std::clamp(RoundToInt(brightness), 0, 255));
        }
    }
    return planes;
}

}  // namespace engine
