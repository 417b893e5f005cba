// Backends that write down what the game asks of them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/services/Seams.h"

using Lines = std::vector<std::string>;

struct Record {
    Lines log;
    Lines errors;  // these are in `log` too
    // The method's name, then its arguments, parted by blanks.
    Lines platformCalls;
    std::string deviceLanguage;

    std::map<unsigned, std::string> effectsNotStopped;
    float musicVolume = 1;
    float effectsVolume = 1;
    bool effectsPaused = false;
};

// In place of the installed log, sound card and platform side.
void installRecorders(Record& record);
