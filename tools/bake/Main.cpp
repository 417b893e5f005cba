// pibblo-bake: turns the sources in art/ into the game's images and point tables.
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/bake/Commands.h"

namespace {

constexpr const char* kUsage = R"(usage: pibblo-bake image IN.svg OUT.png
       pibblo-bake picture NN-name.svg ASSETS_DIR TABLE.cpp
       pibblo-bake letter A.svg ASSETS_DIR TABLE.cpp
       pibblo-bake sheet NN-name.svg OUT.png
)";

// False means that no command fits the words, and main then prints the usage; a command that fails
// throws instead.
bool run(const std::vector<std::string>& words) {
    // The count must match exactly, and it is compared first so that words[0] is not read from an
    // empty list.
    const auto is = [&](const char* command, size_t paths) {
        return words.size() == paths + 1 && words[0] == command;
    };
    if (is("image", 2)) {
        bake::bakeImage(words[1], words[2]);
    } else if (is("picture", 3)) {
        bake::bakePicture(words[1], words[2], words[3]);
    } else if (is("letter", 3)) {
        bake::bakeLetter(words[1], words[2], words[3]);
    } else if (is("sheet", 2)) {
        bake::bakeSheet(words[1], words[2], std::cout);
    } else {
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    try {
        if (run(words)) return 0;
        std::cerr << kUsage;
        return 2;
    } catch (const std::exception& error) {
        // One error can carry several lines, and each gets the source's path in front. Nothing in
        // run throws before a command has matched, so words[1] exists here.
        std::istringstream lines(error.what());
        for (std::string line; std::getline(lines, line);) std::cerr << words[1] << ": " << line << '\n';
        return 1;
    }
}
