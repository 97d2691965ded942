#pragma once

#include <string>
#include <string_view>

#include "engine/core/calendar.h"
#include "framework/prelude.h"

namespace framework {

// Typed access to the preference store. The default serves for an absent key; a value of another kind reads
// as zero or empty.
class UserPrefs {
public:
    static bool getBool(std::string_view key, bool defaultValue) { return getInt(key, defaultValue) != 0; }
    static int getInt(std::string_view key, int defaultValue);
    static float getFloat(std::string_view key, float defaultValue);
    static std::string getString(std::string_view key, std::string_view defaultValue);
    // A text that isn't a date gives the default too.
    static DateTime getDate(std::string_view key, DateTime defaultValue);

    static void setBool(std::string_view key, bool value) { setInt(key, value ? 1 : 0); }
    static void setInt(std::string_view key, int value);
    static void setFloat(std::string_view key, float value);
    static void setString(std::string_view key, std::string_view value);
    // To the whole second.
    static void setDate(std::string_view key, DateTime value) { setString(key, FormatDate(value)); }

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void Save();
};

// A name for scenes to carry; it does nothing.
class ClearPrefs : public Component {};

}  // namespace framework
