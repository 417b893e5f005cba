// The chalk scene's settings corner, and the popup that takes its place when the picture is finished.
#include "Classes/Bridge.h"
#include "Classes/chalk/Chalk_Effect.h"

using namespace engine;

namespace {

constexpr float kColumnShift = -44;
constexpr double kPauseOpenY = 300;
constexpr double kPauseClosedY = 600;

// The items stand in one column; `y` is a design value.
Point inColumn(double y) { return {designX(100) + kColumnShift, designY(y)}; }

}  // namespace

void Chalk_Effect::addSettings() {
    pause_item = addSettingsMenu("setting_pause.png", designScale(0.9, 0.95), inColumn(700), kSettingsZ);
    pause_item->setScale(0);
    pause_item->setPosition(inColumn(kPauseClosedY));
}

void Chalk_Effect::gallery_main(MenuItem& item) {
    switch (static_cast<SettingsTag>(item.tag())) {
        case kSettingsTag:
            return toggleFoldOut();
        case kMenuTag:
            return leaveByMenuItem();
        case kShareTag:
            disable_setting();
            rescheduleOnce(&Chalk_Effect::enable_setting, 0.2);
            capture_picture();
            return demoClass::Open_Share_Sheet();
        case kSoundTag:
            return switchSound();
        case kFifthTag:
            return setScale({1.3f, 1.5f});
    }
}

void Chalk_Effect::toggleFoldOut() {
    const bool opens = settings_state == kFoldOutClosed;
    settings_state = opens ? kFoldOutOpen : kFoldOutClosed;
    if (opens) {
        setFoldedItemsVisible(true);
    } else {
        setFoldedItemsEnabled(false);
    }
    slideFoldOut({kColumnShift, kPauseOpenY, kPauseClosedY, false, true}, opens);
}

void Chalk_Effect::Hide_Show_Setting_Button() {
    if (settings_state == kFoldOutOpen) {
        setFoldedItemsEnabled(true);
    } else {
        setFoldedItemsVisible(false);
    }
}

void Chalk_Effect::set_touch_setting() {
    settings_item->setEnabled(settings_state == kFoldOutOpen);
    setFoldedItemsEnabled(settings_state == kFoldOutOpen);
}

void Chalk_Effect::level_complated_method() {
    // Out of the window as well as hidden, because the end of a touch shows them again.
    for (MenuItem* item : {menu_item, share_item, sound_item, settings_item})
        item->setPosition(design({1000, 7000}));
    pause_item->setPosition(design({1000, 6000}));
    showLevelCompleted();
}
