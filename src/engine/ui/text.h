#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/text_block.h"

namespace engine {

// A label in UTF-8. Unlike other graphics it lets touches pass by default.
class Text : public Graphic {
public:
    static void Describe(Fields<Text>& fields);

    Text() { touchTarget = false; }

    std::string text;
    float fontSize = 32;
    FontWeight weight = FontWeight::Bold;
    Alignment align;
    float lineSpacing = 1;
    // Breaks lines at the rectangle's width.
    bool wrap = false;
    // Draws smaller than `fontSize` where the text would not fit the rectangle.
    bool shrinkToFit = false;
    // The rectangle takes the text's size.
    bool fitWidth = false;
    bool fitHeight = false;

    float outline = 0;  // width
    Color outlineColor = Color::Black();
    Vec2 shadow;  // offset; zero for none
    Color shadowColor{0, 0, 0, 0.35f};

    // At `fontSize`: the width without wrapping, and the height at the rectangle's present width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    // The size it is drawn at, after shrinking.
    float DrawnFontSize() { return Typeset().fontSize; }

    void FillMesh(GraphicMesh& mesh) override;

private:
    // What the lines depend on, besides the text.
    struct Settings {
        float fontSize = 0;
        FontWeight weight{};
        float lineSpacing = 0;
        bool wraps = false;
        bool shrinks = false;
        Vec2 room;  // endless along an axis that is fitted

        bool operator==(const Settings&) const = default;
    };
    struct Typesetting {
        std::string text;
        Settings settings;
        TextBlock block;
        float fontSize = 0;
    };

    void Arrange() override;
    const Typesetting& Typeset();
    void AddGlyphs(GraphicMesh& mesh, Vec2 offset, float growth, Color tint);

    Typesetting typeset;
};

}  // namespace engine
