#include "framework/behaviours/game_extensions.h"

namespace framework {

void GameExtensions::SnapTo(ScrollView& scrollView, const Object& child) {
    Widget::ArrangeAll();
    Vec2 position = scrollView.object.InverseTransformPoint(scrollView.content->object.Position());
    const Vec2 childPosition = scrollView.object.InverseTransformPoint(child.Position());
    if (scrollView.horizontal) position.x -= childPosition.x;
    if (scrollView.vertical) position.y -= childPosition.y;
    scrollView.content->SetAnchoredPosition(position);
}

}  // namespace framework
