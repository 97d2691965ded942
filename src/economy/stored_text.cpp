/*
 * Reads single values and lists out of stored text, with one overload for each type, so that
 * ReadFields can pick the reader by the variable it fills. Each parses into a temporary or tests
 * the text first, and assigns only on success.
 */
#include "economy/stored_text.h"

#include <stdexcept>

#include "framework/utils/utils.h"

namespace economy {
namespace {

template <class T>
bool Take(const std::optional<T>& parsed, T& value) {
    if (parsed) value = *parsed;
    return parsed.has_value();
}

}  // namespace

bool ReadText(std::string_view text, std::string& value) {
    value = text;
    return true;
}

bool ReadText(std::string_view text, int& value) {
    return Take(ParseNumber<int>(text), value);
}

bool ReadText(std::string_view text, float& value) {
    return Take(ParseNumber<float>(text), value);
}

bool ReadText(std::string_view text, bool& value) {
    const std::string word = ToLower(Trim(text));
    // Numbers such as 1 and 0 are refused.
    if (word != "true" && word != "false") return false;
    value = word == "true";
    return true;
}

bool ReadText(std::string_view text, DateTime& value) {
    return Take(ParseDate(text), value);
}

bool ReadText(std::string_view text, std::vector<int>& value) {
    // Collected apart, so that 1,2,x fails without leaving 1 and 2 in the caller's list.
    std::vector<int> numbers;
    for (const std::string& part : Split(text, ",")) {
        if (!ReadText(part, numbers.emplace_back())) return false;
    }
    value = std::move(numbers);
    return true;
}

bool ReadText(std::string_view text, std::vector<TimeSpan>& value) {
    std::vector<TimeSpan> spans;
    // The decoder may refuse text by its result or by an exception; both become false here.
    try {
        if (!Utils::DecodeTimeSpanList(text, spans, '|')) return false;
    } catch (const std::invalid_argument&) {
        return false;
    }
    value = std::move(spans);
    return true;
}

}  // namespace economy
