#pragma once

#include "engine/scene/object.h"

namespace engine {

// An object tree kept in a file, to be copied into the scene. It is read when first needed, and cached.
class Template {
public:
    // Turns a file into a tree in World::Library(), or throws an AssetError.
    using Reader = std::function<std::unique_ptr<Object>(const std::string& file)>;

    // Adds a file format, such as ".level.json". Formats are tried newest first, and ".json" last.
    static void AddFormat(std::string extension, Reader reader);

    Template() = default;
    // The path under the assets folder, without its extension.
    explicit Template(std::string path) : path(std::move(path)) {}
    // As a field: the file must exist.
    static Template Read(const Json& json);
    // By the file's name with its extension; empty when that is of no format.
    static Template InFile(std::string_view file);
    // Every template in a folder and below it, ordered by path.
    static std::vector<Template> AllIn(std::string_view folder);

    explicit operator bool() const { return !path.empty(); }
    const std::string& Path() const { return path; }
    bool Exists() const;

    // The resting tree, to be read or copied. Its root is named after the file unless it names itself.
    // Throws an AssetError when the file is missing or broken, and MissingReference for an empty template.
    const Object& Root() const;
    // Reads the file in the next frame. False, with the error logged, when it is missing or broken.
    Routine LoadAsync(bool& succeeded) const;

    Ref<Object> Instantiate(Ref<Object> parent = {}) const { return engine::Instantiate(Root(), parent); }
    Ref<Object> Instantiate(Vec3 position, Quat rotation, Ref<Object> parent = {}) const {
        return engine::Instantiate(Root(), position, rotation, parent);
    }

    bool operator==(const Template& other) const { return path == other.path; }

private:
    struct Tree;

    std::string path;
    mutable Asset<Tree> tree;
};

inline FieldValue InspectValue(const Template& value) {
    return {value.Path()};
}

}  // namespace engine
