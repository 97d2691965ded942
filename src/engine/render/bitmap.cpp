/*
 * Reads PNG and SVG assets into bitmaps, resamples and combines them, and writes them as PNG or
 * JPEG. Reading checks the size in the file's header, decodes to a surface of RGBA bytes and
 * copies its rows in reverse order, as bitmaps start at the bottom. Writing goes the opposite way
 * and gathers the encoded bytes in memory before any file is touched. An SVG is drawn at the
 * wanted scale, while a PNG is decoded whole and averaged afterwards.
 */
#include "engine/render/bitmap.h"

#include <cstring>
#include <memory>

#include <SDL_image.h>

#include "engine/core/asset_files.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

using Surface =
    std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

// A PNG starts with 8 bytes of signature, then the first chunk's length and type with 4 bytes
// each. Width and height follow.
constexpr size_t kPngSizeOffset = 16;

// Surfaces count their rows from the top.
void* RowOf(const SDL_Surface& surface, int y) {
    // In a surface 4 rows high, y = 0 is row 3. The step is the pitch, as rows may be padded
    // beyond their pixels.
    return static_cast<std::byte*>(surface.pixels) + static_cast<size_t>(surface.h - 1 - y) * surface.pitch;
}

// The value of an attribute in the first svg tag, or nothing when the tag or the attribute is
// missing.
std::string_view RootAttribute(std::string_view svg, std::string_view name) {
    std::string_view tag = svg.substr(std::min(svg.find("<svg"), svg.size()));
    tag = tag.substr(0, tag.find('>'));
    for (size_t at = tag.find(name); at != tag.npos; at = tag.find(name, at + 1)) {
        const size_t equals = at + name.size();
        // The name must follow white space, so that "stroke-width" isn't taken for "width", and be
        // followed by an equals sign and a quote.
        if (tag[at - 1] > ' ' || equals + 2 >= tag.size() || tag[equals] != '=') continue;
        const std::string_view value = tag.substr(equals + 2);
        // The value ends at the same kind of quote that opened it.
        return value.substr(0, value.find(tag[equals + 1]));
    }
    return {};
}

// A side without a usable number of its own comes from the view box: "0 0 64 32" gives 64 by 32.
// When that fails too, the side is 0, which SizeOf refuses.
Vec2 SvgSize(std::string_view svg) {
    const auto number = [](std::string_view text) { return ParseNumber<float>(ReplaceAll(text, "px", "")); };
    const std::vector<std::string> box = Split(RootAttribute(svg, "viewBox"), " ");
    const auto side = [&](std::string_view name, size_t index) {
        return number(RootAttribute(svg, name))
            .value_or(box.size() == 4 ? number(box[index]).value_or(0) : 0);
    };
    return {side("width", 2), side("height", 3)};
}

// The sides are stored with the high byte first. Bytes that are too short or lack the signature
// leave both at 0, again for SizeOf to refuse.
Vec2 PngSize(std::string_view png) {
    std::uint32_t sides[2] = {};
    if (png.starts_with("\x89PNG") && png.size() >= kPngSizeOffset + sizeof sides)
        std::memcpy(sides, png.data() + kPngSizeOffset, sizeof sides);
    return {SDL_SwapBE32(sides[0]), SDL_SwapBE32(sides[1])};
}

Vec2 SizeOf(const std::string& file, std::string_view bytes) {
    const Vec2 size = file.ends_with(".svg") ? SvgSize(bytes) : PngSize(bytes);
    if (size.x <= 0 || size.y <= 0) throw AssetError{file + ": not a picture with a width and a height"};
    return size;
}

Surface Decode(const std::string& file, float scale) {
    const std::string bytes = AssetFiles::ReadText(file);
    // Only the SVG loader uses the width, and its height of 0 means that the proportions are kept.
    // For a PNG the line still serves to refuse a file without a size.
    const int width = std::max(RoundToInt(SizeOf(file, bytes).x * scale), 1);
    // The stream reads straight from `bytes`, which must outlive it.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const Surface decoded{file.ends_with(".svg") ? IMG_LoadSizedSVG_RW(stream, width, 0)
                                                 : IMG_LoadPNG_RW(stream)};
    SDL_RWclose(stream);
    // This format has the bytes in the order of Pixel's members, so rows can be copied whole. A
    // failed decoding skips the conversion and ends in the same error.
    Surface converted{decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr};
    if (!converted) throw AssetError{fmt::format("{}: {}", file, SDL_GetError())};
    return converted;
}

// SDL's own files don't report a write that fails as they are closed, so the bytes are gathered first.
std::optional<std::string> Encode(SDL_Surface& surface, bool isJpeg) {
    std::string bytes;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    // Returning the full count tells the encoder that everything was written.
    sink.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    constexpr int kJpegQuality = 90;
    // The 0 after the sink keeps the library from closing it, as it has no close function.
    if ((isJpeg ? IMG_SaveJPG_RW(&surface, &sink, 0, kJpegQuality) : IMG_SavePNG_RW(&surface, &sink, 0)) != 0)
        return std::nullopt;
    return bytes;
}

// The mean of the pixels under a tent. Colours count by their alpha, so that clear pixels leave no fringe.
Pixel MeanAround(const Bitmap& bitmap, Vec2 center, Vec2 reach) {
    // Cut to the bitmap, so a tent at the border averages only the pixels that exist.
    const Vec2 low = glm::max(center - reach, Vec2{0});
    const Vec2 high = glm::min(center + reach, Vec2{bitmap.Width(), bitmap.Height()});
    Vec4 sum{0};
    float totalWeight = 0;
    for (int y = FloorToInt(low.y); y < high.y; ++y) {
        for (int x = FloorToInt(low.x); x < high.x; ++x) {
            // The weight falls evenly from 1 at the centre to 0 at the reach: with a reach of 2, a
            // pixel 0.5 away counts 0.75 on that axis.
            const Vec2 nearness = glm::max(1.f - glm::abs(Vec2{x, y} + 0.5f - center) / reach, Vec2{0});
            const Pixel& pixel = bitmap.At(x, y);
            // An opaque red pixel and a clear one of equal weight give full red at half alpha, not
            // a darker red.
            sum += Vec4{pixel.r, pixel.g, pixel.b, 1} * (nearness.x * nearness.y * pixel.a);
            totalWeight += nearness.x * nearness.y;
        }
    }
    // Nothing visible lies under the tent, and the division below would be by zero.
    if (sum.a == 0) return {};
    const Vec4 mean = Vec4{Vec3{sum} / sum.a, sum.a / totalWeight} / 255.f;
    return Pixel::From({mean.r, mean.g, mean.b, mean.a});
}

}  // namespace

Pixel Pixel::From(Color color) {
    // Rounds to the nearest byte, so 0.5 becomes 128. Without the clamp, a channel above 1
    // wouldn't fit the byte.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Bitmap Bitmap::Read(const std::string& file, float scale) {
    const Surface surface = Decode(file, scale);
    Bitmap bitmap{surface->w, surface->h};
    for (int y = 0; y < bitmap.height; ++y)
        std::memcpy(&bitmap.At(0, y), RowOf(*surface, y), bitmap.width * sizeof(Pixel));
    // Decode has already drawn an SVG at this scale, so resizing it here would apply the scale
    // twice.
    if (scale == 1 || file.ends_with(".svg")) return bitmap;
    // A side never vanishes: 3 pixels at a scale of 0.1 round to 0 and become 1.
    const auto scaled = [scale](int side) { return std::max(RoundToInt(side * scale), 1); };
    return bitmap.Resized(scaled(bitmap.width), scaled(bitmap.height));
}

Vec2 Bitmap::ReadSize(const std::string& file) {
    return SizeOf(file, AssetFiles::ReadText(file));
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

Bitmap Bitmap::Resized(int newWidth, int newHeight) const {
    // Old pixels per new one. From 100 to 25 pixels that is 4, so the first new pixel is centred
    // at 2 and reaches 4 to each side. When enlarging, the reach stays at 1, which blends
    // neighbouring pixels.
    const Vec2 step = Vec2{width, height} / Vec2{newWidth, newHeight};
    Bitmap resized{newWidth, newHeight};
    for (int y = 0; y < newHeight; ++y) {
        for (int x = 0; x < newWidth; ++x)
            resized.At(x, y) = MeanAround(*this, (Vec2{x, y} + 0.5f) * step, glm::max(step, Vec2{1}));
    }
    return resized;
}

void Bitmap::Paste(const Bitmap& patch, int x, int y) {
    // Checked before the first row is copied, so a patch that doesn't fit changes nothing.
    if (x < 0 || y < 0 || x + patch.width > width || y + patch.height > height)
        throw std::out_of_range{"the patch doesn't fit the bitmap"};
    // A patch without width has no pixel for At to refer to.
    for (int row = 0; row < patch.height && patch.width > 0; ++row)
        std::copy_n(&patch.At(0, row), patch.width, &At(x, y + row));
}

bool Bitmap::Write(const std::filesystem::path& file) const {
    const Surface surface{SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)};
    std::optional<std::string> encoded;
    // An empty bitmap has no first pixel to copy from. It leaves `encoded` unset and fails below
    // like a picture that the encoder refuses.
    if (surface && !pixels.empty()) {
        for (int y = 0; y < height; ++y) std::memcpy(RowOf(*surface, y), &At(0, y), width * sizeof(Pixel));
        const std::string extension = file.extension().string();
        encoded = Encode(*surface, extension == ".jpg" || extension == ".jpeg");
    }
    if (!encoded) {
        Log::Error("{} can't be written: the picture can't be encoded", file.string());
        return false;
    }

    // Whole or not at all, and never through a link or a file planted at its name: pictures such as the
    // share card are kept in the data folder.
    if (const std::error_code error = WriteFileAtomically(file, *encoded)) {
        Log::Error("{} can't be written: {}", file.string(), error.message());
        return false;
    }
    return true;
}

}  // namespace engine
