#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/core/json.h"

namespace engine {

// The 32 layers that objects lie on. "layers.json" names them and lists the pairs that never touch.
class Layers {
public:
    static constexpr int kCount = 32;

    // Throws an AssetError for an unknown name.
    static int Named(std::string_view name);
    static int Read(const Json& name);
    static bool Touch(int a, int b);
};

// A set of layers. In a file it is a list of names, or {"except": [...]}.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);
    static LayerMask Read(const Json& json);

    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < Layers::kCount && (bits >> layer & 1);
    }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
