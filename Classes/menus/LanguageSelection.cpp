/*
 * Builds the language popup from a backdrop, a close button and a grid of language buttons, which
 * all report to one handler that tells them apart by tag. The close button takes the popup off its
 * screen and brings the promotions back, while a language tag is passed on as the pick and a new
 * title scene follows. Leaving the screen resets the shared popup state in onExit, so code that
 * needs the old state has to read it first.
 */
#include "Classes/menus/LanguageSelection.h"

#include "Classes/Bridge.h"
#include "Classes/Globals.h"
#include "Classes/Localisation.h"
#include "Classes/Sounds.h"
#include "Classes/menus/new_main_screen.h"

using namespace engine;

namespace {

constexpr int kColumnCount = 3;
constexpr double kColumns[kColumnCount] = {310, 510, 710};
// Three columns by four rows give twelve places; a thirteenth language would read past the end of
// this array.
constexpr double kRows[] = {640, 490, 320, 170};

}  // namespace

void LanguageSelection::Language_Popup_Layout() {
    demoClass::QUVPromotion_HideMoreButton();
    demoClass::QUVPromotion_ShowHomeScreenPopup(false);
    setTouchEnabled(true);
    win_size = windowSize();
    scale_x = POSX();
    scale_y = POSY();

    // The backdrop is a button itself, but the handler ignores its tag, so a tap on it does
    // nothing.
    popup_bg_menu = addButton(popup_bg_item, "PopUp_Bg.png", kShieldTag, kDesignCentre, {scale_x, scale_y});
    addSprite(*popup_bg_item, "PopUp_Box.png", popup_bg_item->contentSize().centre(), 1);
    close_menu = addButton(close_item, "PopUp_Close.png", kCloseTag, {815, 715}, uniformScale());
    for (int index = 0; index < std::ssize(kLanguageNames); ++index) {
        // Fills row by row: index 4 gets column 1 and row 1, which is (510, 490).
        const DesignPoint at{kColumns[index % kColumnCount], kRows[index / kColumnCount]};
        language_menus[index] = addButton(language_items[index], formatted("Language_%d.png", index), index,
                                          at, uniformScale(0.5f));
    }
}

Menu* LanguageSelection::addButton(MenuItem*& item, const std::string& picture, int tag, DesignPoint at,
                                   Scale scale) {
    const auto button =
        make<MenuItem>(picture, tag, [this](MenuItem& tapped) { Button_TouchMethod(tapped); });
    item = button.get();
    item->setScale(scale);
    return addMenu(*this, {button}, design(at));
}

void LanguageSelection::Button_TouchMethod(const MenuItem& item) {
    if (item.tag() == kShieldTag) return;
    playButtonSound();
    if (item.tag() == kCloseTag) {
        demoClass::QUVPromotion_ShowMoreButton();
        close();
        return;
    }
    isopen_multi_lang = kLanguagePopupClosed;
    pickLanguage(item.tag());
    goTo<new_main_screen>();
    demoClass::My_LanguageCodeIs(LanguageID);
}

void LanguageSelection::close() {
    // Read before the removal, which can run onExit and reset the state, and may end this object.
    // After it only the local and static calls are used.
    const bool overTitle = isopen_multi_lang == kLanguagePopupOverTitle;
    removeFromParent();
    demoClass::QUVPromotion_ShowHomeScreenPopup(overTitle);
    demoClass::QUVPromotion_ShowMoreButton();
}

// Here, because the popup can also go with its scene, and a later back key must not find it still open.
void LanguageSelection::onExit() {
    Layer::onExit();
    isopen_multi_lang = kLanguagePopupClosed;
    language = language2 = nullptr;
}

void LanguageSelection::touchesEnded(Touches touches) {
    touch_point = touches.front()->location;
    logLine("X==%f ,%f", touch_point.x, touch_point.y);
}
