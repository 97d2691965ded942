#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

// Text and its numbers, read and written the same way under every locale.
namespace engine {

std::string_view Trim(std::string_view text);
// Keeps empty pieces: an empty text is one empty piece.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string ToLower(std::string_view text);

// 1234567 gives "1,234,567".
std::string GroupThousands(std::int64_t number);

// None unless the whole text, blanks aside, is one finite number that fits the type.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc{} || stop != end || !std::isfinite(static_cast<double>(number)))
        return std::nullopt;
    return number;
}

// A class's name as written in the code, with and without its namespaces.
std::string FullTypeName(const std::type_info& type);
std::string TypeName(const std::type_info& type);

}  // namespace engine
