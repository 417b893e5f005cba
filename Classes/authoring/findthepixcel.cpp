/*
 * Hides a letter's parts under a cover that looks like the background, and lets the finger open it
 * by tracing the current part's points in order. Touch moves advance target_index and point, and
 * open or close the cover; the scheduled check compares point with the part's threshold and raises
 * the passed sprites above the cover. Passing doesn't move on to the next part: a touch on the
 * next button does. Lifting the finger discards the stroke's progress, so a part has to be passed
 * within one stroke.
 */
#include "Classes/authoring/findthepixcel.h"

#include "Classes/Globals.h"
#include "Classes/Stamping.h"

using namespace engine;

namespace {

struct LetterPart {
    DesignPoint hint;
    int threshold;   // the part is passed with more points than this
    int raisesFrom;  // passing it raises the parts from this one up to itself
    bool resetsCover;
};

struct Letter {
    char name;
    LetterPart parts[findthepixcel::kPartCount];
};

constexpr Letter kLetters[] = {
    {'A',
     {{{494.98, 560.64}, 69, 1, true}, {{499.03, 558.61}, 73, 1, true}, {{442.12, 332.04}, 26, 1, true}}},
    {'B',
     {{{374.19, 622.49}, 64, 1, true}, {{428.02, 608.55}, 129, 1, false}, {{423.15, 389.92}, 118, 2, true}}},
};

// Make it 1 to work on the A.
constexpr int kLetterInHand = 2;
static_assert(kLetterInHand >= 1 && kLetterInHand <= std::ssize(kLetters), "the scene has no such letter");

// Null when object_check, which the games share, names no letter in the table; the touch and
// scheduled code tests for that.
const Letter* currentLetter() {
    return object_check >= 1 && object_check <= std::ssize(kLetters) ? &kLetters[object_check - 1] : nullptr;
}

// Rows are flipped, as y runs upward in the box but downward in the image: with a height of 768, y
// = 0 reads row 767.
bool anyPixelRedAndGreen(const Image& image, const Rect& box) {
    const int left = static_cast<int>(box.left());
    const int bottom = static_cast<int>(box.bottom());
    for (int y = bottom; y < bottom + static_cast<int>(box.size.height); ++y) {
        for (int x = left; x < left + static_cast<int>(box.size.width); ++x) {
            const Color pixel = image.at(x, image.height - 1 - y);
            if (pixel.red != 0 && pixel.green != 0) return true;
        }
    }
    return false;
}

}  // namespace

void findthepixcel::init() {
    setUp("Pibblo_findthepixcel");
    // Must precede the calls below that use currentLetter() without a null test; the static_assert
    // keeps this value within the table.
    object_check = kLetterInHand;
    point = 0;  // the games leave their own count in it, which would pass the first part at once

    brush = addSprite(*this, "White_Dot.png", kParked, 2, kBrushZ);
    brush->setBlend(kBlendWipe);
    cover_texture = addWindowTexture();
    cover_texture->setBlend(kBlendStraightAlpha);
    hint_dot = addSprite(*this, "drawing_main_Point_Dot.png", {}, designScale(), kRaisedZ);
    next_button = addSprite(*this, "setting_back.png", design({108, 671}), designScale(), kRaisedZ);
    next_button->setMirrored(true);
    // Sprites are numbered from 1, while the letter's parts and lists() start at 0, hence the
    // "part - 1" elsewhere.
    for (int part = 1; part <= kPartCount; ++part) {
        const std::string picture = formatted("%c_part_%d.png", currentLetter()->name, part);
        part_sprites[part] = addSprite(*this, picture, {}, designScale(), kCoveredZ);
    }
    collision_texture = addWindowTexture();
    // Only a work surface for the pixel test, so it is never shown.
    collision_texture->setVisible(false);

    startPart(1);
    all_images_points();
    schedule(&findthepixcel::check_count_countinue, 0);
    reset();
}

RenderTexture* findthepixcel::addWindowTexture() {
    RenderTexture* texture = addChild(make<RenderTexture>(windowSize()), kCoverZ);
    texture->setPosition(windowSize().centre());
    return texture;
}

void findthepixcel::startPart(int part) {
    current_part = part;
    // One past the last part means that none is left; current_part keeps that value, and the touch
    // and check code tests for it before indexing.
    if (part > kPartCount) return;
    hint_dot->setPosition(design(currentLetter()->parts[part - 1].hint));
    part_sprites[part]->setPosition(design(kDesignCentre));
}

// Drawing the background into the cover closes every opened place, and parts that haven't been
// raised disappear behind it.
void findthepixcel::reset() {
    const auto cover = cover_texture->beginDrawing();
    cover.clear(kBlack);
    cover.draw(*background);
}

void findthepixcel::all_images_points() {
    for (int part = 0; part < kPartCount; ++part)
        appendDesignPoints(*lists()[part], letterStrokes(object_check)[part]);
    logLine("mypointarray->count()==%d", mypointarray.count());
    logLine("mypointarray2->count()==%d", mypointarray2.count());
    logLine("mypointarray3->count()==%d", mypointarray3.count());
}

void findthepixcel::touchesBegan(Touches touches) {
    last_point = touch_point = locationOfAny(touches);
    reference_point = touches.front()->previousLocation;
    target_index = 0;
    const bool partsLeft = currentLetter() && current_part <= kPartCount;
    if (partsLeft && next_button->boundingBox().contains(touch_point)) startPart(current_part + 1);
}

void findthepixcel::touchesMoved(Touches touches) {
    touch_point = locationOfAny(touches);
    if (target_index == 0) target_index = 1;
    if (renewsLookBack()) reference_point = touches.front()->previousLocation;
    if (current_part <= kPartCount) {
        const auto cover = cover_texture->beginDrawing();
        for (const Point at : stepsFrom(last_point, touch_point)) stampStep(cover, at);
    }
    // Done even when no stamp landed, because stampStep tests the brush's box where it stands;
    // otherwise the brush would stay at its last stamp and miss points further on.
    brush->setPosition(touch_point);
    last_point = touch_point;
}

void findthepixcel::stampStep(const RenderTexture::Drawing& cover, Point at) {
    const PointList& list = *lists()[current_part - 1];
    // The bound grows inside the loop, so one step can reach several points. With target_index 1
    // and the brush touching points 0 to 2, point 0 only stamps, 1 and 2 each score, and
    // target_index ends at 3.
    for (int index = 0; index <= target_index && target_index <= list.count(); ++index) {
        if (!Rect{list.at(index), designSize(10, 10)}.intersects(brush->boundingBox())) continue;
        const int targetBefore = target_index;
        if (index == target_index) {
            ++target_index;
            ++point;
        }
        // The first part aims at the point just reached, the others at the one after it.
        const Point target = list.at(current_part == 1 ? targetBefore : target_index);
        // Nearer to the target than the look-back place means the finger goes the right way and
        // opens the cover. At 40 against 50 it erases; at 50 against 50, or further off, it covers
        // again.
        const bool toward = distance(touch_point, target) < distance(reference_point, target);
        brush->setBlend(toward ? kBlendErase : kBlendOver);
        stampCover(cover, *brush, at);
    }
}

void findthepixcel::touchesEnded(Touches touches) {
    touch_point = locationOfAny(touches);
    reset();
    target_index = 0;
    point = 0;
    // Emptied first, since all_images_points appends and would otherwise leave each point in the
    // list twice.
    for (PointList* list : lists()) list->clear();
    all_images_points();
    logTouchPoint();
}

void findthepixcel::check_count_countinue() {
    if (!currentLetter() || current_part > kPartCount) return;
    const LetterPart& passed = currentLetter()->parts[current_part - 1];
    // The count must exceed the threshold: the A's first part has 69, so the 70th point passes it.
    if (point <= passed.threshold) return;

    pauseTouches(0.2, &findthepixcel::set_touch);
    // current_part hasn't changed, so a count left standing would pass the same part again at the
    // next check.
    point = 0;
    // Also brings up earlier parts that the next button skipped: the B's third part raises 2 and
    // 3, the A's third raises 1 to 3.
    for (int part = passed.raisesFrom; part <= current_part; ++part) part_sprites[part]->setZOrder(kRaisedZ);
    if (passed.resetsCover) reset();
}

bool findthepixcel::isCollisionBetweenSpriteA(Sprite& a, Sprite& b, bool pixelTest) {
    const Rect overlap = a.boundingBox().overlap(b.boundingBox());
    // The boxes settle the cheap cases; the pixel test runs only when they overlap.
    if (overlap.empty() || !pixelTest) return !overlap.empty();
    // Clipped to the texture, so that the scan reads no pixel outside it.
    const Rect inTexture = overlap.overlap({{}, collision_texture->contentSize()});
    if (inTexture.empty()) return false;
    {
        // Each sprite writes a different colour channel, so a pixel with both red and green was
        // touched by both. Clearing first removes the previous test's traces, and the block ends
        // the drawing before the pixels are read.
        const auto drawing = collision_texture->beginDrawing();
        drawing.clear(kTransparent);
        drawing.draw(a, {.green = false, .blue = false});
        drawing.draw(b, {.red = false, .blue = false});
    }
    return anyPixelRedAndGreen(collision_texture->pixels(), inTexture);
}
