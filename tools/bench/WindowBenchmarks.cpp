// The figures that need a display, such as xvfb-run's: the start of the real player, and its load while it is
// minimised.
#include <benchmark/benchmark.h>

#include <csignal>
#include <ctime>
#include <thread>

#include "engine/services/Services.h"
#include "platform/Owned.h"
#include "player/Window.h"
#include "tools/bench/Measuring.h"
#include "tools/replay/TemporaryDirectory.h"

using namespace std::chrono_literals;

namespace {

// A program from beside this one, from its first frame until this object goes.
class Running {
public:
    // Returns once the first frame's line has been read, so timing the construction times the
    // program's start. If the output ends without that line, as when no window can be opened,
    // showing() stays false.
    explicit Running(const std::string& name) {
        // Found from this program's own file, so the directory it is run from does not matter.
        const auto program = std::filesystem::canonical("/proc/self/exe").replace_filename(name);
        setenv("BENCHED_PROGRAM", program.c_str(), 1);
        setenv("XDG_DATA_HOME", data_.path().c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The shell prints its process id and then becomes the program, which keeps that id. The
        // path travels in the environment, so spaces in it need no escaping. Errors are joined to
        // the output, because the first frame's line may come that way.
        output_.reset(popen(R"(echo $$; exec "$BENCHED_PROGRAM" --verbose 2>&1)", "r"));

        char line[256];
        if (output_ && std::fgets(line, sizeof line, output_.get())) id_ = std::atoi(line);
        while (id_ != 0 && !showing_ && std::fgets(line, sizeof line, output_.get())) {
            showing_ = std::string_view(line).starts_with(kFirstFrameLine);
        }
    }

    ~Running() {
        // An id of 0 would signal this program's whole process group. The signal must come before
        // the members go, since pclose waits for the program to end.
        if (id_ != 0) kill(id_, SIGTERM);
    }

    bool showing() const { return showing_; }
    double peakMb() const { return memoryMb("VmHWM", std::to_string(id_)); }

    bool minimise() const {
        // Unmapping is what minimising comes to, and needs no window manager.
        return std::system(engine::formatted("xdotool search --all --pid %d --name Pibblo windowunmap", id_)
                               .c_str()) == 0;
    }

    // Time spent on all of the program's threads since it started, or zero if its clock cannot be
    // found.
    double processorSeconds() const {
        clockid_t clock = 0;
        timespec used{};
        if (clock_getcpuclockid(id_, &clock) == 0) clock_gettime(clock, &used);
        return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
    }

private:
    TemporaryDirectory data_;
    // Declared after the data directory and so closed before it: the program has ended by the time
    // its files are removed.
    platform::Owned<std::FILE, pclose> output_;
    int id_ = 0;
    bool showing_ = false;
};

void StartToSplash(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state) {
        Samples floors;
        Samples starts;
        // The two programs take turns, so a slow change in the machine's load touches both medians
        // alike.
        for (int start = 0; start < 15; ++start) {
            std::unique_ptr<Running> running;
            floors.time([&] { running = std::make_unique<Running>("pibblo-empty-window"); });
            state.counters["floor_mb"] = running->peakMb();
            // Otherwise the assignment below would shut the old program down inside the timed
            // work, and its ending would count towards the game's start.
            running.reset();
            starts.time([&] { running = std::make_unique<Running>("pibblo"); });
            if (!running->showing()) return state.SkipWithError("needs a display");
        }
        state.counters["floor_ms"] = floors.medianMs();
        state.counters["start_ms"] = starts.medianMs();
        state.counters["times_floor"] = starts.medianMs() / floors.medianMs();
    }
}

void Minimised(benchmark::State& state) {
    constexpr std::chrono::seconds kWatched = 10s;
    for ([[maybe_unused]] auto once : state) {
        const Running game("pibblo");
        std::this_thread::sleep_for(4s);  // until the title's music is playing
        if (!game.showing() || !game.minimise()) return state.SkipWithError("needs a display and xdotool");
        // Keeps the work of unmapping itself out of the reading.
        std::this_thread::sleep_for(1s);
        const double before = game.processorSeconds();
        std::this_thread::sleep_for(kWatched);
        // Half a second of processor time over the ten watched would be 5 percent. Several busy
        // threads could take it past 100.
        state.counters["percent_of_a_core"] = 100 * (game.processorSeconds() - before) / kWatched.count();
        state.counters["title_mb"] = game.peakMb();
    }
}

}  // namespace

BENCHMARK(StartToSplash)->Iterations(1);
BENCHMARK(Minimised)->Iterations(1);
