// The scrolling strip of colours along the top.
#include "Classes/colouring/Palette.h"

#include "Classes/Globals.h"
#include "Classes/Sounds.h"
#include "Classes/colouring/drawing_main.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

// The pencil's index in the tool table of Tools.cpp, where it is the first row; moving that row
// means changing this too.
constexpr int kPencil = 0;

}  // namespace

void drawing_main::set_panel_left() {
    palette_panel =
        addSprite(*this, "drawing_phase_main_Pannel.png", design({528, 717}), designScale(1.05, 1), kPanelZ);
    palette_scroll_view =
        addChild(make<ScrollView>(designSize(550, 100), designSize(kPaletteWidth, 50)), kPaletteZ);
    palette_scroll_view->setPosition(design({250, 680}));

    for (int colour = 0; colour < kColourCount; ++colour) {
        const auto item = make<MenuItem>("drawing_White_.png", kFirstItemTag + colour,
                                         [this](MenuItem& picked) { set_paint(picked); });
        item->setScale(designScale(0.6, 0.8));
        item->setColor(kPaletteColours[colour]);
        // Every swatch starts 1530 design units left of its resting place and takes one second to
        // get there, so the spacing holds on the way: colour 2 goes from -1300 to 230.
        const Point start = design({-1500 + kSwatchSpacing * colour, 50});
        palette_menus[colour] =
            CCBeganMenu3::btnAdd(palette_scroll_view->container(), start.x, start.y, item);
        palette_menus[colour]->runAction(moveTo(1.0, design({30 + kSwatchSpacing * colour, 50})));
    }
}

void drawing_main::set_paint(const MenuItem& item) {
    playTapSound();
    // While this differs from kCanvasTakesStrokes, touchesMoved returns before it paints.
    drawing_main_scroll = kPaletteHeld;
    pulseTool(kPencil);
    // After the eraser the brush still carries kBlendErase, and the picked colour would rub paint
    // out instead of laying it down.
    brush->setBlend(kBlendOver);
    brush->setColor(item.color());
}
