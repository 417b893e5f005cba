/*
 * Checks what surrounds the game's screens: the launch and its platform calls, pause and resume,
 * the splash, the stored language pick, and the reports that come in from the platform side. Each
 * test starts with a game already launched by the fixture, and a further launch() plays the part
 * of a restart that reads the settings file in the data folder again. Results are read from the
 * record of calls, volumes and log lines, and from globals such as LanguageID and ScaleingRatio.
 * Two tests fork, so that a second process works on the same data folder.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <set>
#include <thread>

#include "Classes/Bridge.h"
#include "Classes/Localisation.h"
#include "Classes/PibbloApplication.h"
#include "Classes/SplashScreen.h"
#include "Classes/menus/level_screen.h"
#include "Classes/menus/new_main_screen.h"
#include "engine/services/Services.h"
#include "tests/engine/Damage.h"
#include "tests/support/GameTest.h"

using namespace engine;
using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::MatchesRegex;

namespace {

using Launch = GameTest;

TEST_F(Launch, TellsThePlatformSideAndFillsTheHintTable) {
    EXPECT_THAT(record.platformCalls,
                ElementsAre(MatchesRegex("setTrackerWithTrackingId [A-Z]{2}-[0-9]{8}-[0-9]"),
                            "call_multilang 10", "mainScreenFalse", "hideMore"));
    EXPECT_EQ(record.musicVolume, 0.3f);
    EXPECT_EQ(record.errors, Lines{});

    // Set ahead of the relaunch, so the loop sees the table as the launch leaves it: entry 31
    // holds 31, and entries 32 to 49 hold 0.
    check_hint[31] = kPinchHintShown;
    launch();
    for (int entry = 0; entry < 50; ++entry) EXPECT_EQ(check_hint[entry], entry <= 31 ? entry : 0);
}

TEST_F(Launch, TheScaleFactorGoesByTheExactFrameSize) {
    const struct {
        platform::FrameSize frame;
        float ratio;
        const char* nextLine;
    } cases[] = {{{1024, 600}, 0.85f, "1"},
                 {{600, 1000}, 0.85f, "1"},
                 {{600, 1024}, 0.82f, "1"},
                 {{540, 960}, 0.8f, "S4 MINI"},
                 {{800, 1280}, 0.85f, "TEst1 Done GALXY S4"}};
    for (const auto& [frame, ratio, nextLine] : cases) {
        launch(frame);
        EXPECT_EQ(ScaleingRatio, ratio);
        EXPECT_EQ(record.log.at(0),
                  formatted("SCREEN SIZE :: %d.000000 %d.000000", frame.width, frame.height));
        EXPECT_EQ(record.log.at(1), nextLine);
        EXPECT_EQ(windowSize(), kDesignSize);
    }
}

TEST_F(Launch, TheBackgroundIsSilentAndTheReturnHeedsTheSoundSwitch) {
    for (const bool switchedOn : {true, false}) {
        sound_on = switchedOn;
        director().pause();
        EXPECT_TRUE(record.effectsPaused);
        // Volumes are not negative, so a sum of 0 means that both are 0.
        EXPECT_EQ(record.musicVolume + record.effectsVolume, 0);
        director().resume();
        EXPECT_FALSE(record.effectsPaused);
        EXPECT_EQ(record.effectsVolume, 1);
        // The switch governs the music alone: effects return to full volume either way. Music
        // comes back at 0.15, not at the 0.3 of the launch.
        EXPECT_EQ(record.musicVolume, switchedOn ? 0.15f : 0);
    }
}

TEST_F(Launch, ANewContextIsAnnouncedAndLaunchesNothing) {
    Lines posted;
    for (const char* name : {"event_come_to_foreground", "event_come_to_background"}) {
        // The name is captured by value because the loop variable is gone by the time the observer
        // runs.
        director().notifications().observe(name, [&posted, name] { posted.emplace_back(name); });
    }
    // The launch has already made its platform calls. Emptying the record here means that any call
    // found at the end came from the pause, the lost context or the resume.
    record = {};
    director().pause();
    game->loseContext();
    director().resume();
    EXPECT_EQ(posted, (Lines{"event_come_to_background", "event_come_to_foreground"}));
    EXPECT_EQ(record.platformCalls, Lines{});
}

using Splash = GameTest;

TEST_F(Splash, FillsAFrameOfAnyShape) {
    launch({1280, 800});
    const Image picture = loadPicture("splash_quillory.png").value();
    const Image shot = game->shot();
    // The first and last pixels are opposite corners of the frame. Matching them with the
    // picture's own corners shows that it reaches both, with no bars, although 1280 by 800 has
    // another shape than the design.
    EXPECT_EQ(shot.pixels.front(), picture.pixels.front());
    EXPECT_EQ(shot.pixels.back(), picture.pixels.back());
    EXPECT_EQ(centreInWindow(sprite("splash_quillory.png")), (Point{512, 384}));
}

TEST_F(Splash, HandsOverOnceAfterTwoSecondsOnScreenWhateverIsPressed) {
    tap({512, 384});
    director().backKey();
    director().pause();
    // These five seconds pass while paused and must not count towards the two on screen.
    wait(5);
    director().resume();
    // One frame short of two seconds the splash still shows, and the next frame hands over. The
    // later wait of five seconds would reveal a second handover in the log.
    wait(2 - HeadlessGame::kFrameTime);
    EXPECT_TRUE(showing<SplashScreen>());
    wait(HeadlessGame::kFrameTime);
    EXPECT_TRUE(showing<new_main_screen>());
    wait(5);
    EXPECT_EQ(logged("going in main screen"), 1);
}

using Language = GameTest;

TEST_F(Language, APickSurvivesARestart) {
    EXPECT_EQ(QuvMultiLanguageString("level complete"), "You did it!");
    pickLanguage(7);
    launch();
    EXPECT_THAT(record.platformCalls, Contains("call_multilang 7"));
    EXPECT_EQ(QuvMultiLanguageString("level complete"), "Goed gedaan!");
}

TEST_F(Language, AKillWhileAPickIsSavedLeavesNoPickOrTheNewOne) {
    const auto file = data.path() / "settings.xml";
    pickLanguage(7);
    const std::uintmax_t whole = std::filesystem::file_size(file);
    // With room for less than the whole file, the save is killed in its last write, or earlier.
    for (rlim_t room = 0; room <= whole; room += 4) {
        std::filesystem::remove(file);
        const pid_t picker = fork();
        if (picker == 0) {
            // The child inherits the parent's settings in memory, where the pick is already made.
            // Fresh settings start it from the removed file instead.
            settings() = Settings();
            const FullDisk full([](int) { std::raise(SIGKILL); }, room);
            pickLanguage(7);
            // Ends the child at once, without running the test's teardown or the rest of the suite
            // in a second process.
            _exit(0);
        }
        waitpid(picker, nullptr, 0);
        Settings stored;
        // The two values are compared as a pair, so a half-stored pick such as true with 0 fails,
        // as does false with 7.
        EXPECT_THAT(std::pair(stored.getBool("IsLocalAppLanguage"), stored.getInt("MyLanguageCode")),
                    AnyOf(std::pair(false, 0), std::pair(true, 7)))
            << room;
    }
}

// Two keys hold an index. With 5 under MyMultiLanguageID and 3 under MyLanguageCode, the launch
// starts in 5 and the first lookup switches to 3. With the flag set but neither key stored, the
// game starts in 0 and reports it.
TEST_F(Language, ThePlatformSidesIndexHoldsAtLaunchAndThePickFromTheFirstLookup) {
    settings().setBool("IsLocalAppLanguage", true);
    launch();
    EXPECT_EQ(LanguageID, 0);
    EXPECT_THAT(record.errors, ElementsAre("the stored language pick has no index: starting in language 0"));

    settings().setInt("MyMultiLanguageID", 5);
    settings().setInt("MyLanguageCode", 3);
    launch();
    EXPECT_EQ(LanguageID, 5);
    QuvMultiLanguageString("level complete");
    EXPECT_EQ(LanguageID, 3);
}

TEST_F(Language, AStoredIndexOfNoLanguageIsNoPick) {
    for (const char* key : {"MyLanguageCode", "MyMultiLanguageID"}) {
        for (const int index : {-5, 11, 99, INT_MAX}) {
            settings() = Settings();
            settings().setBool("IsLocalAppLanguage", true);
            settings().setInt("MyLanguageCode", index);
            // In the second pass both keys hold the bad index, and the single error line is
            // expected to name MyMultiLanguageID. The comparison goes through std::string to
            // compare text rather than pointers.
            if (key == std::string("MyMultiLanguageID")) settings().setInt(key, index);
            launch();
            EXPECT_EQ(LanguageID, kEnglish) << key << " " << index;
            EXPECT_THAT(record.platformCalls, Contains("call_multilang 10"));
            EXPECT_THAT(
                record.errors,
                ElementsAre(formatted(
                    "stored language %d under %s is none of the game's: starting with no pick", index, key)));
            EXPECT_EQ(QuvMultiLanguageString("level complete"), "You did it!");
            EXPECT_EQ(LanguageID, kEnglish);
            // Fresh settings are read from this file, so leaving it would carry one round's values
            // into the next.
            std::filesystem::remove(data.path() / "settings.xml");
        }
    }
}

// Two games on one data folder: this one waits on the title while the other picks a language.
TEST_F(Language, APickInAnotherGameSurvivesThisOnesSave) {
    // Three seconds take the game past the two-second splash and on to the title.
    wait(3);
    const pid_t other = fork();
    if (other == 0) {
        settings() = Settings();
        pickLanguage(7);
        _exit(0);
    }
    waitpid(other, nullptr, 0);
    open<level_screen>();
    // This game's settings were loaded before the other process stored its pick. Saving them must
    // not undo that pick, so the relaunch has to find both the 7 and this game's own
    // Finish_Color_Level.
    settings().flush();
    launch();
    EXPECT_EQ(LanguageID, 7);
    EXPECT_EQ(settings().getInt("Finish_Color_Level"), 1);
}

TEST_F(Launch, RemovesTheDraftsThatKilledSavesLeft) {
    for (const char* draft : {"Image_Save.png.0123abcd.draft", "settings.xml.89abcdef.draft", "kept.draft"})
        writeFile(data.path() / draft, "half");
    const int held = ::open((data.path() / "kept.draft").c_str(), O_RDONLY);
    // A flock lock belongs to the opened file, not to the process, so it also stands against
    // another open of the same draft within this process. The launch must therefore leave
    // kept.draft and remove the two that nobody holds.
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    launch();
    std::set<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(data.path()))
        left.insert(entry.path().filename());
    EXPECT_EQ(left, std::set<std::string>{"kept.draft"});
    close(held);
}

TEST_F(Language, WhatTheTableLacksGivesItsKey) {
    // Pointing the assets at the data folder, which has no table yet, covers the missing file
    // first. The table written next has one language, so index 1 still gives the key and index 0
    // gives the text.
    files().assets = data.path();
    LanguageID = 1;
    EXPECT_EQ(QuvMultiLanguageString("short"), "short");
    writeFile(data.path() / "MultiLanguage.plist",
              "<plist><dict><key>short</key><array><string>only</string></array></dict></plist>");
    EXPECT_EQ(QuvMultiLanguageString("short"), "short");
    LanguageID = 0;
    EXPECT_EQ(QuvMultiLanguageString("short"), "only");
    EXPECT_EQ(QuvMultiLanguageString("absent"), "absent");
}

TEST_F(Language, TheTableIsReadAtEveryLookup) {
    files().assets = data.path();
    for (const char* text : {"first", "second"}) {
        writeFile(
            data.path() / "MultiLanguage.plist",
            formatted("<plist><dict><key>k</key><array><string>%s</string></array></dict></plist>", text));
        LanguageID = 0;
        // A table kept from the first lookup would still answer "first" in the second round.
        EXPECT_EQ(QuvMultiLanguageString("k"), text);
    }
}

TEST_F(Language, TheDevicesCodeHasANumberingOfItsOwn) {
    // An unknown or empty code falls back to 13, the position of "en". Asking leaves LanguageID
    // untouched.
    for (const auto& [code, position] : {std::pair{"ad", 0}, {"en", 13}, {"zh", 54}, {"xx", 13}, {"", 13}}) {
        record.deviceLanguage = code;
        EXPECT_EQ(PibbloApplication::shared().getCurrentLanguage(), position) << code;
    }
    EXPECT_EQ(LanguageID, kEnglish);
}

using Bridge = GameTest;

// Leading blanks and a plus sign are skipped and reading stops at the first character that is no
// digit, so " +12.9" gives 12. Text without a number gives 0. Values out of range stick at the
// limits: 4294967297 is 2^32 + 1 and would come out as 1 if its upper bits were merely cut off.
TEST_F(Bridge, TheBannersRoomIsTheTextsLeadingInteger) {
    const std::pair<const char*, int> cases[] = {{"25", 25},
                                                 {"-12", -12},
                                                 {" +12.9", 12},
                                                 {"abc", 0},
                                                 {"", 0},
                                                 {"4294967297", INT_MAX},
                                                 {"-99999999999999999999999", INT_MIN}};
    for (const auto& [text, room] : cases) {
        IsScaleWithAnimation = false;
        noteBannerRoom(text);
        EXPECT_TRUE(IsScaleWithAnimation);
        EXPECT_EQ(ScalePixels, static_cast<float>(room));
        EXPECT_EQ(record.log.back(), std::to_string(room) + " View Scale");
    }
}

TEST_F(Bridge, AVideoAdReportIsOnDiskBeforeThePauseIsOver) {
    EXPECT_FALSE(demoClass::isAdcolonyAdAvailable());
    for (const bool available : {true, false}) {
        // The report is made from another thread, and the join makes sure it has been handed over
        // before the pause begins.
        std::jthread(runOnMainThread, available ? noteVideoAdAvailable : noteVideoAdShown).join();
        director().pause();
        // Drops the values held in memory, so the answer below has to come from disk.
        settings() = {};
        EXPECT_EQ(demoClass::isAdcolonyAdAvailable(), available);
    }
}

}  // namespace
