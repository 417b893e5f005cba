/*
 * Starts the clip along with the action and stops it by the id that playEffect returned, so the
 * action's duration limits how long the clip is heard.
 */
#include "Classes/CCSoundAction.h"

#include "engine/services/Services.h"

using namespace engine;

std::unique_ptr<CCSoundAction> CCSoundAction::create(const std::string& fileName, float duration) {
    auto action = std::make_unique<CCSoundAction>();
    action->init(fileName, duration);
    return action;
}

bool CCSoundAction::init(const std::string& fileName, float duration) {
    setDuration(duration);
    fileName_ = fileName;
    return true;
}

void CCSoundAction::start(Node& target) {
    Action::start(target);
    soundId_ = audio().playEffect(fileName_);
}

void CCSoundAction::stop() {
    Action::stop();
    audio().stopEffect(soundId_);
}

std::unique_ptr<CCSoundAction> CCSoundAction::clone() const {
    // The copy takes the clip and its slot, but not the running sound's id.
    return create(fileName_, static_cast<float>(duration()));
}
