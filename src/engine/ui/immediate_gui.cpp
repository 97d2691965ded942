/*
 * Turns plain calls into real objects: a pool of cells under one canvas that is made on first use.
 * Each call takes the next cell and sets it up anew, and LateUpdate hides the cells that weren't
 * asked for and starts the count again. A click is stored in its cell until a call with the same
 * place in the order reads it, so that order has to stay the same between frames.
 */
#include "engine/ui/immediate_gui.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr int kSortingOrder = 32000;
constexpr float kFontSize = 14;
constexpr Color kButtonColor{0, 0, 0, 0.6f};

}  // namespace

void ImmediateGui::Label(Box box, std::string text, Alignment align) {
    Instance().NextCell(box, std::move(text), align, false);
}

bool ImmediateGui::Button(Box box, std::string caption) {
    return Instance().NextCell(box, std::move(caption), {}, true).isClicked;
}

ImmediateGui& ImmediateGui::Instance() {
    static Ref<ImmediateGui> instance;
    if (!instance) {
        const Ref<Object> root = Object::Create("ImmediateGui");
        root->Add<Canvas>()->sortingOrder = kSortingOrder;
        instance = root->Add<ImmediateGui>();
    }
    return *instance;
}

ImmediateGui::Cell& ImmediateGui::NextCell(Box box, std::string text, Alignment align, bool isButton) {
    const size_t index = cellsInUse++;
    if (index == cells.size()) {
        const Ref<Object> frame = Object::Create("Control", object);
        // The pivot follows the anchors, so the anchored position is that of the frame's top left
        // corner.
        LayoutRect::Of(*frame).SetAnchors({{0, 1}, {0, 1}});
        frame->Add<Image>()->color = kButtonColor;
        // Takes the index, not the cell's address, because a growing vector moves its cells.
        frame->Add<engine::Button>()->onClick.Add(this, [this, index] { cells[index].isClicked = true; });
        cells.push_back({Object::Create("Label", frame)->Add<Text>()});
    }
    Text& label = *cells[index].label;
    label.text = std::move(text);
    label.fontSize = kFontSize;
    label.align = align;

    Object& frame = *label.object.Parent();
    frame.SetActive(true);
    frame.Get<Image>()->SetEnabled(isButton);
    // Boxes count downwards and layout counts upwards: a y of 20 becomes -20.
    LayoutRect::Of(frame).SetAnchoredPosition({box.x, -box.y});
    LayoutRect::Of(frame).SetSizeDelta({box.width, box.height});
    return cells[index];
}

void ImmediateGui::LateUpdate() {
    for (size_t index = 0; index < cells.size(); ++index) {
        cells[index].isClicked = false;
        cells[index].label->object.Parent()->SetActive(index < cellsInUse);
    }
    cellsInUse = 0;
}

}  // namespace engine
