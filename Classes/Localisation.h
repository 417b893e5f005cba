// The language that the user picked, and the texts in it.
#pragma once

#include <string>

// Sets LanguageID from the stored pick, if there is one.
void restoreLanguage();
// Makes the language current and stores it.
void pickLanguage(int index);

// English where the table lacks the current language, and the key itself where it lacks the key.
std::string QuvMultiLanguageString(const std::string& key);
