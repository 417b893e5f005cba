/*
 * Exercises the touch menus, the sound action and the mask node on an otherwise empty stage. Each
 * fixture places the nodes itself and drives them with touches, actions or direct calls. Results
 * come from the counter that the buttons raise, the recorded sound effects, and pixels read from
 * the screen or from the mask's own picture. Waits are counted in frames where the exact moment of
 * a change matters.
 */
#include "Classes/CCBeganMenu2.h"
#include "Classes/CCBeganMenu3.h"
#include "Classes/CCBeganMenu4.h"
#include "Classes/CCMask_For_Nail.h"
#include "Classes/CCSoundAction.h"
#include "engine/actions/Actions.h"
#include "tests/Classes/GameStageTest.h"

using namespace engine;
using testing::_;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

class BeganMenus : public GameStageTest {
protected:
    template <class Kind>
    MenuItem& addButton(Point centre) {
        const auto item = button({}, fired);
        Kind::btnAdd(stage(), centre.x, centre.y, item, nullptr);
        // The local handle ends here, so the reference is good only while the menu on the stage
        // holds the item.
        return *item;
    }

    int fired = 0;
};

TEST_F(BeganMenus, APaletteColourFiresOnLandingButOnlyInsideTheBand) {
    // Both edges lie outside the band: 240 and 800 select the button without firing it, while 241
    // and 799 fire. Lifting the finger adds nothing.
    for (const auto& [x, times] : {std::pair{240.0f, 0}, {241.0f, 1}, {799.0f, 1}, {800.0f, 0}}) {
        fired = 0;
        const MenuItem& item = addButton<CCBeganMenu3>({x, 100});
        down({x, 100});
        EXPECT_TRUE(item.selected());
        EXPECT_EQ(fired, times) << x;
        up({x, 100});
        EXPECT_FALSE(item.selected());
        EXPECT_EQ(fired, times) << x;
        // The menus of successive rounds can overlap, as at 240 and 241, and one left behind would
        // answer the next touch too.
        item.parent()->removeFromParent();
    }
}

TEST_F(BeganMenus, APaletteColourGivesTheCanvasBackHoweverItsTouchEnds) {
    addButton<CCBeganMenu3>({300, 100});
    for (const TouchPhase end : {TouchPhase::Ended, TouchPhase::Cancelled}) {
        // Set by hand in each round, so the check fails unless the end of the touch changes it.
        // The finger has left the button by then.
        drawing_main_scroll = kPaletteHeld;
        down({300, 100});
        move({300, 400});
        game->finger(end, 0, {300, 400});
        EXPECT_EQ(drawing_main_scroll, kCanvasTakesStrokes);
    }
    EXPECT_EQ(record.errors, Lines{});
}

TEST_F(BeganMenus, TheyShareATouchAndFollowOnlyOne) {
    addButton<CCBeganMenu4>({300, 100});
    addButton<CCBeganMenu3>({300, 100});
    down({300, 100});
    // Both menus fire on the same landing, so neither keeps the touch from the other. The second
    // finger then adds nothing, as each still follows the first.
    EXPECT_EQ(fired, 2);
    down({300, 100}, 1);
    up({300, 100}, 1);
    up({300, 100});
    EXPECT_EQ(fired, 2);
}

TEST_F(BeganMenus, TheTapMenuFiresOnceForATapAndNeverForASwipe) {
    addButton<CCBeganMenu>({300, 100});
    // The limit works the same both ways: a slide of 9 still counts as a tap, one of 10 does not.
    // Firing waits for the finger to lift.
    for (const auto& [swipe, times] : {std::pair{0.0f, 1}, {9.0f, 1}, {10.0f, 0}, {-9.0f, 1}, {-10.0f, 0}}) {
        fired = 0;
        down({300, 100});
        if (swipe != 0) move({300 + swipe, 100});
        EXPECT_EQ(fired, 0);
        up({300 + swipe, 100});
        EXPECT_EQ(fired, times) << swipe;
    }
}

TEST_F(BeganMenus, AnEventOutOfTurnIsReported) {
    CCBeganMenu::create()->touchEnded({});
    EXPECT_EQ(record.errors, Lines{"CCBeganMenu2: [Menu ccTouchEnded] -- invalid state"});
}

using SoundAction = GameStageTest;

TEST_F(SoundAction, ASequenceGivesEachClipItsOwnSlot) {
    stage().runAction(
        sequence(CCSoundAction::create("pibblovane.mp3", 3), CCSoundAction::create("tap button.mp3", 3)));
    EXPECT_THAT(record.effectsNotStopped, ElementsAre(Pair(_, "pibblovane.mp3")));
    // One frame before the first clip's three seconds are up, the second must not have started;
    // the next frame swaps them.
    wait(3 - kFrame);
    EXPECT_THAT(record.effectsNotStopped, ElementsAre(Pair(_, "pibblovane.mp3")));
    wait(kFrame);
    EXPECT_THAT(record.effectsNotStopped, ElementsAre(Pair(_, "tap button.mp3")));
    wait(3);
    EXPECT_THAT(record.effectsNotStopped, IsEmpty());
}

TEST_F(SoundAction, StoppingItCutsTheClipButRemovingItsNodeDoesNot) {
    auto& node = add<Node>();
    auto action = CCSoundAction::create("pibblovane.mp3", 3);
    // Moving the handle into runAction does not move the action itself, so this reference stays
    // good while the node runs it.
    const CCSoundAction& running = *action;
    node.runAction(std::move(action));
    EXPECT_TRUE(record.effectsNotStopped.contains(running.getID()));
    auto again = running.reverse();
    EXPECT_EQ(again->getID(), 0);
    EXPECT_EQ(again->duration(), 3);
    node.stopAllActions();
    EXPECT_THAT(record.effectsNotStopped, IsEmpty());

    node.runAction(std::move(again));
    node.removeFromParent();
    // Four seconds outlast the action's three, so a stop that was merely late would show here as
    // well.
    wait(4);
    EXPECT_THAT(record.effectsNotStopped, ElementsAre(Pair(_, "pibblovane.mp3")));
}

class Mask : public GameStageTest {
protected:
    Color composed(Point at) const { return pixel(node->getMasked()->pixels(), at); }

    // The tests probe (100, 100) inside the hole, (70, 70) on the object clear of the hole, and
    // (130, 130) on the second sprite.
    Retained<Sprite> object = square(kRed, {100, 100}, 100);
    Retained<Sprite> second = square(kGreen, {130, 130});
    Retained<Sprite> hole = square(kWhite, {100, 100});
    Retained<CCMask_For_Nail> node = CCMask_For_Nail::createMaskForObject(object, second, nullptr, hole);
};

TEST_F(Mask, WhatLiesBehindShowsThroughTheMask) {
    stage().addChild(square(kBlue, {100, 100}, 200));
    stage().addChild(node);
    node->mask();
    // The mask takes away alpha and leaves the colour, which is why the blue square behind shows
    // on screen.
    EXPECT_EQ(composed({100, 100}), kRed.withAlpha(0));
    EXPECT_EQ(shown({100, 100}), kBlue);
    EXPECT_EQ(shown({70, 70}), kRed);
    EXPECT_EQ(shown({130, 130}), kGreen);
}

TEST_F(Mask, DrawingAgainAddsUpUntilItIsCleared) {
    node->setMask(square(kWhite.withAlpha(128), {100, 100}));
    node->mask();
    node->reDrawMask();
    // Each pass of the half-transparent mask leaves about half the alpha: 255 becomes about 127,
    // then about 64.
    EXPECT_THAT(composed({100, 100}), IsAbout(kRed.withAlpha(64)));

    node->setObject(square(kBlue, {300, 300}));
    node->maskWithoutClear();
    EXPECT_EQ(composed({300, 300}), kBlue);
    // The object is now blue and elsewhere, so red here is left from the earlier drawing. Clearing
    // afterwards replaces it with the given white.
    EXPECT_EQ(composed({70, 70}), kRed);
    node->maskWithClear(1, 1, 1, 1);
    EXPECT_EQ(composed({70, 70}), kWhite);
}

TEST_F(Mask, NullsAreRefused) {
    EXPECT_FALSE(CCMask_For_Nail::createMaskForObject(nullptr, second, nullptr, hole));
    EXPECT_FALSE(CCMask_For_Nail::createMaskForObject(object, nullptr, nullptr, hole));
    EXPECT_FALSE(CCMask_For_Nail::createMaskForObject(object, second, nullptr, nullptr));
    EXPECT_EQ(logged("CCMask_For_Nail: Invalid sprite for object"), 2);
    EXPECT_EQ(logged("CCMask_For_Nail: Invalid sprite for mask"), 1);

    // Null leaves the earlier object and mask in place, as the unchanged result shows.
    node->setObject(nullptr);
    node->setMask(nullptr);
    node->mask();
    EXPECT_EQ(composed({100, 100}), kRed.withAlpha(0));
}

}  // namespace
