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

// An index from a store that another program or an older version may have written.
bool isLanguage(int index) { return index >= 0 && index <= kEnglish; }

}  // namespace

void restoreLanguage() {
    if (!settings().getBool(kHasPicked)) return;
    const char* key = settings().has(kPlatformIndex) ? kPlatformIndex : kPickedIndex;
    if (!settings().has(key)) {
        logError("the stored language pick has no index: starting in language 0");
        LanguageID = 0;
        return;
    }
    const int index = settings().getInt(key);
    if (!isLanguage(index)) {
        logError("stored language %d under %s is none of the game's: starting with no pick", index, key);
        return;
    }
    LanguageID = index;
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
    if (settings().getBool(kHasPicked) && isLanguage(settings().getInt(kPickedIndex)))
        LanguageID = settings().getInt(kPickedIndex);
    // Read at each lookup, which comes once a finished picture; nothing of it is kept in between.
    const std::optional<PropertyList> table = PropertyList::load("MultiLanguage.plist");
    if (!table) return key;

    const auto& texts = (*table)[key].items();
    for (const int index : {std::min(LanguageID, kEnglish), kEnglish}) {
        if (index >= 0 && std::cmp_less(index, texts.size())) return texts[index].text();
    }
    return key;
}
