/*
 * Checks that saved files and settings come through missing folders, full disks, damage, killed
 * processes and many savers at once. The Storage tests work on real files: they save through
 * files() or settings(), then read back with a fresh Settings or straight from the disk, and
 * compare the error lines in record. The program defines flock and fstat itself, and these pass
 * calls on to the C library unless a test has put a fault in nextFault. Other processes are played
 * by fork, and a child ends by _exit or a signal, so it doesn't go on to run the remaining tests.
 */
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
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

// The system calls that a save makes, with a fault that a test may put in the next one.
enum class Fault { None, LockFails, StatusAfterLockFails };
// Good for one failure: the wrapper that acts on it sets it back to None before it returns.
Fault nextFault = Fault::None;

template <typename Call>
Call real(const char* name) {
    // RTLD_NEXT finds the definition after this program's own in the search order. A plain lookup
    // would find the wrapper itself, which would then call itself without end.
    return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int flock(int descriptor, int operation) {
    static const auto call = real<int (*)(int, int)>("flock");
    // The operation must be exactly LOCK_EX. A request with LOCK_NB added goes through and leaves
    // the fault in wait for a later call.
    if (nextFault == Fault::LockFails && operation == LOCK_EX) {
        nextFault = Fault::None;
        errno = ENOLCK;
        return -1;
    }
    return call(descriptor, operation);
}

extern "C" int fstat(int descriptor, struct stat* status) {
    static const auto call = real<int (*)(int, struct stat*)>("fstat");
    // The real call comes first, to learn what the descriptor is. The fault is spent on a regular
    // file alone, so the status of a folder or a device passes through and leaves it set.
    if (nextFault == Fault::StatusAfterLockFails && call(descriptor, status) == 0 &&
        S_ISREG(status->st_mode)) {
        nextFault = Fault::None;
        errno = EIO;
        return -1;
    }
    return call(descriptor, status);
}

namespace {

// A set, because a directory is listed in no fixed order and the tests compare the whole contents.
std::set<std::string> namesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename());
    return names;
}

class Storage : public EngineTest {
protected:
    static void store(int value) {
        settings().setInt("key", value);
        settings().flush();
    }

    // What a new process would read.
    static int stored() { return Settings().getInt("key"); }
};

// Two levels of the path are missing. Reading there gives the default 0 and no error line, since
// having no settings yet is no damage.
TEST_F(Storage, AMissingDirectoryIsMade) {
    files().writable = data.path() / "not" / "yet";
    EXPECT_EQ(stored(), 0);
    store(-7);
    EXPECT_EQ(stored(), -7);
    EXPECT_EQ(record.errors, Lines{});
}

// No folder can be made where a regular file stands, so the value lives in memory alone and the
// file in the way keeps its contents.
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
        // With the signal ignored, the write that goes over the limit comes back as an error
        // instead of ending the process. The limit must be gone before the later flush, hence the
        // inner block.
        const FullDisk full(SIG_IGN);
        store(2);
    }
    EXPECT_THAT(record.errors, ElementsAre(AllOf(StartsWith("cannot save"), HasSubstr("too large"))));
    EXPECT_EQ(stored(), 1);
    // One entry is the settings file itself, so the failed save left no draft beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.path()), {}), 1);
    // Nothing is set anew before this flush: the 2 that couldn't be written must still count as
    // unsaved.
    settings().flush();
    EXPECT_EQ(stored(), 2);
}

TEST_F(Storage, AKillInTheMiddleOfASaveLeavesTheOldFileWhole) {
    store(1);
    const pid_t saver = fork();
    if (saver == 0) {
        // SIGKILL can't be caught, so no destructor or handler in the child gets to tidy up after
        // the broken save.
        const FullDisk full([](int) { std::raise(SIGKILL); });
        store(2);
        // Reached only if the save was not cut short, and then the check for SIGKILL in the parent
        // fails.
        _exit(0);
    }
    int status = 0;
    waitpid(saver, &status, 0);
    ASSERT_TRUE(testing::KilledBySignal(SIGKILL)(status));
    EXPECT_EQ(stored(), 1);
    // A save after the kill must work as usual, whatever the dead process left in the folder.
    store(3);
    EXPECT_EQ(stored(), 3);
    EXPECT_EQ(record.errors, Lines{});
}

TEST_F(Storage, DamagedSettingsGiveOneLineAndTheDefaults) {
    store(1);
    const auto file = data.path() / "settings.xml";
    const std::string whole = readFile(file).value();
    // Besides garbled bytes: a wrong root element, a number with a letter after it, and a number
    // too big for an int.
    Lines damaged = {garbled(whole), "<plist/>", R"(<settings><setting key="key" value="1x"/></settings>)",
                     R"(<settings><setting key="key" value="99999999999"/></settings>)"};
    // Every cut that loses at least the last '>'. If that is at index 99, the lengths run from 0
    // to 99 and the longest text stops just before it. A text that lacks only what follows the '>'
    // is not tried, as it may well be whole.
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
    // The plus turns each lambda into a plain function pointer, so that the list has one element
    // type. In turn: a link to itself, a folder, a pipe that nobody writes to, a link to an
    // endless device, and a socket.
    const auto makeUnreadable = {
        +[](const std::filesystem::path& at) { std::filesystem::create_symlink(at.filename(), at); },
        +[](const std::filesystem::path& at) { std::filesystem::create_directory(at); },
        +[](const std::filesystem::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0644), 0); },
        +[](const std::filesystem::path& at) { std::filesystem::create_symlink("/dev/zero", at); },
        +[](const std::filesystem::path& at) {
            sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
            // One byte less than the array, which starts zeroed, so the path always ends in a
            // zero.
            std::strncpy(address.sun_path, at.c_str(), sizeof address.sun_path - 1);
            const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
            ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
            // Closing the socket leaves its name in the folder, and that is what the settings then
            // meet.
            close(listener);
        },
    };
    for (const auto makeUnreadableAt : makeUnreadable) {
        std::filesystem::remove_all(file);
        makeUnreadableAt(file);
        // symlink_status looks at the link and not at its target, so a link replaced by a regular
        // file would show as a change.
        const auto before = std::filesystem::symlink_status(file).type();
        record = {};
        // Reads the file again, so that the object knows its settings were unreadable before it is
        // asked to save. The one line expected below covers both the failed read and the save that
        // was held back.
        settings() = Settings();
        store(5);
        EXPECT_EQ(settings().getInt("key"), 5);
        EXPECT_THAT(record.errors, ElementsAre(StartsWith("cannot read settings")));
        EXPECT_EQ(std::filesystem::symlink_status(file).type(), before);
    }
}

TEST_F(Storage, AFileThatClaimsAHugeSizeIsDamaged) {
    // 100 GiB, too much for a 32-bit shift, hence the wide type. Where the file system has sparse
    // files, resize_file takes next to no space for it.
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
    // Damaged settings are replaced by the next save, unlike those that can't be read, which are
    // kept.
    store(4);
    EXPECT_EQ(stored(), 4);
}

TEST_F(Storage, DraftsAreUniqueAndThoseLeftBehindAreRemoved) {
    constexpr int kSavers = 6;
    constexpr int kSaves = 40;
    writeFile(data.path() / "shared.txt.draft", "left by an older game");
    writeFile(data.path() / "shared.txt.0123abcd.draft", "left by a killed one");
    writeFile(data.path() / "other.txt.0123abcd.draft", "another file's");
    const int held = open((data.path() / "shared.txt.held.draft").c_str(), O_WRONLY | O_CREAT, 0644);
    // The lock marks this draft as in use, so it must outlast the savers. It belongs to the open
    // file, which the forked children share, and goes when the parent closes it after the last
    // check.
    ASSERT_EQ(flock(held, LOCK_EX), 0);

    std::vector<pid_t> savers;
    for (int saver = 0; saver < kSavers; ++saver) {
        savers.push_back(fork());
        // The parent goes on to fork the next saver; the child falls through to its saves and
        // leaves by _exit. Its count of failures is at most 40, which fits in an exit status.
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
    // One letter all through, at full length, shows that the file came from a single save and is
    // not a mixture of two.
    EXPECT_EQ(last, std::string(1000, last.at(0)));
    EXPECT_EQ(namesIn(data.path()),
              (std::set<std::string>{"other.txt.0123abcd.draft", "shared.txt", "shared.txt.held.draft"}));
    close(held);
}

// When the lock fails, the save fails, the old picture stays and the draft is removed. When one
// status call fails, the save still succeeds and again leaves nothing behind.
TEST_F(Storage, ADraftWhoseLockOrStatusFailsIsRemovedAndNotTakenAsHeld) {
    files().save("picture.png", "old");
    nextFault = Fault::LockFails;
    EXPECT_FALSE(files().save("picture.png", "new"));
    EXPECT_THAT(record.errors,
                ElementsAre(AllOf(StartsWith("cannot save"), HasSubstr("No locks available"))));
    EXPECT_EQ(readFile(data.path() / "picture.png"), "old");
    EXPECT_EQ(namesIn(data.path()), std::set<std::string>{"picture.png"});

    nextFault = Fault::StatusAfterLockFails;
    EXPECT_TRUE(files().save("picture.png", "new"));
    EXPECT_EQ(readFile(data.path() / "picture.png"), "new");
    EXPECT_EQ(namesIn(data.path()), std::set<std::string>{"picture.png"});
}

TEST_F(Storage, ASaveThatKeepsFailingSaysSoOnce) {
    files().writable = data.path() / "file";
    writeFile(files().writable, "someone else's");
    for (int flush = 0; flush < 3; ++flush) {
        store(flush);
        files().save("picture.png", "pixels");
    }
    // Six failed saves give two lines, one for each file name.
    EXPECT_THAT(record.errors, ElementsAre(HasSubstr("settings.xml"), HasSubstr("picture.png")));
}

TEST_F(Storage, EachSaveKeepsWhatAnotherProcessSavedSinceThisOneRead) {
    settings().setInt("shared", 1);
    settings().setInt("mine", 1);
    settings().flush();
    const pid_t other = fork();
    if (other == 0) {
        // A forked child starts with the parent's settings in memory. Reading afresh makes it
        // behave like a process of its own.
        settings() = Settings();
        settings().setInt("shared", 2);
        settings().setInt("theirs", 2);
        settings().flush();
        _exit(0);
    }
    waitpid(other, nullptr, 0);
    // The parent still remembers shared as 1 but changed only mine since its last flush. Its save
    // must write that change over what is on the disk now, which gives 3, 2 and 2.
    settings().setInt("mine", 3);
    settings().flush();
    Settings now;
    EXPECT_EQ(std::tuple(now.getInt("mine"), now.getInt("shared"), now.getInt("theirs")),
              std::tuple(3, 2, 2));
}

TEST_F(Storage, ManyProcessesSavingOnOneFolderLoseNoChangeAndLeaveWholeFiles) {
    constexpr int kSetters = 6;
    constexpr int kPainters = 3;
    constexpr int kRounds = 25;
    const std::string picture = "Image_Save.png";
    std::vector<pid_t> savers;
    for (int saver = 0; saver < kSetters + kPainters; ++saver) {
        savers.push_back(fork());
        if (savers.back() != 0) continue;
        int failed = 0;
        for (int round = 1; round <= kRounds; ++round) {
            // Savers 0 to 5 write settings and 6 to 8 write the picture. All setters fight over
            // "language", while each has a "round of" key to itself, where an update lost at the
            // end would show as less than 25.
            if (saver >= kSetters) {
                failed += files().save(picture, std::string(20'000, static_cast<char>('a' + saver))) ? 0 : 1;
                continue;
            }
            settings().setInt("language", saver);
            settings().setInt(formatted("round of %d", saver), round);
            settings().flush();
        }
        _exit(failed);
    }
    for (const pid_t saver : savers) {
        int status = 0;
        waitpid(saver, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "failed saves: " << WEXITSTATUS(status);
    }
    ASSERT_TRUE(Settings::parse(readFile(data.path() / "settings.xml").value_or("")));
    Settings stored;
    // The check with has() matters because saver 0 writes 0, the same as the default for a missing
    // key.
    EXPECT_TRUE(stored.has("language") && stored.getInt("language") < kSetters) << stored.getInt("language");
    for (int setter = 0; setter < kSetters; ++setter)
        EXPECT_EQ(stored.getInt(formatted("round of %d", setter)), kRounds) << setter;
    const std::string last = readFile(data.path() / picture).value();
    EXPECT_EQ(last, std::string(20'000, last.at(0)));
    EXPECT_EQ(namesIn(data.path()), (std::set<std::string>{picture, "settings.xml"}));
    EXPECT_EQ(record.errors, Lines{});
}

TEST_F(Storage, OnlyPlainNamesInsideTheAssetsAreAssets) {
    files().assets = data.path() / "assets";
    std::filesystem::create_directories(files().assets / "inner");
    writeFile(files().assets / "inner" / "kept.png", "");
    writeFile(data.path() / "outside.png", "");
    EXPECT_TRUE(files().findAsset("inner/kept.png"));
    // The file outside does exist, so the last three names are refused for where they lead and not
    // because nothing is there.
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
        // 200,000 levels, opened and then closed again: a parser or destructor that called itself
        // for each level would run out of stack.
        for (int level = 0; level < 200'000; ++level) deep += tag;
    }
    // 1e999 is beyond a double, and "last" is a key with no value after it. Both must read as 0
    // like an absent key, and the good value before them must survive.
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
