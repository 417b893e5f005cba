/*
 * Turns the XML of a property list into a tree of values that own their text. Loading reads the
 * asset, parses it and then copies the elements recursively, so nothing points into the XML
 * document afterwards. Lookups that fail give an empty value or 0 rather than an error.
 */
#include "engine/services/PropertyList.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/services/Services.h"

namespace engine {
namespace {

// Deeper values read as empty, so that a garbled file can't exhaust the stack.
constexpr int kDeepestNesting = 16;

}  // namespace

std::optional<PropertyList> PropertyList::parse(std::string_view text) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size())) return std::nullopt;
    const pugi::xml_node root = document.child("plist").child("dict");
    if (!root) return std::nullopt;
    return read(root, kDeepestNesting);
}

std::optional<PropertyList> PropertyList::load(const std::string& asset) {
    const auto text = files().readAsset(asset);
    if (!text) return std::nullopt;
    auto list = parse(*text);
    if (!list) reportDamagedAsset(asset);
    return list;
}

PropertyList PropertyList::read(const pugi::xml_node& element, int depthLeft) {
    PropertyList value;
    const std::string_view kind = element.name();
    // A `<true/>` element has no text inside, so its name becomes the text that flag() compares.
    value.text_ = kind == "true" ? kind : element.child_value();
    // At the limit a value keeps its own text but gets no items.
    if (depthLeft == 0) return value;

    std::string key;
    for (const pugi::xml_node child : element.children()) {
        if (child.type() != pugi::node_element) continue;
        if (child.name() == std::string_view("key")) {
            key = child.child_value();
        } else {
            value.items_.push_back(read(child, depthLeft - 1));
            // Takes the key and empties it, so a value without a key of its own, such as an array
            // item, doesn't inherit the last one.
            value.items_.back().key_ = std::exchange(key, {});
        }
    }
    return value;
}

// The first of duplicate keys wins. The empty value is static, so the reference stays valid and
// lookups can be chained through absent keys.
const PropertyList& PropertyList::operator[](std::string_view key) const {
    static const PropertyList kNothing;
    const auto found = std::ranges::find(items_, key, &PropertyList::key_);
    return found == items_.end() ? kNothing : *found;
}

double PropertyList::number() const {
    // Stays 0 when the text doesn't start with a number; "12px" gives 12.
    double number = 0;
    std::from_chars(text_.data(), text_.data() + text_.size(), number);
    return std::isfinite(number) ? number : 0;
}

}  // namespace engine
