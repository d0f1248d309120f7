#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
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
// One process at a time owns a data folder (an exclusive lock file, checked
// before every write). Another process opening the same folder reads the saved
// values once, writes nothing and keeps its own changes in memory: two writers
// working from their own caches would silently undo each other's coins.
//
// Main thread only, like all game code. Faults never throw and never stop the
// game; each is one error line:
// - a damaged or foreign file is moved aside under a time-stamped name and a
//   fresh save is started; a first save is built beside the real name and
//   renamed into place, so a crash while it is made leaves nothing half-made;
// - a folder that cannot be created or written, or a save that is not a
//   regular file, keeps the session in memory;
// - a failing write (a full disk) is retried after a checkpoint has folded the
//   log into the database; while it still fails, the session's changes stay in
//   memory and all of them are written at the first later set or flush that
//   the disk takes. allSaved() tells whether everything reached the file.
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
    // True when every change of this session is in the file.
    bool allSaved() const { return mode_ == Mode::Saving || !unsaved_; }
    // Why changes of this session are not saved; empty while allSaved().
    std::string unsavedReason() const { return allSaved() ? std::string() : problem_; }
    const std::filesystem::path& file() const { return file_; }

    // True when `path` names one of the files the save data keeps in `folder`
    // (the database, its companions, the lock, a moved-aside copy): nothing
    // else may write there.
    static bool isSaveDataFile(const std::filesystem::path& folder,
                               const std::filesystem::path& path);

  private:
    enum class Mode { Saving, WriteFailing, HeldElsewhere, OwnershipLost, MemoryOnly };
    enum class Opened { Ok, Damaged, Failed };

    void open();
    void keepInMemory(const std::string& problem);
    Opened openSave(std::string& reason);
    Opened readFile(bool& fresh, std::string& reason);
    Opened readExclusively(bool& fresh, std::string& reason);
    Opened inspect(bool& fresh, std::string& reason);
    Opened checkFile(bool& fresh, std::string& reason);
    Opened checkLength(std::string& reason);
    Opened loadValues(std::string& reason);
    Opened createFresh(std::string& reason);
    Opened prepareConnection(std::string& reason);
    Opened recover(std::string& reason);
    Opened classify(int resultCode, std::string& reason) const;
    bool setAsideLeftovers(std::string& reason);
    void rollBackJournal();
    std::string nonRegularFile() const;
    void readSnapshot(const std::string& holder);
    void disconnect();

    void write(std::string_view key, const ValueView& value);
    int upsert(std::string_view key, const ValueView& value);
    int savePending();
    void writeFailed(int resultCode);
    void retryPending();
    void makeRoom();
    void endOpenTransaction();
    bool stillOwner();
    std::int64_t dataVersion();

    std::filesystem::path folder_;
    std::filesystem::path file_;
    MemoryPreferenceStore cache_;
    SaveDataLock lock_;
    SqliteConnection db_;
    SqliteStatement upsert_;
    SqliteStatement deleteAll_;
    Mode mode_ = Mode::MemoryOnly;
    // What the file still lacks while writes fail: these keys, after a delete
    // of everything when `pendingClear_`.
    std::set<std::string, std::less<>> pending_;
    bool pendingClear_ = false;
    // A change of this session that is not in the file.
    bool unsaved_ = false;
    std::string problem_;
    // Other connections' commits change it: a process that wrote while our
    // lock file was gone.
    std::int64_t dataVersion_ = 0;
    bool flushFailureShown_ = false;
};

}  // namespace engine
