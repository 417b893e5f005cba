// Hands touches and the back key to the running layers that have asked for them.
#pragma once

#include <map>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

class InputDispatcher {
public:
    // Asking again for what a layer has already changes nothing.
    void setTakesTouches(Layer& layer, bool takes);
    void setTakesBackKey(Layer& layer, bool takes);

    // A touch that has just begun gets `firstPreviousLocation` as its previous location. Events of fingers
    // that are not down are dropped.
    void dispatch(TouchPhase phase, std::span<const Finger> fingers, Point firstPreviousLocation);
    // To the topmost taker only.
    void dispatchBackKey() const;

private:
    using Layers = std::vector<Retained<Layer>>;

    struct Contact {
        Retained<Touch> touch;
        Layers claimants;
        bool swallowed = false;  // for good, also once the layer that swallowed it is gone
    };

    bool takesTouches(const Layer& layer) const;
    void offer(Contact& contact, const Layers& layers) const;
    void tellClaimants(TouchPhase phase, const Contact& contact) const;
    void tellAllTouchesLayers(TouchPhase phase, Touches touches, const Layers& layers) const;

    std::vector<Layer*> touchTakers_;    // in the order in which they are asked
    std::vector<Layer*> backKeyTakers_;  // topmost last
    std::map<int, Contact> contacts_;
};

}  // namespace engine
