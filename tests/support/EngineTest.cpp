#include "tests/support/EngineTest.h"

#include <fstream>
#include <random>

#include "engine/services/Services.h"

using namespace engine;

namespace {

class SeededRandom : public RandomSource {
public:
    std::uint32_t next() override { return static_cast<std::uint32_t>(generator_()); }

private:
    std::minstd_rand generator_{1};
};

// Sets every line as a white block, half as wide as it is high for each byte, which is all that a node that
// shows text needs of it.
class BlockTypesetter : public Typesetter {
public:
    Image set(const std::string& text, const std::string& /*font*/, float size) override {
        const int height = std::max(1, static_cast<int>(size));
        Image image(std::max(1, static_cast<int>(text.size()) * height / 2), height);
        std::ranges::fill(image.pixels, kWhite);
        return image;
    }
};

// Two seconds of squares that fall and fade, each gone within four.
constexpr const char* kBurstRecipe = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
  <key>picture</key><string>picture.png</string>
  <key>colors</key><array><string>#ffffff</string></array>
  <key>rate</key><real>60</real>
  <key>duration</key><real>2</real>
  <key>life</key><array><real>2</real><real>3</real></array>
  <key>x</key><array><real>-200</real><real>200</real></array>
  <key>y</key><real>0</real>
  <key>angle</key><array><real>240</real><real>300</real></array>
  <key>speed</key><array><real>50</real><real>100</real></array>
  <key>gravity</key><real>60</real>
  <key>size</key><array><real>16</real><real>28</real></array>
</dict>
</plist>
)";

}  // namespace

EngineTest::EngineTest() {
    Image square(40, 40);
    std::ranges::fill(square.pixels, kWhite);
    std::ofstream(assets.path() / kPicture, std::ios::binary) << encodePng(square).value();
    std::ofstream(assets.path() / kBurst) << kBurstRecipe;

    services() = {
        .log = nullptr,
        .random = std::make_unique<SeededRandom>(),
        .typesetter = std::make_unique<BlockTypesetter>(),
        .platform = nullptr,
        .audio = Audio(nullptr),
        .files = {assets.path(), data.path()},
        .settings = {},
    };
    installRecorders(record);
}
