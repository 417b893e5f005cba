// The title's set-up and its timeline.
#include "Classes/menus/new_main_screen.h"

#include "Classes/Bridge.h"
#include "Classes/Sounds.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr int kBrushZ = 1;
// Must divide 100 without a remainder: 20 steps of 100 / 20 = 5 land on exactly 100, where an
// uneven step would need more turns than a word is given.
constexpr int kRevealSteps = 20;

constexpr DesignPoint kWordPlaces[] = {{535, 715}, {585, 660}, {515, 575}, {525, 446}, {530, 345}};

struct WordDrops {
    int word;
    const char* description;
    Point at;
};

constexpr WordDrops kWordDrops[] = {
    {1, "Red.plist", {20, 20}},
    {1, "Red.plist", {150, 20}},
    {2, "Dark_yellow_drop.plist", {20, 10}},
    {2, "Dark_yellow_drop.plist", {50, 10}},
    {3, "Dark_yellow_drop.plist", {50, 50}},
    {3, "Dark_yellow_drop.plist", {50, 50}},
    {4, "Red.plist", {20, 30}},
    {4, "Red.plist", {70, 30}},
    {4, "Green_drop.plist", {250, 50}},
    {4, "Green_drop.plist", {300, 50}},
    {4, "Blue_drop.plist", {200, 30}},
    {5, "Sky_Blue.plist", {20, 30}},
    {5, "Sky_Blue.plist", {150, 30}},
};

const char* languageName() {
    // Anything outside the table, a negative number included, falls back to English.
    const bool known = LanguageID >= 0 && LanguageID < std::ssize(kLanguageNames);
    return kLanguageNames[known ? LanguageID : kEnglish];
}

ActionPtr rock(float angle, double turn, double rest) {
    return sequence(rotateTo(turn, -angle), delay(rest), rotateTo(turn, angle));
}

ActionPtr rockAndHop(double rest, double pause) {
    return sequence(rock(5, 1.0, rest), jumpInPlace(1.0, 5, 2), delay(pause));
}

}  // namespace

void new_main_screen::init() {
    audio().playMusic("Tandrel_Screen 1.mp3");
    GoogleAnalytics::sendScreen("Pibblo_new_main_screen");
    Select_level_page = true;
    Chalk_Levles_open = false;
    setBackKeyEnabled(true);
    demoClass::QUVPromotion_ShowMoreButton();
    demoClass::QUVPromotion_ShowHomeScreenPopup(true);
    demoClass::My_LanguageCodeIs(LanguageID);

    main_bg = addBackdrop(*this, "Main_bg.png");
    addDecor(kBrushZ);
    bottle = addSprite(*this, "Main_bottle.png", design({835, 547}), uniformScale());
    addDrops(*bottle, "Yellow_drop.plist", {50, 20});
    addButtons();
    // Changes the picture of sound_button, so it has to come after addButtons.
    applySoundSwitch();
    addTitleWords();
    revealTitleWords();
    burst_layer = addChild(ParticleSetup::create());

    scheduleOnce(&new_main_screen::Start_Title_Effect, 1.0);
    scheduleOnce(&new_main_screen::title_sound, 2.0);
    scheduleOnce(&new_main_screen::Idle_Effect, 3.5);
    // Waits until the last word is full, at about 6.1, because tapTitleWords stops the very
    // actions that drive the reveal.
    scheduleOnce(&new_main_screen::set_touch, 7.0);
    schedule(&new_main_screen::ScaleMyView, 0);
}

void new_main_screen::addButtons() {
    const Scale round = designScale(0.8, 1);
    language_icon = addSprite(*this, "Main_multy.png", design({200, 700}), round);

    sound_button = addSprite(*this, "Main_sound-on.png", design({750, -260}), round);
    sound_button->runAction(easeBackInOut(easeBackOut(moveTo(2.0, design({750, 260})))));
    addDrops(*sound_button, "Red.plist", {90, 20});

    play_button = addSprite(*this, "Main_play.png", design({510, -200}), round);
    play_button->runAction(
        easeBackInOut(sequence(easeBackOut(moveTo(2.0, design({510, 200}))), rotateBy(1.5, 360))));
    addDrops(*play_button, "Red.plist", {100, 20});
}

void new_main_screen::applySoundSwitch() {
    if (sound_on) audio().setEffectsVolume(1);
    audio().setMusicVolume(sound_on ? kMusicVolume : 0);
    sound_button->setPicture(sound_on ? "Main_sound-on.png" : "Main_sound-off.png");
}

void new_main_screen::addTitleWords() {
    for (int word = 1; word <= kWordCount; ++word) {
        title_word[word] = make<Sprite>(formatted("%s_%s.png", languageName(), kTitleWords[word - 1]));
        // The timer is what the screen shows; the sprite is not added to the scene and keeps the
        // whole picture's box for the brush's path. Both get one place and scale, so that this box
        // matches what is seen.
        title_timer[word] = addChild(make<ProgressTimer>(*title_word[word]));
        for (Node* node : std::initializer_list<Node*>{title_word[word].get(), title_timer[word]}) {
            node->setPosition(design(kWordPlaces[word - 1]));
            node->setScale(uniformScale());
        }
    }
    for (const auto& [word, description, at] : kWordDrops) addDrops(*title_timer[word], description, at);
}

// The first word's timer serves as the clock for all the words, and Prog_Percent picks the one to
// fill. Word 1 has from 1.5 to 2.1, which is 20 steps of 0.03, and word 2 begins at 2.5.
void new_main_screen::revealTitleWords() {
    for (int word = 1; word <= kWordCount; ++word) {
        ActionPtr step = sequence(call([this] { Prog_Percent(); }), delay(0.03));
        title_timer[1]->runAction(sequence(delay(0.5 + word), repeat(std::move(step), kRevealSteps)));
    }
}

void new_main_screen::Prog_Percent() {
    // Climbs by fives to 100 and then starts at 5 again, since 100 % 100 is 0.
    reveal_percent = reveal_percent % 100 + 100 / kRevealSteps;
    for (int word = 1; word <= kWordCount; ++word) {
        // The first word not yet full takes the step, so the words fill from top to bottom.
        if (title_timer[word]->percentage() < 100) return title_timer[word]->setPercentage(reveal_percent);
    }
}

// The brush's tip crosses each word just as that word is revealed.
void new_main_screen::Start_Title_Effect() {
    std::vector<ActionPtr> sweep;
    sweep.push_back(delay(0.1));
    // Each later word takes 0.4 to reach and 0.6 to cross, one second like the turns in
    // revealTitleWords. The sweep starts at 1.0, so after 0.1 and 0.5 it enters word 1 at 1.6,
    // while the reveal runs from 1.5 to 2.1.
    for (int word = 1; word <= kWordCount; ++word) {
        const Rect box = title_word[word]->boundingBox();
        const float y = title_word[word]->position().y;
        sweep.push_back(moveTo(word == 1 ? 0.5 : 0.4, {box.left(), y}));
        sweep.push_back(moveTo(0.6, {box.right(), y}));
    }
    sweep.push_back(moveTo(0.5, design(kBrush2Rests)));
    // The upper end becomes the point that moveTo steers; Title_Manage gives back the lower one
    // that bringIn set.
    deco_brush[2]->setAnchor({0.5f, 1});
    deco_brush[2]->runAction(sequence(std::move(sweep)));
    scheduleOnce(&new_main_screen::Title_Manage, 5.5);
}

void new_main_screen::Title_Manage() { deco_brush[2]->setAnchor({0.5f, 0}); }

void new_main_screen::title_sound() {
    audio().playEffect("Pibblovane.mp3");
    scheduleOnce(&new_main_screen::title_sound_off, 3.0);
    // While this is up, touchesBegan passes over taps on the title, so the voice is not started
    // over itself.
    title_sound_busy = true;
}

void new_main_screen::Idle_Effect() {
    // Idle_Effect runs again after a tap on the title. The word pulses were stopped there and need
    // renewing, but the decor is still rocking, and a second set of endless actions would pile up
    // on it.
    if (!idle_started) rockDecor();
    idle_started = true;
    for (int word = 1; word <= kWordCount; ++word) {
        ActionPtr pulse =
            sequence(scaleTo(0.2, uniformScale(1.1f)), scaleTo(0.2, uniformScale()), delay(3.0));
        // The words start half a second apart, the first after 2.0 and the fifth after 4.0, so the
        // pulse runs down the title.
        title_timer[word]->runAction(sequence(delay(1.5 + 0.5 * word), repeat(std::move(pulse), 1000000)));
    }
}

// The rounds differ in length, 5.6 for the bottle and 6.5 for the paint box, so the two do not
// stay in step.
void new_main_screen::rockDecor() {
    bottle->runAction(repeatForever(rockAndHop(0.6, 2.0)));
    paint_box->runAction(repeatForever(rockAndHop(0.4, 3.1)));
    sound_button->runAction(repeatForever(rock(5, 1.2, 0.5)));
    language_icon->runAction(repeatForever(rock(10, 1.0, 0.5)));
    rockPencils();
}
