/*
 * Routes finger events and the back key to layers. A finger that lands is offered in priority
 * order to the layers that take single touches; those that accept become its claimants and hear of
 * its later moves and its end. Touches that nobody swallowed then go, as one group, to the layers
 * that want all touches. The contacts tie the phases together, so a finger must keep its id from
 * landing to lift. The taker lists hold bare pointers, so a layer has to be withdrawn from both
 * before it is destroyed.
 */
#include "engine/input/InputDispatcher.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// A shared pointer must own the layer already, or shared_from_this throws.
Retained<Layer> retain(Layer& layer) { return std::static_pointer_cast<Layer>(layer.shared_from_this()); }

bool wantsAllTouches(const Layer& layer) { return layer.touchPolicy().kind == TouchPolicy::Kind::AllTouches; }

}  // namespace

bool InputDispatcher::takesTouches(const Layer& layer) const {
    return std::ranges::find(touchTakers_, &layer) != touchTakers_.end();
}

void InputDispatcher::setTakesTouches(Layer& layer, bool takes) {
    if (!takes) {
        std::erase(touchTakers_, &layer);
    } else if (!takesTouches(layer)) {
        const auto priority = [](const Layer* taker) { return taker->touchPolicy().priority; };
        // Lower bound puts a newcomer ahead of its equals: among priorities 1, 2, 2 a new 2 lands
        // at index 1 and is asked before the older two. The search needs a sorted list, so a
        // layer's priority must not change while it is in here.
        touchTakers_.insert(std::ranges::lower_bound(touchTakers_, priority(&layer), {}, priority), &layer);
    }
}

void InputDispatcher::setTakesBackKey(Layer& layer, bool takes) {
    if (!takes) {
        std::erase(backKeyTakers_, &layer);
    } else if (std::ranges::find(backKeyTakers_, &layer) == backKeyTakers_.end()) {
        backKeyTakers_.push_back(&layer);
    }
}

void InputDispatcher::dispatchBackKey() const {
    // The retained pointer lives until the call returns, so the handler may remove its own layer.
    if (!backKeyTakers_.empty()) retain(*backKeyTakers_.back())->backKeyPressed();
}

void InputDispatcher::dispatch(TouchPhase phase, std::span<const Finger> fingers,
                               Point firstPreviousLocation) {
    // A finger that lands twice has lost its lift on the way; whoever holds it must let go first.
    for (const Finger& finger : fingers) {
        if (phase != TouchPhase::Began || !contacts_.contains(finger.id)) continue;
        // The cancelling call erases the contact, so the finger starts afresh below with no old
        // claimants.
        dispatch(TouchPhase::Cancelled, {&finger, 1}, firstPreviousLocation);
    }

    // Handlers switch layers on and off and remove them, so the event works from a list made beforehand.
    Layers layers;
    layers.reserve(touchTakers_.size());
    for (Layer* layer : touchTakers_) layers.push_back(retain(*layer));

    std::vector<Retained<Touch>> unswallowed;
    for (const Finger& finger : fingers) {
        if (phase == TouchPhase::Began)
            contacts_[finger.id] = {make<Touch>(Touch{finger.id, firstPreviousLocation, {}, finger.location}),
                                    {}};
        const auto found = contacts_.find(finger.id);
        if (found == contacts_.end()) continue;

        Contact& contact = found->second;
        // The old location becomes the previous one: a finger at (10, 10) that moves to (12, 10)
        // leaves (10, 10) there.
        contact.touch->previousLocation = std::exchange(contact.touch->location, finger.location);
        if (phase == TouchPhase::Began) {
            offer(contact, layers);
        } else {
            tellClaimants(phase, contact);
        }
        if (!contact.swallowed) unswallowed.push_back(contact.touch);
        // The list of unswallowed touches shares ownership, so the touch outlives its contact
        // until the last handlers have run.
        if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) contacts_.erase(found);
    }
    if (!unswallowed.empty()) tellAllTouchesLayers(phase, unswallowed, layers);
}

void InputDispatcher::offer(Contact& contact, const Layers& layers) const {
    for (const auto& layer : layers) {
        // Asked again for each layer, because a handler earlier in this event may have switched it
        // off.
        if (wantsAllTouches(*layer) || !takesTouches(*layer) || !layer->touchBegan(*contact.touch)) continue;
        contact.claimants.push_back(layer);
        // Layers that claimed earlier without swallowing keep their claim. If A claims, B swallows
        // and C comes last, A and B follow the finger and C is never asked.
        contact.swallowed = layer->touchPolicy().kind == TouchPolicy::Kind::Swallowing;
        if (contact.swallowed) return;
    }
}

void InputDispatcher::tellClaimants(TouchPhase phase, const Contact& contact) const {
    for (const auto& layer : contact.claimants) {
        const bool listening = takesTouches(*layer);
        if (phase == TouchPhase::Moved) {
            if (listening) layer->touchMoved(*contact.touch);
        } else if (phase == TouchPhase::Ended && listening) {
            layer->touchEnded(*contact.touch);
        } else if (layer->running()) {
            // Also when the layer was switched off meanwhile: it must not go on holding the touch.
            layer->touchCancelled(*contact.touch);
        }
    }
}

void InputDispatcher::tellAllTouchesLayers(TouchPhase phase, Touches touches, const Layers& layers) const {
    constexpr void (Layer::*kHandlers[])(Touches) = {&Layer::touchesBegan, &Layer::touchesMoved,
                                                     &Layer::touchesEnded, &Layer::touchesCancelled};
    // The phase's number is the index, so the table must keep the order of TouchPhase.
    const auto handler = kHandlers[static_cast<int>(phase)];
    for (const auto& layer : layers) {
        if (wantsAllTouches(*layer) && takesTouches(*layer)) ((*layer).*handler)(touches);
    }
}

}  // namespace engine
