/*
 * Arranges a group's children in a line or a grid. Both layouts collect the items, add up the
 * content's size, let MakeRoom fit the group to it and choose its area, and then put the items
 * there one by one. A line keeps its items' lengths, while a grid gives them all the cell's size.
 * Since y points up, filling from the top means counting down from the area's upper edge.
 */
#include "engine/ui/layout_group.h"

namespace engine {

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
    fields.Add("padding", &LayoutGroup::padding);
    fields.Add("align", &LayoutGroup::align);
    fields.Add("fitWidth", &LayoutGroup::fitWidth);
    fields.Add("fitHeight", &LayoutGroup::fitHeight);
}

// Inactive children leave no gap. The pointers are for use within one Arrange, as they don't keep
// the items alive.
std::vector<LayoutRect*> LayoutGroup::Items() const {
    std::vector<LayoutRect*> items;
    for (int index = 0; index < object.ChildCount(); ++index) {
        const Object& child = object.Child(index);
        if (LayoutRect* item = child.IsActiveSelf() ? child.Get<LayoutRect>().Get() : nullptr)
            items.push_back(item);
    }
    return items;
}

Rect LayoutGroup::MakeRoom(Vec2 contentSize) {
    if (fitWidth || fitHeight) {
        // Content 200 wide with a padding of 10 on either side makes the group 220 wide, so the
        // inner rectangle is 200 again and alignment has nothing to share out on that axis.
        const Vec2 wanted = contentSize + padding.Total();
        const Vec2 size = GetLayoutRect().Size();
        GetLayoutRect().SetSize({fitWidth ? wanted.x : size.x, fitHeight ? wanted.y : size.y});
    }
    return align.Place(contentSize, InnerRect());
}

void LayoutGroup::Put(LayoutRect& item, Vec2 bottomLeft) {
    // The rectangle lies around the pivot: an item 100 wide with a centred pivot starts at -50, so
    // putting its left edge at 0 places the origin at 50.
    const Vec2 origin = bottomLeft - item.LocalRect().min;
    item.object.SetLocalPosition({origin, item.object.LocalPosition().z});
}

void LineLayout::Describe(Fields<LineLayout>& fields) {
    fields.Inherit<LayoutGroup>();
    fields.Add("spacing", &LineLayout::spacing);
    fields.Add("stretch", &LineLayout::stretch);
}

void LineLayout::Arrange() {
    const int across = 1 - axis;
    const std::vector<LayoutRect*> items = Items();
    Vec2 total;
    for (LayoutRect* item : items) {
        Vec2 size = item->Size();
        if (stretch) {
            size[across] = InnerRect().Size()[across];
            item->SetSize(size);
        }
        // Spacing goes only between items: three of 50 with a spacing of 10 take 170.
        total[axis] += size[axis] + (item == items.front() ? 0 : spacing);
        total[across] = std::max(total[across], size[across]);
    }

    const Rect area = MakeRoom(total);
    float used = 0;
    for (LayoutRect* item : items) {
        const Vec2 size = item->Size();
        Vec2 corner = align.Place(size, area).min;
        // Below a top of 300, items 50 high with a spacing of 10 start at 250 and then 190.
        corner[axis] = axis == 0 ? area.min.x + used : area.max.y - used - size.y;
        Put(*item, corner);
        used += size[axis] + spacing;
    }
}

void GridLayout::Describe(Fields<GridLayout>& fields) {
    fields.Inherit<LayoutGroup>();
    fields.Add("cellSize", &GridLayout::cellSize);
    fields.Add("spacing", &GridLayout::spacing);
    fields.Add("columns", &GridLayout::columns);
}

void GridLayout::Arrange() {
    const std::vector<LayoutRect*> items = Items();
    const int count = static_cast<int>(items.size());
    const Vec2 pitch = cellSize + spacing;
    // The last column needs no spacing, so one is added to the width: (320 + 10) / 110 gives 3
    // columns of 100. The small addition keeps a rounding error from losing one.
    const int fitting = FloorToInt((InnerRect().Width() + spacing.x) / pitch.x + 1e-3f);
    // Never more columns than items, so that a single short row is aligned by its true width. The
    // inner max keeps the clamp's limits in order for an empty group.
    const int perRow = std::clamp(columns > 0 ? columns : fitting, 1, std::max(count, 1));
    const int rows = (count + perRow - 1) / perRow;

    // Takes off the spacing after the last row and column. Without items there are no rows, and
    // the height would come out negative.
    const Rect area = MakeRoom(glm::max(pitch * Vec2{perRow, rows} - spacing, Vec2{}));
    const Vec2 first{area.min.x, area.max.y - cellSize.y};
    for (int index = 0; index < count; ++index) {
        items[index]->SetSize(cellSize);
        Put(*items[index], first + pitch * Vec2{index % perRow, -(index / perRow)});
    }
}

}  // namespace engine
