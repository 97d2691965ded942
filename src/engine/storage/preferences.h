#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The player's saved values, read from the data folder on first use. A change reaches the disk by itself
// within a moment. Main thread only.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;

    // A value that is absent, or of another type, reads as the fallback.
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static std::optional<Value> Find(std::string_view key);
    static bool Has(std::string_view key);

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void Delete(std::string_view key);
    static void DeleteAll();

    // Returns once the changes are on the disk; at once when there are none.
    static void Save();

    // For the frame loop: saves off the main thread, and between frames so that related changes stay
    // together.
    static void EndFrame(double elapsedSeconds);
    // For the frame loop: saves, and brings the spare copy up to date too.
    static void Flush();
};

}  // namespace engine
