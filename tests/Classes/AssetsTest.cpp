// Every picture, sound and particle description that the game's code names is in the assets folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Classes/PictureData.h"
#include "Classes/chalk/PieceTables.h"
#include "Classes/colouring/GuideLayout.h"
#include "Classes/menus/ParticleSetup.h"
#include "Classes/menus/TitleWords.h"
#include "engine/services/Services.h"
#include "platform/Host.h"

using namespace testing;

namespace {

using Names = std::vector<std::string>;

// Written by the game, never read from the assets.
const std::set<std::string> kNotAssets = {"Image_Save.png"};

// A comment runs from a "//" that starts a line or follows a space to the line's end; a "//" inside a quoted
// name stays.
std::string withoutComments(const std::string& text) {
    std::string kept;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        for (std::size_t at = line.find("//"); at != std::string::npos; at = line.find("//", at + 1)) {
            if (at == 0 || std::isspace(static_cast<unsigned char>(line[at - 1]))) {
                line.erase(at);
                break;
            }
        }
        kept += line + '\n';
    }
    return kept;
}

bool namesAnAsset(std::string_view text) {
    return std::ranges::any_of(
        std::array<std::string_view, 3>{".png", ".mp3", ".plist"},
        [text](std::string_view ending) { return text.size() > ending.size() && text.ends_with(ending); });
}

// What stands between two quotes on one line and names an asset; the closing quote of a text that names none
// may open the next.
std::vector<std::string> quotedAssets(const std::string& line) {
    std::vector<std::size_t> quotes;
    for (std::size_t at = line.find('"'); at != std::string::npos; at = line.find('"', at + 1))
        quotes.push_back(at);
    std::vector<std::string> found;
    for (std::size_t quote = 0; quote + 1 < quotes.size();) {
        const std::string text = line.substr(quotes[quote] + 1, quotes[quote + 1] - quotes[quote] - 1);
        if (!namesAnAsset(text)) {
            ++quote;
            continue;
        }
        found.push_back(text);
        quote += 2;
    }
    return found;
}

// The quoted names of assets in the game's sources, and apart from them the patterns that it formats.
struct NamedInCode {
    std::map<std::string, std::string> names;  // to the file that names it
    std::map<std::string, std::string> patterns;
};

NamedInCode namedInCode() {
    NamedInCode named;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(PIBBLO_SOURCE_DIR "/Classes")) {
        const auto extension = entry.path().extension();
        if (extension != ".cpp" && extension != ".h") continue;
        std::stringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        std::istringstream code(withoutComments(text.str()));
        for (std::string line; std::getline(code, line);) {
            for (const std::string& name : quotedAssets(line)) {
                auto& into = name.find('%') == std::string::npos ? named.names : named.patterns;
                into.emplace(name, entry.path().lexically_relative(PIBBLO_SOURCE_DIR).string());
            }
        }
    }
    return named;
}

Names overRange(const char* pattern, int first, int last) {
    Names names;
    for (int number = first; number <= last; ++number) names.push_back(engine::formatted(pattern, number));
    return names;
}

// Each pattern over the numbers that the game gives it, taken from the same tables.
const std::map<std::string, std::function<Names()>>& expansions() {
    static const std::map<std::string, std::function<Names()>> table = {
        {"Lvl_Chalk_%d.png", [] { return overRange("Lvl_Chalk_%d.png", 1, kPictureCount); }},
        {"Lvl_Colored_%d.png", [] { return overRange("Lvl_Colored_%d.png", 1, kPictureCount); }},
        {"Language_%d.png", [] { return overRange("Language_%d.png", 0, kLanguageNames.size() - 1); }},
        {"particle%d.mp3", [] { return overRange("particle%d.mp3", 1, ParticleSetup::kBurstSounds); }},
        {"%s_%s.png",
         [] {
             Names names;
             for (const char* language : kLanguageNames) {
                 for (const char* word : kTitleWords)
                     names.push_back(engine::formatted("%s_%s.png", language, word));
             }
             return names;
         }},
        {"Drawing_Images_%d_%d.png",
         [] {
             Names names;
             for (int picture = 1; picture <= kPictureCount; ++picture) {
                 for (int stage = 1; stage <= kStageCount; ++stage)
                     names.push_back(engine::formatted("Drawing_Images_%d_%d.png", picture, stage));
             }
             return names;
         }},
        {"Chalk_Effect_Images_%d_%d.png",
         [] {
             Names names;
             for (int picture = 1; picture <= kPictureCount; ++picture) {
                 for (int piece = 1; piece <= stroke_count[picture]; ++piece)
                     names.push_back(engine::formatted("Chalk_Effect_Images_%d_%d.png", picture, piece));
             }
             return names;
         }},
        {"Chalk_Effect_Images_%d_5_dummy.png",
         [] { return overRange("Chalk_Effect_Images_%d_5_dummy.png", 1, kPictureCount); }},
        {"%c_part_%d.png",
         [] {
             Names names;
             for (int letter = 1; !letterStrokes(letter)[0].empty(); ++letter) {
                 for (int part = 1; part <= static_cast<int>(letterStrokes(letter).size()); ++part)
                     names.push_back(engine::formatted("%c_part_%d.png", 'A' + letter - 1, part));
             }
             return names;
         }},
    };
    return table;
}

bool installed(const std::string& name) {
    return std::filesystem::is_regular_file(platform::defaultAssetsDirectory() / name);
}

TEST(Assets, EveryNameInTheCodeIsInstalled) {
    const NamedInCode named = namedInCode();
    ASSERT_THAT(named.names, SizeIs(Gt(50))) << "the scan of the sources found too little";
    for (const auto& [name, file] : named.names) {
        if (!kNotAssets.contains(name)) {
            EXPECT_TRUE(installed(name)) << name << ", named in " << file;
        }
    }
}

// A name that is formatted is checked over its whole range, so a new pattern needs its range here.
TEST(Assets, EveryFormattedNameIsInstalledOverItsRange) {
    const NamedInCode named = namedInCode();
    EXPECT_THAT(named.patterns, SizeIs(expansions().size()));
    for (const auto& [pattern, file] : named.patterns) {
        SCOPED_TRACE(file);
        const auto expansion = expansions().find(pattern);
        if (expansion == expansions().end()) {
            ADD_FAILURE() << pattern << " has no range in this test";
            continue;
        }
        const Names names = expansion->second();
        EXPECT_THAT(names, Not(IsEmpty())) << pattern;
        for (const std::string& name : names) EXPECT_TRUE(installed(name)) << name;
    }
}

}  // namespace
