/*
 * Breaks a label's text into lines, sizes it and turns it into glyph rectangles. Typeset does the
 * breaking and shrinking and keeps the result in `typeset` until the text, a setting or the room
 * changes; Arrange and FillMesh both go through it. AddGlyphs reads that result directly, so
 * Typeset must have run before it.
 */
#include "engine/ui/text.h"

#include <limits>

#include "engine/ui/atlas.h"
#include "engine/ui/graphic_mesh.h"

namespace engine {
namespace {

constexpr float kEndless = std::numeric_limits<float>::infinity();
constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestShare = 0.25f;
constexpr float kLargePixelsPerEm = 40;

}  // namespace

void Text::Describe(Fields<Text>& fields) {
    fields.Inherit<Graphic>();
    fields.Add("text", &Text::text);
    fields.Add("fontSize", &Text::fontSize);
    fields.Add("weight", &Text::weight);
    fields.Add("align", &Text::align);
    fields.Add("lineSpacing", &Text::lineSpacing);
    fields.Add("wrap", &Text::wrap);
    fields.Add("shrinkToFit", &Text::shrinkToFit);
    fields.Add("fitWidth", &Text::fitWidth);
    fields.Add("fitHeight", &Text::fitHeight);
    fields.Add("outline", &Text::outline);
    fields.Add("outlineColor", &Text::outlineColor);
    fields.Add("shadow", &Text::shadow);
    fields.Add("shadowColor", &Text::shadowColor);
}

float Text::PreferredWidth() const {
    return TextBlock::Break(text, weight, kEndless).Size(lineSpacing).x * fontSize;
}

float Text::PreferredHeight() const {
    // Lines are measured in ems, so the width is divided by the font size: 320 units at size 32
    // hold 10 ems.
    const float width = wrap ? GetLayoutRect().Size().x / fontSize : kEndless;
    return TextBlock::Break(text, weight, width).Size(lineSpacing).y * fontSize;
}

void Text::Arrange() {
    if (!fitWidth && !fitHeight) return;
    // A fitted axis counts as endless in the settings, so the size set here doesn't make the next
    // Typeset break the lines again.
    const Typesetting& set = Typeset();
    const Vec2 wanted = set.block.Size(lineSpacing) * set.fontSize;
    const Vec2 size = GetLayoutRect().Size();
    GetLayoutRect().SetSize({fitWidth ? wanted.x : size.x, fitHeight ? wanted.y : size.y});
}

const Text::Typesetting& Text::Typeset() {
    const Vec2 size = GetLayoutRect().Size();
    const Vec2 room{fitWidth ? kEndless : size.x, fitHeight ? kEndless : size.y};
    const Settings settings{fontSize, weight, lineSpacing, wrap, shrinkToFit, room};
    if (typeset.settings == settings && typeset.text == text) return typeset;

    // Each try is 4% smaller and breaks the lines anew, as more ems then fit the width. From 32
    // the tries go 32, 30.72, 29.49 and so on; the first at or below 8 is taken even if it doesn't
    // fit, which ends the loop.
    for (float tried = fontSize;; tried *= kShrinkStep) {
        typeset = {text, settings, TextBlock::Break(text, weight, wrap ? room.x / tried : kEndless), tried};
        // The blank above the first line and below the last may stick out.
        const Vec2 needed = (typeset.block.Size(lineSpacing) - Vec2{0, Font::kLineHeight - 1}) * tried;
        const bool fits = needed.x <= room.x && needed.y <= room.y && !typeset.block.splitsWord;
        if (!shrinkToFit || fits || tried <= fontSize * kSmallestShare) return typeset;
    }
}

void Text::FillMesh(GraphicMesh& mesh) {
    if (text.empty()) return;
    // The outline shrinks with the letters: a width of 4 at size 32 becomes 2 at size 16.
    const float growth = outline * Typeset().fontSize / fontSize;
    const Color fade = Color::White().WithAlpha(color.a);
    // Back to front: shadow, outline, letters. The first two are multiplied by the alpha of
    // `color`, so the label fades as a whole.
    if (shadow != Vec2{}) AddGlyphs(mesh, shadow, growth, shadowColor * fade);
    if (growth > 0) AddGlyphs(mesh, {}, growth, outlineColor * fade);
    AddGlyphs(mesh, {}, 0, color);
}

void Text::AddGlyphs(GraphicMesh& mesh, Vec2 offset, float growth, Color tint) {
    const float em = typeset.fontSize;
    const float density = mesh.PixelsPerUnit();
    const Rect area = align.Place(typeset.block.Size(lineSpacing) * em, GetLayoutRect().LocalRect());
    const Vec2 shift = glm::round(offset * density) / density;
    float baseline = area.max.y - (Font::kLineHeight / 2 + Font::kBaselineDrop) * em;
    for (const TextBlock::Line& line : typeset.block.lines) {
        float pen = area.min.x + (area.Width() - line.width * em) * align.point.x;
        for (const char32_t character : line.characters) {
            if (character != U' ') {
                // Only the drawn place is snapped; `pen` keeps its exact value, so rounding
                // doesn't add up along the line.
                const Vec2 origin = mesh.Snap(Vec2{pen, baseline});
                // Small letters would be spaced unevenly on whole pixels.
                const bool isSmallLetter = character < 0x80 && em * density < kLargePixelsPerEm;
                // The fraction of a pixel that snapping took away is handed to the atlas: if 10.3
                // was snapped to 10, that is 0.3.
                const float nudge = isSmallLetter ? (pen - origin.x) * density : 0;
                const AtlasEntry& glyph =
                    Atlas::OfGlyph(character, weight, em * density, growth * density, nudge);
                const Vec2 corner = origin + shift + glyph.offset / density;
                mesh.AddRect({corner, corner + glyph.pixels.Size() / density}, tint, glyph.texture,
                             glyph.Uv());
            }
            pen += Font::Advance(character, weight) * em;
        }
        baseline -= Font::kLineHeight * lineSpacing * em;
    }
}

}  // namespace engine
