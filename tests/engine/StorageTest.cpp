#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <set>

#include "engine/services/PropertyList.h"
#include "engine/services/Services.h"
#include "tests/engine/Damage.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

class Storage : public EngineTest {
protected:
    static void store(int value) {
        settings().setInt("key", value);
        settings().flush();
    }

    // What a new process would read.
    static int stored() { return Settings().getInt("key"); }
};

TEST_F(Storage, AMissingDirectoryIsMade) {
    files().writable = data.path() / "not" / "yet";
    EXPECT_EQ(stored(), 0);
    store(-7);
    EXPECT_EQ(stored(), -7);
    EXPECT_EQ(record.errors, Lines{});
}

TEST_F(Storage, AFileInPlaceOfTheDirectoryGivesALineAndSettingsLastForTheRun) {
    files().writable = data.path() / "file";
    writeFile(files().writable, "someone else's");
    store(7);
    EXPECT_THAT(record.errors, ElementsAre(AllOf(StartsWith("cannot save"), HasSubstr("Not a directory"))));
    EXPECT_EQ(settings().getInt("key"), 7);
    EXPECT_EQ(readFile(files().writable), "someone else's");
}

TEST_F(Storage, AFullDiskLeavesTheOldFileWholeAndTheNextFlushCatchesUp) {
    store(1);
    {
        const FullDisk full(SIG_IGN);
        store(2);
    }
    EXPECT_THAT(record.errors, ElementsAre(AllOf(StartsWith("cannot save"), HasSubstr("too large"))));
    EXPECT_EQ(stored(), 1);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.path()), {}), 1);
    settings().flush();
    EXPECT_EQ(stored(), 2);
}

TEST_F(Storage, AKillInTheMiddleOfASaveLeavesTheOldFileWhole) {
    store(1);
    const pid_t saver = fork();
    if (saver == 0) {
        const FullDisk full([](int) { std::raise(SIGKILL); });
        store(2);
        _exit(0);
    }
    int status = 0;
    waitpid(saver, &status, 0);
    ASSERT_TRUE(testing::KilledBySignal(SIGKILL)(status));
    EXPECT_EQ(stored(), 1);
    store(3);
    EXPECT_EQ(stored(), 3);
    EXPECT_EQ(record.errors, Lines{});
}

TEST_F(Storage, DamagedSettingsGiveOneLineAndTheDefaults) {
    store(1);
    const auto file = data.path() / "settings.xml";
    const std::string whole = readFile(file).value();
    Lines damaged = {garbled(whole), "<plist/>", R"(<settings><setting key="key" value="1x"/></settings>)",
                     R"(<settings><setting key="key" value="99999999999"/></settings>)"};
    for (std::size_t length = 0; length <= whole.rfind('>'); ++length)
        damaged.push_back(whole.substr(0, length));

    for (const std::string& text : damaged) {
        writeFile(file, text);
        record = {};
        EXPECT_EQ(stored(), 0) << text;
        EXPECT_THAT(record.errors, ElementsAre(StartsWith("damaged settings"))) << text;
    }
}

TEST_F(Storage, SettingsThatCannotBeReadAreKeptAndNotSavedOver) {
    const auto file = data.path() / "settings.xml";
    const auto makeUnreadable = {
        +[](const std::filesystem::path& at) { std::filesystem::create_symlink(at.filename(), at); },
        +[](const std::filesystem::path& at) { std::filesystem::create_directory(at); },
    };
    for (const auto makeUnreadableAt : makeUnreadable) {
        std::filesystem::remove_all(file);
        makeUnreadableAt(file);
        const auto before = std::filesystem::symlink_status(file).type();
        record = {};
        settings() = Settings();
        store(5);
        EXPECT_EQ(settings().getInt("key"), 5);
        EXPECT_THAT(record.errors, ElementsAre(StartsWith("cannot read settings")));
        EXPECT_EQ(std::filesystem::symlink_status(file).type(), before);
    }
}

TEST_F(Storage, AFileThatClaimsAHugeSizeIsDamaged) {
    constexpr std::uintmax_t kHuge = std::uintmax_t{100} << 30;
    files().assets = data.path();
    for (const char* name : {"picture.png", "list.plist", "clip.mp3"}) {
        writeFile(data.path() / name, "");
        std::filesystem::resize_file(data.path() / name, kHuge);
        record = {};
        EXPECT_FALSE(files().readAsset(name));
        EXPECT_THAT(record.errors, ElementsAre(std::string("damaged asset ") + name));
    }

    record = {};
    writeFile(data.path() / "settings.xml", "");
    std::filesystem::resize_file(data.path() / "settings.xml", kHuge);
    EXPECT_EQ(stored(), 0);
    EXPECT_THAT(record.errors, ElementsAre(AllOf(StartsWith("damaged settings"), HasSubstr("larger than"))));
    store(4);
    EXPECT_EQ(stored(), 4);
}

TEST_F(Storage, DraftsAreUniqueAndThoseLeftBehindAreRemoved) {
    constexpr int kSavers = 6;
    constexpr int kSaves = 40;
    const auto everyName = [this] {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(data.path()))
            names.insert(entry.path().filename());
        return names;
    };
    writeFile(data.path() / "shared.txt.draft", "left by an older game");
    writeFile(data.path() / "shared.txt.0123abcd.draft", "left by a killed one");
    writeFile(data.path() / "other.txt.0123abcd.draft", "another file's");
    const int held = open((data.path() / "shared.txt.held.draft").c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_EQ(flock(held, LOCK_EX), 0);

    std::vector<pid_t> savers;
    for (int saver = 0; saver < kSavers; ++saver) {
        savers.push_back(fork());
        if (savers.back() != 0) continue;
        int failed = 0;
        for (int save = 0; save < kSaves; ++save)
            failed += files().save("shared.txt", std::string(1000, static_cast<char>('a' + saver))) ? 0 : 1;
        _exit(failed);
    }
    for (const pid_t saver : savers) {
        int status = 0;
        waitpid(saver, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "failed saves: " << WEXITSTATUS(status);
    }
    const std::string last = readFile(data.path() / "shared.txt").value();
    EXPECT_EQ(last, std::string(1000, last.at(0)));
    EXPECT_EQ(everyName(),
              (std::set<std::string>{"other.txt.0123abcd.draft", "shared.txt", "shared.txt.held.draft"}));
    close(held);
}

TEST_F(Storage, OnlyPlainNamesInsideTheAssetsAreAssets) {
    files().assets = data.path() / "assets";
    std::filesystem::create_directories(files().assets / "inner");
    writeFile(files().assets / "inner" / "kept.png", "");
    writeFile(data.path() / "outside.png", "");
    EXPECT_TRUE(files().findAsset("inner/kept.png"));
    for (const std::string& name :
         Lines{"", "/etc/passwd", "../outside.png", "inner/../../outside.png", data.path() / "outside.png"}) {
        record = {};
        EXPECT_FALSE(files().findAsset(name)) << name;
        EXPECT_THAT(record.errors, ElementsAre("missing asset " + name));
    }
}

TEST(PropertyList, OddValuesReadAsEmptyAndDeepNestingDoesNotExhaustTheStack) {
    std::string deep;
    for (const char* tag : {"<array>", "</array>"}) {
        for (int level = 0; level < 200'000; ++level) deep += tag;
    }
    const auto list = PropertyList::parse(
        "<plist><dict><key>good</key><real>1.5</real><key>nan</key><real>nan</real>"
        "<key>huge</key><real>1e999</real><key>deep</key>" +
        deep + "<key>last</key></dict></plist>");
    ASSERT_TRUE(list);
    EXPECT_EQ((*list)["good"].number(), 1.5);
    for (const char* key : {"nan", "huge", "deep", "last", "absent"})
        EXPECT_EQ((*list)[key].number(), 0) << key;
    EXPECT_FALSE(PropertyList::parse("<plist><array/></plist>"));
}

}  // namespace
