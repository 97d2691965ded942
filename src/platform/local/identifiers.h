#pragma once

#include <string>

namespace platform {

// Random names for this installation, made on first use and kept in the data folder. They say nothing about
// the machine or the player.
struct Identifiers {
    static const Identifiers& Get();

    std::string device;
    std::string advertising;
    std::string install;
};

}  // namespace platform
