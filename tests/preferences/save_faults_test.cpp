// The save store against the faults of a hostile test: full and failing disks
// (through a VFS with injected faults, never a real full disk), crashes while
// a save is made or moved aside, files cut short, files that are not files, and
// a lock file deleted under a running game.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>

#include "preferences/child_process.h"
#include "preferences/faulty_disk.h"
#include "preferences/store_values.h"
#include "preferences/temp_folder.h"
#include "runtime/engine/log_capture.h"
#include "runtime/preferences/sqlite_preference_store.h"

namespace engine::testing {
namespace {

using Folder = std::filesystem::path;

constexpr const char* kCoins = "COINSEARNED";
constexpr const char* kAside = "save-data.damaged-20240101T000000Z.sqlite";

Folder saveFile(const Folder& folder) {
    return folder / SqlitePreferenceStore::kFileName;
}
Folder logFile(const Folder& folder) {
    return saveFile(folder).string() + "-wal";
}

// A save closed cleanly: one file, no log beside it.
void writeSave(const Folder& folder, int coins) {
    SqlitePreferenceStore store(folder);
    store.setInt(kCoins, coins);
    store.setString("GameMode", "challange");
    for (int i = 0; i < 5; ++i) store.setInt("player" + std::to_string(i), 1);
}

// What an older game left when it was killed while making its first save: the
// file written part of the way and the rollback journal that undoes it.
void leaveHotJournal(const Folder& folder) {
    const int code = runInChild([&] {
        sqlite3* db = nullptr;
        sqlite3_open(saveFile(folder).c_str(), &db);
        sqlite3_exec(db,
                     "PRAGMA cache_size = 1; BEGIN; CREATE TABLE t (x);"
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500)"
                     " INSERT INTO t SELECT randomblob(500) FROM n;",
                     nullptr, nullptr, nullptr);
        _exit(0);  // no commit, no close
        return 0;
    });
    ASSERT_EQ(code, 0);
    ASSERT_TRUE(std::filesystem::exists(saveFile(folder).string() + "-journal"));
}

struct Expected {
    int coinsRead;                  // what the store serves once open
    bool saving;                    // right after opening
    int errors;                     // error lines in the whole session
    const char* says;               // a fragment of some line
    bool allSaved;                  // at the end of the session, after a flush
    std::optional<int> coinsSaved;  // what the next, fault-free start reads
};

struct SaveFault {
    const char* name;
    std::function<void(const Folder&)> arrange;
    std::int64_t freeAtStart;
    std::function<void(SqlitePreferenceStore&, FaultyDisk&, const Folder&)> play;
    Expected expected;
    std::function<void(const Folder&)> afterwards = [](const Folder&) {};
};

std::string linesOf(const LogCapture& log) {
    std::string text;
    for (const LogLine& line : log.lines()) text += line.text + "\n";
    return text;
}

class SaveFaults : public ::testing::TestWithParam<SaveFault> {};

TEST_P(SaveFaults, KeepTheSaveAndSaySo) {
    const SaveFault& fault = GetParam();
    const Expected& expected = fault.expected;
    TempFolder temp;
    const Folder folder = temp / "save";
    std::filesystem::create_directories(folder);
    fault.arrange(folder);
    alarm(60);  // a store that blocks (on a named pipe) fails the test instead of hanging it
    {
        FaultyDisk disk(fault.freeAtStart);
        LogCapture log;
        {
            SqlitePreferenceStore store(folder);
            EXPECT_EQ(store.getInt(kCoins, 0), expected.coinsRead);
            EXPECT_EQ(store.saving(), expected.saving);
            fault.play(store, disk, folder);
            store.flush();
            EXPECT_EQ(store.allSaved(), expected.allSaved);
            EXPECT_EQ(store.unsavedReason().empty(), expected.allSaved) << store.unsavedReason();
        }
        EXPECT_EQ(log.count(log::Level::Error), expected.errors) << linesOf(log);
        if (expected.says) {
            EXPECT_TRUE(log.contains(expected.says)) << linesOf(log);
        }
    }
    alarm(0);
    if (expected.coinsSaved) {
        LogCapture log;
        SqlitePreferenceStore next(folder);
        EXPECT_TRUE(next.saving());
        EXPECT_EQ(next.getInt(kCoins, -1), *expected.coinsSaved);
        EXPECT_EQ(log.count(log::Level::Error), 0) << linesOf(log);
    }
    fault.afterwards(folder);
}

void nothing(const Folder&) {}

void setCoins(SqlitePreferenceStore& store, int coins) {
    store.setInt(kCoins, coins);
}

INSTANTIATE_TEST_SUITE_P(
    Store, SaveFaults,
    ::testing::Values(
        // Each set adds a page to the log; with 512 KiB free it fills after about
        // a hundred, and only a checkpoint gives its room back.
        SaveFault{"DiskFillsUpDuringALongSession",
                  [](const Folder& f) { writeSave(f, 1234); },
                  512 * 1024,
                  [](SqlitePreferenceStore& store, FaultyDisk&, const Folder&) {
                      for (int coins = 1235; coins <= 4234; ++coins) setCoins(store, coins);
                  },
                  {1234, true, 0, nullptr, true, 4234}},
        SaveFault{"DiskFullForAWhile",
                  [](const Folder& f) { writeSave(f, 1234); },
                  FaultyDisk::kUnlimited,
                  [](SqlitePreferenceStore& store, FaultyDisk& disk, const Folder&) {
                      disk.setFreeBytes(0);
                      setCoins(store, 2000);
                      store.setString("big", randomBytes(100 * 1024, 1));
                      setCoins(store, 2001);
                      store.flush();
                      EXPECT_FALSE(store.allSaved());
                      EXPECT_NE(store.unsavedReason().find("full"), std::string::npos);
                      disk.setFreeBytes(FaultyDisk::kUnlimited);
                      setCoins(store, 2002);
                  },
                  {1234, true, 1, "saved as soon as the disk takes them", true, 2002},
                  [](const Folder& f) {
                      SqlitePreferenceStore next(f);
                      EXPECT_EQ(next.getString("big", ""), randomBytes(100 * 1024, 1));
                  }},
        SaveFault{"WritesFailWithIoErrors",
                  [](const Folder& f) { writeSave(f, 1234); },
                  FaultyDisk::kUnlimited,
                  [](SqlitePreferenceStore& store, FaultyDisk& disk, const Folder&) {
                      disk.failChangesWith(SQLITE_IOERR_WRITE);
                      setCoins(store, 3000);
                      store.deleteAll();
                      setCoins(store, 3001);
                      disk.failChangesWith(SQLITE_OK);
                  },
                  {1234, true, 1, "disk I/O error", true, 3001},
                  [](const Folder& f) {
                      SqlitePreferenceStore next(f);
                      EXPECT_FALSE(next.hasKey("GameMode"));  // the delete reached the file too
                  }},
        SaveFault{
            "DiskFullAtTheStart",
            [](const Folder& f) { writeSave(f, 1234); },
            0,
            [](SqlitePreferenceStore& store, FaultyDisk&, const Folder&) { setCoins(store, 1300); },
            {1234, true, 1, "full", false, 1234}},
        SaveFault{
            "AnOlderGameKilledWhileMakingItsFirstSave",
            leaveHotJournal,
            FaultyDisk::kUnlimited,
            [](SqlitePreferenceStore& store, FaultyDisk&, const Folder&) { setCoins(store, 50); },
            {0, true, 0, nullptr, true, 50},
            [](const Folder& f) {
                EXPECT_FALSE(std::filesystem::exists(saveFile(f).string() + "-journal"));
            }},
        SaveFault{
            "ASetAsideCutShortBetweenItsFiles",
            [](const Folder& f) {
                writeBytes(saveFile(f), std::string(9000, 'x'));
                writeBytes(logFile(f), "the damaged save's newest writes");
                // The state right after the first move of the pair.
                writeBytes(f / "save-data.aside", std::string(kAside) + "\n");
                std::filesystem::rename(saveFile(f), f / kAside);
            },
            FaultyDisk::kUnlimited,
            [](SqlitePreferenceStore& store, FaultyDisk&, const Folder&) { setCoins(store, 60); },
            {0, true, 0, "was being moved aside", true, 60},
            [](const Folder& f) {
                EXPECT_EQ(readBytes(f / kAside), std::string(9000, 'x'));
                EXPECT_EQ(readBytes(f / (std::string(kAside) + "-wal")),
                          "the damaged save's newest writes");
                EXPECT_FALSE(std::filesystem::exists(f / "save-data.aside"));
            }},
        SaveFault{
            "CutShortByOneByte",
            [](const Folder& f) {
                writeSave(f, 1234);
                std::filesystem::resize_file(saveFile(f),
                                             std::filesystem::file_size(saveFile(f)) - 1);
            },
            FaultyDisk::kUnlimited,
            [](SqlitePreferenceStore& store, FaultyDisk&, const Folder&) { setCoins(store, 70); },
            {0, true, 1, "cut short", true, 70}},
        SaveFault{
            "ANamedPipeInPlaceOfTheSave",
            [](const Folder& f) { ASSERT_EQ(mkfifo(saveFile(f).c_str(), 0644), 0); },
            FaultyDisk::kUnlimited,
            [](SqlitePreferenceStore& store, FaultyDisk&, const Folder&) { setCoins(store, 5); },
            {0, false, 1, "is a named pipe, not a regular file", false, std::nullopt},
            [](const Folder& f) {
                EXPECT_TRUE(std::filesystem::is_fifo(saveFile(f)));  // left as it is
            }},
        SaveFault{
            "ANamedPipeInPlaceOfItsLog",
            [](const Folder& f) {
                writeSave(f, 1234);
                ASSERT_EQ(mkfifo(logFile(f).c_str(), 0644), 0);
            },
            FaultyDisk::kUnlimited,
            [](SqlitePreferenceStore& store, FaultyDisk&, const Folder&) { setCoins(store, 5); },
            {0, false, 1, "is a named pipe", false, std::nullopt}},
        SaveFault{"TheLockFileDeletedAndASecondGameStarted",
                  nothing,
                  FaultyDisk::kUnlimited,
                  [](SqlitePreferenceStore& store, FaultyDisk&, const Folder& f) {
                      setCoins(store, 1);
                      std::filesystem::remove(f / SqlitePreferenceStore::kLockFileName);
                      SqlitePreferenceStore second(f);
                      ASSERT_TRUE(second.saving());
                      second.setInt(kCoins, 9);
                      setCoins(store, 5);  // would undo the second game's coins
                      second.setInt("Quality", 0);
                  },
                  {0, true, 1, "lock file", false, 9}},
        SaveFault{"TheLockFileDeletedAndNobodyCame",
                  nothing,
                  FaultyDisk::kUnlimited,
                  [](SqlitePreferenceStore& store, FaultyDisk&, const Folder& f) {
                      std::filesystem::remove(f / SqlitePreferenceStore::kLockFileName);
                      setCoins(store, 7);
                  },
                  {0, true, 0, "made again", true, 7}},
        SaveFault{
            "ALogLeftWithoutItsSave",
            [](const Folder& f) { writeBytes(logFile(f), "an orphaned log"); },
            FaultyDisk::kUnlimited,
            [](SqlitePreferenceStore& store, FaultyDisk&, const Folder&) { setCoins(store, 80); },
            {0, true, 1, "left without their database", true, 80}}),
    [](const ::testing::TestParamInfo<SaveFault>& param) { return param.param.name; });

// A kill at every change the first start makes to its files, one after the
// other, until a start gets through: each leaves a folder that the next start
// uses as if nothing had happened.
TEST(SaveFirstStart, AKillAtAnyPointLeavesAFolderTheNextStartUses) {
    TempFolder temp;
    for (int change = 1;; ++change) {
        SCOPED_TRACE("killed at change " + std::to_string(change));
        const Folder folder = temp / std::to_string(change);
        const int code = runInChild([&] {
            FaultyDisk disk;
            disk.killAtChange(change);
            SqlitePreferenceStore store(folder);
            store.setInt(kCoins, 1);
            return store.saving() ? 0 : 1;
        });
        {
            LogCapture log;
            SqlitePreferenceStore next(folder);
            ASSERT_TRUE(next.saving()) << linesOf(log);
            EXPECT_EQ(log.count(log::Level::Error), 0) << linesOf(log);
            next.setInt(kCoins, 2);
        }
        SqlitePreferenceStore again(folder);
        ASSERT_EQ(again.getInt(kCoins, 0), 2);
        if (code == 0) break;
        ASSERT_EQ(code, 128 + SIGKILL);
    }
}

}  // namespace
}  // namespace engine::testing
