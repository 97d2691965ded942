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

// The T of each direct child that has one, in the children's order.
template <class T>
std::vector<Ref<T>> GetOnChildren(const Object& parent) {
    std::vector<Ref<T>> matches;
    for (const Ref<Object>& child : parent.Children()) {
        if (const Ref<T> match = child->Get<T>()) matches.push_back(match);
    }
    return matches;
}

}  // namespace framework
