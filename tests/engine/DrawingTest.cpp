/*
 * Draws small scenes, mostly of coloured squares, and reads the pixels back, so that placement,
 * order, blending and clipping are judged by what shows. Nodes go onto the base fixture's stage;
 * shown() and shot() read the window, while a canvas's pixels() reads its own texture. Drawing
 * into a texture goes through the object that beginDrawing() returns, which the tests let go, as a
 * temporary or at the end of a block, before they read the result.
 */
#include "engine/core/PointList.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/MotionStreak.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/RenderTexture.h"
#include "engine/widgets/ScrollView.h"
#include "tests/engine/StageTest.h"

using namespace engine;

namespace {

class Drawing : public StageTest {
protected:
    // Over the window's lower-left corner, so that its space is the window's.
    static RenderTexture& addCanvas() {
        auto& canvas = add<RenderTexture>(Size{200, 200});
        canvas.setPosition({100, 100});
        return canvas;
    }

    int litPixels() const {
        return static_cast<int>(std::ranges::count_if(shot().pixels, [](Color c) { return c != kBlack; }));
    }
};

TEST_F(Drawing, LayersArePlacedByTheirCornerButScaleAboutTheirAnchor) {
    for (Node* node : std::initializer_list<Node*>{&add<Layer>(), &add<Scene>(), &add<Menu>(MenuItems{})}) {
        node->setPosition({10, 20});
        EXPECT_EQ(node->boundingBox().origin, (Point{10, 20}));
        EXPECT_EQ(node->boundingBox().size, (Size{1024, 768}));
        node->setScale(0.5f);
        // Halving 1024 by 768 about the middle moves the corner in by 256 and 192: 10 + 256 = 266
        // and 20 + 192 = 212.
        EXPECT_EQ(node->boundingBox().origin, (Point{266, 212}));
    }
}

TEST_F(Drawing, RotationIsClockwise) {
    auto& hub = add<Node>();
    hub.setPosition({300, 300});
    hub.setRotation(90);
    // Straight above the hub; a clockwise quarter turn takes it to {400, 300}, and the other way
    // round it would be at {200, 300}.
    hub.addChild(square(kRed, {0, 100}));
    EXPECT_EQ(shown({400, 300}), kRed);
}

TEST_F(Drawing, EqualsDrawInOrderOfArrivalAndAReorderedChildComesLast) {
    Node* red = stage().addChild(square(kRed, {50, 50}), 1);
    Node* green = stage().addChild(square(kGreen, {50, 50}), 1);
    stage().addChild(square(kBlue, {50, 50}), 0);
    // {10, 10} is the middle of green's own 20 by 20, so white lies exactly under the point that
    // is read and must be hidden by its parent.
    green->addChild(square(kWhite, {10, 10}), -1);
    EXPECT_EQ(shown({50, 50}), kGreen);
    // The same order as before: setting it again is enough to put red after its equals.
    red->setZOrder(1);
    EXPECT_EQ(shown({50, 50}), kRed);
    red->setVisible(false);
    green->setVisible(false);
    EXPECT_EQ(shown({50, 50}), kBlue);
}

TEST_F(Drawing, ANodeGoesIntoATextureByItsOwnTransformAlone) {
    auto& parent = add<Node>();
    parent.setPosition({500, 500});
    parent.setScale(3);
    Node* child = parent.addChild(square(kRed, {30, 150}));

    auto& canvas = addCanvas();
    canvas.setPosition({700, 100});
    canvas.beginDrawing().draw(*child);
    EXPECT_EQ(pixel(canvas.pixels(), {30, 150}), kRed);
    // With the parent's scale of 3 it would be 60 by 60.
    EXPECT_EQ(std::ranges::count(canvas.pixels().pixels, kRed), 20 * 20);
    // The canvas has its corner at {600, 0}, so its {30, 150} shows here.
    EXPECT_EQ(shown({630, 150}), kRed);
}

TEST_F(Drawing, TexturesNestAndTheInnerOneSeesWhatTheOuterHasSoFar) {
    auto& outer = addCanvas();
    RenderTexture inner({200, 200});
    const auto red = square(kRed, {20, 20});
    const auto green = square(kGreen, {60, 20});
    {
        const auto drawing = outer.beginDrawing();
        drawing.draw(*red);
        // Red has to be in outer's texture by now, though outer is still being drawn into, and
        // green must go to outer again once inner is done.
        inner.beginDrawing().draw(outer);
        drawing.draw(*green);
    }
    EXPECT_EQ(pixel(outer.pixels(), {20, 20}), kRed);
    EXPECT_EQ(pixel(outer.pixels(), {60, 20}), kGreen);
    EXPECT_EQ(pixel(inner.pixels(), {20, 20}), kRed);
    EXPECT_EQ(pixel(inner.pixels(), {60, 20}), kTransparent);
}

TEST_F(Drawing, StampsOfOneTextureKeepTheirOrderBlendAndMask) {
    auto& canvas = addCanvas();
    const auto stamp = square(kWhite, {});
    {
        const auto drawing = canvas.beginDrawing();
        // One sprite serves for all stamps, so each draw has to take over place, colour and blend
        // as they are at that moment.
        const auto put = [&](float x, Color color, Blend blend, ColorMask mask = {}) {
            stamp->setPosition({x, 20});
            stamp->setColor(color);
            stamp->setBlend(blend);
            drawing.draw(*stamp, mask);
        };
        for (const float x : {20.0f, 60.0f, 100.0f}) put(x, kRed, kBlendOver);
        put(60, kWhite, kBlendErase);
        put(100, kWhite, kBlendErase, kAlphaOnly);
        for (int more = 0; more < 3000; ++more) put(140, kGreen, kBlendOver);  // more than a batch holds
        put(140, kBlue, kBlendOver);
    }
    EXPECT_EQ(pixel(canvas.pixels(), {20, 20}), kRed);
    EXPECT_EQ(pixel(canvas.pixels(), {60, 20}), kTransparent);
    EXPECT_EQ(pixel(canvas.pixels(), {100, 20}), kRed.withAlpha(0));
    EXPECT_EQ(pixel(canvas.pixels(), {140, 20}), kBlue);
}

TEST_F(Drawing, SoftEdgesHaveNoDarkFringeOnTheWayThroughAFileAndATexture) {
    Image soft(3, 1);
    soft.pixels = {kTransparent, kWhite.withAlpha(128).premultiplied(), kWhite};
    Sprite brush(make<Texture>("soft", decodePng(encodePng(soft).value()).value()));
    brush.setPosition({100, 100});
    brush.setScale(30);
    brush.setOpacity(200);

    stage().addChild(square(kWhite, {100, 100}, 200));
    auto& canvas = addCanvas();
    canvas.beginDrawing().draw(brush);
    // White of alpha 128 at opacity 200 gives 128 * 200 / 255, about 100.
    EXPECT_THAT(pixel(canvas.pixels(), {100, 100}).alpha, testing::AllOf(testing::Gt(90), testing::Lt(110)));
    const Image taken = shot();
    // The brush spans x 55 to 145, so this crosses both its ends. White over white must stay
    // white; a soft edge mixed with the black of the transparent pixel would show darker.
    for (float x = 50; x < 150; ++x) EXPECT_THAT(pixel(taken, {x, 100}), IsAbout(kWhite)) << x;
}

TEST_F(Drawing, EverythingIsBackAfterALostContextAndPaintingGoesOn) {
    auto& canvas = addCanvas();
    const auto paint = [&](const Retained<Sprite>& stamp) { canvas.beginDrawing().draw(*stamp); };
    paint(square(kRed, {20, 180}));
    paint(square(kGreen, {20, 20}));
    add<Sprite>(kPicture).setPosition({400, 400});
    add<Label>("Pibblo", "Quicksand", 40.0f).setPosition({700, 400});
    add<DrawNode>().addDot({700, 700}, 8, kBlue);
    const Image before = shot();

    // The second loss shows that what was restored can be restored again.
    for (int loss = 0; loss < 2; ++loss) {
        loseContext();
        EXPECT_TRUE(shot().pixels == before.pixels);
    }
    paint(square(kBlue, {60, 20}));
    EXPECT_EQ(shown({20, 180}), kRed);
    EXPECT_EQ(shown({60, 20}), kBlue);
    EXPECT_EQ(shown({700, 700}), kBlue);
}

TEST_F(Drawing, APictureWithWideEmptyMarginsShowsInItsPlace) {
    Image image(300, 200);
    for (int x = 20; x < 60; ++x) image.at(x, 30) = kRed;
    auto& picture = add<Sprite>(make<Texture>("dash", image));
    picture.setPosition({150, 100});
    EXPECT_LT(picture.texture()->held().size.width, 50);
    // Image rows count from the top and window rows from the bottom, so row 30 of 200 shows at 199
    // - 30 = 169. Mirrored, column 20 of 300 goes to 299 - 20 = 279.
    EXPECT_EQ(shown({20, 169}), kRed);
    EXPECT_EQ(litPixels(), 40);

    picture.setMirrored(true);
    EXPECT_EQ(shown({279, 169}), kRed);

    picture.setVisible(false);
    auto& bar = add<ProgressTimer>(picture);
    bar.setPosition({150, 100});
    bar.setPercentage(10);
    // 10 percent of the full width of 300 is 30 columns, of which 20 to 29 are red; measured on
    // the trimmed picture it would be about 4.
    EXPECT_EQ(litPixels(), 10);
}

TEST_F(Drawing, ABarShowsItsPictureFromTheLeft) {
    auto& bar = add<ProgressTimer>(*square(kRed, {}, 100));
    bar.setPosition({50, 50});
    EXPECT_EQ(litPixels(), 0);
    bar.setPercentage(30);
    EXPECT_EQ(litPixels(), 30 * 100);
    EXPECT_EQ(shown({29, 50}), kRed);
}

TEST_F(Drawing, AScrollViewClipsItsContainerAndStopsAtItsEnds) {
    auto& view = add<ScrollView>(Size{100, 50}, Size{300, 50});
    view.setPosition({200, 200});
    view.container().addChild(square(kRed, {150, 25}, 400));
    EXPECT_EQ(litPixels(), 100 * 50);
    EXPECT_EQ(shown({201, 201}), kRed);

    // Starts to the right of the view, which spans x 200 to 300, so it moves nothing.
    drag({{500, 220}, {400, 220}});
    EXPECT_EQ(view.container().position().x, 0);
    drag({{280, 220}, {250, 240}});
    EXPECT_EQ(view.container().position(), (Point{-30, 0}));
    drag({{280, 220}, {0, 220}});
    // -30 - 280 would be -310, but the container stops where its end meets the view's: 100 - 300 =
    // -200.
    EXPECT_EQ(view.container().position().x, -200);
    drag({{210, 220}, {900, 220}});
    EXPECT_EQ(view.container().position().x, 0);
}

TEST_F(Drawing, AStreakAndABurstShowAndThenFadeAway) {
    auto& streak = add<MotionStreak>(MotionStreak::Style{0.5, 3, 10, kGreen}, square(kWhite, {})->texture());
    streak.moveTo({100, 100});
    streak.moveTo({200, 100});
    EXPECT_EQ(shown({150, 102}), kGreen);
    wait(0.6);
    EXPECT_EQ(litPixels(), 0);

    add<ParticleSystem>(kBurst).setPosition({512, 384});
    wait(0.3);
    EXPECT_GT(litPixels(), 0);
    wait(10);
    EXPECT_EQ(litPixels(), 0);
}

TEST(PointList, PastItsEndGivesItsLastPointAndEmptyGivesTheOrigin) {
    // Two points go into a list made with 1, so that number is no limit.
    PointList list(1);
    EXPECT_EQ(list.at(0), Point{});
    list.append({1, 2});
    list.append({3, 4});
    EXPECT_EQ(list.at(0), (Point{1, 2}));
    EXPECT_EQ(list.at(2), (Point{3, 4}));
}

}  // namespace
