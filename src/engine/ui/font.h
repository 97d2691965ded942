#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class FontWeight { Bold, Medium };

// A character as pixels.
struct GlyphImage {
    glm::ivec2 size;
    glm::ivec2 offset;                   // of the bottom left corner from the pen
    std::vector<std::uint8_t> coverage;  // rows from the top
};

// The interface's typeface: Quicksand, and WenQuanYi Micro Hei at a like weight for what that lacks.
class Font {
public:
    // Metrics are in ems.
    static constexpr float kLineHeight = 1.25f;
    // From the middle of a line down to its baseline; this centres capitals, digits and Chinese alike.
    static constexpr float kBaselineDrop = 0.35f;

    static float Advance(char32_t character, FontWeight weight);
    // `outline` grows the shape by that many pixels all round, and `nudge` moves it right by part of one.
    static GlyphImage Rasterize(char32_t character, FontWeight weight, float pixelsPerEm, float outline,
                                float nudge);
};

}  // namespace engine
