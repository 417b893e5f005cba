#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/services/PropertyList.h"
#include "engine/services/Services.h"
#include "tests/engine/Damage.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// While it lives no file grows past a few bytes, and the write that tries calls `onOverflow`.
class FullDisk {
public:
    explicit FullDisk(void (*onOverflow)(int)) : handlerBefore_(std::signal(SIGXFSZ, onOverflow)) {
        getrlimit(RLIMIT_FSIZE, &limitBefore_);
        const rlimit limit{20, limitBefore_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limitBefore_);
        std::signal(SIGXFSZ, handlerBefore_);
    }

private:
    void (*handlerBefore_)(int);
    rlimit limitBefore_{};
};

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
