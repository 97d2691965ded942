#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/prelude.h"
#include "ui/dialogs/layout/alignment.h"

namespace ui {

// Keeps two elements side by side within a rectangle as their sizes change. All three share a parent.
class AnchoredPair : public Component {
public:
    static void Describe(Fields<AnchoredPair>& fields);

    virtual void DoAlign() = 0;
    void OnDialogEnabled() { DoAlign(); }

protected:
    explicit AnchoredPair(float gap) : spaceBetween(gap) {}

    void Place(const Widget& first, float firstYOffset, const Widget& second, float secondYOffset);
    static bool HasResized(const Widget& element, Vec2 knownSize);

    // As of the last alignment.
    Vec2 currentFirstSize, currentSecondSize;

private:
    void Start() override;

    Ref<LayoutRect> rectTransform;  // the object's own unless set
    HAlign horizontalAlign = HAlign::center;
    float spaceBetween;
};

// An image and a text.
class AnchorImageText : public AnchoredPair {
public:
    static void Describe(Fields<AnchorImageText>& fields);

    AnchorImageText() : AnchoredPair(12) {}
    void DoAlign() override { Place(*image, imageYOffset, *text, textYOffset); }

private:
    void Update() override;

    Ref<Image> image;
    Ref<Text> text;
    float imageYOffset = 0, textYOffset = 0;
};

// Two texts.
class AnchorTextText : public AnchoredPair {
public:
    static void Describe(Fields<AnchorTextText>& fields);

    AnchorTextText() : AnchoredPair(2) {}
    void DoAlign() override { Place(*text1, text1YOffset, *text2, text2YOffset); }

private:
    void Update() override;

    Ref<Text> text1, text2;
    float text1YOffset = 0, text2YOffset = 0;
};

}  // namespace ui
