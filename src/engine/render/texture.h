#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/scene/assets.h"

namespace engine {

namespace gl {
class Textures;
struct TextureState;
}  // namespace gl

enum class TextureWrap { Repeat, Clamp };
enum class TextureFilter { Point, Bilinear, Trilinear };

// How a texture is sampled.
struct TextureOptions {
    TextureWrap wrap = TextureWrap::Repeat;
    bool mipmaps = true;
    TextureFilter filter = TextureFilter::Bilinear;
    // Bytes to a texel: 4 for colour and alpha; 1 or 2 for one or two channels read as red and green, which
    // its bitmaps carry packed, four bytes to a pixel, so that a bitmap of such a texture is a quarter or a
    // half as wide as the texture.
    int channels = 4;
};

// A picture to draw with; (0, 0) is its bottom left corner. Nothing is rasterised or uploaded until it is
// drawn.
class Texture {
public:
    // An SVG or PNG asset, named without its extension; it repeats and has mipmaps.
    static Asset<Texture> Load(const std::string& path);
    // The same, not cached. An SVG gets `scale` pixels for each of its units.
    static Asset<Texture> FromFile(const std::string& path, TextureOptions options, float scale = 1);
    // `paint` is called when the pixels are first needed.
    static Asset<Texture> FromPainter(std::string name, Vec2 size, std::function<Bitmap()> paint,
                                      TextureOptions options = {});
    static Asset<Texture> FromBitmap(Bitmap bitmap, TextureOptions options = {});
    // Clear, to be filled by patches. Only the patches that wait for their upload are kept.
    static Asset<Texture> Blank(int width, int height, TextureOptions options = {});

    Texture(std::string name, Vec2 size, TextureOptions options);
    Texture(const Texture&) = delete;
    virtual ~Texture() = default;

    // The file's name without folder and extension.
    const std::string& Name() const { return name; }
    // In pixels; for an SVG in its own units, whatever the scale.
    Vec2 Size() const { return size; }
    int Width() const { return RoundToInt(size.x); }
    int Height() const { return RoundToInt(size.y); }
    const TextureOptions& Options() const { return options; }

    // Replaces the pixels from x, y up and to the right.
    void Patch(Bitmap patch, int x, int y);

private:
    friend gl::Textures;

    std::string name;
    Vec2 size;
    TextureOptions options;
    std::function<Bitmap()> paint;
    // Until they are uploaded.
    mutable Bitmap pixels;
    struct PendingPatch {
        Bitmap pixels;
        int x, y;
    };
    // Since the last upload, in order.
    mutable std::vector<PendingPatch> patches;
    mutable std::shared_ptr<gl::TextureState> state;
};

// A texture that cameras and effects draw into.
class RenderTexture : public Texture {
public:
    static Asset<RenderTexture> Create(int width, int height,
                                       TextureOptions options = {TextureWrap::Clamp, false});
    // One from a pool, to which it returns when the last handle is dropped. Its contents are arbitrary.
    static Asset<RenderTexture> Temporary(int width, int height);
    // Empties the pool of what nobody holds.
    static void ReleaseTemporaries();

    RenderTexture(int width, int height, TextureOptions options);

    // Whether the edges of what cameras draw here are smoothed.
    bool antiAliasing = true;

    Bitmap ReadPixels() const;
};

}  // namespace engine
