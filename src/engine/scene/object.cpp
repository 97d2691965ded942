/*
 * Keeps the tree of objects: who owns whom, which objects are active, and how objects and
 * components end. Each placed object is owned by its parent's child list or by the world's roots,
 * and moves between lists through Detach and Attach. A change of switch, parent or life goes
 * through RefreshActivity, which first updates the flags of the whole branch and only then lets
 * components react. Destroyed objects and discarded components are expired and handed to the world
 * for later release, not deleted on the spot.
 */
#include "engine/scene/object.h"

#include <utility>

#include "engine/scene/tree_builder.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

template <class T>
auto FindOwned(std::vector<std::unique_ptr<T>>& list, const T* item) {
    return std::ranges::find(list, item, &std::unique_ptr<T>::get);
}

// The item must be in the list, since the result of the search is dereferenced unchecked. The
// order of the others is kept.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& list, const T* item) {
    const auto found = FindOwned(list, item);
    std::unique_ptr<T> taken = std::move(*found);
    list.erase(found);
    return taken;
}

std::vector<Component*> ComponentsOf(const std::vector<Object*>& objects) {
    std::vector<Component*> components;
    for (const Object* object : objects) {
        for (const auto& component : object->Components()) components.push_back(component.get());
    }
    return components;
}

}  // namespace

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
    World& world = parent ? parent->world : World::Current();
    return TreeBuilder::Place(std::make_unique<Object>(world, std::move(name)), parent);
}

Object::Object(World& world, std::string name) : world(world), name(std::move(name)) {
    world.List(*this);
}

// After DestroyNow the object has expired and is already off the world's lists, so only a tree
// that ends in another way is unlisted here.
Object::~Object() {
    // A tree that was never placed, or belongs to a template, ends here without having been destroyed.
    if (!IsAlive()) return;
    for (const auto& component : components) world.Unlist(*component);
    world.Unlist(*this);
}

void Object::SetName(std::string newName) {
    if (newName == name || !IsAlive()) return;
    // The object is off the world's list while its name changes, so it is unlisted under the old
    // name and listed under the new one.
    world.Unlist(*this);
    name = std::move(newName);
    world.List(*this);
}

std::string Object::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void Object::SetLayer(int newLayer) {
    if (newLayer < 0 || newLayer >= Layers::kCount) throw std::out_of_range{"no such layer"};
    // std::exchange stores the new layer and returns the old one, so components hear of real
    // changes only.
    if (std::exchange(layer, newLayer) != newLayer) NotifyRearranged();
}

void Object::SetActive(bool active) {
    if (std::exchange(isActiveSelf, active) != active) RefreshActivity();
}

Object& Object::Root() {
    return parent ? parent->Root() : *this;
}

void Object::SetParent(Ref<Object> newParent, Keep keep) {
    if (newParent.Get() == parent || isDying) return;
    // A parent from inside this object's own subtree would close a loop and cut the branch off
    // from the roots. IsUnder is true for the object itself, so that case is refused too.
    if (newParent && (&newParent->world != &world || newParent->IsUnder(*this))) {
        throw std::logic_error{Path() + " can't become a child of " + newParent->Path()};
    }
    // The world pose has to be read before Attach, because afterwards the same local values are
    // taken relative to the new parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    Attach(Detach(), newParent.Get());
    if (keep == Keep::WorldPose) {
        SetPose(position, rotation);
        SetWorldScale(scale);
    }
    // Activity is settled before the notices go out, so NotifyRearranged, which calls running
    // components only, goes by the state under the new parent.
    RefreshActivity();
    for (Object* object : Subtree()) object->NotifyRearranged();
}

bool Object::IsUnder(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> list;
    for (const auto& child : children) list.push_back(child.get());
    return list;
}

// Takes one name per level and tries further siblings of the same name if a branch fails. For
// "a/b" with two children "a", of which only the second has a "b", the first search comes back
// empty and the second finds it.
Ref<Object> Object::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == path.npos) return child.get();
        if (const Ref<Object> deeper = child->FindChild(path.substr(slash + 1))) return deeper;
    }
    return {};
}

int Object::SiblingIndex() const {
    return static_cast<int>(FindOwned(OwningList(), this) - OwningList().begin());
}

void Object::SetSiblingIndex(int index) {
    if (isDying) return;
    Siblings& siblings = OwningList();
    std::unique_ptr<Object> self = TakeOut(siblings, this);
    // The object is already out of the list here, so the index counts the others. Moving A in [A,
    // B, C] to 2 leaves [B, C] and gives [B, C, A]; an index of 9 gives the same, and a negative
    // one puts it first.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())),
                    std::move(self));
}

Component& Object::Add(const ComponentClass& componentClass) {
    if (isDying) throw MissingReference{"a component was added to the destroyed " + name};
    Component& component = Construct(componentClass);
    component.Reconcile();
    return component;
}

// Walks with an explicit stack. Children are pushed last to first, so the first is popped next: A
// with children B and C, and D under B, gives A, B, D, C. The starting object is included even if
// it is inactive itself, and a skipped child takes its whole branch with it.
std::vector<Object*> Object::Subtree(Search search) const {
    std::vector<Object*> objects;
    std::vector<const Object*> pending{this};
    while (!pending.empty()) {
        const Object* object = pending.back();
        pending.pop_back();
        objects.push_back(const_cast<Object*>(object));
        for (auto child = object->children.rbegin(); child != object->children.rend(); ++child) {
            if ((*child)->isActiveSelf || search == Search::IncludeInactive) pending.push_back(child->get());
        }
    }
    return objects;
}

void Object::SendMessage(std::string_view handler) {
    // GetAll gives a copy of the list, so a handler may add or remove components. A reference that
    // has become empty on the way is passed over.
    for (const Ref<Component>& component : GetAll<Component>()) {
        if (!component) continue;
        if (const Callback call = component->DeclaredFields().FindHandler(handler)) call();
    }
}

void Object::Destroy() {
    world.DestroyAtEndOfFrame(*this);
}

void Object::DestroyAfter(float seconds) {
    Timers::After(seconds, this, [this] { Destroy(); });
}

void Object::DestroyNow() {
    if (isDying) return;
    // Marking the whole branch first makes a nested DestroyNow on any of these objects return at
    // once, and stops callbacks from moving them or adding components to them.
    for (Object* object : Subtree()) object->isDying = true;
    // Dying objects count as inactive, so components react to the deactivation before they are
    // shut down.
    RefreshActivity();
    for (Component* component : ComponentsOf(Subtree())) component->Shutdown();

    // The subtree is gathered again because callbacks may have put new objects under this one.
    // Those were not marked above, hence the second isDying below.
    for (Object* object : Subtree()) {
        if (!object->IsAlive()) continue;
        for (const auto& component : object->components) {
            world.Unlist(*component);
            component->Expire();
        }
        world.Unlist(*object);
        object->isDying = true;
        object->Expire();
    }
    // Ownership goes to the world, so pointers held by callers further up the stack don't dangle
    // as soon as this returns.
    world.ReleaseAtEndOfFrame(Detach());
}

void Object::OnPoseInvalidated() {
    for (const auto& component : components) {
        if (component->isRunning) component->OnMoved();
    }
    for (const auto& child : children) child->InvalidatePose();
}

Object::Siblings& Object::OwningList() const {
    return parent ? parent->children : world.roots;
}

std::unique_ptr<Object> Object::Detach() {
    std::unique_ptr<Object> self = TakeOut(OwningList(), this);
    parent = nullptr;
    return self;
}

void Object::Attach(std::unique_ptr<Object> self, Object* newParent) {
    parent = newParent;
    OwningList().push_back(std::move(self));
    InvalidatePose();
}

// Does nothing if this object's own state stays the same, as its descendants' states then stay the
// same too. Children that are switched off are left out, being inactive either way.
std::vector<Component*> Object::SwitchActivity() {
    const auto shouldBeActive = [](const Object& object) {
        return object.isActiveSelf && !object.isDying &&
               (!object.parent || object.parent->isActiveInHierarchy);
    };
    if (isActiveInHierarchy == shouldBeActive(*this)) return {};

    const std::vector<Object*> affected = Subtree(Search::ActiveOnly);
    // Relies on parents coming before children in the list, since each object reads its parent's
    // flag, which must already be the new one.
    for (Object* object : affected) object->isActiveInHierarchy = shouldBeActive(*object);
    return ComponentsOf(affected);
}

void Object::RefreshActivity() {
    for (Component* component : SwitchActivity()) component->Reconcile();
}

void Object::NotifyRearranged() {
    for (const auto& component : components) {
        if (component->isRunning) component->OnRearranged();
    }
}

Component& Object::Construct(const ComponentClass& componentClass) {
    // create() takes no arguments, so the owning object is left in this static for the time of
    // construction. The component's class is set only afterwards and can't be used in its
    // constructor.
    Component::objectUnderConstruction = this;
    Component& component = *components.emplace_back(componentClass.create());
    component.componentClass = &componentClass;
    world.List(component);
    return component;
}

// A second call for the same component does nothing, because the first has expired it. The
// component is released later, so it may be discarded from within one of its own methods.
void Object::Discard(Component& component) {
    if (!component.IsAlive()) return;
    world.Unlist(component);
    component.Expire();
    world.ReleaseAtEndOfFrame(TakeOut(components, &component));
}

Ref<Object> Instantiate(const Object& original, Ref<Object> parent) {
    std::unique_ptr<Object> copy = TreeBuilder::Clone(original, parent ? parent->world : World::Current());
    copy->SetName(original.Name() + "(Clone)");
    return TreeBuilder::Place(std::move(copy), parent);
}

// The position and rotation are in world space and are converted to the parent's. As world
// rotation is parent * local, local is Inverse(parent) * world. The pose is set before Place, so
// the copy enters the tree where it belongs.
Ref<Object> Instantiate(const Object& original, Vec3 position, Quat rotation, Ref<Object> parent) {
    std::unique_ptr<Object> copy = TreeBuilder::Clone(original, parent ? parent->world : World::Current());
    copy->SetName(original.Name() + "(Clone)");
    copy->SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
    copy->SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
    return TreeBuilder::Place(std::move(copy), parent);
}

}  // namespace engine
