/*
 * Turns layer names into indices and bit masks, and answers whether two layers may touch. Table()
 * reads "layers.json" on first use and keeps the result, so later edits to the file go unseen.
 * Every name lookup here ends in the table's Index, which throws for an unknown name.
 */
#include "engine/scene/layers.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/core/asset_files.h"

namespace engine {
namespace {

struct LayerTable {
    std::vector<std::string> names;
    std::array<LayerMask, Layers::kCount> ignored;

    LayerTable() {
        const Json file = AssetFiles::ReadJson("layers.json");
        file.AllowOnly({"layers", "neverTouch"});
        for (const Json& name : file["layers"].Items()) names.push_back(name.Text());
        // Must come before the shifts below: an index of 32 or more would make them undefined.
        if (names.size() > Layers::kCount) file["layers"].Fail("too many layers");
        for (const auto& [name, others] : file["neverTouch"].Members()) {
            const int a = Index(name, others);
            for (const Json& other : others.Items()) {
                const int b = Index(other.Text(), other);
                // Both directions are stored, so Touch needs only one row. For layers 1 and 3, row
                // 1 gains the value 8 and row 3 the value 2.
                ignored[a].bits |= 1u << b;
                ignored[b].bits |= 1u << a;
            }
        }
    }

    int Index(std::string_view name, const std::optional<Json>& place) const {
        const auto found = std::ranges::find(names, name);
        if (found != names.end()) return static_cast<int>(found - names.begin());
        throw AssetError{
            fmt::format("{}: no layer is named \"{}\"", place ? place->Place() : "layers.json", name)};
    }
};

const LayerTable& Table() {
    static const LayerTable table;
    return table;
}

}  // namespace

int Layers::Named(std::string_view name) {
    return Table().Index(name, std::nullopt);
}

int Layers::Read(const Json& name) {
    return Table().Index(name.Text(), name);
}

bool Layers::Touch(int a, int b) {
    return !Table().ignored.at(a).Contains(b);
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (std::string_view name : names) mask.bits |= 1u << Layers::Named(name);
    return mask;
}

LayerMask LayerMask::Read(const Json& json) {
    // With "a" on layer 0, {"except": ["a"]} gives ~1, which also holds the layers that have no
    // name.
    if (json.IsObject()) return ~Read(json["except"]);
    LayerMask mask;
    for (const Json& name : json.Items()) mask.bits |= 1u << Layers::Read(name);
    return mask;
}

}  // namespace engine
