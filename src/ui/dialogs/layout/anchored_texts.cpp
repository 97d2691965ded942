/*
 * Lays out two widgets as one block within a rectangle, and does so again when a size changes.
 * Place records the sizes it worked with; each subclass's Update compares the widgets with those
 * records and calls DoAlign, which leads back to Place. The dialog-enabled event forces an
 * alignment too, whatever the sizes.
 */
#include "ui/dialogs/layout/anchored_texts.h"

#include "engine/scene/field_types.h"
#include "ui/dialogs/generic_dialog.h"

namespace ui {

void AnchoredPair::Describe(Fields<AnchoredPair>& fields) {
    fields.Add("rectTransform", &AnchoredPair::rectTransform);
    fields.Add("horizontalAlign", &AnchoredPair::horizontalAlign);
    fields.Add("spaceBetween", &AnchoredPair::spaceBetween);
}

void AnchoredPair::Start() {
    GenericDialog::DialogEnabledEvent.Add(this, &AnchoredPair::OnDialogEnabled);
}

// Treats both widths and the gap as one block. With room 200 around x 0, widths 60 and 28 and a
// gap of 12, the block is 100 wide; centred, its left edge is at -50 and the widgets' middles are
// at -20 and 36. The half widths count on pivots in the middle.
void AnchoredPair::Place(const Widget& first, float firstYOffset, const Widget& second, float secondYOffset) {
    if (!rectTransform) rectTransform = LayoutRect::Of(object);
    currentFirstSize = first.GetLayoutRect().Size();
    currentSecondSize = second.GetLayoutRect().Size();
    const Vec2 anchor = rectTransform->AnchoredPosition();
    const float room = rectTransform->Size().x;
    const float width = currentFirstSize.x + spaceBetween + currentSecondSize.x;
    const float left = anchor.x - room / 2 + (room - width) * static_cast<int>(horizontalAlign) / 2;
    first.GetLayoutRect().SetAnchoredPosition({left + currentFirstSize.x / 2, anchor.y + firstYOffset});
    second.GetLayoutRect().SetAnchoredPosition(
        {left + width - currentSecondSize.x / 2, anchor.y + secondYOffset});
}

// The small tolerance keeps rounding noise from causing a new alignment in each frame.
bool AnchoredPair::HasResized(const Widget& element, Vec2 knownSize) {
    return Distance(element.GetLayoutRect().Size(), knownSize) >= 1e-5f;
}

void AnchorImageText::Describe(Fields<AnchorImageText>& fields) {
    fields.Inherit<AnchoredPair>();
    fields.Add("image", &AnchorImageText::image);
    fields.Add("text", &AnchorImageText::text);
    fields.Add("imageYOffset", &AnchorImageText::imageYOffset);
    fields.Add("textYOffset", &AnchorImageText::textYOffset);
}

// The image's size isn't watched, so a change to it shows at the next alignment.
void AnchorImageText::Update() {
    if (HasResized(*text, currentSecondSize)) DoAlign();
}

void AnchorTextText::Describe(Fields<AnchorTextText>& fields) {
    fields.Inherit<AnchoredPair>();
    fields.Add("text1", &AnchorTextText::text1);
    fields.Add("text2", &AnchorTextText::text2);
    fields.Add("text1YOffset", &AnchorTextText::text1YOffset);
    fields.Add("text2YOffset", &AnchorTextText::text2YOffset);
}

void AnchorTextText::Update() {
    if (HasResized(*text1, currentFirstSize) || HasResized(*text2, currentSecondSize)) DoAlign();
}

}  // namespace ui
