// Plays one clip for as long as the action lasts, so that a sequence can give each clip its own time slot.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Action.h"

class CCSoundAction final : public engine::Action {
public:
    static std::unique_ptr<CCSoundAction> create(const std::string& fileName, float duration);

    CCSoundAction() : Action(0) {}
    bool init(const std::string& fileName, float duration);

    void start(engine::Node& target) override;
    void stop() override;

    std::unique_ptr<CCSoundAction> clone() const;
    // A clip can't be played backwards.
    std::unique_ptr<CCSoundAction> reverse() const { return clone(); }

    const std::string& getFileName() const { return fileName_; }
    // 0 until the first start.
    unsigned getID() const { return soundId_; }

private:
    std::string fileName_;
    unsigned soundId_ = 0;
};
