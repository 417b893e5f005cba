// Reads the table of languages: how each is written, what it calls itself and its title.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "Classes/menus/TitleWords.h"

namespace lettering {

struct Language {
    std::string name;
    std::string tag;   // picks the regional letter forms
    std::string font;  // a Pango font description without a size
    std::string ownName;
    std::array<std::string, kTitleWords.size()> title;
};

// Throws unless the file holds exactly the game's languages, in the game's order.
std::vector<Language> readLanguages(const std::filesystem::path& file);

}  // namespace lettering
