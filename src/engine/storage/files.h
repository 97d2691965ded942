#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

// Replaces a file, making its folder if need be. Whenever the process dies and whoever else writes, the file
// holds all of the old bytes or all of the new. Returns what went wrong, if anything did.
[[nodiscard]] std::error_code WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// A name from outside as the name of one file: it can't leave its folder or be too long for it.
std::string SafeFileName(std::string_view name);

}  // namespace engine
