#include "engine/ui/atlas.h"

#include <map>
#include <numbers>
#include <tuple>

#include "engine/core/immortal.h"
#include "engine/core/time.h"
#include "engine/ui/skyline.h"

namespace engine {
namespace {

// Most screens fit the first page; one that fills a page in a single frame starts again on one of twice the
// area, up to the largest. The busiest frames at 540 by 960 and 1280 by 720, the loading screen fading into
// the home screen and a dialog full of text, take about two thirds of the first, which is all resident once
// it exists.
constexpr int kFirstPageSide = 896;
constexpr int kLargestPageSide = 2048;
constexpr int kPageSideStep = 64;
// A larger picture gets a texture of its own.
constexpr int kLargestPacked = 512;
constexpr int kMostLoosePixels = 16 << 20;
constexpr float kLargestSprite = 2048;
// Glyph sizes and positions are told apart to a quarter of a pixel.
constexpr float kSizeSteps = 4;
constexpr TextureOptions kOptions{TextureWrap::Clamp, false};

struct Store {
    Asset<Texture> page;
    Skyline free{kFirstPageSide};
    std::int64_t startFrame = Time::FrameCount();
    int loosePixels = 0;
    std::map<std::pair<std::string, int>, AtlasEntry> sprites;
    std::map<std::tuple<char32_t, FontWeight, int, int, int>, AtlasEntry> glyphs;
};

Immortal<Store> store;

// Repeats the edge pixels all round, so that filtering doesn't reach a neighbour.
Bitmap WithRim(const Bitmap& picture) {
    Bitmap rimmed{picture.Width() + 2, picture.Height() + 2};
    for (int y = 0; y < rimmed.Height(); ++y) {
        const int row = std::clamp(y - 1, 0, picture.Height() - 1);
        for (int x = 0; x < rimmed.Width(); ++x)
            rimmed.At(x, y) = picture.At(std::clamp(x - 1, 0, picture.Width() - 1), row);
    }
    return rimmed;
}

// Twice the area, in whole steps.
int LargerSide(int side) {
    const int larger = RoundToInt(side * std::numbers::sqrt2_v<float> / kPageSideStep) * kPageSideStep;
    return std::min(larger, kLargestPageSide);
}

// What was already added to this frame's overlay keeps its old texture alive.
void StartAfresh(int pageSide) {
    *store = {};
    store->free = Skyline{pageSide};
}

AtlasEntry Add(Bitmap picture) {
    const Vec2 size{picture.Width(), picture.Height()};
    if (std::max(size.x, size.y) > kLargestPacked) {
        if (store->loosePixels > kMostLoosePixels) StartAfresh(store->free.Side());
        store->loosePixels += picture.Width() * picture.Height();
        return {Texture::FromBitmap(std::move(picture), kOptions), {{}, size}, {}};
    }

    Bitmap rimmed = WithRim(picture);
    const glm::ivec2 rimmedSize{rimmed.Width(), rimmed.Height()};
    std::optional<glm::ivec2> place = store->free.Place(rimmedSize);
    if (!place) {
        // A page that filled up over several frames holds mostly pictures that are no longer shown: the first
        // page is begun again. Only what a single frame can't fit needs a larger one.
        const bool isOneFrame = store->startFrame == Time::FrameCount();
        StartAfresh(isOneFrame ? LargerSide(store->free.Side()) : kFirstPageSide);
        place = store->free.Place(rimmedSize);
    }
    const int side = store->free.Side();
    if (!store->page) store->page = Texture::Blank(side, side, kOptions);
    store->page->Patch(std::move(rimmed), place->x, place->y);
    const Vec2 corner = Vec2{*place} + 1.f;
    return {store->page, {corner, corner + size}, {}};
}

// White, with a clear pixel all round.
Bitmap ToBitmap(const GlyphImage& glyph) {
    Bitmap bitmap{glyph.size.x + 2, glyph.size.y + 2, {255, 255, 255, 0}};
    for (int row = 0; row < glyph.size.y; ++row) {
        for (int x = 0; x < glyph.size.x; ++x)
            bitmap.At(x + 1, glyph.size.y - row).a = glyph.coverage[row * glyph.size.x + x];
    }
    return bitmap;
}

}  // namespace

Rect AtlasEntry::Uv(const Rect& area) const {
    return {(pixels.min + area.min) / texture->Size(), (pixels.min + area.max) / texture->Size()};
}

const AtlasEntry& Atlas::OfSprite(const Sprite& sprite, float pixelsPerUnit) {
    const float scale = std::min(pixelsPerUnit, kLargestSprite / std::max(sprite.size.x, sprite.size.y));
    const int width = std::max(RoundToInt(sprite.size.x * scale), 1);
    const std::pair key{sprite.file, width};
    if (const auto found = store->sprites.find(key); found != store->sprites.end()) return found->second;

    AtlasEntry entry = Add(Bitmap::Read(sprite.file, width / sprite.size.x));
    // The height was rounded up, which may have left a bottom row that is all but empty.
    const float height = std::max(std::round(sprite.size.y * width / sprite.size.x), 1.f);
    entry.pixels.min.y = std::max(entry.pixels.min.y, entry.pixels.max.y - height);
    return store->sprites[key] = std::move(entry);
}

const AtlasEntry& Atlas::OfGlyph(char32_t character, FontWeight weight, float pixelsPerEm, float outline,
                                 float nudge) {
    const int size = std::max(RoundToInt(pixelsPerEm * kSizeSteps), 1);
    const int growth = RoundToInt(outline * kSizeSteps);
    const int phase = RoundToInt(nudge * kSizeSteps);
    const std::tuple key{character, weight, size, growth, phase};
    if (const auto found = store->glyphs.find(key); found != store->glyphs.end()) return found->second;

    const GlyphImage glyph =
        Font::Rasterize(character, weight, size / kSizeSteps, growth / kSizeSteps, phase / kSizeSteps);
    AtlasEntry entry = Add(ToBitmap(glyph));
    entry.offset = glyph.offset - 1;
    return store->glyphs[key] = std::move(entry);
}

}  // namespace engine
