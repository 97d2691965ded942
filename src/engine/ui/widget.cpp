#include "engine/ui/widget.h"

#include "engine/core/faults.h"
#include "engine/render/running_list.h"

namespace engine {
namespace {

// Sizes pass up and down the tree, so nested layouts need a few rounds to agree.
constexpr int kMaxRounds = 8;

}  // namespace

LayoutRect& Widget::GetLayoutRect() const {
    if (!layoutRect) layoutRect = LayoutRect::Of(object);
    return *layoutRect;
}

void Widget::ArrangeAll() {
    std::vector<Widget*>& widgets = RunningList<Widget>();
    for (int round = 0; round < kMaxRounds; ++round) {
        const std::uint64_t revision = LayoutRect::Revision();
        // A copy, since arranging may switch objects on and off.
        for (Widget* widget : std::vector{widgets}) {
            if (widget->IsRunning()) Faults::Guard(*widget, [&] { widget->Arrange(); });
        }
        std::erase_if(widgets, [](const Widget* widget) { return !widget->arranges; });
        if (revision == LayoutRect::Revision()) return;
    }
}

void Widget::OnEnable() {
    if (arranges) RunningList<Widget>().push_back(this);
    GetLayoutRect();
}

void Widget::OnDisable() {
    std::erase(RunningList<Widget>(), this);
}

}  // namespace engine
