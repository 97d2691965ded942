/*
 * Parses text into one shared document and reads it through light values, each holding a share of
 * the document and a pointer to its node, so that any value keeps the whole tree alive. The typed
 * getters check the node first and fail through Expect and Fail, which throw an AssetError with
 * the place. To find the place, the tree is searched from the root for the node's address.
 */
#include "engine/core/json.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Node = nlohmann::ordered_json;

// Also bounds the recursion of PathTo, which goes one call deeper for each level.
constexpr int kDeepestNesting = 128;

// Places are needed only for errors, so they are searched for then and not carried around.
std::optional<std::string> PathTo(const Node& target, const Node& from) {
    // Compares addresses, since equal values may occur in many places. An empty path means found
    // here, and nullopt means not below this node.
    if (&from == &target) return "";
    if (!from.is_structured()) return std::nullopt;
    for (const auto& item : from.items()) {
        const std::optional<std::string> rest = PathTo(target, item.value());
        if (!rest) continue;
        if (from.is_object()) return fmt::format(".{}{}", item.key(), *rest);
        // An element with a name shows it beside its index, as in `balls[2 "Red"].size`. For an
        // element that isn't an object, find returns end().
        const auto name = item.value().find("name");
        const bool isNamed = name != item.value().end() && name->is_string();
        return fmt::format("[{}{}]{}", item.key(), isNamed ? " " + name->dump() : "", *rest);
    }
    return std::nullopt;
}

}  // namespace

struct Json::Document {
    std::string source;
    Node root;
};

Json::Json(std::shared_ptr<const Document> document, const Node& node)
    : document(std::move(document)), node(&node) {}

Json Json::Parse(std::string_view text, std::string source) {
    const auto limitDepth = [&](int depth, Node::parse_event_t, Node&) {
        // An AssetError is not a Node::exception, so it passes the catch below unchanged.
        if (depth > kDeepestNesting) throw AssetError{source + ": nested too deeply"};
        return true;
    };
    try {
        auto document = std::make_shared<Document>();
        document->root = Node::parse(text, limitDepth, /*allow_exceptions=*/true, /*ignore_comments=*/true);
        document->source = source;
        return {document, document->root};
    } catch (const Node::exception& error) {
        const std::string_view message = error.what();
        // Drops the library's bracketed error tag from the front of the message.
        throw AssetError{fmt::format("{}: {}", source, message.substr(message.find("] ") + 2))};
    }
}

bool Json::IsNull() const {
    return node->is_null();
}
bool Json::IsBool() const {
    return node->is_boolean();
}
bool Json::IsNumber() const {
    return node->is_number();
}
bool Json::IsText() const {
    return node->is_string();
}
bool Json::IsList() const {
    return node->is_array();
}
bool Json::IsObject() const {
    return node->is_object();
}

bool Json::Bool() const {
    Expect(IsBool(), "true or false");
    return node->get<bool>();
}

int Json::Int() const {
    const std::int64_t number = Int64();
    Expect(std::in_range<int>(number), "a smaller whole number");
    return static_cast<int>(number);
}

std::int64_t Json::Int64() const {
    Expect(node->is_number_integer(), "a whole number");
    // The parser stores whole numbers without a minus sign as unsigned, so one above the signed
    // maximum must be refused before the conversion wraps it.
    Expect(!node->is_number_unsigned() || std::in_range<std::int64_t>(node->get<std::uint64_t>()),
           "a smaller whole number");
    return node->get<std::int64_t>();
}

float Json::Float() const {
    const double number = Double();
    // Tested before the cast, which is undefined out of range: 1e39 fails, as a float ends near
    // 3.4e38.
    Expect(std::abs(number) <= std::numeric_limits<float>::max(), "a smaller number");
    return static_cast<float>(number);
}

double Json::Double() const {
    Expect(IsNumber(), "a number");
    return node->get<double>();
}

const std::string& Json::Text() const {
    Expect(IsText(), "a text");
    // The reference points into the document, so it lasts only while some value still shares that
    // document.
    return node->get_ref<const std::string&>();
}

std::vector<Json> Json::Items() const {
    Expect(IsList(), "a list");
    std::vector<Json> items;
    for (const Node& item : *node) items.push_back({document, item});
    return items;
}

std::vector<float> Json::Floats(size_t count) const {
    if (!IsList() || node->size() != count) Fail(fmt::format("expected a list of {} numbers", count));
    std::vector<float> numbers;
    for (const Json& item : Items()) numbers.push_back(item.Float());
    return numbers;
}

std::vector<Json::Member> Json::Members() const {
    Expect(IsObject(), "an object");
    std::vector<Member> members;
    // Walks the stored object itself, so that each key is a view into the document that the
    // member's value keeps alive.
    for (const auto& [key, value] : node->get_ref<const Node::object_t&>())
        members.push_back({key, {document, value}});
    return members;
}

Json Json::operator[](std::string_view key) const {
    if (std::optional<Json> value = Find(key)) return *value;
    // The error gives the place of this object, as the absent member has none.
    Fail(fmt::format("\"{}\" is missing", key));
}

std::optional<Json> Json::Find(std::string_view key) const {
    Expect(IsObject(), "an object");
    const auto found = node->find(key);
    // Only an absent key gives nullopt; a key set to null is found.
    if (found == node->end()) return std::nullopt;
    return Json{document, *found};
}

void Json::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : Members()) {
        if (std::ranges::find(keys, key) == keys.end()) {
            // Failing on the member's value makes the reported place end in the unknown key.
            value.Fail(fmt::format("unknown key; expected one of {}", fmt::join(keys, ", ")));
        }
    }
}

std::string Json::Place() const {
    const std::string path = PathTo(*node, document->root).value_or("");
    if (path.empty()) return document->source;
    // A path through an object starts with a dot, which is cut: ".ball.size" in level.json reads
    // "level.json: ball.size".
    return fmt::format("{}: {}", document->source, path.substr(path.starts_with('.') ? 1 : 0));
}

void Json::Fail(std::string_view problem) const {
    throw AssetError{fmt::format("{}: {}", Place(), problem)};
}

void Json::Expect(bool condition, std::string_view what) const {
    if (!condition) Fail(fmt::format("expected {}", what));
}

}  // namespace engine
