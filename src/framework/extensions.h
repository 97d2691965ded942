#pragma once

#include "framework/prelude.h"

namespace framework {

// Small operations on scene objects.
class Extensions {
public:
    // At the end of the frame.
    static void RemoveAllChilds(Object& parent);
    // At once.
    static void RemoveAllChildsEditor(Object& parent);
    static void SetEmptyParent(Object& object);
    static void SetLayerRecursively(Object& object, int layer);
    // The mask's highest layer; 31 for an empty mask.
    static int ToLayer(LayerMask mask);
};

}  // namespace framework
