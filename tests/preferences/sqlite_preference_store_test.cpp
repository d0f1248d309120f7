/*
 * Tests the SQLite preference store on real files: values survive reopening, unusable files are
 * kept aside, and a bad folder, a full disk or a second store leaves the session working from
 * memory. The usual path is to prepare a temporary folder, open a store in an inner block so that
 * its end closes it, then open another on the same folder and compare. Closing first matters,
 * because a store opened while another holds the folder does not save. A LogCapture is made before
 * the store it watches, so that it also sees what opening logs.
 */
#include "runtime/preferences/sqlite_preference_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <csignal>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "preferences/child_process.h"
#include "preferences/store_values.h"
#include "preferences/temp_folder.h"
#include "runtime/engine/log_capture.h"

namespace engine::testing {
namespace {

using Values = std::map<std::string, Value>;

class SqliteStoreTest : public ::testing::Test {
  protected:
    // Nested, so opening also has to create the folder.
    std::filesystem::path folder() const { return temp / "data" / "drive-game"; }
    std::filesystem::path file() const { return folder() / SqlitePreferenceStore::kFileName; }

    // The store is closed on return, so a test can open its own straight away. A failed ASSERT
    // leaves only this helper, not the calling test.
    void store(const Values& values) {
        SqlitePreferenceStore store(folder());
        ASSERT_TRUE(store.saving());
        for (const auto& [key, value] : values) setValue(store, key, value);
    }

    // Equal sizes together with every expected key found mean that the store holds nothing else. A
    // plain == would not do for the values, since a NaN differs from itself and -0.0 equals 0.0.
    static void expectHolds(const SqlitePreferenceStore& store, const Values& expected) {
        ASSERT_EQ(store.values().size(), expected.size());
        for (const auto& [key, value] : expected) {
            const auto found = store.values().find(key);
            ASSERT_NE(found, store.values().end()) << key;
            EXPECT_TRUE(sameValue(found->second, value)) << key;
        }
    }

    TempFolder temp;
};

TEST_F(SqliteStoreTest, ReopeningKeepsEveryValueOfAnyContentExactly) {
    std::string everyByte;
    for (int b = 0; b < 256; ++b) everyByte.push_back(static_cast<char>(b));
    // Picked to break careless storage: keys that differ only in case, an empty key, floats that
    // lose their bits on a trip through text, and a string that would end an unescaped SQL
    // literal. The key with a nul inside needs its length of 7 spelled out, or the literal would
    // stop after three characters.
    const Values values = {
        {"COINSEARNED", INT_MAX},
        {"coinsearned", INT_MIN},  // keys are case-sensitive
        {"", 7},
        {std::string("nul\0key", 7), 1},
        {"sounds", 0.3f},
        {"negative zero", -0.0f},
        {"nan", std::bit_cast<float>(0x7fc12345u)},
        {"infinity", std::numeric_limits<float>::infinity()},
        {"subnormal", std::numeric_limits<float>::denorm_min()},
        {"Enter Name...", std::string("Zoë \"Turbo\" 🚗'); DROP TABLE preferences; --")},
        {"empty", std::string()},
        {"every byte", everyByte},
        {"large", randomBytes(3 << 20, 1)},
    };
    {
        // Covers writing and reopening alike, so creating the missing folders must not log
        // anything either.
        LogCapture log;
        store(values);
        SqlitePreferenceStore reopened(folder());
        EXPECT_TRUE(reopened.saving());
        expectHolds(reopened, values);
        EXPECT_TRUE(log.lines().empty());
    }
}

TEST_F(SqliteStoreTest, RetypingDeletingAndMismatchedReadsReachTheFileAsInMemory) {
    {
        SqlitePreferenceStore store(folder());
        store.setInt("GameMode", 3);
        store.setString("GameMode", "challange");
        store.setFloat("old", 1.5f);
        // Removes both a key that changed its type and an ordinary one; only what is set after
        // this may reach the next start.
        store.deleteAll();
        store.setInt("COINSEARNED", 40);
        store.setString("name", "x");
        // Reads with another type, or of an absent key, yield the default and create nothing.
        EXPECT_EQ(store.getFloat("COINSEARNED", 2.5f), 2.5f);
        EXPECT_EQ(store.getString("COINSEARNED", "none"), "none");
        EXPECT_EQ(store.getInt("name", -1), -1);
        EXPECT_EQ(store.getInt("absent", 9), 9);
        EXPECT_TRUE(store.hasKey("COINSEARNED"));
        EXPECT_FALSE(store.hasKey("absent"));
    }
    SqlitePreferenceStore reopened(folder());
    // The size check in here also shows that reading `absent` created no row.
    expectHolds(reopened, {{"COINSEARNED", 40}, {"name", std::string("x")}});
}

// Each way a file can be unusable, made on the path of the database.
struct Damage {
    const char* name;
    std::function<void(const std::filesystem::path& file)> make;
};

void withRawDatabase(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// 300 values of 2000 bytes make about 600 KB, so cutting the file in half loses real data and not
// just spare room at the end.
void writeRealSave(const std::filesystem::path& file) {
    SqlitePreferenceStore store(file.parent_path());
    for (int i = 0; i < 300; ++i) store.setString("key" + std::to_string(i), randomBytes(2000, i));
}

const std::vector<Damage>& damages() {
    static const std::vector<Damage> table = {
        {"not a database",
         [](const std::filesystem::path& file) {
             writeBytes(file, std::string(9000, 'x'));
             writeBytes(file.string() + "-wal", "stale log");
         }},
        {"truncated to half",
         [](const std::filesystem::path& file) {
             writeRealSave(file);
             std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
         }},
        {"truncated inside the header",
         [](const std::filesystem::path& file) {
             writeRealSave(file);
             // An SQLite header is 100 bytes long, so 40 leave it incomplete.
             std::filesystem::resize_file(file, 40);
         }},
        {"foreign database",
         [](const std::filesystem::path& file) {
             // This file and the next are sound SQLite databases whose tables are not the expected
             // ones, so checking the file format alone would accept them.
             withRawDatabase(file, "CREATE TABLE scores (x); INSERT INTO scores VALUES (1);");
         }},
        {"ours without its table",
         [](const std::filesystem::path& file) {
             writeRealSave(file);
             withRawDatabase(file, "DROP TABLE preferences;");
         }},
    };
    return table;
}

std::vector<std::filesystem::path> damagedCopies(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("save-data.damaged-")) {
            found.push_back(entry.path());
        }
    }
    // A name sorts before the same name with `-wal` added, so the first entry is the database
    // itself, as the caller that reads copies[0] needs.
    std::sort(found.begin(), found.end());
    return found;
}

TEST_F(SqliteStoreTest, ADamagedOrForeignFileIsKeptAsideAndAFreshSaveStarts) {
    for (const Damage& damage : damages()) {
        SCOPED_TRACE(damage.name);
        std::filesystem::remove_all(folder());
        std::filesystem::create_directories(folder());
        damage.make(file());
        // Read now, because opening the store moves the file away.
        const std::string damagedBytes = readBytes(file());
        {
            LogCapture log;
            SqlitePreferenceStore store(folder());
            EXPECT_TRUE(store.saving());
            EXPECT_TRUE(store.values().empty());
            EXPECT_EQ(store.getInt("COINSEARNED", 0), 0);
            ASSERT_EQ(log.lines().size(), 1u);
            EXPECT_EQ(log.lines()[0].level, log::Level::Error);
            EXPECT_TRUE(log.contains("kept as")) << log.lines()[0].text;
            store.setInt("COINSEARNED", 25);
        }
        const auto copies = damagedCopies(folder());
        ASSERT_FALSE(copies.empty());
        EXPECT_EQ(copies[0].extension(), ".sqlite");
        EXPECT_EQ(readBytes(copies[0]), damagedBytes);
        if (std::string(damage.name) == "not a database") {
            EXPECT_EQ(readBytes(copies[0].string() + "-wal"), "stale log");
        }
        // The second start has to be silent: recovery happens once and leaves an ordinary save.
        LogCapture log;
        SqlitePreferenceStore reopened(folder());
        EXPECT_EQ(reopened.getInt("COINSEARNED", 0), 25);
        EXPECT_TRUE(log.lines().empty());
    }
}

TEST_F(SqliteStoreTest, AHandEditedRowOfTheWrongTypeIsSkippedAndTheRestLoads) {
    store({{"COINSEARNED", 80}, {"sounds", 0.5f}});
    withRawDatabase(
        file(),
        "PRAGMA ignore_check_constraints = ON;"
        "UPDATE preferences SET value = 'lots' WHERE key = CAST('COINSEARNED' AS BLOB);");
    LogCapture log;
    SqlitePreferenceStore store(folder());
    EXPECT_TRUE(store.saving());
    expectHolds(store, {{"sounds", 0.5f}});
    // One bad row earns a warning only; an error would mean that the whole file had been given up.
    EXPECT_EQ(log.count(log::Level::Warning), 1);
    EXPECT_EQ(log.count(log::Level::Error), 0);
}

TEST_F(SqliteStoreTest, TwoRecoveriesInOneSecondKeepBothDamagedFiles) {
    std::filesystem::create_directories(folder());
    // The second round overwrites the fresh save that the first recovery began, so that file is
    // damaged in turn. Names are stamped to the second, and two rounds this close usually share a
    // stamp.
    for (const char* bytes : {"first damaged file", "second damaged file"}) {
        writeBytes(file(), std::string(600, bytes[0]) + bytes);
        LogCapture log;
        SqlitePreferenceStore store(folder());
    }
    EXPECT_EQ(damagedCopies(folder()).size(), 2u);
}

TEST_F(SqliteStoreTest, AnUnusableFolderLogsOnceAndKeepsTheSessionInMemory) {
    writeBytes(temp / "a file", "not a folder");
    const struct {
        const char* name;
        std::filesystem::path folder;
    } cases[] = {
        {"parent is a regular file", temp / "a file" / "drive-game"},
        {"folder is a regular file", temp / "a file"},
        {"no folder at all", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        SqlitePreferenceStore store(c.folder);
        EXPECT_FALSE(store.saving());
        EXPECT_FALSE(store.heldElsewhere());
        store.setInt("COINSEARNED", 30);
        store.setFloat("sounds", 0.5f);
        store.setString("GameMode", "free");
        store.flush();
        // Each default differs from the value set, so a lost value would show.
        EXPECT_EQ(store.getInt("COINSEARNED", 0), 30);
        EXPECT_EQ(store.getFloat("sounds", 1), 0.5f);
        EXPECT_EQ(store.getString("GameMode", "Free"), "free");
        store.deleteAll();
        EXPECT_FALSE(store.hasKey("COINSEARNED"));
        // Still one error after three sets, a flush and a delete: the failure is reported once,
        // not per write.
        ASSERT_EQ(log.count(log::Level::Error), 1);
        EXPECT_TRUE(log.contains("not saved"));
    }
    EXPECT_EQ(readBytes(temp / "a file"), "not a folder");
}

TEST_F(SqliteStoreTest, AFullDiskKeepsValuesInMemoryAndWritesThemOnceItTakesThemAgain) {
    // The size limit and the ignored signal apply to a whole process, so a child takes them and
    // later tests are unaffected. It answers through its exit code: 1 to 4 name the check that
    // failed, while success is 40 plus the number of large values, at most 60.
    const int code = runInChild([&] {
        signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the process
        LogCapture log;
        SqlitePreferenceStore store(folder());
        store.setInt("COINSEARNED", 100);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlim_t unlimited = limit.rlim_cur;
        // Only the soft limit drops, so the process may raise it again later without privileges.
        limit.rlim_cur = 256 * 1024;
        setrlimit(RLIMIT_FSIZE, &limit);
        int big = 0;
        // Four values of 64 KiB already equal the 256 KiB limit, so saving should stop early; the
        // bound of 20 ends the loop if it does not.
        while (store.saving() && big < 20) {
            store.setString("big" + std::to_string(big), randomBytes(64 * 1024, big));
            ++big;
        }
        if (store.saving()) return 1;
        store.setInt("after", 7);
        store.flush();
        if (log.count(log::Level::Error) != 1) return 2;
        // The last large value is the one during which saving stopped, and it must still be
        // readable from memory.
        if (store.getInt("after", 0) != 7 || !store.hasKey("big" + std::to_string(big - 1))) {
            return 3;
        }
        limit.rlim_cur = unlimited;
        setrlimit(RLIMIT_FSIZE, &limit);
        // No set comes before this, so the flush alone has to write what was held back.
        store.flush();
        if (!store.saving() || !log.contains("again")) return 4;
        return 40 + big;  // tells the test how many large values were set
    });
    ASSERT_GT(code, 40) << "child failed at step " << code;
    SqlitePreferenceStore reopened(folder());
    EXPECT_EQ(reopened.getInt("COINSEARNED", 0), 100);
    EXPECT_EQ(reopened.getInt("after", 0), 7);
    for (int big = 0; big < code - 40; ++big) {
        EXPECT_EQ(reopened.getString("big" + std::to_string(big), ""), randomBytes(64 * 1024, big));
    }
}

TEST_F(SqliteStoreTest, ASecondStoreOnTheFolderReadsItOnceAndWritesNothing) {
    // Held by pointer so that the test can close it at a chosen moment, after the second store has
    // come and gone.
    auto owner = std::make_unique<SqlitePreferenceStore>(folder());
    owner->setInt("COINSEARNED", 500);
    {
        LogCapture log;
        SqlitePreferenceStore second(folder());
        EXPECT_TRUE(second.heldElsewhere());
        EXPECT_FALSE(second.saving());
        EXPECT_EQ(second.getInt("COINSEARNED", 0), 500);
        ASSERT_EQ(log.count(log::Level::Error), 1);
        // Both stores live in this process, so the holder named is the test itself.
        EXPECT_TRUE(log.contains("in use by process " + std::to_string(getpid())));
        second.setInt("COINSEARNED", 1);
        second.deleteAll();
        second.setInt("LoadInt", 5);
        second.flush();
        EXPECT_EQ(second.getInt("LoadInt", 1), 5);
    }
    owner->setInt("Quality", 0);
    owner.reset();
    LogCapture log;
    SqlitePreferenceStore next(folder());
    EXPECT_TRUE(next.saving());
    // The second store's set, delete and new key are all missing here, while the owner's later
    // write is present.
    expectHolds(next, {{"COINSEARNED", 500}, {"Quality", 0}});
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace engine::testing
