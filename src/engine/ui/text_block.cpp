/*
 * Turns UTF-8 into lines that keep to a width where they can. Break splits at line feeds, decodes
 * each paragraph and takes lines off its front, with FittingCount choosing their length.
 * FittingCount returns at least 1 while characters remain, and Break's loop relies on that to end.
 */
#include "engine/ui/text_block.h"

#include <bit>

#include "engine/core/text.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = U'?';
constexpr char32_t kFirstIdeographic = 0x2E80;
constexpr std::u32string_view kNeverFirst = U"，。、！？：；）》」』】”’…,.!?:;)%";
constexpr std::u32string_view kNeverLast = U"（《「『【“‘(";
// So that a rectangle that was fitted to a text holds it.
constexpr float kWidthSlack = 1e-3f;

std::u32string Decode(std::string_view utf8) {
    std::u32string characters;
    for (size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at++]);
        const int length = std::countl_one(lead);
        // The lead byte's leading ones give the sequence's length, 0 for ASCII. For the bytes C3
        // A9 the length is 2, the lead leaves 3, and 3 << 6 | 0x29 is E9.
        char32_t character = lead & (0x7F >> length);
        int missing = std::max(length - 1, 0);
        for (; missing > 0 && at < utf8.size() && (utf8[at] & 0xC0) == 0x80; --missing)
            character = character << 6 | (utf8[at++] & 0x3F);
        // A byte that cuts a sequence short isn't consumed: the broken part becomes one question
        // mark, and that byte is read next as a lead.
        if (missing > 0 || length == 1 || length > 4) character = kReplacement;
        if (character != U'\r') characters += character < U' ' ? U' ' : character;
    }
    return characters;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    if (after == U' ' || kNeverFirst.find(after) != kNeverFirst.npos) return false;
    if (kNeverLast.find(before) != kNeverLast.npos) return false;
    return before == U' ' || before >= kFirstIdeographic || after >= kFirstIdeographic;
}

// How many characters go on the next line.
size_t FittingCount(std::u32string_view rest, FontWeight weight, float maxWidth, bool& splitsWord) {
    size_t lastBreak = 0;
    float width = 0;
    for (size_t index = 0; index < rest.size(); ++index) {
        if (index > 0 && MayBreakBetween(rest[index - 1], rest[index])) lastBreak = index;
        width += Font::Advance(rest[index], weight);
        // Blanks may stick out, as Break trims them. Were each character one em wide and the limit
        // 5, "ab cdef" would overflow at its e and go back to the break at index 3.
        if (width <= maxWidth + kWidthSlack || index == 0 || rest[index] == U' ') continue;
        splitsWord |= lastBreak == 0;
        return lastBreak > 0 ? lastBreak : index;
    }
    return rest.size();
}

}  // namespace

TextBlock TextBlock::Break(std::string_view utf8, FontWeight weight, float maxWidth) {
    TextBlock block;
    for (const std::string& paragraph : Split(utf8, "\n")) {
        std::u32string rest = Decode(paragraph);
        // Runs once even for an empty paragraph, so an empty line keeps its height.
        do {
            Line& line = block.lines.emplace_back();
            line.characters = rest.substr(0, FittingCount(rest, weight, maxWidth, block.splitsWord));
            // This comes before the trim, since the trimmed blanks must leave `rest` too.
            rest.erase(0, line.characters.size());
            if (!rest.empty()) line.characters.erase(line.characters.find_last_not_of(U' ') + 1);
            for (const char32_t character : line.characters) line.width += Font::Advance(character, weight);
        } while (!rest.empty());
    }
    return block;
}

Vec2 TextBlock::Size(float lineSpacing) const {
    // Spacing applies between lines only: three lines at 1.5 are 1 + 2 * 1.5 = 4 line heights.
    const float gaps = static_cast<float>(lines.size()) - 1;
    return {std::ranges::max(lines, {}, &Line::width).width, Font::kLineHeight * (1 + gaps * lineSpacing)};
}

}  // namespace engine
