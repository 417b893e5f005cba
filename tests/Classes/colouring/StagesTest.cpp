// The colouring scene from its greeting through the five guides to the saved picture.
#include "Classes/menus/Level_Completed.h"
#include "Classes/menus/level_screen.h"
#include "engine/render/TextureCache.h"
#include "tests/Classes/colouring/ColouringTest.h"
#include "tests/support/AssetReads.h"

using namespace engine;
using namespace testing;

namespace {

// Follows the colouring scene through its five guides, from the greeting to the saved picture and
// the popup after it. Tests move on with advanceStages or the next button, and read the guides'
// opacities, the recorded sounds and platform calls, or the picture on disk. The fifth advance
// captures the picture, and the popup comes two seconds later. The guides are looked up by the
// global object_check, so a scene must be open before they are asked for.
class Stages : public ColouringTest {
protected:
    static Sprite& guide(int stage) {
        return sprite(formatted("Drawing_Images_%d_%d.png", object_check, stage));
    }

    // Guide 1 is at index 0, which is why the blinking test below subtracts one.
    static std::vector<int> guideOpacities() {
        std::vector<int> opacities;
        for (int stage = 1; stage <= kStageCount; ++stage) opacities.push_back(guide(stage).opacity());
        return opacities;
    }

    // The guide by itself, where the scene has put it.
    static Image imageOfGuide(int stage) {
        RenderTexture window(kDesignSize);
        // Changes the scene's own sprite and does not put it back, so a test that calls this can
        // no longer judge the blinking.
        guide(stage).setOpacity(255);
        // The drawing object is a temporary that ends with this statement, before the pixels are
        // read.
        window.beginDrawing().draw(guide(stage));
        return window.pixels();
    }
};

TEST_F(Stages, TheSceneGreetsAndWakesUpStepByStep) {
    // Set so that the check below can tell that the scene cleared it.
    Select_level_page = true;
    record.platformCalls.clear();
    open<drawing_main>(1);
    EXPECT_THAT(record.platformCalls,
                ElementsAre("mainScreenFalse", "sendScreen Pibblo_drawing_main", "mainScreenFalse"));
    EXPECT_FALSE(Select_level_page);

    wait(1.8);
    EXPECT_THAT(takeSounds(), ElementsAre("hey kids let's make a picture.mp3"));
    EXPECT_THAT(guideOpacities(), Each(0));
    // The same stroke is made twice: the first comes too early and leaves nothing, and by the
    // second the scene listens. The settings button wakes later still, so its first tap makes no
    // sound and the one 0.3 seconds on does.
    strokeThrough(kPaper);
    EXPECT_EQ(paintAt(markOf(kPaper)), kTransparent);
    strokeThrough(kPaper);
    EXPECT_EQ(paintAt(markOf(kPaper)), kBlue);
    tap(kSettings);
    EXPECT_THAT(takeSounds(), IsEmpty());
    wait(0.3);
    tap(kSettings);
    EXPECT_THAT(takeSounds(), ElementsAre("let's draw on the shadows .mp3", "other button.mp3"));
}

TEST_F(Stages, EachGuideBlinksOverTheOneBefore) {
    open<drawing_main>(1);
    wait(3);
    EXPECT_THAT(guideOpacities(), ElementsAre(255, 0, 0, 0, 0));
    wait(3);
    EXPECT_THAT(guideOpacities(), Each(0));
    for (int shown = 2; shown <= kStageCount; ++shown) {
        advanceStages(1);
        std::vector<int> expected(kStageCount);
        // The guide before stays lit while the new one blinks. For shown = 3 the row is 0, 255,
        // 255, 0, 0, and once guide 3 goes dark it is 0, 255, 0, 0, 0.
        expected[shown - 2] = expected[shown - 1] = 255;
        wait(2);
        EXPECT_EQ(guideOpacities(), expected);
        expected[shown - 1] = 0;
        wait(2.5);
        EXPECT_EQ(guideOpacities(), expected);
    }
}

TEST_F(Stages, EveryGuideHoldsTheOneBeforeAndStaysClearOfThePanels) {
    for (int picture = 1; picture <= kPictureCount; ++picture) {
        open<drawing_main>(picture);
        const Rect tools = toolPanel().boundingBox();
        const Rect palette = sprite("drawing_phase_main_Pannel.png").boundingBox();
        // Guide 1 is first compared with itself, so nothing can be lost at stage 1.
        Image before = imageOfGuide(1);
        for (int stage = 1; stage <= kStageCount; ++stage) {
            const Image image = imageOfGuide(stage);
            int covered = 0, lost = 0;
            for (int row = 0; row < image.height; ++row) {
                for (int x = 0; x < image.width; ++x) {
                    // Image rows run down from the top and window units up from the bottom. In 768
                    // rows, row 0 has its centre at height 767.5.
                    const Point at{x + 0.5f, image.height - row - 0.5f};
                    const int alpha = image.at(x, row).alpha;
                    // Opacities up to 32 are let through as faint edges.
                    covered += alpha > 32 && (tools.contains(at) || palette.contains(at));
                    // A drop of more than 128 counts as lost: 255 to 100 does, 255 to 200 is taken
                    // for a softer edge.
                    lost += before.at(x, row).alpha > alpha + 128;
                }
            }
            EXPECT_EQ(covered, 0) << "picture " << picture << ", guide " << stage;
            EXPECT_EQ(lost, 0) << "picture " << picture << ", guide " << stage;
            before = image;
        }
    }
}

TEST_F(Stages, APicturePaintedWithEveryToolIsSavedWithoutGuidesOrButtons) {
    // No paint means that bare paper is expected. The fourth stage paints at (500, 350) and the
    // fifth erases the same spot, so neither leaves a mark.
    const struct {
        Point swatch, tool, at;
        std::optional<Color> paint;
    } stages[] = {{kGreenSwatch, kPencil, {400, 450}, kGreen},
                  {kOrangeSwatch, kSketchPen, {500, 450}, kOrange},
                  {kGreenSwatch, kPaintBrush, {600, 450}, kGreen},
                  {kOrangeSwatch, kPencil, {500, 350}, std::nullopt},
                  {kOrangeSwatch, kEraser, {500, 350}, std::nullopt}};
    for (const int picture : {1, 2}) {
        SCOPED_TRACE(picture);
        // The window is larger than the saved picture, which has to come out at 1024 by 768 all
        // the same.
        launch({1280, 800});
        start(picture);
        for (const auto& [swatch, tool, at, paint] : stages) {
            tap(swatch);
            tap(tool);
            strokeThrough(at);
            EXPECT_EQ(logged("Image Captured Successfully"), 0);
            tap(kNextStage);
        }
        EXPECT_EQ(logged("Image Captured Successfully"), 1);

        const Image saved = savedPicture().value();
        ASSERT_EQ(std::pair(saved.width, saved.height), std::pair(1024, 768));
        // A place no stroke touches, used as the reference for bare paper.
        const Color paper = pixel(saved, {500, 60});
        for (const auto& [swatch, tool, at, paint] : stages)
            EXPECT_EQ(pixel(saved, markOf(at)), paint.value_or(paper));
        // The guide's middle and the places of two buttons and a swatch, none of which may show in
        // the saved picture. The tool panel itself does, as the check after this one says.
        for (const Point bare : {Point{500, 400}, kSettings, kNextStage, kGreenSwatch})
            EXPECT_EQ(pixel(saved, bare), paper) << PrintToString(bare);
        EXPECT_NE(pixel(saved, {944, 540}), paper) << "the tool panel";

        wait(1.9);
        EXPECT_EQ(game->popup(), nullptr);
        wait(0.1);
        EXPECT_THAT(game->popup(), WhenDynamicCastTo<Level_Completed*>(NotNull()));
        EXPECT_FALSE(sprite("setting_setting.png").visible());
        EXPECT_THAT(record.errors, IsEmpty());
    }
}

TEST_F(Stages, AFinishedPictureTakesNoMoreTouchesEvenRightAfterAStroke) {
    start();
    advanceStages(4);
    child->drag({{300, 300}, {320, 300}});
    tap(kNextStage);
    // Outlasts the pause that follows a stroke, whose end must not make the finished scene listen
    // again, and stays short of the popup at two seconds.
    wait(0.6);
    takeSounds();
    for (const Point control : {kSettings, kPencil, kGreenSwatch, kSlider}) tap(control);
    strokeThrough({600, 200});
    EXPECT_EQ(paintAt(markOf({600, 200})), kTransparent);
    EXPECT_THAT(takeSounds(), IsEmpty());
}

TEST_F(Stages, TheCaptureLetsGoOfThePicturesSoThatTheNextLoadReadsThemAgain) {
    AssetReads reads(platform::defaultAssetsDirectory());
    launch({1024, 768}, reads.folder());
    start();
    advanceStages(4);
    reads.forget();
    // Holding on to this texture keeps its address taken, so the reloaded one cannot pass for it
    // by landing in the same place.
    const Retained<Texture> shown = director().textures().load("drawing_main_BG.png");
    // No read here means that the scene's texture was still cached; without this the later count
    // would prove nothing.
    EXPECT_EQ(reads.of("drawing_main_BG.png"), 0);
    advanceStages(1);
    EXPECT_EQ(logged("Image Captured Successfully"), 1);
    const Retained<Texture> reloaded = director().textures().load("drawing_main_BG.png");
    EXPECT_EQ(reads.of("drawing_main_BG.png"), 1);
    EXPECT_NE(reloaded, shown);
    EXPECT_EQ(director().textures().load("drawing_main_BG.png"), reloaded);
}

TEST_F(Stages, APictureThatCannotBeSavedIsNotCalledSavedButStillEnds) {
    // A directory that is not empty stands where the file should go, so writing the picture has to
    // fail.
    std::filesystem::create_directories(data.path() / "Image_Save.png" / "in the way");
    start();
    advanceStages(5);
    wait(2);
    EXPECT_EQ(logged("Image Captured Successfully"), 0);
    EXPECT_THAT(record.errors, ElementsAre(StartsWith("cannot save")));
    EXPECT_NE(game->popup(), nullptr);
}

TEST_F(Stages, TheBackKeySilencesTheGreetingAndLeaves) {
    open<drawing_main>(1);
    wait(1);
    // Makes sure the greeting is still playing, otherwise finding no running effect at the end
    // would say nothing.
    ASSERT_THAT(record.effectsNotStopped, SizeIs(1));
    director().backKey();
    EXPECT_TRUE(showing<level_screen>());
    EXPECT_THAT(record.effectsNotStopped, IsEmpty());
}

}  // namespace
