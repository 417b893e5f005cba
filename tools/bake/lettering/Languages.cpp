/*
 * Reads a tab-separated table with one language to a row, skipping blank rows and those that begin
 * with #. Bad rows throw with file and line number, and the finished list must match the game's
 * names.
 */
#include "tools/bake/lettering/Languages.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace lettering {
namespace {

Language parseRow(const std::string& row, const std::string& place) {
    std::istringstream cells(row);
    const auto next = [&] {
        std::string cell;
        if (!std::getline(cells, cell, '\t') || cell.empty()) {
            throw std::runtime_error(place + ": a column is missing or empty");
        }
        return cell;
    };
    // Braces evaluate in order, so the cells fill the members from left to right; the title takes
    // the rest.
    Language language{next(), next(), next(), next(), {}};
    std::ranges::generate(language.title, next);
    // The last cell must have ended at the row's end, so even a trailing tab counts as a further
    // column.
    if (!cells.eof()) throw std::runtime_error(place + ": too many columns");
    return language;
}

}  // namespace

std::vector<Language> readLanguages(const std::filesystem::path& file) {
    std::ifstream input(file);
    if (!input) throw std::runtime_error("cannot read " + file.string());

    std::vector<Language> languages;
    std::string row;
    for (int line = 1; std::getline(input, row); ++line) {
        if (row.empty() || row.starts_with('#')) continue;
        languages.push_back(parseRow(row, file.string() + ":" + std::to_string(line)));
    }
    if (!std::ranges::equal(languages, kLanguageNames, {}, &Language::name)) {
        throw std::runtime_error(file.string() + ": the languages must be those of kLanguageNames, in order");
    }
    return languages;
}

}  // namespace lettering
