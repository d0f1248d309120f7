#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/preferences.h"
#include "runtime/preferences/memory_preference_store.h"
#include "runtime/preferences/save_data_lock.h"
#include "runtime/preferences/sqlite_handles.h"
#include "runtime/preferences/stored_value.h"

namespace engine {

// The save data. Every value lives in memory, so a read is a map lookup; every
// set is written through to one SQLite database in the data folder as its own
// committed transaction (write-ahead log, synchronous=NORMAL), so once a set
// returns, killing the process loses nothing. flush() checkpoints the log into
// the database with syncs, which makes everything durable against a power cut.
//
// One process at a time owns a data folder (an exclusive lock file). Another
// process opening the same folder reads the saved values once, writes nothing
// and keeps its own changes in memory: two writers working from their own
// caches would silently undo each other's coins.
//
// Main thread only, like all game code. Faults never throw and never stop the
// game; each is one error line:
// - a damaged or foreign file is moved aside under a time-stamped name and a
//   fresh save is started;
// - a folder that cannot be created or written keeps the session in memory;
// - a failing write (a full disk) keeps the session's values in memory and is
//   retried, with the whole session rewritten, at the next set or flush.
class SqlitePreferenceStore final : public PreferenceStore {
  public:
    static constexpr const char* kFileName = "save-data.sqlite";
    static constexpr const char* kLockFileName = "save-data.lock";

    // Opens or creates the save data in `folder`; an empty path keeps the
    // session in memory.
    explicit SqlitePreferenceStore(std::filesystem::path folder);
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    int getInt(std::string_view key, int defaultValue) const override {
        return cache_.getInt(key, defaultValue);
    }
    float getFloat(std::string_view key, float defaultValue) const override {
        return cache_.getFloat(key, defaultValue);
    }
    std::string getString(std::string_view key, std::string_view defaultValue) const override {
        return cache_.getString(key, defaultValue);
    }
    bool hasKey(std::string_view key) const override { return cache_.hasKey(key); }
    void setInt(std::string_view key, int value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;
    void deleteAll() override;
    void flush() override;

    // Every value, sorted by key.
    const auto& values() const { return cache_.values(); }
    // True while sets reach the database file.
    bool saving() const { return mode_ == Mode::Saving; }
    // True when another process owns the data folder.
    bool heldElsewhere() const { return mode_ == Mode::HeldElsewhere; }
    const std::filesystem::path& file() const { return file_; }

  private:
    enum class Mode { Saving, WriteFailing, HeldElsewhere, MemoryOnly };
    enum class Opened { Ok, Damaged, Failed };

    void open();
    void keepInMemory(const std::string& problem);
    Opened connect(std::string& reason);
    Opened readFile(bool& fresh, std::string& reason);
    Opened recover(std::string& reason);
    Opened classify(int resultCode, std::string& reason) const;
    Opened checkFile(bool& fresh, std::string& reason);
    Opened prepareTable(bool fresh, std::string& reason);
    Opened loadValues(std::string& reason);
    void readSnapshot(const std::string& holder);
    void disconnect();

    void write(std::string_view key, const ValueView& value);
    int upsert(std::string_view key, const ValueView& value);
    int rewriteAll();
    void writeFailed(int resultCode);
    void retryWrites();

    std::filesystem::path folder_;
    std::filesystem::path file_;
    MemoryPreferenceStore cache_;
    SaveDataLock lock_;
    SqliteConnection db_;
    SqliteStatement upsert_;
    SqliteStatement deleteAll_;
    Mode mode_ = Mode::MemoryOnly;
};

}  // namespace engine
