// The chalk scene's settings corner, and the popup that takes its place when the picture is finished.
#include "Classes/Bridge.h"
#include "Classes/chalk/Chalk_Effect.h"

using namespace engine;

namespace {

constexpr double kSlideTime = 1.0;
constexpr double kShareItemDelay = 0.2;

// The items stand in one column; `y` is a design value.
Point inColumn(double y) { return {designX(100) - 44, designY(y)}; }

// In place of any earlier slide: moves add up, so quick taps would leave the items on top of each other.
void slide(MenuItem& item, double y, double after) {
    item.stopAllActions();
    item.runAction(sequence(delay(after), easeBackOut(moveTo(kSlideTime, inColumn(y)))));
}

}  // namespace

void Chalk_Effect::addSettings() {
    pause_item = addSettingsMenu("setting_pause.png", designScale(0.9, 0.95), inColumn(700), kSettingsZ);
    pause_item->setScale(0);
    pause_item->setPosition(inColumn(600));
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
    slide(*menu_item, opens ? 600 : 700, 0.1);
    slide(*share_item, opens ? 400 : 700, kShareItemDelay);
    slide(*sound_item, opens ? 500 : 700, 0.3);
    slide(*pause_item, opens ? 300 : 600, opens ? 0.15 : 0.2);
    runAction(sequence(delay(kShareItemDelay + kSlideTime), call([this] { Hide_Show_Setting_Button(); })));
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
