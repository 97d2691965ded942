#pragma once

#include "engine/render/texture.h"
#include "engine/ui/font.h"
#include "engine/ui/sprite.h"

namespace engine {

// A picture's place in a texture.
struct AtlasEntry {
    // For an area in the picture's own pixels.
    Rect Uv(const Rect& area) const;
    Rect Uv() const { return Uv({{}, pixels.Size()}); }

    Asset<const Texture> texture;
    Rect pixels;
    Vec2 offset;  // of a glyph from the pen, in pixels
};

// The sprites and glyphs drawn so far, packed into one texture so that a screen takes few draw calls. When it
// is full it starts afresh: on a page of twice the area if a single frame filled it, else on the first. An
// entry is good until the next look-up.
class Atlas {
public:
    static const AtlasEntry& OfSprite(const Sprite& sprite, float pixelsPerUnit);
    static const AtlasEntry& OfGlyph(char32_t character, FontWeight weight, float pixelsPerEm, float outline,
                                     float nudge);
};

}  // namespace engine
