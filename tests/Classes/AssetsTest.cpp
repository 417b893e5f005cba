// Every picture, sound and particle description that the game's code names is in the assets folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>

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

std::string withoutComments(std::string text) {
    return std::regex_replace(text, std::regex(R"((^|\s)//[^\n]*)"), "$1");
}

// The quoted names of assets in the game's sources, and apart from them the patterns that it formats.
struct NamedInCode {
    std::map<std::string, std::string> names;  // to the file that names it
    std::map<std::string, std::string> patterns;
};

NamedInCode namedInCode() {
    const std::regex quoted(R"re("([^"\n]+\.(png|mp3|plist))")re");
    NamedInCode named;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(PIBBLO_SOURCE_DIR "/Classes")) {
        const auto extension = entry.path().extension();
        if (extension != ".cpp" && extension != ".h") continue;
        std::stringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        const std::string code = withoutComments(text.str());
        for (auto match = std::sregex_iterator(code.begin(), code.end(), quoted);
             match != std::sregex_iterator(); ++match) {
            const std::string name = (*match)[1];
            auto& into = name.find('%') == std::string::npos ? named.names : named.patterns;
            into.emplace(name, entry.path().lexically_relative(PIBBLO_SOURCE_DIR).string());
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
