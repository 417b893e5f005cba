/*
 * Lets the item fire on landing without looking at touchPoint.
 */
#include "Classes/CCBeganMenu4.h"

bool CCBeganMenu4::activatesOnLanding() const { return true; }
