/*
 * Gives the game scenes their common parts: the fold-out settings menu, the sound switch, timed
 * voices, the snapshot and the completion popup. addSettingsMenu must run before anything that
 * enables, hides, slides or captures, because it fills the item pointers they use. A tapped item
 * plays the button sound and goes to gallery_main. sound_on decides the sound item's picture when
 * the menu is built, and switchSound flips it later.
 */
#include "Classes/GameScene.h"

#include "Classes/Bridge.h"
#include "Classes/CCSoundAction.h"
#include "Classes/Globals.h"
#include "Classes/Sounds.h"
#include "Classes/Voice.h"
#include "Classes/menus/Level_Completed.h"
#include "Classes/menus/level_screen.h"
#include "engine/actions/Actions.h"
#include "engine/scene/RenderTexture.h"

using namespace engine;

namespace {

constexpr int kPopupZ = 1001;
constexpr float kFullestEffects = 10;  // the audio holds it to the loudest it has

void sayOneOf(std::span<const char* const> clips) {
    // The index is drawn below the list's size, so the list must not be empty.
    audio().playEffect(clips[randomBelow(static_cast<int>(clips.size()))]);
}

const char* soundPicture() { return sound_on ? "setting_sound-on.png" : "setting_sound-off.png"; }

}  // namespace

void GameScene::announce(const std::string& screenName) {
    demoClass::QUVPromotion_ShowHomeScreenPopup(false);
    GoogleAnalytics::sendScreen(screenName);
    demoClass::QUVPromotion_ShowHomeScreenPopup(false);
}

void GameScene::speakOpening(const std::string& first, const std::string& second) {
    // The second clip waits for the first one's whole slot, and a clip longer than its slot is cut
    // off when its action stops.
    runAction(
        sequence(CCSoundAction::create(first, kOpeningSlot), CCSoundAction::create(second, kOpeningSlot)));
}

void GameScene::set_touch() { setTouchEnabled(true); }

void GameScene::backKeyPressed() {
    audio().stopAllEffects();
    goTo<level_screen>();
}

MenuItem* GameScene::addSettingsMenu(const std::string& fifthPicture, Scale scale, Point corner, int z) {
    MenuItems items;
    // All five items get the same corner, so they start as one stack until slideFoldOut spreads
    // them.
    const auto addItem = [&](const std::string& picture, SettingsTag tag) {
        const auto& item = items.emplace_back(make<MenuItem>(picture, tag, [this](MenuItem& tapped) {
            playButtonSound();
            gallery_main(tapped);
        }));
        item->setScale(scale);
        item->setPosition(corner);
        // The list here is local, so this pointer stays good only through the menu that is built
        // from it below.
        return item.get();
    };
    menu_item = addItem("setting_menu.png", kMenuTag);
    share_item = addItem("setting_share.png", kShareTag);
    sound_item = addItem(soundPicture(), kSoundTag);
    fifth_item = addItem(fifthPicture, kFifthTag);
    settings_item = addItem("setting_setting.png", kSettingsTag);  // last, so that it covers the others

    share_item->setScale(0);  // this platform has no share sheet
    fifth_item->setRotation(-180);
    // While stacked, these three must not take taps meant for the items that stay in use.
    setFoldedItemsEnabled(false);
    settings_menu = addMenu(*this, items, {0, 0}, z);

    if (sound_on) {
        audio().resumeMusic();
        audio().setEffectsVolume(kFullestEffects);
    }
    return fifth_item;
}

void GameScene::slideFoldOut(const FoldOutStyle& style, bool opens) {
    constexpr int kFoldingSlide = 100;  // apart from the tags that the scenes give their own actions
    constexpr double kSlideTime = 1.0;
    constexpr double kFoldedY = 700;
    constexpr double kShareDelay = 0.2;
    struct Slide {
        MenuItem* item;
        double openY, closedY, openDelay, closeDelay;
    };
    const Slide slides[] = {
        {menu_item, 600, kFoldedY, 0.1, 0.1},
        {share_item, 400, kFoldedY, kShareDelay, kShareDelay},
        {sound_item, 500, kFoldedY, 0.3, 0.3},
        {fifth_item, style.fifthOpenY, style.fifthClosedY, 0.15, 0.2},
    };
    for (const Slide& slide : slides) {
        // columnShift is added after the conversion, so it is in the window's units and not in
        // design units.
        const Point to{designX(100) + style.columnShift, designY(opens ? slide.openY : slide.closedY)};
        // Only a closing slide of a style that pulls home eases in, drawing back a little before
        // it sets off; the others overshoot and settle.
        ActionPtr move = opens || !style.pullsHome ? easeBackOut(moveTo(kSlideTime, to))
                                                   : easeBackIn(moveTo(kSlideTime, to));
        // Stopping by tag ends just the earlier slide, which would otherwise compete with the new
        // one for the position, and leaves the item's other actions running.
        if (style.stopsSlideUnderWay) slide.item->stopActions(kFoldingSlide);
        slide.item->runAction(sequence(delay(opens ? slide.openDelay : slide.closeDelay), std::move(move)),
                              kFoldingSlide);
    }
    // Comes 1.2 seconds after the call, timed by the share item's delay plus its slide.
    runAction(sequence(delay(kShareDelay + kSlideTime), call([this] { Hide_Show_Setting_Button(); })));
}

std::array<MenuItem*, 5> GameScene::settingsItems() const {
    return {settings_item, menu_item, share_item, sound_item, fifth_item};
}

void GameScene::enable_setting() {
    for (MenuItem* item : settingsItems()) item->setEnabled(true);
}

void GameScene::disable_setting() {
    for (MenuItem* item : settingsItems()) item->setEnabled(false);
}

void GameScene::hide_setting() {
    for (MenuItem* item : settingsItems()) item->setVisible(false);
}

void GameScene::showSettingsFor(int foldOutState) {
    settings_item->setVisible(true);
    fifth_item->setVisible(true);
    // During closing the folded items keep the visibility they have, so that they can be seen
    // sliding back. Open shows them, and other states hide them.
    if (foldOutState != kFoldOutClosing) setFoldedItemsVisible(foldOutState == kFoldOutOpen);
}

void GameScene::setFoldedItemsVisible(bool visible) {
    for (MenuItem* item : {menu_item, share_item, sound_item}) item->setVisible(visible);
}

void GameScene::setFoldedItemsEnabled(bool enabled) {
    for (MenuItem* item : {menu_item, share_item, sound_item}) item->setEnabled(enabled);
}

void GameScene::switchSound() {
    sound_on = !sound_on;
    sound_item->setPicture(soundPicture());
    // Music is turned down to 0 and not stopped, so switching the sound on again needs no restart.
    audio().setMusicVolume(sound_on ? kMusicVolume : 0);
    if (!sound_on) return;
    audio().setEffectsVolume(kFullestEffects);
    // Reached only when the sound has just come on; the volume is raised first, so that this
    // effect is heard at the new level.
    audio().playEffect("OTHER BUTTON.mp3");
}

void GameScene::leaveByMenuItem() {
    // Done before the change of screen, so that a second tap can't ask for it again.
    disable_setting();
    goTo<level_screen>();
}

// Praise and calling back exclude each other: both timers are cleared before one is set. A
// repeated call therefore starts the wait afresh and doesn't add a second timer.
void GameScene::startPraising() {
    unschedule(&GameScene::vocal_idel);
    unschedule(&GameScene::vocal_main);
    schedule(&GameScene::vocal_main, kPraiseInterval);
}

// The counterpart of startPraising, with the interval left to the caller.
void GameScene::startCallingBack(double interval) {
    unschedule(&GameScene::vocal_main);
    unschedule(&GameScene::vocal_idel);
    schedule(&GameScene::vocal_idel, interval);
}

void GameScene::vocal_main() { sayOneOf(kPraise); }
void GameScene::vocal_idel() { sayOneOf(kCallsBack); }

void GameScene::capture_picture(std::initializer_list<Node*> alsoHidden) {
    const auto setShown = [&](bool shown) {
        for (Node* node : settingsItems()) node->setVisible(shown);
        for (Node* node : alsoHidden) node->setVisible(shown);
    };
    director().textures().removeAll();
    RenderTexture picture(windowSize());
    setShown(false);
    // Drawing the parent takes in what lies beside this node too, so the scene must already have
    // been added to one.
    picture.beginDrawing().draw(*parent());
    // This sets visibility and doesn't restore it: each listed node is visible afterwards, even
    // one that was hidden before.
    setShown(true);

    const auto png = encodePng(picture.pixels());
    // A failed encoding is logged and nothing is written; the success line appears only after a
    // successful save.
    if (!png) {
        logError("cannot encode the picture");
    } else if (files().save("Image_Save.png", *png)) {
        logLine("Image Captured Successfully");
    }
}

void GameScene::showLevelCompleted() {
    // showSettingsFor can undo this, for the folded items only when the fold-out is open.
    hide_setting();
    addChild(Level_Completed::create(), kPopupZ);
}
