/*
 * Brings the craft tools in from the edges, keeps the pencils rocking and opens the language
 * popup. One table gives each pencil its pose and its path: addDecor goes through it for the
 * entrances, and rockPencils goes through it again for the angles to rock about, so the two agree
 * by index. A screen should call rockPencils once, since a second call would lay a second endless
 * action on the same pencils.
 */
#include "Classes/menus/MenuScreen.h"

#include "Classes/Sounds.h"
#include "Classes/menus/LanguageSelection.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"

using namespace engine;

namespace {

constexpr int kLanguagePopupZ = 1000000;
// In the pencil picture's own space, for the drops are its children.
constexpr DesignPoint kPencilTip{20, 210};

// The first pencil goes from {-270, 10} to {-70, 210}, 200 across and 200 up, which is along its
// own 45-degree tilt.
struct Entrance {
    const char* picture;
    float rotation;
    DesignPoint from;
    DesignPoint to;
    double delay;
    const char* drops;
};

// clang-format off
constexpr Entrance kPencils[] = {
    // picture            rotation from         to          delay drops
    {"Main_pencil-1.png", 45,      {-270, 10},  {-70, 210}, 1.5,  "Dark_yellow_drop.plist"},
    {"Main_pencil-2.png", 45,      {-260, 100}, {-60, 300}, 2.0,  "Green_drop.plist"},
    {"Main_pencil-3.png", 45,      {-260, -80}, {-60, 120}, 1.0,  "Red.plist"},
    {"Main_pencil-3.png", 120,     {505, 949},  {705, 815}, 2.5,  "Red.plist"},
};
// clang-format on

Sprite* bringIn(Node& screen, const Entrance& entrance, int z) {
    Sprite* tool = addSprite(screen, entrance.picture, design(entrance.from), uniformScale(), z);
    // Position and rotation both refer to the middle of the lower edge, so a tool rocks about its
    // foot.
    tool->setAnchor({0.5f, 0});
    tool->setRotation(entrance.rotation);
    tool->runAction(sequence(delay(entrance.delay), easeBackOut(moveTo(1.0, design(entrance.to)))));
    return tool;
}

}  // namespace

void MenuScreen::addDecor(int brushZ) {
    for (int number = 1; const Entrance& pencil : kPencils) {
        deco_pencil[number] = bringIn(*this, pencil, 0);
        addDrops(*deco_pencil[number++], pencil.drops, design(kPencilTip), -pencil.rotation, 1);
    }
    deco_brush[1] = bringIn(*this, {"Main_brush-1.png", -45, {1290, 100}, {1090, 300}, 1.0, nullptr}, brushZ);
    deco_brush[2] = bringIn(*this, {"Main_brush-2.png", -45, {1290, 0}, kBrush2Rests, 0.5, nullptr}, brushZ);
    paint_box = addSprite(*this, "Main_paint-box.png", design({200, 510}), uniformScale());
    addDrops(*paint_box, "Sky_Blue.plist", {20, 50});
}

void MenuScreen::addDrops(Node& parent, const char* description, Point at, float rotation, int z) {
    ParticleSystem* drops = parent.addChild(make<ParticleSystem>(description), z);
    drops->setScale(uniformScale(0.5f));
    drops->setPosition(at);
    drops->setRotation(rotation);
}

void MenuScreen::rockPencils() {
    // Absolute angles keep the rocking from drifting: pencil 1 swings between 40 and 50 degrees in
    // rounds of 8 seconds.
    for (int number = 1; const Entrance& pencil : kPencils) {
        deco_pencil[number++]->runAction(repeatForever(sequence(
            rotateTo(2.0, pencil.rotation - 5), delay(1.0), rotateTo(2.0, pencil.rotation + 5), delay(3.0))));
    }
}

void MenuScreen::openLanguagePopup(LanguagePopup over, LanguageSelection*& popup) {
    // The reference is to the caller's own pointer, so a non-null one means that its popup is
    // already up.
    if (popup) return;  // without its picture the shield covers nothing
    playButtonSound();
    isopen_multi_lang = over;
    popup = addChild(LanguageSelection::create(), kLanguagePopupZ);
}
