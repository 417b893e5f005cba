// Gives the engine's services their real backends on this machine.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace platform {

// Beside the library in a build tree, under share/ in an installed prefix.
std::filesystem::path defaultAssetsDirectory();
// $XDG_DATA_HOME/pibblo.
std::filesystem::path defaultWritableDirectory();

struct HostOptions {
    std::filesystem::path assets = defaultAssetsDirectory();
    std::filesystem::path writable = defaultWritableDirectory();
    std::optional<std::uint32_t> seed;  // without one, every run is different
    bool verbose = true;                // errors are logged in any case
    bool audible = true;
};

void installServices(const HostOptions& options);

}  // namespace platform
