/*
 * Bulk operations on an object's children or subtree, and the conversion of a layer mask to a
 * layer index.
 */
#include "framework/extensions.h"

#include <bit>

namespace framework {

void Extensions::RemoveAllChilds(Object& parent) {
    for (const Ref<Object>& child : parent.Children()) child->Destroy();
}

void Extensions::RemoveAllChildsEditor(Object& parent) {
    for (const Ref<Object>& child : parent.Children()) {
        // Destroying one child at once may take a later one with it.
        if (child) child->DestroyNow();
    }
}

void Extensions::SetEmptyParent(Object& object) {
    object.SetParent(nullptr);
    object.ReturnToScene();
}

void Extensions::SetLayerRecursively(Object& object, int layer) {
    for (Object* each : object.Subtree()) each->SetLayer(layer);
}

int Extensions::ToLayer(LayerMask mask) {
    // bit_width is one more than the index of the highest set bit: bits 0b10100 give 5 - 1 = 4.
    return mask.bits == 0 ? 31 : std::bit_width(mask.bits) - 1;
}

}  // namespace framework
