// The five guides, shown one after another, and the end of the picture.
#include "Classes/Globals.h"
#include "Classes/colouring/drawing_main.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

ActionPtr blink() { return repeatForever(sequence(fadeIn(1.0), delay(2.0), fadeOut(1.0), delay(1.0))); }

}  // namespace

void drawing_main::set_samll_object() {
    scheduleOnce(&drawing_main::set_effects_big, 2.0);
    const GuideLayout& layout = guideLayout(object_check);
    for (int stage = 1; stage <= kStageCount; ++stage) {
        stage_guide_image[stage] =
            addSprite(*this, formatted("Drawing_Images_%d_%d.png", object_check, stage),
                      design(layout.positions[stage - 1]), designScale(layout.scaleX, layout.scaleY));
        stage_guide_image[stage]->setOpacity(0);
    }
}

// Each guide holds the whole drawing so far: the one before stays solid, so only what is new seems to blink.
void drawing_main::set_effects_big() {
    const bool finished = drawing_stage > kStageCount;
    for (int stage = 1; stage < drawing_stage; ++stage) {
        stage_guide_image[stage]->stopAllActions();
        stage_guide_image[stage]->setOpacity(stage == drawing_stage - 1 && !finished ? 255 : 0);
    }
    if (finished) return completePicture();
    stage_guide_image[drawing_stage++]->runAction(blink());
}

void drawing_main::completePicture() {
    setTouchEnabled(false);
    unschedule(&drawing_main::set_touch);  // the stroke just before may still be about to switch them on
    settings_menu->setTouchEnabled(false);
    tool_menu->setTouchEnabled(false);
    for (CCBeganMenu3* menu : palette_menus) menu->setTouchEnabled(false);
    capture_picture({palette_panel, palette_scroll_view});
    scheduleOnce(&drawing_main::level_complete, 2.0);
}
