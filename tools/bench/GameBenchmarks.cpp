// The figures that need no window: frames, strokes, scene building, saving and memory, at 1280 by 800.
// Each benchmark runs once and reports through its counters; its own time means nothing.
#include <EGL/egl.h>
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <stdexcept>

#include "Classes/Globals.h"
#include "Classes/chalk/Chalk_Effect.h"
#include "Classes/colouring/drawing_main.h"
#include "Classes/menus/level_screen.h"
#include "Classes/menus/new_main_screen.h"
#include "tools/bench/Allocations.h"
#include "tools/bench/Floors.h"
#include "tools/bench/Measuring.h"
#include "tools/replay/SimulatedChild.h"
#include "tools/replay/TemporaryDirectory.h"

using namespace engine;

namespace {

constexpr int kLongestOutline = 18;
constexpr int kFrames = 600;
constexpr int kTries = 10;

// Clips are decoded and mixed, but into nothing.
struct Host {
    // The data directory is a member, so it exists before this body asks for its path, although it
    // is declared further down.
    Host() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        platform::installServices({.writable = data.path(), .seed = 1, .verbose = false});
    }

    TemporaryDirectory data;
};

// The services come from a base class so that they are installed before the game member starts. On
// the way out the child and the game go first, and the data directory last.
struct Session : Host {
    // Advances the game by one frame, paints it and waits for OpenGL, so a stopwatch around this
    // call covers the drawing as well as the game's work.
    void frame() {
        game.wait(HeadlessGame::kFrameTime);
        director().paint();
        glFinish();
    }

    template <class NextScreen>
    void open(int picture, double settlingTime) {
        // The picture is passed through a global, which must be set before the new screen is
        // built. The frame painted at the end keeps the work of a first painting out of later
        // timings.
        object_check = picture;
        game.open<NextScreen>();
        game.wait(settlingTime);
        frame();
    }

    HeadlessGame game;
    SimulatedChild child{game, 1};
};

// A figure for play that went wrong would look better than the true one.
void require(bool playedAsMeant) {
    if (!playedAsMeant) throw std::logic_error("the benchmark's play did not get where it should");
}

// While no context is current every GL call returns at once, which leaves only the game's own work.
class WithoutGl {
public:
    // Must go before the session whose context it took away, so declare it after the session. The
    // destructor then gives the context back in time for the game's own shutdown.
    WithoutGl() { eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT); }
    ~WithoutGl() { eglMakeCurrent(display_, surface_, surface_, context_); }

private:
    // These initialisers run before the constructor's body, and so catch the context while it is
    // still current.
    EGLDisplay display_ = eglGetCurrentDisplay();
    EGLSurface surface_ = eglGetCurrentSurface(EGL_DRAW);
    EGLContext context_ = eglGetCurrentContext();
};

void splash(Session& /*session*/) { director().stopAnimation(); }
void title(Session& session) { session.open<new_main_screen>(1, 8); }

void levels(Session& session) {
    // A global like object_check, set afresh here so that earlier play cannot change which page is
    // measured.
    Select_level_page = false;
    session.open<level_screen>(1, 4);
}

void chalk(Session& session) {
    session.open<Chalk_Effect>(kLongestOutline, 6);
    for (int stroke = 1; stroke < 22; ++stroke) session.child.traceStroke();  // all but the last
}

void colouring(Session& session) {
    session.open<drawing_main>(kLongestOutline, 3);
    // Stops one stage short of the end, so the picture stays unfinished and the colouring screen
    // remains the thing measured. CaptureAndSave relies on this too, since it finishes the picture
    // itself.
    for (int stage = 1; stage < kStageCount; ++stage) session.child.paintStage();
}

// Picks up where chalk stops, with one stroke to go. The popup must be up two seconds later, or
// the frames would be compared with a floor of too many layers.
void popup(Session& session) {
    chalk(session);
    session.child.tracePicture(kTries);
    session.game.wait(2);
    require(session.game.popup() != nullptr);
}

double medianFrameMs(Session& session) {
    Samples frames;
    for (int frame = 0; frame < kFrames; ++frame) frames.time([&] { session.frame(); });
    // Of 600 sorted readings this takes index 299, the lower of the middle two, since half of 599
    // is cut down to a whole number.
    return frames.medianMs();
}

void Frame(benchmark::State& state, void (*setUp)(Session&), int layers) {
    for ([[maybe_unused]] auto once : state) {
        // The floor is measured before the session exists, because it makes a context of its own.
        // With a floor of 0.5 ms, a frame of 1.5 ms comes out as three times the floor.
        const double floor = state.counters["floor_ms"] = layersFloorMs(layers);
        Session session;
        setUp(session);
        const double frame = state.counters["frame_ms"] = medianFrameMs(session);
        state.counters["times_floor"] = frame / floor;
        // From here to the end of the round no context is current, so the second median covers the
        // same frames without their OpenGL work. It comes last because the first one needs the
        // context.
        const WithoutGl ownWorkOnly;
        state.counters["own_ms"] = medianFrameMs(session);
    }
}

// Times each move together with the frame that shows it.
void timeMoves(Session& session, const SimulatedChild::Path& path, Samples& frames) {
    // Touching down and lifting stay outside the stopwatch, so a path of n points gives n - 1
    // readings. The path must not be empty. The half second at the end lets the game settle before
    // the next stroke.
    session.game.finger(TouchPhase::Began, 0, path.front());
    for (std::size_t index = 1; index < path.size(); ++index) {
        frames.time([&] {
            session.game.finger(TouchPhase::Moved, 0, path[index]);
            session.frame();
        });
    }
    session.game.finger(TouchPhase::Ended, 0, path.back());
    session.game.wait(0.5);
}

Samples traceFast(Session& session, bool withGl) {
    Samples frames;
    for (int play = 0; play < 3; ++play) {
        session.open<Chalk_Effect>(kLongestOutline, 6);
        // The last stroke saves the picture, which has a figure of its own.
        for (int stroke = 1; stroke < 22; ++stroke) {
            std::optional<WithoutGl> ownWorkOnly;
            // Held for one stroke at a time, so the context is back whenever the next play opens
            // its screen.
            if (!withGl) ownWorkOnly.emplace();
            timeMoves(session, evenly(session.child.strokeInWindow(), 20), frames);
        }
        // The count starts at 1, so 21 accepted strokes bring it to 22. A stroke the game refused
        // would leave it lower, and the figures would be for the wrong work.
        require(session.game.screenAs<Chalk_Effect>()->currentStroke() == 22);
    }
    return frames;
}

// Takes the brush by touch, at fixed points of the window. A change to the colouring screen's
// layout has to be followed here.
void takeLargestPaintBrush(Session& session) {
    session.open<drawing_main>(kLongestOutline, 3);
    session.child.tap({950, 360});
    session.child.drag({{908, 153}, {975, 153}});
}

Samples paintFast(Session& session, bool withGl) {
    takeLargestPaintBrush(session);
    // Unlike in traceFast, one guard can last for all the strokes, because no screen is opened
    // after this point.
    std::optional<WithoutGl> ownWorkOnly;
    if (!withGl) ownWorkOnly.emplace();
    Samples frames;
    // The two legs are about 657 and 707 long, so steps of 60 make some 22 moves a stroke and more
    // than 600 readings in all, enough for the 99th percentile to mean something.
    for (int stroke = 0; stroke < 30; ++stroke)
        timeMoves(session, evenly({{180, 150}, {820, 300}, {180, 600}}, 60), frames);
    return frames;
}

void Move(benchmark::State& state, Samples (*play)(Session&, bool withGl)) {
    for ([[maybe_unused]] auto once : state) {
        // Both floors make contexts of their own and so have to be finished before the session
        // starts. Three layers is also what Frame uses for the chalk and colouring screens.
        state.counters["floor_ms"] = layersFloorMs(3);
        state.counters["stamp_floor_ms"] = stampFloorMs();
        Session session;
        const Samples frames = play(session, true);
        state.counters["median_ms"] = frames.medianMs();
        state.counters["p99_ms"] = frames.withinMs(0.99);
        // The same play again in the same session, now without OpenGL. Each play opens its screen
        // anew, so the first one leaves no strokes behind for this one.
        state.counters["own_p99_ms"] = play(session, false).withinMs(0.99);
    }
}

// Of three moves, each that long, since the chalk scene logs every third.
double allocationsOfMoves(Session& session, const SimulatedChild::Path& line, float length) {
    const WithoutGl ownWorkOnly;
    // Five points are used, so the line must be at least four lengths long: 160 for moves of 40.
    const SimulatedChild::Path path = evenly(line, length);
    session.game.finger(TouchPhase::Began, 0, path[0]);
    // One move goes uncounted, which keeps whatever only the first move of a stroke allocates out
    // of the figure.
    session.game.finger(TouchPhase::Moved, 0, path[1]);
    const long before = allocationCount();
    for (const int index : {2, 3, 4}) session.game.finger(TouchPhase::Moved, 0, path[index]);
    // Read before the finger lifts, so ending the stroke is not counted. The counter belongs to
    // this thread, so allocations on other threads do not show either.
    const long allocations = allocationCount() - before;
    session.game.finger(TouchPhase::Ended, 0, path[4]);
    session.game.wait(0.5);
    return static_cast<double>(allocations);
}

// Long moves allocate no more than short ones, unless stamps allocate.
void AllocationsOfMoves(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state) {
        Session session;
        session.open<Chalk_Effect>(1, 6);
        const SimulatedChild::Path line = session.child.strokeInWindow();
        state.counters["chalk_short"] = allocationsOfMoves(session, line, 2);
        state.counters["chalk_long"] = allocationsOfMoves(session, line, 40);
        takeLargestPaintBrush(session);
        state.counters["paint_short"] = allocationsOfMoves(session, line, 2);
        state.counters["paint_long"] = allocationsOfMoves(session, line, 40);
    }
}

template <class NextScreen>
void Build(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state) {
        Session session;
        Samples builds;
        // The loop counts with the global itself, so each screen is built for the next picture. It
        // ends one past the last picture, which is harmless only because open sets it again before
        // use.
        for (object_check = 1; object_check <= kPictureCount; ++object_check) {
            builds.time([&] { session.game.open<NextScreen>(); });
        }
        state.counters["median_ms"] = builds.medianMs();
        state.counters["worst_ms"] = builds.worstMs();
    }
}

void CaptureAndSave(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state) {
        Session session;
        Samples saves;
        Samples popups;
        for (int play = 0; play < 10; ++play) {
            // Every play starts from a fresh colouring screen with one stage left, so each tap has
            // a picture to finish and save.
            colouring(session);
            session.child.drag({{200, 200}, {800, 600}});
            saves.time([&] { session.child.tap({100, 600}); });
            // Removing succeeds only if the file was there, which proves that the tap saved the
            // picture. It also clears the way for the same proof in the next play.
            require(std::filesystem::remove(session.data.path() / "Image_Save.png"));
            // Two seconds of game time are 120 frames, run without painting. The reading is for
            // all of them together, with the popup's appearance among them.
            popups.time([&] { session.game.wait(2); });
        }
        state.counters["median_ms"] = saves.medianMs();
        state.counters["worst_ms"] = saves.worstMs();
        state.counters["worst_popup_ms"] = popups.worstMs();
    }
}

void playEveryPicture(Session& session) {
    for (int picture = 1; picture <= kPictureCount; ++picture) {
        session.open<Chalk_Effect>(picture, 6);
        session.child.tracePicture(kTries);
        session.game.wait(3);
        require(session.game.popup() != nullptr);
        session.frame();
        // Going by way of the level screen puts object_check back to 1, so the colouring screen
        // below has to be given its picture again.
        levels(session);
        session.open<drawing_main>(picture, 3);
        for (int stage = 1; stage <= kStageCount; ++stage) session.child.paintStage();
        session.game.wait(3);
        require(session.game.popup() != nullptr);
        session.frame();
        levels(session);
    }
}

double memoryAfterSceneChanges(Session& session, int changes) {
    // A round opens four screens, so 200 changes are 50 rounds and any remainder is dropped. The
    // pictures go round from 1 to kPictureCount and start over.
    for (int round = 0; round < changes / 4; ++round) {
        session.open<Chalk_Effect>(round % kPictureCount + 1, 1);
        levels(session);
        session.open<drawing_main>(round % kPictureCount + 1, 1);
        title(session);
    }
    return memoryMb("VmRSS");
}

void Memory(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state) {
        // Called for the memory it takes, not for its time. The kernel's peak never falls within a
        // run, so the floor has to be read before the first session.
        layersFloorMs(1);
        state.counters["floor_mb"] = memoryMb("VmHWM");
        Session session;
        title(session);
        playEveryPicture(session);
        state.counters["peak_mb"] = memoryMb("VmHWM");
        // One round goes first, so that what the game keeps after a first visit is already in the
        // heap figure below and does not count as growth.
        state.counters["before_200_mb"] = memoryAfterSceneChanges(session, 4);
        const double heapBefore = heapInUseMb();
        state.counters["after_200_mb"] = memoryAfterSceneChanges(session, 200);
        state.counters["heap_growth_mb"] = heapInUseMb() - heapBefore;
    }
}

}  // namespace

// Memory goes first, while the process's peak is still its own.
BENCHMARK(Memory)->Iterations(1);
// The first name labels the figure and the second is the function that sets the scene. The number
// is the count of full-window layers its floor is made of.
BENCHMARK_CAPTURE(Frame, splash, splash, 1)->Iterations(1);
BENCHMARK_CAPTURE(Frame, title, title, 1)->Iterations(1);
BENCHMARK_CAPTURE(Frame, levels, levels, 1)->Iterations(1);
BENCHMARK_CAPTURE(Frame, chalk, chalk, 3)->Iterations(1);
BENCHMARK_CAPTURE(Frame, colouring, colouring, 3)->Iterations(1);
// One layer more than the chalk screen it lies over.
BENCHMARK_CAPTURE(Frame, popup, popup, 4)->Iterations(1);
BENCHMARK_CAPTURE(Move, tracing, traceFast)->Iterations(1);
BENCHMARK_CAPTURE(Move, painting, paintFast)->Iterations(1);
BENCHMARK(AllocationsOfMoves)->Iterations(1);
BENCHMARK(Build<new_main_screen>)->Iterations(1);
BENCHMARK(Build<level_screen>)->Iterations(1);
BENCHMARK(Build<Chalk_Effect>)->Iterations(1);
BENCHMARK(Build<drawing_main>)->Iterations(1);
BENCHMARK(CaptureAndSave)->Iterations(1);
