/*
 * Each factory gives a texture at most one source of pixels, a paint function or a bitmap, and
 * rasterises nothing itself. Temporary render textures come from a shared pool that has no call
 * for giving one back.
 */
#include "engine/render/texture.h"

#include "engine/core/immortal.h"

namespace engine {
namespace {

// Not a hard limit: at four only the free textures are dropped, so the pool grows further while
// more are in use.
constexpr size_t kPoolLimit = 4;

std::vector<Asset<RenderTexture>>& Pool() {
    static Immortal<std::vector<Asset<RenderTexture>>> pool;
    return *pool;
}

// The pool's own handle counts as one, so a count of 1 means that nobody else holds the texture.
bool IsFree(const Asset<RenderTexture>& pooled) {
    return pooled.use_count() == 1;
}

}  // namespace

Asset<Texture> Texture::Load(const std::string& path) {
    return FromFile(path, {});
}

Asset<Texture> Texture::FromFile(const std::string& path, TextureOptions options, float scale) {
    // A PNG wins over an SVG of the same name.
    const std::string file = path + (AssetFiles::Find(path + ".png") ? ".png" : ".svg");
    return FromPainter(
        std::filesystem::path{path}.filename(), Bitmap::ReadSize(file),
        [file, scale] { return Bitmap::Read(file, scale); }, options);
}

Asset<Texture> Texture::FromPainter(std::string name, Vec2 size, std::function<Bitmap()> paint,
                                    TextureOptions options) {
    const auto texture = std::make_shared<Texture>(std::move(name), size, options);
    texture->paint = std::move(paint);
    return texture;
}

Asset<Texture> Texture::FromBitmap(Bitmap bitmap, TextureOptions options) {
    const auto texture = std::make_shared<Texture>("", Vec2{bitmap.Width(), bitmap.Height()}, options);
    texture->pixels = std::move(bitmap);
    return texture;
}

Asset<Texture> Texture::Blank(int width, int height, TextureOptions options) {
    return std::make_shared<Texture>("", Vec2{width, height}, options);
}

Texture::Texture(std::string name, Vec2 size, TextureOptions options)
    : name(std::move(name)), size(size), options(options) {}

void Texture::Patch(Bitmap patch, int x, int y) {
    patches.push_back({std::move(patch), x, y});
}

Asset<RenderTexture> RenderTexture::Create(int width, int height, TextureOptions options) {
    return std::make_shared<RenderTexture>(width, height, options);
}

Asset<RenderTexture> RenderTexture::Temporary(int width, int height) {
    for (const Asset<RenderTexture>& pooled : Pool()) {
        // Returning copies the handle, which raises the count to 2 and marks the texture as taken
        // until the caller drops it.
        if (IsFree(pooled) && pooled->Width() == width && pooled->Height() == height) return pooled;
    }
    // Resizing the window would otherwise leave a texture of every size that it passed through.
    if (Pool().size() >= kPoolLimit) ReleaseTemporaries();
    return Pool().emplace_back(Create(width, height));
}

void RenderTexture::ReleaseTemporaries() {
    std::erase_if(Pool(), IsFree);
}

// A width or height below 1 becomes 1.
RenderTexture::RenderTexture(int width, int height, TextureOptions options)
    : Texture("", {std::max(width, 1), std::max(height, 1)}, options) {}

}  // namespace engine
