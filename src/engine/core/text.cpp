/*
 * Cuts, joins and rewrites text, and makes compiler type names readable. Blanks and letter case
 * are plain ASCII comparisons, so no locale plays a part. Replacing is splitting at one text and
 * joining with another, and so inherits how Split treats edge cases.
 */
#include "engine/core/text.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>
#include <fmt/format.h>

namespace engine {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    // All blank: an empty view at the end of the caller's text, still pointing into it.
    if (first == text.npos) return text.substr(text.size());
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would match at 0 for ever without shortening the text, so it gives one
    // whole piece, and ReplaceAll then changes nothing.
    for (size_t at; !separator.empty() && (at = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    // What follows the last separator, even if empty: "a,b," at "," gives "a", "b" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return fmt::format("{}", fmt::join(Split(text, from), to));
}

std::string ToLower(std::string_view text) {
    std::string lower{text};
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lower;
}

std::string GroupThousands(std::int64_t number) {
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Works from the right, so an inserted comma doesn't shift the places still to come. "-123456"
    // has 7 characters: a comma goes in at 4, and 1 is not past firstDigit, so "-123,456" has none
    // after its sign.
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
    return text;
}

std::string FullTypeName(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence std::free; it is null on failure, and the
    // raw name serves instead.
    const std::unique_ptr<char, void (*)(void*)> name{
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free};
    return name ? name.get() : type.name();
}

std::string TypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // Looks only before the first '<', so that colons in template arguments don't count:
    // "a::Box<b::Item>" gives "Box<b::Item>".
    const size_t colon = name.rfind(':', name.find('<'));
    return colon == name.npos ? name : name.substr(colon + 1);
}

}  // namespace engine
