#pragma once

#include "engine/ui/layout_rect.h"

namespace engine {

class Text;

// Plain controls for developers' panels, over everything else. Each shows for the one frame in whose Update
// it is asked for. Boxes are pixels from the screen's top left.
class ImmediateGui : public Component {
public:
    struct Box {
        float x, y, width, height;
    };

    static void Label(Box box, std::string text, Alignment align = {});
    // True in the frame in which it is tapped.
    static bool Button(Box box, std::string caption);

private:
    struct Cell {
        Ref<Text> label;
        bool isClicked = false;
    };

    static ImmediateGui& Instance();

    void LateUpdate() override;
    Cell& NextCell(Box box, std::string text, Alignment align, bool isButton);

    // Reused from frame to frame, in the order of the calls.
    std::vector<Cell> cells;
    size_t cellsInUse = 0;
};

}  // namespace engine
