#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/calendar.h"
#include "framework/prelude.h"

// The pieces of which the economy's stored texts are made. Stored text may be damaged, so no reader throws.
namespace economy {

// Stands for "never", and lies before every real date.
inline constexpr DateTime kMinimumDate{};

inline std::string_view FlagText(bool flag) {
    return flag ? "True" : "False";
}

// Each is false, and leaves `value` as it was, when the text isn't one of its kind.
bool ReadText(std::string_view text, std::string& value);
bool ReadText(std::string_view text, int& value);
bool ReadText(std::string_view text, float& value);
// "True" or "False", in any letter case.
bool ReadText(std::string_view text, bool& value);
bool ReadText(std::string_view text, DateTime& value);
// Whole numbers joined by ','.
bool ReadText(std::string_view text, std::vector<int>& value);
// Time spans joined by '|'.
bool ReadText(std::string_view text, std::vector<TimeSpan>& value);

// Reads the fields of a text that are joined by ';' into `values`, in order, as far as both reach. Gives the
// index of the first field that doesn't read, if there is one.
template <class... Values>
std::optional<size_t> ReadFields(std::string_view text, Values&... values) {
    const std::vector<std::string> fields = Split(text, ";");
    size_t index = 0;
    const auto read = [&](auto& value) {
        return index >= fields.size() || (ReadText(fields[index], value) && ++index);
    };
    return (read(values) && ...) ? std::nullopt : std::optional{index};
}

}  // namespace economy
