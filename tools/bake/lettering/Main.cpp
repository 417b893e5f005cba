// pibblo-lettering: paints the title's words and the language buttons in every language.
#include <cstddef>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "tools/bake/lettering/LanguageButton.h"
#include "tools/bake/lettering/Languages.h"
#include "tools/bake/lettering/TitlePicture.h"

namespace {

// Each picture is saved as soon as it is painted, so a failure part way leaves the earlier ones in
// the assets directory.
void bake(const std::filesystem::path& textDir, const std::filesystem::path& assetsDir) {
    const auto languages = lettering::readLanguages(textDir / "languages.tsv");
    std::filesystem::create_directories(assetsDir);

    for (std::size_t index = 0; index < languages.size(); ++index) {
        const lettering::Language& language = languages[index];
        // A button's file carries the language's position in the list, the words' files its name.
        // Reordering the list therefore renumbers the buttons but leaves the words' file names
        // alone.
        paintLanguageButton(language, index).save(assetsDir / ("Language_" + std::to_string(index) + ".png"));
        for (std::size_t word = 0; word < kTitleWords.size(); ++word) {
            paintTitleWord(language, word)
                .save(assetsDir / (language.name + "_" + kTitleWords[word] + ".png"));
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The program's own name counts too, so two directories make three. Misuse ends with 2, a
    // failed bake with 1.
    if (argc != 3) {
        std::cerr << "usage: pibblo-lettering TEXT_DIR ASSETS_DIR\n";
        return 2;
    }
    try {
        bake(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "pibblo-lettering: " << error.what() << '\n';
        return 1;
    }
}
