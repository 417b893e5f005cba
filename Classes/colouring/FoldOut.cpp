// The colouring scene's settings corner, which also holds the next-stage button.
#include "Classes/colouring/drawing_main.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr double kFoldingTime = 1.5;

constexpr double kFoldedY = 700;
constexpr double kNextStageOpenY = 400;
constexpr double kNextStageClosedY = 600;
// Until the first stroke or the first opening.
constexpr DesignPoint kUnderSettingsButton{95, 700};

// The settings button answers again 1.2 s after a tap, when only the sound item is still on its way, and
// that one sets off again only after its delay of 0.3 s: each slide ends before the next of its item begins.
constexpr GameScene::FoldOutStyle kFoldOut{0, kNextStageOpenY, kNextStageClosedY, true, false};

Point inColumn(double y) { return design({100, y}); }

}  // namespace

void drawing_main::addSettings() {
    next_stage_button = addSettingsMenu("setting_back.png", designScale(0.8, 1), inColumn(kFoldedY), kPanelZ);
    next_stage_button->setPosition(design(kUnderSettingsButton));
}

void drawing_main::gallery_main(MenuItem& item) {
    // Hidden since its finger landed, by another finger's stroke, whose end the layer must still hear.
    if (!item.visible()) return;
    if (item.tag() == kSettingsTag) fold_out_state == kFoldOutClosed ? openFoldOut() : closeFoldOut();
    if (item.tag() == kMenuTag) leaveByMenuItem();
    if (item.tag() == kSoundTag) switchSound();
    if (item.tag() == kFifthTag) {
        next_stage_button->setEnabled(false);
        next_stage_button->setVisible(false);
        set_effects_big();
    }
}

void drawing_main::openFoldOut() {
    fold_out_state = kFoldOutOpen;
    setFoldedItemsVisible(true);
    slideFoldOut(kFoldOut, true);
    pauseTouches(kFoldingTime);
    disable_setting();
    scheduleOnce(&drawing_main::enable_setting, kFoldingTime);
}

void drawing_main::closeFoldOut() {
    fold_out_state = kFoldOutClosing;
    slideFoldOut(kFoldOut, false);
    pauseTouches(kFoldingTime);
    disable_setting();
    scheduleOnce(&drawing_main::enable_setting_menu, kFoldingTime);
}

void drawing_main::Hide_Show_Setting_Button() {
    settings_item->setEnabled(true);
    if (fold_out_state == kFoldOutOpen) return setFoldedItemsEnabled(true);
    fold_out_state = kFoldOutClosed;
    setFoldedItemsVisible(false);
}

void drawing_main::bringOutNextStageButton() {
    next_stage_button->stopActions(kPulse);
    next_stage_button->runAction(
        repeatForever(sequence(scaleTo(0.2, designScale(0.6, 0.8)), scaleTo(0.2, designScale(0.8, 1)))),
        kPulse);
    next_stage_button->setPosition(
        inColumn(fold_out_state == kFoldOutOpen ? kNextStageOpenY : kNextStageClosedY));
}

// While it lies under the settings button it would take the taps that are meant for that one.
void drawing_main::offerNextStage() {
    next_stage_button->setEnabled(next_stage_button->position() != design(kUnderSettingsButton));
}
