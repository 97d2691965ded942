#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/asset_files.h"
#include "engine/scene/fields.h"

namespace engine {

// Data that is loaded once and shared. As a field it is written as its path.
template <class T>
using Asset = std::shared_ptr<T>;

// The cache of loaded assets.
class Assets {
public:
    // T is read by its `static Asset<T> Load(const std::string& path)`. Without one it is a record whose
    // declared fields are read from path + ".json". Throws an AssetError.
    template <class T>
    static Asset<T> Load(const std::string& path) {
        if (Asset<void> cached = Find(typeid(T), path)) return std::static_pointer_cast<T>(cached);
        Asset<T> asset;
        if constexpr (requires { T::Load(path); }) {
            asset = T::Load(path);
        } else {
            asset = std::make_shared<T>();
            FieldsOf(*asset).Read(AssetFiles::ReadJson(path + ".json"), {});
        }
        Keep(typeid(T), path, asset);
        return asset;
    }

    // Empty for an asset that wasn't loaded from a file.
    static std::string PathOf(const void* asset);
    // Forgets every asset, templates included, that nothing but the cache holds.
    static void ReleaseUnused();

private:
    static Asset<void> Find(const std::type_info& type, const std::string& path);
    static void Keep(const std::type_info& type, const std::string& path, Asset<void> asset);
};

}  // namespace engine
