#include "framework/behaviours/lifetime.h"

#include <utility>

#include "engine/scene/world.h"

namespace framework {

void Indestructible::Start() {
    std::string keptName = GetObjectBaseName() + suffix;
    if (FindObject(keptName)) return object.Destroy();
    object.KeepAcrossScenes();
    object.SetName(std::move(keptName));
}

void OnlyOne::Awake() {
    std::string name = object.Name();
    object.SetName("tmp");  // or it would find itself
    if (FindObject(name)) return object.Destroy();
    object.SetName(std::move(name));
}

void DestroyIfNoChildren::Update() {
    if (object.ChildCount() == 0) object.DestroyNow();
}

void EditorTemporary::Start() {
    if (!lateDestroy) object.Destroy();
}

void EditorTemporary::Update() {
    if (std::exchange(firstUpdate, false) && lateDestroy) object.Destroy();
}

}  // namespace framework
