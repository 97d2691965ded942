/*
 * Wraps the preference store so that callers supply their own defaults. The setters only change
 * values; writing them out with Save is left to the caller.
 */
#include "framework/user_prefs.h"

#include "engine/storage/preferences.h"

namespace framework {

int UserPrefs::getInt(std::string_view key, int defaultValue) {
    // Asking for the key first keeps a stored 0 apart from an absent value: with a default of 5, a
    // stored 0 still gives 0.
    return HasKey(key) ? Preferences::GetInt(key) : defaultValue;
}

float UserPrefs::getFloat(std::string_view key, float defaultValue) {
    return HasKey(key) ? Preferences::GetFloat(key) : defaultValue;
}

std::string UserPrefs::getString(std::string_view key, std::string_view defaultValue) {
    return HasKey(key) ? Preferences::GetString(key) : std::string{defaultValue};
}

DateTime UserPrefs::getDate(std::string_view key, DateTime defaultValue) {
    // No key check is needed, since the outcome of parsing decides whether the default is used.
    return ParseDate(Preferences::GetString(key)).value_or(defaultValue);
}

void UserPrefs::setInt(std::string_view key, int value) {
    Preferences::SetInt(key, value);
}

void UserPrefs::setFloat(std::string_view key, float value) {
    Preferences::SetFloat(key, value);
}

void UserPrefs::setString(std::string_view key, std::string_view value) {
    Preferences::SetString(key, value);
}

bool UserPrefs::HasKey(std::string_view key) {
    return Preferences::Has(key);
}

void UserPrefs::DeleteKey(std::string_view key) {
    Preferences::Delete(key);
}

void UserPrefs::Save() {
    Preferences::Save();
}

}  // namespace framework
