// The hidden path of points along which the child traces.
#include "Classes/Globals.h"
#include "Classes/chalk/Chalk_Effect.h"
#include "engine/services/Services.h"

using namespace engine;

namespace {

// Everywhere else a stroke's entry is the index after its last point.
constexpr int kPictureEndingOnLastPoints = 2;
constexpr int kPictureThatLogsItsCount = 21;

}  // namespace

void Chalk_Effect::all_images_points() {
    const PictureData& picture = pictureData(object_check);
    appendDesignPoints(mypointarray, picture.outline);
    expect(copyWhatFits(picture.strokeEnds, stroke_end), "more stroke ends than the board has room for",
           "Chalk_Effect");
    if (object_check == kPictureThatLogsItsCount) logLine("mypointarray->count()==%d", mypointarray.count());
    mypointarray_copy = mypointarray;
}

Point Chalk_Effect::firstPointOf(int stroke) const {
    if (stroke == 1) return mypointarray.at(0);
    return mypointarray.at(endOf(stroke - 1) + (object_check == kPictureEndingOnLastPoints ? 1 : 0));
}
