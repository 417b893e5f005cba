/*
 * Plays the game's clips through the real mixer and judges it by what comes out. With SDL's "disk"
 * driver the sound lands in a file, where silence is a run of zero bytes; with "dummy" it goes
 * nowhere, and the recorded log and error lines tell the result. A test calls useDriver first,
 * which builds the services afresh, and the fixture drops the mixer again at the end. Clips are
 * also damaged on purpose, down to single frames, to see that each bad file gives one line.
 */
#include <thread>

#include "engine/services/Services.h"
#include "platform/MixerAudio.h"
#include "platform/Mp3.h"
#include "tests/engine/Damage.h"
#include "tests/support/GameTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

constexpr const char* kTune = "Tandrel_Screen 1.mp3";

constexpr std::size_t kHeaderSize = 4;
// The side information of an MPEG-1 Layer III frame is 17 bytes in mono and 32 in stereo.
constexpr std::size_t kMonoSideInformation = 17;

// Each frame's bytes after its first `kept`. For clips of MPEG-1 Layer III at 44.1 kHz, as the game's own
// are.
std::string garbledInEachFrame(std::string clip, std::size_t kept) {
    constexpr int kKilobitRates[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    // Seeded the same way each time, so the damage is the same in every run.
    std::minstd_rand random;
    for (std::size_t at = 0; at + kHeaderSize < clip.size() && clip[at] == '\xff';) {
        const auto third = static_cast<unsigned char>(clip[at + 2]);
        // The top four bits of the third byte choose the rate and its second lowest bit adds a
        // byte of padding. At 128 kilobits that is 18,432,000 / 44,100, cut to 417, or 418 with
        // padding.
        const std::size_t size = 144 * 1000 * kKilobitRates[third >> 4] / 44100 + (third >> 1 & 1);
        for (std::size_t index = at + kept; index < std::min(at + size, clip.size()); ++index)
            clip[index] = static_cast<char>(random());
        // A rate of 0 from either end of the table gives a size of 0 or 1. The step of at least a
        // header keeps the loop moving.
        at += std::max(size, kHeaderSize);
    }
    return clip;
}

class Mixer : public testing::Test {
protected:
    // Runs before the members are destroyed, so the mixer is gone before the folder that it writes
    // to.
    ~Mixer() override { audio() = {}; }

    // The "disk" driver writes what it would play to a file.
    void useDriver(const char* driver) {
        audio() = {};
        setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("SDL_DISKAUDIOFILE", output().c_str(), 1);
        platform::installServices({.seed = 1, .audible = false});
        installRecorders(record = {});
        // Comes last because the recorders put their own audio in place, which the real mixer has
        // to replace.
        audio() = Audio(platform::makeMixerAudio());
    }

    // Whether there is any sound in the next half second, once what was mixed already has gone out.
    bool audible() const {
        constexpr std::size_t kHalfSecond = 44100;
        // Half a second is 44,100 bytes here. With 100,000 bytes already out, a quarter of a
        // second is skipped as mixed earlier, and the bytes from 122,050 up to at least 166,150
        // are searched.
        const std::size_t from = played(0).size() + kHalfSecond / 2;
        return played(from + kHalfSecond).find_first_not_of('\0', from) != std::string::npos;
    }

    TemporaryDirectory scratch;
    Record record;

private:
    std::filesystem::path output() const { return scratch.path() / "played.raw"; }

    std::string played(std::size_t leastBytes) const {
        // Waits for the driver to write that much. file_size throws if there is no file yet, so a
        // sound must have opened the device before.
        while (std::filesystem::file_size(output()) < leastBytes) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return readFile(output()).value();
    }
};

TEST_F(Mixer, MusicTakesAVolumeThatWasSetBeforeTheDeviceOpened) {
    useDriver("disk");
    audio().setMusicVolume(0);
    audio().playMusic(kTune);
    EXPECT_FALSE(audible());
    audio().setMusicVolume(0.2f);
    EXPECT_TRUE(audible());
}

TEST_F(Mixer, EffectsPauseResumeAndStopByTheirId) {
    useDriver("disk");
    const unsigned first = audio().playEffect(kTune);
    audio().setEffectsPaused(true);
    EXPECT_FALSE(audible());
    audio().setEffectsPaused(false);
    EXPECT_TRUE(audible());

    audio().stopAllEffects();
    const unsigned second = audio().playEffect(kTune);  // on the channel that the first had
    // The first id is out of date although its channel is in use again, so stopping it must leave
    // the second effect playing.
    audio().stopEffect(first);
    EXPECT_TRUE(audible());
    audio().stopEffect(second);
    EXPECT_FALSE(audible());
}

TEST_F(Mixer, EveryClipOfTheGamePlays) {
    useDriver("dummy");
    for (const auto& file : std::filesystem::directory_iterator(files().assets)) {
        if (file.path().extension() == ".mp3") audio().playEffect(file.path().filename());
    }
    // Makes sure that the loop really found clips, since an empty folder would give no errors
    // either.
    EXPECT_THAT(record.log, testing::Contains("sound tap button.mp3"));
    EXPECT_EQ(record.errors, Lines{});
}

TEST_F(Mixer, ADamagedClipGivesOneLineAndNoChatterFromTheDecoder) {
    const std::string whole = readFile(platform::defaultAssetsDirectory() / "pibblovane.mp3").value();
    for (const std::string& bytes :
         Lines{"", "not a sound at all", "ID3 is no tag", whole.substr(0, 30), whole.substr(0, 1000),
               whole.substr(1), garbled(whole), garbledInEachFrame(whole, kHeaderSize),
               garbledInEachFrame(whole, kHeaderSize + kMonoSideInformation)}) {
        SCOPED_TRACE(bytes.size());
        // Starts over for each kind of damage, with an empty record, so the same two names can be
        // reported again.
        useDriver("dummy");
        files().assets = scratch.path();
        for (const char* name : {"effect.mp3", "music.mp3"}) writeFile(scratch.path() / name, bytes);
        testing::internal::CaptureStderr();
        // The second round plays the same bad files again and must add no line.
        for (int again = 0; again < 2; ++again) {
            audio().playEffect("effect.mp3");
            audio().playMusic("music.mp3");
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(record.errors, (Lines{"damaged asset effect.mp3", "damaged asset music.mp3"}));
    }
}

TEST(Mp3, TagsAreNoDamage) {
    using namespace std::string_literals;
    const std::string clip = readFile(platform::defaultAssetsDirectory() / "tap button.mp3").value();
    // The tag's size is held in groups of seven bits: 1 and 2 make 1 * 128 + 2, the 130 bytes that
    // follow. The tag at the end is 3 + 125 = 128 bytes. The s suffix keeps the zeros inside the
    // literal.
    EXPECT_TRUE(platform::isWholeMp3("ID3\4\0\0\0\0\1\2"s + std::string(130, '\0') + clip + "TAG" +
                                     std::string(125, ' ')));
}

TEST_F(Mixer, WithoutADeviceThereIsOneLineAndSilentPlay) {
    useDriver("no-such-driver");
    audio().playMusic(kTune);
    // Even without a device, playEffect returns an id that stopEffect must accept.
    audio().stopEffect(audio().playEffect("tap button.mp3"));
    audio().setEffectsPaused(true);
    audio().resumeMusic();
    audio().setEffectsVolume(1);
    audio().stopAllEffects();
    EXPECT_THAT(record.errors, ElementsAre(StartsWith("no sound device")));
}

TEST_F(Mixer, VolumesAreHeldBetweenZeroAndOne) {
    // Only the recorders are installed here, so the values seen are those that Audio passes on
    // after limiting them.
    installRecorders(record);
    for (const auto& [asked, held] : {std::pair{-1.0f, 0.0f}, {2.0f, 1.0f}}) {
        audio().setMusicVolume(asked);
        audio().setEffectsVolume(asked);
        EXPECT_EQ(record.musicVolume, held);
        EXPECT_EQ(record.effectsVolume, held);
    }
}

}  // namespace
