#pragma once

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "framework/prelude.h"

namespace ui {

// The arena game's button. It makes no sound: its handler does.
class GenericButton : public Button {};

// A rectangle that draws nothing and takes every touch inside it.
class InvisibleButton : public Graphic {
public:
    void FillMesh(GraphicMesh& /*mesh*/) override {}
};

}  // namespace ui
