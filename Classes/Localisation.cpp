#include "Classes/Localisation.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "Classes/Globals.h"
#include "engine/services/PropertyList.h"
#include "engine/services/Services.h"

using namespace engine;

namespace {

constexpr const char* kHasPicked = "IsLocalAppLanguage";
constexpr const char* kPickedIndex = "MyLanguageCode";
// A platform side may keep the index that it was told under this key; the game never writes it.
constexpr const char* kPlatformIndex = "MyMultiLanguageID";

}  // namespace

void restoreLanguage() {
    if (!settings().getBool(kHasPicked)) return;
    LanguageID = settings().getInt(settings().has(kPlatformIndex) ? kPlatformIndex : kPickedIndex);
}

void pickLanguage(int index) {
    LanguageID = index;
    isLanguageByDevice = true;
    // One save for both, so that a kill leaves the old pick or the new one: the flag without its index would
    // read as the first language.
    settings().setInt(kPickedIndex, index);
    settings().setBool(kHasPicked, true);
    settings().flush();
}

std::string QuvMultiLanguageString(const std::string& key) {
    if (settings().getBool(kHasPicked)) LanguageID = settings().getInt(kPickedIndex);
    // Read at each lookup, which comes once a finished picture; nothing of it is kept in between.
    const std::optional<PropertyList> table = PropertyList::load("MultiLanguage.plist");
    if (!table) return key;

    const auto& texts = (*table)[key].items();
    for (const int index : {std::min(LanguageID, kEnglish), kEnglish}) {
        if (index >= 0 && std::cmp_less(index, texts.size())) return texts[index].text();
    }
    return key;
}
