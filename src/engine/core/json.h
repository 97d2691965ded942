#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// Thrown for a missing or broken asset. The message names the file and the place in it.
class AssetError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// A read-only value in a JSON document. Asking it for what it isn't throws an AssetError that says where.
class Json {
public:
    struct Member;

    // Comments are allowed. `source` names the document in errors.
    static Json Parse(std::string_view text, std::string source);

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsObject() const;

    bool Bool() const;
    int Int() const;
    std::int64_t Int64() const;
    float Float() const;
    double Double() const;
    const std::string& Text() const;
    std::vector<Json> Items() const;
    // A list of exactly `count` numbers.
    std::vector<float> Floats(size_t count) const;
    // In the order of the file.
    std::vector<Member> Members() const;

    Json operator[](std::string_view key) const;
    std::optional<Json> Find(std::string_view key) const;
    // Fails on a key that isn't listed.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    // "file: path.to[2].value".
    std::string Place() const;
    [[noreturn]] void Fail(std::string_view problem) const;
    const nlohmann::ordered_json& Raw() const { return *node; }

private:
    struct Document;

    Json(std::shared_ptr<const Document> document, const nlohmann::ordered_json& node);
    void Expect(bool condition, std::string_view what) const;

    std::shared_ptr<const Document> document;
    const nlohmann::ordered_json* node;
};

struct Json::Member {
    std::string_view key;  // lives as long as `value`
    Json value;
};

}  // namespace engine
