/*
 * Reads the values of one JSON object with defaults and limits. The getters go through Find or
 * Require, which note the key in `known`, and RejectOthers fails on a member that isn't noted
 * there. It therefore has to run after the last getter, or a valid key that is still to be read
 * would be refused.
 */
#include "engine/render/shapes/part_keys.h"

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

constexpr int kLargestCount = 512;

}  // namespace

std::optional<Json> PartKeys::Find(std::string_view key) {
    // Noted even when the key is absent, so that the message of RejectOthers lists it.
    known.push_back(key);
    return json.Find(key);
}

Json PartKeys::Require(std::string_view key) {
    known.push_back(key);
    return json[key];
}

bool PartKeys::Flag(std::string_view key, bool fallback) {
    const std::optional<Json> value = Find(key);
    return value ? value->Bool() : fallback;
}

float PartKeys::Number(std::string_view key, float fallback) {
    const std::optional<Json> value = Find(key);
    return value ? value->Float() : fallback;
}

float PartKeys::Positive(std::string_view key, float fallback) {
    const float number = Number(key, fallback);
    // The fallback is held to this too, so it has to be above 0.
    if (number <= 0) json[key].Fail("expected a number above 0");
    return number;
}

int PartKeys::Count(std::string_view key, int fallback, int least) {
    const std::optional<Json> value = Find(key);
    // Only a given value is checked against the range; the fallback returns as it is.
    if (!value) return fallback;
    if (value->Int() < least || value->Int() > kLargestCount)
        value->Fail(fmt::format("expected a number from {} to {}", least, kLargestCount));
    return value->Int();
}

Vec2 PartKeys::Pair(std::string_view key, Vec2 fallback) {
    const std::optional<Json> value = Find(key);
    if (!value) return fallback;
    // The temporary list lives until the end of the expression, by which time its numbers are
    // copied.
    return value->IsNumber() ? Vec2{value->Float()} : glm::make_vec2(value->Floats(2).data());
}

Vec3 PartKeys::Triple(std::string_view key, Vec3 fallback) {
    const std::optional<Json> value = Find(key);
    if (!value) return fallback;
    return value->IsNumber() ? Vec3{value->Float()} : glm::make_vec3(value->Floats(3).data());
}

void PartKeys::RejectOthers() const {
    for (const auto& [key, value] : json.Members()) {
        if (std::ranges::find(known, key) == known.end())
            value.Fail(fmt::format("unknown key; expected one of {}", fmt::join(known, ", ")));
    }
}

}  // namespace engine
