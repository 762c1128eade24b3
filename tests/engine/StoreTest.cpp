/*
 * Tests the store's file through whole runs of the engine: a run sets values and ends, and a
 * second run on the same folder shows what was kept. In between, the file is locked, damaged,
 * blocked or copied, and a NoticeBoard catches what the player is told. The first engine lives in
 * a block of its own because a running copy holds the file, so it must be gone before the next one
 * starts. Devices are declared before the engines that are given their address, so that they
 * outlive them.
 */
#include <csignal>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/Store.h"
#include "support/TestEngine.h"

namespace tricklet {
namespace {

// Keeps the last text as its own string, since a string_view need not stay valid after the call.
struct NoticeBoard : Device {
    int notices = 0;
    std::string last;
    void ShowNotice(std::string_view text) override {
        ++notices;
        last = text;
    }
};

/// Another copy of the game's hold on the store's file, as it takes it.
class OtherCopy {
public:
    // Opens the file anew. flock ties a lock to the open file description, so this one conflicts
    // with the game's lock even inside the same process.
    explicit OtherCopy(const std::filesystem::path& file)
        : file_(open(file.c_str(), O_RDWR | O_CREAT, 0644)) {}
    // A copy would close the same descriptor a second time.
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;
    ~OtherCopy() { close(file_); }

    // LOCK_NB makes it answer at once instead of waiting. A lock that is gained stays until the
    // destructor closes the file.
    bool Locks() const { return flock(file_, LOCK_EX | LOCK_NB) == 0; }

private:
    int file_;
};

/// Another program's hold on the store's file: its write lock, taken at once and let go when asked.
class OtherProgram {
public:
    explicit OtherProgram(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &database_);
        // BEGIN IMMEDIATE takes SQLite's write lock without waiting for a first write, so no other
        // connection can write until this one commits or closes.
        EXPECT_EQ(sqlite3_exec(database_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;
    ~OtherProgram() { sqlite3_close(database_); }

    void LetGo() { sqlite3_exec(database_, "COMMIT", nullptr, nullptr, nullptr); }

private:
    sqlite3* database_ = nullptr;
};

TEST(Store, KeepsValuesWithTheirTypes) {
    const TempFolder folder;
    // The key holds a quote and a comment mark, which would break a statement pasted together from
    // text. The string is five bytes, "12", a zero and the two bytes of é, so it has to be stored
    // by its length and not up to the zero.
    const Store::Values saved{{"float", 2.f}, {"int", -3}, {"text'; --", std::string("12\0é", 5)}};
    {
        TestEngine game({.dataFolder = folder.Path() / "new"});
        for (const auto& [key, value] : saved) Store::I().Set(key, value);
        Store::I().SetInt("gone", 1);
        game.Step();
        // No step follows, so the deletion reaches the file only if the end of the engine writes
        // it.
        Store::I().Delete("gone");
    }
    TestEngine game({.dataFolder = folder.Path() / "new"});
    EXPECT_EQ(Store::I().All(), saved);
    // A value is not converted to another type: asking for an int where a float is stored gives
    // the default, 9.
    EXPECT_EQ(Store::I().GetInt("float", 9), 9);
}

TEST(StoreDeathTest, AKillKeepsWholeStepsOnly) {
    const TempFolder folder;
    // SIGKILL runs no destructors, so the 0 set after the step must be lost while the 1 from
    // before it is already in the file. EXPECT_EXIT runs this in a child process, and the parent
    // lives on to open the folder.
    const auto playAndDie = [&] {
        TestEngine game({.dataFolder = folder.Path()});
        Store::I().SetInt("tips", 1);
        game.Step();
        Store::I().SetInt("tips", 0);
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");
    TestEngine game({.dataFolder = folder.Path()});
    EXPECT_EQ(Store::I().GetInt("tips"), 1);
}

TEST(Store, AWriteWaitsForAnotherProgramToLetGo) {
    const TempFolder folder;
    NoticeBoard device;
    {
        TestEngine game({.dataFolder = folder.Path(), .device = &device});
        OtherProgram other(folder.Path() / "progress.sqlite");
        // Declared after other, so it is joined before that connection closes. The 300
        // milliseconds are real time, which the step has to sit out rather than give up with a
        // notice.
        const std::jthread briefly([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            other.LetGo();
        });
        Store::I().SetInt("level", 2);
        game.Step();
        EXPECT_EQ(device.notices, 0);
    }
    TestEngine game({.dataFolder = folder.Path()});
    EXPECT_EQ(Store::I().GetInt("level"), 2);
}

TEST(Store, AFileHeldTooLongIsToldOnceAndPlayGoesOn) {
    const TempFolder folder;
    NoticeBoard device;
    {
        TestEngine game({.dataFolder = folder.Path(), .device = &device});
        OtherProgram other(folder.Path() / "progress.sqlite");
        Store::I().SetInt("level", 2);
        // The lock is still held when this step tries to write, so it ends in a notice and the
        // change stays in memory for the retries.
        game.Step();
        EXPECT_EQ(device.notices, 1);
        // The retries fail at once rather than stop the game while they wait.
        const auto start = std::chrono::steady_clock::now();
        game.Wait(5);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        other.LetGo();
        game.Wait(3);
        EXPECT_EQ(device.notices, 1);
    }
    TestEngine game({.dataFolder = folder.Path()});
    EXPECT_EQ(Store::I().GetInt("level"), 2);
}

TEST(Store, ADamagedFileIsKeptAndThePlayerIsTold) {
    const TempFolder folder;
    // These bytes lack SQLite's header, so they cannot be opened as a database. The name damaged-1
    // is taken by an older file of 5 bytes, so this one has to move to the next number without
    // overwriting it.
    folder.Write("progress.sqlite", std::string(4096, 'x'));
    folder.Write("progress.sqlite.damaged-1", "older");
    NoticeBoard device;
    TestEngine game({.dataFolder = folder.Path(), .device = &device});
    Store::I().SetInt("key", 1);
    game.Step();
    EXPECT_EQ(device.notices, 1);
    EXPECT_EQ(file_size(folder.Path() / "progress.sqlite.damaged-1"), 5u);
    EXPECT_EQ(file_size(folder.Path() / "progress.sqlite.damaged-2"), 4096u);
}

TEST(Store, AFullDiskIsToldOnceAndTheChangesWait) {
    const TempFolder folder;
    NoticeBoard device;
    {
        TestEngine game({.dataFolder = folder.Path(), .device = &device});
        rlimit roomy{};
        getrlimit(RLIMIT_FSIZE, &roomy);
        // Lowers the soft limit alone. The hard limit stays, so that an ordinary process may raise
        // the soft one again.
        const rlimit full{0, roomy.rlim_max};
        // A write beyond the limit raises SIGXFSZ, which by default ends the process. With the
        // signal ignored, the write fails with an error instead, much as on a full disk.
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
        Store::I().SetInt("level", 2);
        game.Wait(5);
        // The limit holds for each file that the process writes, so it is lifted before a failing
        // check might have to write its message.
        setrlimit(RLIMIT_FSIZE, &roomy);
        std::signal(SIGXFSZ, handler);
        EXPECT_EQ(device.notices, 1);
    }
    TestEngine game({.dataFolder = folder.Path()});
    EXPECT_EQ(Store::I().GetInt("level"), 2);
}

TEST(Store, AFolderThatCannotBeWrittenIsToldAndUsedOnceItCanBe) {
    const TempFolder folder;
    folder.Write("blocked", "a file where the folder should be");
    NoticeBoard device;
    {
        // No folder can be made below an ordinary file, so the store has nowhere to write, yet it
        // must go on serving the value from memory.
        TestEngine game({.dataFolder = folder.Path() / "blocked" / "saves", .device = &device});
        Store::I().SetInt("level", 2);
        game.Wait(3);
        EXPECT_EQ(device.notices, 1);
        EXPECT_EQ(Store::I().GetInt("level"), 2);

        std::filesystem::remove(folder.Path() / "blocked");
        // Both values have to reach the new file, also level, which was set while the folder could
        // not be made.
        Store::I().SetInt("tips", 5);
        game.Wait(3);
    }
    TestEngine game({.dataFolder = folder.Path() / "blocked" / "saves"});
    EXPECT_EQ(Store::I().All(), (Store::Values{{"level", 2}, {"tips", 5}}));
}

TEST(Store, OneCopyOfTheGameAtATimeHasTheFile) {
    const TempFolder folder;
    {
        const TestEngine game({.dataFolder = folder.Path()});
        // The temporary closes its descriptor at the end of this statement.
        EXPECT_FALSE(OtherCopy(folder.Path() / "progress.sqlite").Locks());
    }
    const OtherCopy other(folder.Path() / "progress.sqlite");
    // The lock is now held until the test ends, so the engine below meets it as a second copy of
    // the game would.
    ASSERT_TRUE(other.Locks());
    EXPECT_THROW(TestEngine({.dataFolder = folder.Path()}), Store::InUse);
}

TEST(Store, AfterAQuietMomentTheFileAloneHoldsEverything) {
    const TempFolder folder, backup;
    {
        TestEngine game({.dataFolder = folder.Path()});
        Store::I().SetInt("level", 2);
        // SQLite can keep recent commits in a companion file beside the database, and the copy
        // below would leave that behind. This pause has to be enough for the main file to be
        // complete.
        game.Wait(1.5f);
        // A player's backup, taken while the game runs, copies the one file.
        copy_file(folder.Path() / "progress.sqlite", backup.Path() / "progress.sqlite");
    }
    TestEngine game({.dataFolder = backup.Path()});
    EXPECT_EQ(Store::I().GetInt("level"), 2);
}

TEST(Store, WhatIsInTheFilesPlaceIsNamed) {
    const TempFolder folder;
    const std::filesystem::path file = folder.Path() / "progress.sqlite";
    // Pairs an action that puts something in the file's place with words that the notice must
    // contain. The link points below a folder that does not exist, so it leads nowhere.
    std::vector<std::pair<std::function<void()>, std::string>> cases{
        {[&] { create_directory(file); }, "is a folder"},
        {[&] { mkfifo(file.c_str(), 0644); }, "is not an ordinary file"},
        {[&] { create_symlink(folder.Path() / "gone" / "saves", file); }, "is a link to"},
        {[&] { folder.Write("progress.sqlite", ""); }, "was an empty file, so the game starts afresh"},
    };
    // Permissions stop everyone but root.
    if (geteuid() != 0) {
        cases.emplace_back(
            [&] {
                folder.Write("progress.sqlite", "x");
                chmod(file.c_str(), 0);
            },
            "may not be read or written");
    }
    for (const auto& [make, told] : cases) {
        // Clears away what the previous case left, whose engine ended with its pass of the loop.
        // For a link, remove_all deletes the link itself and not its target.
        remove_all(file);
        SCOPED_TRACE(told);
        make();
        NoticeBoard device;
        TestEngine game({.dataFolder = folder.Path(), .device = &device});
        Store::I().SetInt("level", 2);
        game.Step();
        EXPECT_THAT(device.last, testing::HasSubstr(told));
    }
}

}  // namespace
}  // namespace tricklet
