#include "Classes/CCBeganMenu3.h"

#include "Classes/Design.h"
#include "Classes/Globals.h"

// Outside this band the strip is not shown, and colours that have scrolled there must not be picked.
bool CCBeganMenu3::activatesOnLanding() const {
    return 240 * POSY() < touchPoint.x && touchPoint.x < 800 * POSY();
}

void CCBeganMenu3::released() { drawing_main_scroll = kCanvasTakesStrokes; }
