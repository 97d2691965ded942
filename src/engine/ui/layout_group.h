#pragma once

#include "engine/ui/widget.h"

namespace engine {

// Places the active children that have a rectangle, from the left and from the top, every frame.
class LayoutGroup : public Widget {
public:
    static void Describe(Fields<LayoutGroup>& fields);

    Insets padding;
    Alignment align;
    // The group's own rectangle takes the size of its content.
    bool fitWidth = false;
    bool fitHeight = false;

protected:
    std::vector<LayoutRect*> Items() const;
    // Fits the rectangle to content of that size, and says where the content goes.
    Rect MakeRoom(Vec2 contentSize);
    Rect InnerRect() const { return padding.Shrink(GetLayoutRect().LocalRect()); }
    static void Put(LayoutRect& item, Vec2 bottomLeft);
};

// Children in a line, each at its own size.
class LineLayout : public LayoutGroup {
public:
    static void Describe(Fields<LineLayout>& fields);

    float spacing = 0;
    // Children fill the group across the line.
    bool stretch = false;

protected:
    explicit LineLayout(int axis) : axis(axis) {}

private:
    void Arrange() override;

    int axis;
};

// Children side by side.
class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

// Children one below another.
class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

// Children in rows of equal cells.
class GridLayout : public LayoutGroup {
public:
    static void Describe(Fields<GridLayout>& fields);

    Vec2 cellSize{100};
    Vec2 spacing;
    int columns = 0;  // 0 for as many as fit

private:
    void Arrange() override;
};

}  // namespace engine
