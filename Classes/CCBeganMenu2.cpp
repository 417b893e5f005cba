/*
 * Tells a tap from a swipe by sideways travel alone.
 */
#include "Classes/CCBeganMenu2.h"

bool CCBeganMenu::activatesOnLifting() const {
    constexpr float kShortestSwipe = 10;
    if (movedX == beganX) return true;
    // Landing at 100, moving to 105 and ending at 112 gives 12, a swipe.
    const float alongLastMove = movedX > beganX ? endX - beganX : beganX - endX;
    return alongLastMove < kShortestSwipe;
}
