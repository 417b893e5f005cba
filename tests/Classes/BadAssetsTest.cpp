/*
 * Runs the launched game on an asset folder whose files are missing, damaged or absurdly large,
 * and checks that it carries on and reports no asset twice. A test first fills the temporary
 * folder, or leaves it empty; visitEveryScreenTwice then launches on that folder and walks the
 * screens, and expectOneLineEach reads the recorded errors. The folder must be filled before the
 * launch. The last test needs no game and pins the widest image the PNG decoder takes.
 */
#include <set>

#include "Classes/chalk/Chalk_Effect.h"
#include "Classes/colouring/drawing_main.h"
#include "Classes/menus/Level_Completed.h"
#include "Classes/menus/level_screen.h"
#include "Classes/menus/new_main_screen.h"
#include "engine/services/Services.h"
#include "tests/engine/Damage.h"
#include "tests/support/GameTest.h"

using namespace engine;
using testing::Each;
using testing::IsSupersetOf;
using testing::StartsWith;

namespace {

class BadAssets : public GameTest {
protected:
    void damageEveryAsset(std::string (*damage)(std::string)) const {
        for (const auto& file : std::filesystem::directory_iterator(platform::defaultAssetsDirectory())) {
            // The bytes come from the intact default folder on each call, so one kind of damage
            // overwrites the last instead of piling up on it.
            writeFile(assets.path() / file.path().filename(), damage(readFile(file).value()));
        }
    }

    void scribble() {
        wait(8);
        child->drag({{400, 400}, {450, 420}, {500, 400}});
        game->loseContext();
        // Taking a shot after the context is lost makes the screen draw again while its assets are
        // still bad.
        game->shot();
    }

    void visitEveryScreenTwice() {
        launch({256, 192}, assets.path());
        wait(2);
        EXPECT_TRUE(showing<new_main_screen>());
        // The second round asks for the same assets again, which would show up as repeated lines
        // in expectOneLineEach.
        for (int round = 0; round < 2; ++round) {
            open<new_main_screen>();
            scribble();
            open<level_screen>();
            scribble();
            open<drawing_main>(1);
            scribble();
            open<Chalk_Effect>(1);
            scribble();
            game->screen().addChild(Level_Completed::create());
            scribble();
        }
    }

    void expectOneLineEach(const std::string& fault) const {
        EXPECT_THAT(record.errors, Each(StartsWith(fault)));
        EXPECT_THAT(record.errors, IsSupersetOf({fault + "splash_quillory.png", fault + "Red.plist",
                                                 fault + "MultiLanguage.plist"}));
        // A set drops equal lines, so the sizes match only if no line came twice.
        EXPECT_EQ(std::set(record.errors.begin(), record.errors.end()).size(), record.errors.size());
    }

    TemporaryDirectory assets;
};

TEST_F(BadAssets, TheGameGoesOnWithoutAnyOfThem) {
    visitEveryScreenTwice();
    expectOneLineEach("missing asset ");
    EXPECT_EQ(logged("missing asset Tandrel_Screen 1.mp3"), 1);
}

TEST_F(BadAssets, TheGameGoesOnWhenEveryOneIsDamaged) {
    for (const auto damage : {truncated, garbled, emptied}) {
        damageEveryAsset(damage);
        visitEveryScreenTwice();
        expectOneLineEach("damaged asset ");
    }
}

TEST_F(BadAssets, TheGameGoesOnWhenEveryFileClaimsAHugeSize) {
    constexpr std::uintmax_t kHuge = std::uintmax_t{100} << 30;
    for (const auto& file : std::filesystem::directory_iterator(platform::defaultAssetsDirectory())) {
        writeFile(assets.path() / file.path().filename(), "");
        // Growing an empty file to 100 GiB fills it with zeros that a file system with sparse
        // files need not store.
        std::filesystem::resize_file(assets.path() / file.path().filename(), kHuge);
    }
    writeFile(data.path() / "settings.xml", "");
    std::filesystem::resize_file(data.path() / "settings.xml", kHuge);
    visitEveryScreenTwice();
    // The settings line must go before expectOneLineEach, which accepts asset lines only; erase_if
    // returns how many went.
    EXPECT_EQ(std::erase_if(record.errors,
                            [](const std::string& line) { return line.starts_with("damaged settings"); }),
              1);
    expectOneLineEach("damaged asset ");
}

TEST(Png, OneTooLargeForATextureIsRefused) {
    EXPECT_TRUE(decodePng(encodePng(Image(4096, 1)).value()));
    EXPECT_FALSE(decodePng(encodePng(Image(4097, 1)).value()));
}

}  // namespace
