// The opening: one marker flies to each stroke, then all of them make way for the hint dot and the guide.
#include "Classes/Globals.h"
#include "Classes/chalk/Chalk_Effect.h"
#include "Classes/chalk/Choreography.h"

using namespace engine;

namespace {

constexpr double kFlightTime = 0.5;
constexpr double kRightOfBoard = 1300;
// So far away that what is left of a flight can't bring a marker back.
constexpr Point kMarkersGone{1e7f, 1.1e8f};

}  // namespace

void Chalk_Effect::set_effetcs() {
    const auto targetOf = [this](int marker) {
        const MarkerFlight flight = markerFlight(object_check, marker);
        return flight.target ? design(*flight.target) : firstPointOf(flight.stroke);
    };
    for (int marker = 1; marker <= flyingMarkers(object_check); ++marker) {
        const MarkerFlight flight = markerFlight(object_check, marker);
        Sprite& dot = *stroke_markers[marker];
        if (flight.entersLevelWith)
            dot.setPosition({designX(kRightOfBoard), targetOf(*flight.entersLevelWith).y});

        ActionPtr flying =
            sequence(delay(flight.delay), easeBackInOut(moveTo(kFlightTime, targetOf(marker))));
        dot.runAction(flight.hidesOnLanding ? sequence(std::move(flying), hide()) : std::move(flying));
    }
}

void Chalk_Effect::hide_dummy_indication() {
    if (pieceCount() == 0) return;
    for (int marker = 1; marker <= pieceCount(); ++marker) stroke_markers[marker]->setPosition(kMarkersGone);
    preview_sprite->setPosition(kParkedFar);

    const FirstHint hint = firstHint(object_check);
    hint_dot->setPosition(hint.place ? design(*hint.place) : firstPointOf(hint.stroke));
    restartGuide();
}
