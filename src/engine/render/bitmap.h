#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

// A colour in bytes, with straight alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Pixel From(Color color);
    Color ToColor() const { return Color::FromBytes(r, g, b, a); }

    bool operator==(const Pixel&) const = default;
};

// A picture in memory. Like the screen, it has its origin at the bottom left.
class Bitmap {
public:
    // Reads an ".svg" or ".png" asset, named with its extension. Throws an AssetError.
    static Bitmap Read(const std::string& file, float scale = 1);
    // The size that Read gives at scale 1, from the file's header alone.
    static Vec2 ReadSize(const std::string& file);

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    int Width() const { return width; }
    int Height() const { return height; }
    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    // Row after row.
    const std::vector<Pixel>& Pixels() const { return pixels; }

    // A smoothly resampled copy.
    Bitmap Resized(int newWidth, int newHeight) const;
    // Copies `patch` in, with its bottom left corner at x, y. Throws when it doesn't fit.
    void Paste(const Bitmap& patch, int x, int y);
    // A PNG, or a JPEG without alpha when the name ends in ".jpg" or ".jpeg". Creates the folder if need be.
    // False, with the reason logged, when the file can't be written.
    [[nodiscard]] bool Write(const std::filesystem::path& file) const;

private:
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace engine
