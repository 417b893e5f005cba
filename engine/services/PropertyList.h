// A value of an XML property list. Asking it for something that it is not gives an empty answer.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_node;
}

namespace engine {

class PropertyList {
public:
    // Nothing when the text is not a property list with a dictionary at its root.
    static std::optional<PropertyList> parse(std::string_view text);
    // Nothing, after one log line, for an asset that is missing or damaged.
    static std::optional<PropertyList> load(const std::string& asset);

    const PropertyList& operator[](std::string_view key) const;
    // An array's items, or a dictionary's values.
    const std::vector<PropertyList>& items() const { return items_; }
    const std::string& text() const { return text_; }
    double number() const;
    bool flag() const { return text_ == "true"; }

private:
    static PropertyList read(const pugi::xml_node& element, int depthLeft);

    std::string key_;  // under which its dictionary holds it
    std::string text_;
    std::vector<PropertyList> items_;
};

}  // namespace engine
