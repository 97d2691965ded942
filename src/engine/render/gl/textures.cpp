/*
 * Brings textures to the GPU when they are first bound or drawn into, and reads rendered ones
 * back. Bind and BindAsTarget both go through Prepare, which creates the GL texture, fills it from
 * its painter or pixels, and adds patches that have come in since. Four-channel pictures are
 * stored with their colour multiplied by alpha, which Read undoes. Mipmaps are only marked stale
 * when the contents change, and Bind makes them anew.
 */
#include "engine/render/gl/textures.h"

#include <span>
#include <utility>

#include "engine/core/faults.h"

namespace engine::gl {
namespace {

// A strip at a time, so that a big picture isn't held twice.
constexpr int kStripRows = 32;

GLenum FormatOf(const TextureOptions& options) {
    return options.channels == 1 ? GL_RED : options.channels == 2 ? GL_RG : GL_RGBA;
}

// In texels.
int WidthOf(const Bitmap& bitmap, const TextureOptions& options) {
    // A Pixel holds four bytes, so pictures with fewer channels are packed: 256 pixels across give
    // 1024 texels of one channel or 512 of two.
    return bitmap.Width() * 4 / options.channels;
}

// Places the bitmap with its bottom left corner at x, y.
void UploadAt(const Bitmap& bitmap, int x, int y, const TextureOptions& options) {
    std::vector<Pixel> strip;
    for (int row = 0; row < bitmap.Height(); row += kStripRows) {
        const int rows = std::min(kStripRows, bitmap.Height() - row);
        if (options.channels < 4) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, x, y + row, WidthOf(bitmap, options), rows, FormatOf(options),
                            GL_UNSIGNED_BYTE, &bitmap.At(0, row));
            continue;
        }
        strip.assign(&bitmap.At(0, row), &bitmap.At(0, row) + rows * bitmap.Width());
        for (Pixel& pixel : strip) {
            // Opaque pixels would come out unchanged. For others, 200 at alpha 128 becomes (25600
            // + 127) / 255 = 100.
            if (pixel.a == 255) continue;
            for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
                *channel = (*channel * pixel.a + 127) / 255;
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y + row, bitmap.Width(), rows, GL_RGBA, GL_UNSIGNED_BYTE,
                        strip.data());
    }
}

// OpenGL ES leaves a new texture's contents undefined.
void Clear(int width, int height, const TextureOptions& options) {
    // Four bytes per texel are enough for each of the formats; narrower ones read only the start
    // of the strip.
    const std::vector<Pixel> strip(static_cast<size_t>(width) * kStripRows, Pixel{0, 0, 0, 0});
    for (int row = 0; row < height; row += kStripRows) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, width, std::min(kStripRows, height - row),
                        FormatOf(options), GL_UNSIGNED_BYTE, strip.data());
    }
}

void Allocate(int width, int height, const TextureOptions& options) {
    const GLint format = options.channels == 1 ? GL_R8 : options.channels == 2 ? GL_RG8 : GL_RGBA8;
    glTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, FormatOf(options), GL_UNSIGNED_BYTE, nullptr);
    const GLint wrap = options.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const GLint filter = options.filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    // Indexed by the number of the TextureFilter, so the order here must match that of the enum.
    constexpr GLint kMipmapFilters[] = {GL_NEAREST_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_NEAREST,
                                        GL_LINEAR_MIPMAP_LINEAR};
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    options.mipmaps ? kMipmapFilters[static_cast<int>(options.filter)] : filter);
}

void Upload(const Bitmap& bitmap, const TextureOptions& options) {
    Allocate(WidthOf(bitmap, options), bitmap.Height(), options);
    UploadAt(bitmap, 0, 0, options);
}

// A picture that turns out to be broken is reported once, and shown in a colour that can't be overlooked.
Bitmap PaintOrFlag(const std::function<Bitmap()>& paint) {
    // Stays as it is when the painter throws. Upload takes the size from the bitmap, so this one
    // pixel then fills the whole texture.
    Bitmap bitmap{1, 1, {255, 0, 255, 255}};
    Faults::Guard(Entity::Process(), [&] { bitmap = paint(); });
    return bitmap;
}

}  // namespace

void Textures::Bind(const Texture& texture) {
    TextureState& state = Prepare(texture);
    // Waiting until the texture is bound for reading means that several changes in a row cost one
    // generation.
    if (std::exchange(state.hasStaleMipmaps, false) && texture.options.mipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
}

void Textures::BindAsTarget(const RenderTexture& texture, bool needsDepth) {
    // Prepare binds to whichever unit is active, and must not push the shadow map off its own.
    glActiveTexture(GL_TEXTURE0);
    TextureState& state = Prepare(texture);
    // Sampling a texture while drawing into it is undefined, so it doesn't stay bound.
    glBindTexture(GL_TEXTURE_2D, 0);
    state.hasStaleMipmaps = true;
    // Has to be asked before Get, which creates the name.
    const bool isNew = !state.framebuffer.Exists();
    glBindFramebuffer(GL_FRAMEBUFFER, state.framebuffer.Get());
    if (isNew) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, state.texture.Get(), 0);
        constexpr float kNothing[4] = {};
        glClearBufferfv(GL_COLOR, 0, kNothing);
    }
    // Depth is added the first time a caller needs it, and then stays attached.
    if (needsDepth && !state.depth.Exists())
        AttachRenderbuffer(state.depth, GL_DEPTH_ATTACHMENT, texture.Size());
}

Bitmap Textures::Read(const RenderTexture& texture) {
    BindAsTarget(texture, false);
    Bitmap bitmap{texture.Width(), texture.Height()};
    glReadPixels(0, 0, bitmap.Width(), bitmap.Height(), GL_RGBA, GL_UNSIGNED_BYTE, &bitmap.At(0, 0));
    for (Pixel& pixel : std::span{&bitmap.At(0, 0), bitmap.Pixels().size()}) {
        // Alpha 0 would divide by zero, and alpha 255 changes nothing.
        if (pixel.a == 0 || pixel.a == 255) continue;
        // Rounding on the way in and out can cost a step: 200 at alpha 128 was stored as 100 and
        // comes back as 25564 / 128 = 199. Blending can leave a colour above its alpha, hence the
        // cap at 255.
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = std::min((*channel * 255 + pixel.a / 2) / pixel.a, 255);
    }
    return bitmap;
}

TextureState& Textures::Prepare(const Texture& texture) {
    if (!texture.state) texture.state = std::make_shared<TextureState>();
    TextureState& state = *texture.state;
    const bool isNew = !state.texture.Exists();
    glBindTexture(GL_TEXTURE_2D, state.texture.Get());
    if (!isNew && texture.patches.empty()) return state;

    if (isNew && texture.paint) {
        Upload(PaintOrFlag(texture.paint), texture.options);
    } else if (isNew && !texture.pixels.Pixels().empty()) {
        // Taking the pixels out frees the copy in main memory once it is uploaded.
        Upload(std::exchange(texture.pixels, {}), texture.options);
    } else if (isNew) {
        Allocate(texture.Width(), texture.Height(), texture.options);
        // Patches may cover only part of the texture, so the rest must be defined first. Without
        // patches, a render texture is cleared in BindAsTarget.
        if (!texture.patches.empty()) Clear(texture.Width(), texture.Height(), texture.options);
    }
    // Patches go on top of the base picture in the order they were added, so a later one wins
    // where they overlap. Emptying the list keeps them from being uploaded again.
    for (const Texture::PendingPatch& patch : std::exchange(texture.patches, {}))
        UploadAt(patch.pixels, patch.x, patch.y, texture.options);
    state.hasStaleMipmaps = true;
    return state;
}

// Attaches to the framebuffer that is bound at the time, so bind the right one first. Any
// attachment other than depth gets RGBA8 storage.
void AttachRenderbuffer(RenderbufferName& buffer, GLenum attachment, Vec2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Get());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples,
                                     attachment == GL_DEPTH_ATTACHMENT ? GL_DEPTH_COMPONENT24 : GL_RGBA8,
                                     RoundToInt(size.x), RoundToInt(size.y));
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Get());
}

}  // namespace engine::gl
