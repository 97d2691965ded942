/*
 * Makes a uniquely named folder under the system's temporary one, and deletes it with its contents
 * on destruction.
 */
#include "engine/storage/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace engine {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "scratch-XXXXXX";
    // mkdtemp writes the unique name over the X's in place, so pattern holds the real path only
    // afterwards.
    if (!mkdtemp(pattern.data())) throw std::system_error{errno, std::generic_category(), pattern};
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // A failed removal is ignored, as a destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace engine
