#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

// The names of an `enum class`'s values from -1 to 46, taken from the compiler so that no table repeats them.
namespace engine {

inline constexpr int kFirstNamedValue = -1;
inline constexpr int kNamedValueCount = 48;

template <auto kValue>
consteval std::string_view EnumeratorName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("kValue = "));
    text = text.substr(0, text.find_first_of(";]"));
    // A value without a name is printed as a cast: "(Type)7".
    const size_t last = text.find_last_of(":)");
    return text[last] == ':' ? text.substr(last + 1) : std::string_view{};
}

// Entry i names the value i + kFirstNamedValue, or is empty.
template <class Enum>
inline constexpr auto kEnumNames = []<int... kIndex>(std::integer_sequence<int, kIndex...>) {
    return std::array{EnumeratorName<static_cast<Enum>(kIndex + kFirstNamedValue)>()...};
}
(std::make_integer_sequence<int, kNamedValueCount>{});

// Empty for a value without a name.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const int index = static_cast<int>(value) - kFirstNamedValue;
    return index >= 0 && index < kNamedValueCount ? kEnumNames<Enum>[index] : std::string_view{};
}

template <class Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
    for (int index = 0; index < kNamedValueCount && !name.empty(); ++index) {
        if (kEnumNames<Enum>[index] == name) return static_cast<Enum>(index + kFirstNamedValue);
    }
    return std::nullopt;
}

}  // namespace engine
