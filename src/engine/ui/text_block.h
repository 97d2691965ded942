#pragma once

#include <string>
#include <string_view>

#include "engine/ui/font.h"

namespace engine {

// A text broken into lines. Lengths are in ems.
struct TextBlock {
    struct Line {
        std::u32string characters;
        float width = 0;
    };

    // Breaks at line feeds and, to stay within `maxWidth`, at blanks and between Chinese characters.
    static TextBlock Break(std::string_view utf8, FontWeight weight, float maxWidth);

    Vec2 Size(float lineSpacing) const;

    std::vector<Line> lines;
    bool splitsWord = false;  // a word was wider than a whole line
};

}  // namespace engine
