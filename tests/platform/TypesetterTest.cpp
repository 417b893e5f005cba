/*
 * Checks the Pango typesetter by the width and the white pixels of its pictures, not by exact
 * glyphs.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/PangoTypesetter.h"

using namespace engine;

namespace {

Image set(const std::string& text) { return platform::makePangoTypesetter()->set(text, "No Such Font", 40); }

int ink(const Image& image) { return static_cast<int>(std::ranges::count(image.pixels, kWhite)); }

TEST(Typesetter, ArabicLettersAreJoined) {
    const std::string letter = "ب";
    // The zero width non-joiner, which makes neighbouring letters take their separate, wider
    // forms. Joined, the three have to stay under 80 percent of that width.
    const std::string keepApart = "\u200c";
    EXPECT_LT(set(letter + letter + letter).width,
              set(letter + keepApart + letter + keepApart + letter).width * 0.8);
}

TEST(Typesetter, EmptyAndGarbledTextStillGiveAPicture) {
    EXPECT_FALSE(set("").pixels.empty());
    EXPECT_EQ(ink(set("")), 0);
    EXPECT_GT(ink(set("a\xff\xfe")), ink(set("a")));
}

}  // namespace
