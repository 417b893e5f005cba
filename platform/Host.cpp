/*
 * Finds the default folders for assets and saved data, and fills the engine's service table with
 * backends for this machine. The folder functions supply the defaults of HostOptions, which the
 * caller may change before handing it to installServices().
 */
#include "platform/Host.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <random>

#include "engine/services/Services.h"
#include "platform/JniCalls.h"
#include "platform/MixerAudio.h"
#include "platform/PangoTypesetter.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class StandardErrorLog final : public engine::Log {
public:
    explicit StandardErrorLog(bool verbose) : verbose_(verbose) {}

    void write(Level level, std::string_view line) override {
        if (!verbose_ && level != Level::Error) return;
        // The length is passed along because a string_view need not end in a null character.
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }

private:
    bool verbose_;
};

// Equal seeds give equal sequences, which makes a run's random numbers repeatable.
class SeededRandom final : public engine::RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed) : generator_(seed) {}

    std::uint32_t next() override { return generator_(); }

private:
    std::mt19937 generator_;
};

fs::path libraryDirectory() {
    // Only its address matters: dladdr() reports which loaded file contains it, and so where this
    // code was loaded from.
    static const char kSomethingInTheLibrary = 0;
    Dl_info library{};
    dladdr(&kSomethingInTheLibrary, &library);
    std::error_code error;
    return fs::weakly_canonical(library.dli_fname, error).parent_path();
}

// The XDG rules ignore a variable that is not an absolute path.
std::optional<fs::path> directoryIn(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value || !fs::path(value).is_absolute()) return std::nullopt;
    return value;
}

}  // namespace

fs::path defaultAssetsDirectory() {
    const fs::path installed = (libraryDirectory() / PIBBLO_ASSETS_FROM_LIBRARY).lexically_normal();
    const fs::path built = libraryDirectory() / "assets";
    std::error_code error;
    // The build tree's folder wins when both exist. It is also the answer when neither does, so
    // the caller still has to check that the folder is there.
    return !fs::is_directory(built, error) && fs::is_directory(installed, error) ? installed : built;
}

fs::path defaultWritableDirectory() {
    // Without a usable HOME the data goes under the current directory, in ./.local/share/pibblo,
    // unless XDG_DATA_HOME is set to an absolute path.
    const fs::path home = directoryIn("HOME").value_or(".");
    return directoryIn("XDG_DATA_HOME").value_or(home / ".local/share") / "pibblo";
}

void installServices(const HostOptions& options) {
    // Replaces the whole table at once. The new settings have read nothing yet, so their first use
    // reads from the writable folder given here.
    engine::services() = {
        .log = std::make_unique<StandardErrorLog>(options.verbose),
        .random = std::make_unique<SeededRandom>(options.seed ? *options.seed : std::random_device()()),
        .typesetter = makePangoTypesetter(),
        .platform = makeJniCalls(),
        .audio = engine::Audio(options.audible ? makeMixerAudio() : nullptr),
        .files = {options.assets, options.writable},
        .settings = {},
    };
}

}  // namespace platform
