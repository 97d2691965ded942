/*
 * Hooks the interface into the engine: one call registers the component classes in a single list,
 * which a new class must join, and adds GraphicMesh::DrawAll to what Overlay collects.
 */
#include "engine/ui/ui_components.h"

#include "engine/ui/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_mesh.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace engine {

void RegisterUiComponents() {
    ComponentClasses::Register<LayoutRect, Canvas, FadeGroup, RectMask, Image, Text, Button, Toggle, Slider,
                               ScrollView, RowLayout, ColumnLayout, GridLayout, EventSystem, Animator>();
    Overlay::collect.Add(&Entity::Process(), &GraphicMesh::DrawAll);
}

}  // namespace engine
