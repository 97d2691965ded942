#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/math.h"

namespace engine {

// The keys of one object in a mesh file, each with its default. It remembers which were asked for, so that
// the others can be rejected.
class PartKeys {
public:
    explicit PartKeys(Json json) : json(std::move(json)) {}

    // Keys must outlive this reader.
    std::optional<Json> Find(std::string_view key);
    Json Require(std::string_view key);

    bool Flag(std::string_view key, bool fallback = false);
    float Number(std::string_view key, float fallback = 0);
    float Positive(std::string_view key, float fallback);
    int Count(std::string_view key, int fallback, int least = 1);
    // A single number stands for all components.
    Vec2 Pair(std::string_view key, Vec2 fallback = {});
    Vec3 Triple(std::string_view key, Vec3 fallback = {});

    void RejectOthers() const;

private:
    Json json;
    std::vector<std::string_view> known;
};

}  // namespace engine
