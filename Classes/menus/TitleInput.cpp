// What the title does about touches, the back key and a banner.
#include <algorithm>

#include "Classes/Bridge.h"
#include "Classes/Sounds.h"
#include "Classes/menus/LanguageSelection.h"
#include "Classes/menus/level_screen.h"
#include "Classes/menus/new_main_screen.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr int kHangingPencil = 4;
// For pencils 1 to 3 in turn: the second moves first, at 0.01, then the first, then the third.
constexpr double kPencilWaveDelays[] = {0.21, 0.01, 0.41};

ActionPtr stretchThen(Scale rest) {
    return sequence(easeBackInOut(scaleTo(0.5, designScale(1, 1.2))), easeBackInOut(scaleTo(0.2, rest)));
}

// Takes 0.85 seconds and ends at absolute values, so a swell begun at an odd size or tilt still
// settles upright.
ActionPtr swellAndSettle(float factor) {
    return sequence(scaleTo(0.3, uniformScale(factor)), rotateTo(0.15, 2), scaleTo(0.3, uniformScale()),
                    rotateTo(0.1, 0));
}

ActionPtr squashingHop(DesignPoint to, Scale landing) {
    return spawn(jumpTo(0.5, design(to), 10, 2),
                 sequence(scaleTo(0.25, designScale(1.1, 0.9)), scaleTo(0.25, landing)));
}

}  // namespace

void new_main_screen::touchesBegan(Touches touches) {
    touch_point = locationOfAny(touches);
    // Entry 0 is skipped because addTitleWords fills the array from 1.
    const bool onTitle =
        std::any_of(title_timer.begin() + 1, title_timer.end(), [this](Node* word) { return touched(word); });
    if (onTitle && !title_sound_busy) tapTitleWords();
    tapPencils();
    // The return keeps the touch that opens the popup from also reaching the play button or the
    // sound switch.
    if (touched(language_icon)) return tapLanguageIcon();
    if (touched(play_button)) tapPlayButton();
    if (touched(title_word[2].get()) && !sound_on) scheduleOnce(&new_main_screen::title_sound, 0.1);
    if (touched(sound_button)) tapSoundSwitch();
}

void new_main_screen::tapTitleWords() {
    scheduleOnce(&new_main_screen::title_sound, 0.2);
    // stopAllActions below takes the idle pulse away too, so Idle_Effect has to start it again. By
    // 3.2 the last of five words is done: 1.7 of waiting and 0.4 of moving make 2.1.
    rescheduleOnce(&new_main_screen::Idle_Effect, 3.2);
    for (int word = 1; word <= kWordCount; ++word) {
        title_timer[word]->stopAllActions();
        title_timer[word]->runAction(
            sequence(delay(0.1 + 0.4 * (word - 1)), scaleTo(0.2, designScale(0.9, 1.1)),
                     scaleTo(0.1, designScale(1.1, 0.9)), scaleTo(0.1, uniformScale())));
    }
}

void new_main_screen::tapPencils() {
    if (touched(deco_pencil[kHangingPencil])) {
        playTapSound();
        deco_pencil[kHangingPencil]->runAction(stretchThen(uniformScale()));
        return;
    }
    for (int tapped = 1; tapped < kHangingPencil; ++tapped) {
        if (!touched(deco_pencil[tapped])) continue;
        playTapSound();
        for (int pencil = 1; const double wait : kPencilWaveDelays) {
            deco_pencil[pencil++]->runAction(sequence(delay(wait), stretchThen(designScale())));
        }
    }
}

void new_main_screen::tapLanguageIcon() {
    language_icon->runAction(easeBackOut(sequence(rotateTo(0.2, 3), swellAndSettle(1.3f), delay(1.0))));
    openLanguagePopup(kLanguagePopupOverTitle, language2);
}

void new_main_screen::tapPlayButton() {
    pauseTouches(1.0);
    play_button->runAction(swellAndSettle(1.1f));
    // The swell takes 0.85, so it is finished when the scene changes. Touches rest for the same
    // second, or another tap could ask for the change again.
    scheduleOnce(&new_main_screen::Move_Levle_Screen, 1.0);
    burst_layer->ResetParticle(false, play_button->position(), 0);
    playButtonSound();
}

void new_main_screen::tapSoundSwitch() {
    pauseTouches(1.5);
    sound_button->runAction(
        sequence(squashingHop({755, 260}, designScale(0.9, 1.1)), squashingHop({750, 260}, uniformScale())));
    // sound_on is true in both cases when the click is played below: switching on takes effect at
    // once, switching off 0.1 later.
    if (sound_on) {
        scheduleOnce(&new_main_screen::soundOFF, 0.1);
    } else {
        sound_on = true;
        applySoundSwitch();
    }
    // Comes before the click, which would otherwise be cut off with the rest.
    audio().stopAllEffects();
    playButtonSound();
}

void new_main_screen::soundOFF() {
    sound_on = false;
    applySoundSwitch();
}

void new_main_screen::Move_Levle_Screen() { goTo<level_screen>(); }

void new_main_screen::backKeyPressed() {
    if (isopen_multi_lang == kLanguagePopupOverTitle) return language2->close();
    demoClass::getInstance();
    logLine("Back Key Click");
}

// Runs each frame but acts only when the flag is up, and lowers it so that one request gives one
// animation.
void new_main_screen::ScaleMyView() {
    if (!IsScaleWithAnimation) return;
    IsScaleWithAnimation = false;
    // The size is a percentage of the full height, 100 being all of it. The sign names the edge
    // that stays put: below zero the bottom, otherwise the top.
    const float share = std::abs(ScalePixels) / 100;
    setAnchor({0.5f, ScalePixels < 0 ? 0.0f : 1.0f});
    runAction(scaleTo(0.5, {1, share}));
    logLine("My Scaleing Done %f", share);
}
