/*
 * Works out how each stroke marker flies in, from one table row per picture plus short lists of
 * exceptions. A row gives the usual stroke, beat, entry and hidden markers; an exception for the
 * same picture and marker overrides one of these or gives a target of its own. The caller asks
 * flyingMarkers for the count first, then markerFlight for each marker from 1 up, and later
 * firstHint for the hint dot. Nothing here keeps state, so the answers depend on the arguments
 * alone.
 */
#include "Classes/chalk/Choreography.h"

#include <algorithm>

namespace {

// Higher than any marker or beat in the table, so as `aheadFrom` it is not reached, and as
// `lastBeat` it caps nothing.
constexpr int kNone = 99;
constexpr double kBeat = 0.1;

enum Entry { kFromParking, kFromRight };

struct Choreography {
    int flying;
    int aheadFrom;  // from this marker on, each lands on the stroke after its own
    int lastBeat;   // marker k starts k - 1 beats in, but no later than this
    Entry entry;
    // Unused places are 0, which matches no marker, since markers count from 1.
    std::array<int, 2> hidden;
};

// clang-format off
constexpr Choreography kChoreographies[kPictureCount] = {
    // flying ahead  last beat entry         hidden
    {  7,     1,     kNone,    kFromParking, {6}     },  // 1
    { 11,     kNone, kNone,    kFromRight,   {}      },
    { 23,     1,     20,       kFromParking, {6, 16} },
    { 12,     1,     kNone,    kFromParking, {6}     },
    { 17,     1,     kNone,    kFromParking, {6, 16} },  // 5
    { 11,     1,     kNone,    kFromParking, {6}     },
    { 11,     1,     kNone,    kFromParking, {6}     },
    { 19,     1,     kNone,    kFromParking, {6, 16} },
    { 18,     kNone, kNone,    kFromParking, {}      },
    { 18,     1,     kNone,    kFromParking, {6, 16} },  // 10
    {  8,     kNone, kNone,    kFromParking, {6}     },
    { 10,     kNone, 7,        kFromParking, {6}     },
    {  9,     kNone, 7,        kFromParking, {6}     },
    {  8,     kNone, kNone,    kFromParking, {6}     },
    {  7,     kNone, kNone,    kFromParking, {6}     },  // 15
    { 14,     kNone, 10,       kFromParking, {6}     },
    { 19,     kNone, 10,       kFromParking, {6}     },
    { 22,     kNone, 10,       kFromParking, {6}     },
    { 13,     kNone, 10,       kFromParking, {6}     },
    {  5,     kNone, kNone,    kFromParking, {}      },  // 20
    { 11,     kNone, kNone,    kFromRight,   {}      },
    { 14,     kNone, 10,       kFromRight,   {}      },
    { 14,     5,     10,       kFromRight,   {}      },
    { 13,     kNone, 10,       kFromRight,   {}      },
    {  8,     kNone, kNone,    kFromRight,   {}      },  // 25
    { 13,     1,     kNone,    kFromParking, {6}     },
    {  8,     kNone, kNone,    kFromRight,   {}      },
    { 16,     kNone, kNone,    kFromParking, {6}     },
    { 11,     kNone, kNone,    kFromRight,   {}      },
    { 23,     kNone, 10,       kFromRight,   {}      },  // 30
    { 11,     kNone, kNone,    kFromRight,   {}      },
};
// clang-format on

// Where one marker of one picture departs from its picture's row.
template <class Value>
struct Exception {
    int picture;
    int marker;
    Value value;
};

constexpr Exception<DesignPoint> kOwnTargets[] = {
    {2, 3, {533.89, 578.55}},   {9, 1, {612.84, 485.74}},   {11, 1, {542.97, 569.64}},
    {15, 7, {248.38, 285.10}},  {16, 2, {460.12, 235.17}},  {16, 6, {-364.3, -237.19}},
    {17, 1, {488.01, 181.26}},  {22, 1, {304.31, 473.74}},  {24, 2, {454.12, 608.5}},
    {30, 10, {465.15, 357.98}}, {30, 11, {475.03, 357.98}}, {30, 12, {530.97, 577.58}},
    {30, 13, {458.01, 582.61}}, {30, 14, {409.21, 361.95}},
};

// Its marker k starts k beats in instead of k - 1, so even the first waits 0.1 seconds.
constexpr int kPictureOneBeatLate = 9;
constexpr Exception<int> kOwnBeats[] = {
    {17, 15, 9}, {18, 15, 9}, {28, 11, 7}, {28, 12, 6}, {28, 13, 5}, {28, 14, 4}, {28, 15, 3}, {28, 16, 4},
};

// The marker at whose height it enters; none for one that flies in from its parking place after all.
constexpr Exception<std::optional<int>> kOwnEntries[] = {
    {21, 11, 10}, {22, 11, std::nullopt}, {23, 11, std::nullopt}, {24, 2, 1}, {29, 2, 1}, {30, 4, 3},
};

constexpr int kPictureHintingAtStroke2 = 31;
// The hint dot is no marker, so its entries carry marker 0, which cannot clash with a flying one.
constexpr Exception<DesignPoint> kOwnHints[] = {
    {2, 0, {512.97, 574.58}},  {15, 0, {297.34, 417.88}}, {16, 0, {398.19, 456.8}},
    {17, 0, {488.01, 181.26}}, {22, 0, {301.23, 471.79}},
};

// An empty result means no exception. For kOwnEntries the value is itself optional, so an entry
// holding nullopt still counts as found, and overrides the row's entry from the right.
template <class Value, std::size_t count>
std::optional<Value> lookUp(const Exception<Value> (&exceptions)[count], int picture, int marker) {
    for (const auto& exception : exceptions) {
        if (exception.picture == picture && exception.marker == marker) return exception.value;
    }
    return std::nullopt;
}

}  // namespace

int flyingMarkers(int picture) { return isPicture(picture) ? kChoreographies[picture - 1].flying : 0; }

// The row is read unchecked, so the picture must be a valid one; for others flyingMarkers gives 0
// and the caller's loop does not get here.
MarkerFlight markerFlight(int picture, int marker) {
    const Choreography& row = kChoreographies[picture - 1];
    // In picture 3, marker 5 starts after 4 beats, or 0.4 seconds, while markers 21 to 23 all
    // start at beat 20.
    const int usualBeat = picture == kPictureOneBeatLate ? marker : std::min(marker - 1, row.lastBeat);
    // From the right, a marker usually enters level with its own target. In picture 21 marker 11
    // has an exception, and enters at the height of marker 10's.
    const auto usualEntry = row.entry == kFromRight ? std::optional(marker) : std::nullopt;
    return {
        .stroke = marker >= row.aheadFrom ? marker + 1 : marker,
        .target = lookUp(kOwnTargets, picture, marker),
        .delay = kBeat * lookUp(kOwnBeats, picture, marker).value_or(usualBeat),
        .hidesOnLanding = std::ranges::count(row.hidden, marker) > 0,
        .entersLevelWith = lookUp(kOwnEntries, picture, marker).value_or(usualEntry),
    };
}

// A place of its own wins over the stroke; picture 31 has none, so its hint starts at stroke 2.
FirstHint firstHint(int picture) {
    return {picture == kPictureHintingAtStroke2 ? 2 : 1, lookUp(kOwnHints, picture, 0)};
}
