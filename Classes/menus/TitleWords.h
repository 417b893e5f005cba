// The names that the title's pictures go by: "<language name>_<word>.png". The title screen loads the
// pictures and the lettering tool paints them, both from these tables.
#pragma once

#include <array>

// Top to bottom. Every language's pictures are named by these English words.
constexpr std::array<const char*, 5> kTitleWords = {"Come", "and", "draw", "Pibblovane", "animals"};

// Indexed by LanguageID.
constexpr std::array<const char*, 11> kLanguageNames = {"Chinese", "French", "German",   "Spanish",
                                                        "Russian", "Korean", "Japanese", "Dutch",
                                                        "Arabic",  "Hindi",  "English"};
