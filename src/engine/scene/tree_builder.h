#pragma once

#include "engine/scene/object.h"

namespace engine {

// Makes object trees from files and from other trees. A tree gets no callback until it is placed, so a file
// that fails halfway leaves nothing behind. docs/assets.md describes the file format.
class TreeBuilder {
public:
    static std::unique_ptr<Object> Read(const Json& file, World& world);
    static std::unique_ptr<Object> Clone(const Object& original, World& world);
    // Takes the children off a tree that isn't placed.
    static std::vector<std::unique_ptr<Object>> TakeChildren(Object& root);

    // Puts the tree into its world and wakes it. Empty when it destroyed itself on waking.
    static Ref<Object> Place(std::unique_ptr<Object> tree, Ref<Object> parent);
    // Several roots at once: all are active before the first one wakes.
    static void Place(std::vector<std::unique_ptr<Object>> trees);

private:
    // Fields are read last, when every object that they may name exists.
    struct PendingFields {
        Ref<Component> component;
        Json fields;
    };

    explicit TreeBuilder(World& world) : world(world) {}

    std::unique_ptr<Object> Build(const Json& json);
    void Apply(const Json& json, Object& object);
    void ApplyComponent(std::string_view key, const Json& json, Object& object);
    std::unique_ptr<Object> Copy(const Object& original);

    World& world;
    std::vector<PendingFields> pendingFields;
    CloneMap clones;
    std::vector<std::pair<Component*, const Component*>> copiedComponents;
};

}  // namespace engine
