/*
 * Checks which layers hear a touch or the back key, in what order, and what happens when a handler
 * changes the stage midway. Each listener adds its name and the event to one list in the fixture,
 * and heard() hands that list over and empties it, so an expectation covers only what came since
 * the last one. Buttons write nothing there; they count their activations.
 */
#include <utility>

#include "tests/engine/StageTest.h"

using namespace engine;
using Kind = TouchPolicy::Kind;

namespace {

// Claims every touch, and writes down what it hears.
struct Listener : Layer {
    Listener(Lines& lines, std::string ownName, TouchPolicy ownPolicy)
        : heard(lines), name(std::move(ownName)), policy(ownPolicy) {
        setTouchEnabled(true);
    }

    TouchPolicy touchPolicy() const override { return policy; }

    bool touchBegan(const Touch& touch) override { return hear("began", touch), true; }
    void touchMoved(const Touch& touch) override { hear("moved", touch); }
    void touchEnded(const Touch& touch) override { hear("ended", touch); }
    void touchCancelled(const Touch& touch) override { hear("cancelled", touch); }
    void touchesBegan(Touches touches) override { hear("began", *touches.front()); }
    void touchesMoved(Touches touches) override { hear("moved", *touches.front()); }
    void touchesEnded(Touches touches) override { hear("ended", *touches.front()); }
    void backKeyPressed() override { hear("back", {}); }

    void hear(const std::string& event, const Touch& touch) {
        // Cleared before it runs, so it runs once. It may take this very layer off the stage, and
        // the lines below still use the layer's members, so whoever calls the handler has to keep
        // the layer alive until it returns.
        if (const auto reaction = std::exchange(nextReaction, nullptr)) reaction();
        heard.push_back(name + " " + event);
        latest = touch;
    }

    Lines& heard;
    std::string name;
    TouchPolicy policy;
    Touch latest;
    std::function<void()> nextReaction;
};

class Input : public StageTest {
protected:
    Listener& listen(const std::string& name, Kind kind, int priority = 0) {
        return add<Listener>(heard_, name, TouchPolicy{kind, priority});
    }

    Lines heard() { return std::exchange(heard_, {}); }

    static Menu& addButton(Point centre, int& activations) {
        auto& menu = add<Menu>(MenuItems{button(centre, activations)});
        // Puts the menu's corner at the window's, so that a button's centre is given in window
        // coordinates.
        menu.setPosition({});
        return menu;
    }

private:
    Lines heard_;
};

TEST_F(Input, SingleTouchLayersGoFirstThenByPriorityThenTheLatest) {
    listen("all early", Kind::AllTouches, -5);
    listen("urgent", Kind::Sharing, -1);
    listen("early", Kind::Sharing);
    listen("late", Kind::Sharing);
    listen("all late", Kind::AllTouches, -5);
    down({9, 9});
    // Priority counts only within a group: -5 doesn't lift the AllTouches layers above the Sharing
    // ones. Within a group the lower number goes first, and of equals the one added last.
    EXPECT_EQ(heard(),
              (Lines{"urgent began", "late began", "early began", "all late began", "all early began"}));
}

TEST_F(Input, APopupsButtonsBeatItsShieldAndTheShieldBeatsTheScreen) {
    int screenTaps = 0;
    int popupTaps = 0;
    listen("screen", Kind::AllTouches);
    const int menuPriority = addButton({100, 100}, screenTaps).touchPolicy().priority;
    listen("palette", Kind::Sharing);
    tap({100, 100});
    EXPECT_EQ(screenTaps, 1);
    EXPECT_EQ(heard(), Lines{});

    // At the menus' own priority, age decides: the shield is newer than the screen's button, so it
    // goes before that, and older than the popup's button, so it goes after.
    listen("shield", Kind::Swallowing, menuPriority);
    addButton({200, 100}, popupTaps);
    tap({200, 100});
    tap({100, 100});
    EXPECT_EQ(popupTaps, 1);
    EXPECT_EQ(screenTaps, 1);
    EXPECT_EQ(heard(), (Lines{"shield began", "shield ended"}));
}

TEST_F(Input, SwitchingTakesEffectAfterTheHandlerAndAFingerStillDownIsHeardAgain) {
    auto& other = listen("other", Kind::AllTouches);
    auto& layer = listen("layer", Kind::AllTouches);
    other.setTouchEnabled(false);
    layer.nextReaction = [&] {
        layer.setTouchEnabled(false);
        other.setTouchEnabled(true);
    };
    down({9, 9});
    move({10, 9});
    layer.setTouchEnabled(true);
    up({10, 9});
    // other is switched on during the press but doesn't hear it; it joins at the move, without a
    // press of its own.
    EXPECT_EQ(heard(), (Lines{"layer began", "other moved", "layer ended", "other ended"}));
}

TEST_F(Input, ANewTouchComesFromTheTopLeftCorner) {
    const auto& layer = listen("layer", Kind::AllTouches);
    tap({300, 300});
    down({9, 9});
    EXPECT_EQ(layer.latest.previousLocation, (Point{0, 768}));
    move({20, 20});
    EXPECT_EQ(layer.latest.previousLocation, (Point{9, 9}));
}

TEST_F(Input, AFingerThatLandsTwiceIsCancelledFirstAndOneThatNeverLandedIsDropped) {
    listen("layer", Kind::Sharing);
    move({9, 9});
    up({9, 9});
    down({9, 9});
    down({9, 9});
    EXPECT_EQ(heard(), (Lines{"layer began", "layer cancelled", "layer began"}));
}

TEST_F(Input, AHandlerMayRemoveItsOwnLayerAndOthers) {
    auto& other = listen("other", Kind::Sharing);
    auto& layer = listen("layer", Kind::Sharing);
    layer.nextReaction = [&] {
        layer.removeFromParent();
        other.removeFromParent();
    };
    tap({9, 9});
    // other was next in line for the same press and is skipped, and the lift finds neither.
    EXPECT_EQ(heard(), Lines{"layer began"});
}

TEST_F(Input, AButtonFiresOnlyForAFingerThatLiftsOnIt) {
    int taps = 0;
    Menu& menu = addButton({100, 100}, taps);
    drag({{100, 100}, {200, 100}});
    drag({{200, 100}, {100, 100}});
    down({100, 100});
    cancel({100, 100});

    // The menu is off when the finger lifts, and turning it on later doesn't make up for that.
    down({100, 100});
    menu.setTouchEnabled(false);
    up({100, 100});
    menu.setTouchEnabled(true);

    stage().setVisible(false);
    tap({100, 100});
    stage().setVisible(true);
    EXPECT_EQ(taps, 0);

    // Leaving the button isn't final: what counts is that the finger came down on it and lifts on
    // it.
    drag({{100, 100}, {200, 100}, {110, 110}});
    EXPECT_EQ(taps, 1);
}

TEST_F(Input, ANodeOfZeroScaleIsNeverHitAndYieldsNoNaN) {
    int taps = 0;
    Node& item = *addButton({100, 100}, taps).children().front();
    // A scale of 0 in even one direction can't be undone, so turning a window point into the
    // item's space would mean dividing by zero.
    for (const Scale scale : {Scale{0}, Scale{1, 0}}) {
        item.setScale(scale);
        tap({100, 100});
        EXPECT_FALSE(item.boundingBox().contains({100, 100}));
        EXPECT_TRUE(std::isfinite(length(item.fromWindow({100, 100}))));
    }
    EXPECT_EQ(taps, 0);
}

TEST_F(Input, TheBackKeyGoesToTheTopmostTakerOnly) {
    listen("screen", Kind::AllTouches).setBackKeyEnabled(true);
    auto& popup = listen("popup", Kind::AllTouches);
    popup.setBackKeyEnabled(true);
    // Although the popup is off the stage by the time its handler returns, the same key isn't
    // passed on to the screen.
    popup.nextReaction = [&] { popup.removeFromParent(); };
    director().backKey();
    EXPECT_EQ(heard(), Lines{"popup back"});
    director().backKey();
    EXPECT_EQ(heard(), Lines{"screen back"});
}

}  // namespace
