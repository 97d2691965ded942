/*
 * Makes object trees from JSON or from other trees, and places finished trees in a world. Reading
 * and cloning both take two steps: objects and components are made first and noted in a list, then
 * the component fields are filled in, since a field may refer to anything in the tree. An included
 * template is cloned whole before the keys beside it are applied to the clone. Placing is a
 * separate, last step that attaches the roots and updates their activity.
 */
#include "engine/scene/tree_builder.h"

#include <cctype>
#include <utility>

#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace engine {

std::unique_ptr<Object> TreeBuilder::Read(const Json& file, World& world) {
    TreeBuilder builder{world};
    std::unique_ptr<Object> root = builder.Build(file);
    for (const auto& [component, fields] : builder.pendingFields) {
        // A later null entry or override may have removed the component after its fields were
        // queued.
        if (!component) continue;
        FieldList declared = component->DeclaredFields();
        // The enabled flag is no declared field of the class, so it is added here to be read like
        // one.
        declared.fields.push_back({"enabled", &component->isEnabled, &kFieldType<bool>});
        declared.Read(fields, {&component->object, root.get()});
    }
    return root;
}

std::unique_ptr<Object> TreeBuilder::Clone(const Object& original, World& world) {
    TreeBuilder builder{world};
    std::unique_ptr<Object> root = builder.Copy(original);
    // By now the map from originals to copies covers the whole tree, so a reference to an object
    // further on can be found in it too.
    for (const auto& [copy, source] : builder.copiedComponents) {
        copy->DeclaredFields().CopyFrom(source->DeclaredFields(), builder.clones);
    }
    return root;
}

std::vector<std::unique_ptr<Object>> TreeBuilder::TakeChildren(Object& root) {
    for (const auto& child : root.children) child->parent = nullptr;
    return std::exchange(root.children, {});
}

Ref<Object> TreeBuilder::Place(std::unique_ptr<Object> tree, Ref<Object> parent) {
    // Taken before the pointer is moved away, as the root is still needed afterwards.
    Object& root = *tree;
    root.Attach(std::move(tree), parent.Get());
    root.RefreshActivity();
    return root;
}

void TreeBuilder::Place(std::vector<std::unique_ptr<Object>> trees) {
    std::vector<Component*> waking;
    for (std::unique_ptr<Object>& tree : trees) {
        Object& root = *tree;
        root.Attach(std::move(tree), nullptr);
        // Switching only collects the components to wake. They are reconciled after the loop, when
        // every root is attached and switched.
        const std::vector<Component*> switched = root.SwitchActivity();
        waking.insert(waking.end(), switched.begin(), switched.end());
    }
    for (Component* component : waking) component->Reconcile();
}

std::unique_ptr<Object> TreeBuilder::Build(const Json& json) {
    const std::optional<Json> include = json.Find("template");
    std::unique_ptr<Object> object;
    if (!include) {
        object = std::make_unique<Object>(world, "");
    } else {
        const Template included = Template::Read(*include);
        try {
            // The clone comes with its component fields already filled in, so the keys applied
            // below, and the fields they queue, win over the template's values.
            object = Clone(included.Root(), world);
        } catch (const AssetError& error) {
            include->Fail(error.what());
        }
    }
    Apply(json, *object);
    return object;
}

void TreeBuilder::Apply(const Json& json, Object& object) {
    for (const auto& [key, value] : json.Members()) {
        // A capital first letter marks a component class, and other keys belong to the object
        // itself. The cast is needed because isupper is undefined for negative char values.
        if (!key.empty() && std::isupper(static_cast<unsigned char>(key.front()))) {
            ApplyComponent(key, value, object);
        } else if (key == "name") {
            object.SetName(value.Text());
        } else if (key == "active") {
            object.isActiveSelf = value.Bool();
        } else if (key == "tag") {
            object.tag = value.Text();
        } else if (key == "layer") {
            object.layer = Layers::Read(value);
        } else if (key == "static") {
            object.isStatic = value.Bool();
        } else if (key == "position") {
            object.SetLocalPosition(ReadAs<Vec3>(value));
        } else if (key == "rotation") {
            object.SetLocalRotation(ReadAs<Quat>(value));
        } else if (key == "scale") {
            object.SetLocalScale(ReadAs<Vec3>(value));
        } else if (key == "children") {
            for (const Json& item : value.Items()) {
                std::unique_ptr<Object> child = Build(item);
                Object& added = *child;
                added.Attach(std::move(child), &object);
            }
        } else if (key == "overrides") {
            for (const auto& [path, changes] : value.Members()) {
                // The path is looked up among what exists when this key is reached, such as the
                // objects of the included template.
                Object& target = ReadContext{&object, &object}.Resolve(path, changes);
                if (&target == &object) changes.Fail("an override names a descendant");
                if (changes.IsNull()) {
                    target.Detach();
                } else if (changes.Find("template")) {
                    // Only Build acts on this key and Apply passes over it, so without this check
                    // the include would be ignored silently.
                    changes.Fail("an override can't include a template");
                } else {
                    Apply(changes, target);
                }
            }
        } else if (key != "template") {
            value.Fail("unknown key");
        }
    }
}

void TreeBuilder::ApplyComponent(std::string_view key, const Json& json, Object& object) {
    // "BoxCollider#2" is the object's second component of that class.
    const size_t hash = key.find('#');
    const ComponentClass* componentClass = ComponentClasses::Find(key.substr(0, hash));
    // A plain class name means the first component, "BoxCollider#2" gives 2, and a suffix that is
    // no number gives 0, which is refused below.
    int remaining = hash == key.npos ? 1 : ParseNumber<int>(key.substr(hash + 1)).value_or(0);
    if (!componentClass || remaining < 1) json.Fail("unknown component class");

    const auto existing = std::ranges::find_if(object.components, [&](const auto& component) {
        // The count falls only on components of the class. For "#2" the first match leaves 1 and
        // the second reaches 0, which ends the search.
        return componentClass->includes(*component) && --remaining == 0;
    });
    const bool exists = existing != object.components.end();
    // A component that isn't there yet is constructed now, while its fields wait until the whole
    // tree is built. Null goes on to the removal below.
    if (!json.IsNull())
        return pendingFields.push_back({exists ? **existing : object.Construct(*componentClass), json});

    if (!exists) json.Fail("there is no such component to remove");
    // The world lists components by plain pointer and looks up the class and id to remove them, so
    // this must come before the erase destroys the component.
    world.Unlist(**existing);
    object.components.erase(existing);
}

std::unique_ptr<Object> TreeBuilder::Copy(const Object& original) {
    auto copy = std::make_unique<Object>(world, original.name);
    // Objects and components are both entered in the map, since fields may refer to either.
    clones[&original] = copy.get();
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->isStatic = original.isStatic;
    copy->isActiveSelf = original.isActiveSelf;
    copy->SetLocalPose(original.LocalPosition(), original.LocalRotation(), original.LocalScale());
    for (const auto& source : original.components) {
        Component& component = copy->Construct(source->Class());
        // Copied by hand because the declared fields don't include it.
        component.isEnabled = source->isEnabled;
        clones[source.get()] = &component;
        copiedComponents.emplace_back(&component, source.get());
    }
    // The copy isn't placed yet, so children are linked directly, in their original order, instead
    // of through Attach.
    for (const auto& source : original.children)
        copy->children.emplace_back(Copy(*source))->parent = copy.get();
    return copy;
}

}  // namespace engine
