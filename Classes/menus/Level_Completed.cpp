/*
 * Grows a popup over the finished scene and sends the player on from it. init fires the burst and
 * builds shield, panel, buttons and label before it shrinks the whole screen to nothing and lets
 * it grow. Every button ends in menu_set_touch, which tells them apart by tag. The shared
 * which_level decides both how the buttons are squeezed and which scene a replay opens, so it must
 * still be set while the popup is up.
 */
#include "Classes/menus/Level_Completed.h"

#include "Classes/Bridge.h"
#include "Classes/Globals.h"
#include "Classes/Localisation.h"
#include "Classes/Sounds.h"
#include "Classes/chalk/Chalk_Effect.h"
#include "Classes/colouring/drawing_main.h"
#include "Classes/menus/level_screen.h"

using namespace engine;

namespace {

constexpr int kBurstZ = 1000;

void replay() {
    if (which_level != kColouringLevel && which_level != kChalkLevel) return;
    // Noted before which_level is cleared, since the scene below is chosen by the old value.
    const bool colouring = which_level == kColouringLevel;
    which_level = kNoLevel;
    colouring ? goTo<drawing_main>() : goTo<Chalk_Effect>();
}

}  // namespace

void Level_Completed::init() {
    GoogleAnalytics::sendScreen("Pibblo_Level_Completed");
    setBackKeyEnabled(true);
    setTouchEnabled(true);
    scheduleOnce(&Level_Completed::Idle_Effect, 3.5);

    addShield();
    burst_layer = addChild(ParticleSetup::create(), kBurstZ);
    // The point counts for nothing here: ResetTimer puts a completion burst at {512, 768} whatever
    // is passed.
    burst_layer->ResetParticle(true, {POSX(), POSY()}, 0.1f);
    popup_panel = addBackdrop(*this, "Level_Completed_popup.png");
    addButtons();
    addLabel();

    setScale(0);
    runAction(scaleTo(0.5, 1));
}

void Level_Completed::addShield() {
    const auto shield =
        make<MenuItem>("levelcomplated_Transperent_Layer.png", kShieldTag, [this](MenuItem&) { bg_touch(); });
    bg_item = shield.get();
    bg_item->setScale(designScale(1.5, 1));  // wide enough under the chalk scene's squeeze too
    bg_item->setPosition(design(kDesignCentre));
    bg_menu = addMenu(*this, {shield}, {0, 0});
}

void Level_Completed::addButtons() {
    MenuItems buttons;
    const auto addButton = [&](const char* picture, Tag tag, DesignPoint at) {
        // The reference is good only until the next emplace_back, which may move the vector; the
        // pointer returned is the item's own and is not affected.
        const auto& button = buttons.emplace_back(
            make<MenuItem>(picture, tag, [this](MenuItem& item) { menu_set_touch(item); }));
        button->setPosition(design(at));
        button->setScale(which_level == kColouringLevel ? designScale(0.8, 1) : designScale(0.9, 0.95));
        return button.get();
    };
    menu_item = addButton("setting_menu.png", kMenuTag, {612, 270});
    replay_item = addButton("setting_rply.png", kReplayTag, {412, 270});
    // 51200 is fifty times the 1024-unit width, so the item exists but lies far out of reach.
    share_item =
        addButton("setting_share.png", kShareTag, {51200, 37000});  // this platform has no share sheet
    button_menu = addMenu(*this, buttons, {0, 0});
}

void Level_Completed::addLabel() {
    complete_label =
        addChild(make<Label>(QuvMultiLanguageString("level complete"), "Arial Rounded MT Bold", 40.0f));
    complete_label->setScale(designScale());
    complete_label->setColor({255, 0, 0});
    complete_label->setPosition(design({520, 490}));
}

void Level_Completed::menu_set_touch(const MenuItem& item) {
    playButtonSound();
    if (item.tag() == kReplayTag) replay();
    if (item.tag() == kMenuTag) goTo<level_screen>();
    if (item.tag() == kShareTag) demoClass::Open_Share_Sheet();
}

void Level_Completed::backKeyPressed() {
    playButtonSound();
    audio().stopAllEffects();
    goTo<level_screen>();
}
