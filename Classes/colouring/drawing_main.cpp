// The colouring scene's set-up.
#include "Classes/colouring/drawing_main.h"

#include "Classes/Globals.h"

using namespace engine;

void drawing_main::init() {
    announce("Pibblo_drawing_main");
    setBackKeyEnabled(true);
    speakOpening("hey kids let's make a picture.mp3", "let's draw on the shadows .mp3");
    which_level = kColouringLevel;
    Select_level_page = false;
    drawing_main_scroll = kCanvasTakesStrokes;

    background = addBackdrop(*this, "drawing_main_BG.png");
    paper = addBackdrop(*this, "drawing_main_White_paper.png");
    set_panel_bottom();
    set_samll_object();
    set_panel_left();
    addCanvasAndBrush();
    addSettings();
    loadSamplePoints();

    // Two seconds is also the delay set_samll_object gives the first guide, so painting opens as
    // that guide begins to fade in. The settings button follows a second later.
    pauseTouches(2.0);
    disable_setting();
    scheduleOnce(&drawing_main::enable_setting_menu, 3.0);
}

// The brush is a stamp rather than part of the picture: it waits far off to the side, and
// stampMove places it and draws it into the canvas.
void drawing_main::addCanvasAndBrush() {
    canvas = addChild(make<RenderTexture>(designSize(958, 700)), kCanvasZ);
    canvas->setPosition(design(kDesignCentre));

    // The thinnest pencil.
    brush = addSprite(*this, "White_Dot.png", design({5000, 700}), designScale(0.3, 0.3), kBehindPaperZ);
    brush->setColor(kFirstColour);

    finger_particle = addChild(make<ParticleSystem>("title.plist"), kCanvasZ);
    finger_particle->setPosition(kParkedLow);
}

void drawing_main::loadSamplePoints() {
    appendDesignPoints(sample_point_list, pictureData(object_check).samplePoints);
    // Must be copied while the list is still full, since updateCoverage takes points out of the
    // list and finds the erased ones again through this copy.
    sample_point_copy = sample_point_list;
}

void drawing_main::pauseTouches(double seconds) {
    // Their finger may lift unheard, and the next stroke would then drag the slider or paint nothing.
    slider_drag = false;
    // The qualifier is needed because this one-argument method hides the base's.
    Layer::pauseTouches(seconds, &drawing_main::set_touch);
}
