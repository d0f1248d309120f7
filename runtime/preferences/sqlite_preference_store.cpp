#include "runtime/preferences/sqlite_preference_store.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <system_error>

#include "platform/engine/log.h"
#include "runtime/preferences/damaged_file.h"

namespace engine {
namespace {

// "DRGV": marks a database as ours, so a foreign one is never taken for a save.
constexpr std::int64_t kApplicationId = 0x44524756;
constexpr std::int64_t kLayoutVersion = 1;
// Only readers of a snapshot share the file with us, and only for a moment.
constexpr int kBusyTimeoutMs = 2000;

constexpr const char* kCreateTable = R"sql(
BEGIN IMMEDIATE;
CREATE TABLE preferences (
    key BLOB PRIMARY KEY NOT NULL,
    type TEXT NOT NULL,
    value NOT NULL,
    CHECK ((type = 'int' AND typeof(value) = 'integer'
                AND value BETWEEN -2147483648 AND 2147483647)
        OR (type = 'float' AND typeof(value) = 'integer' AND value BETWEEN 0 AND 4294967295)
        OR (type = 'string' AND typeof(value) = 'blob'))
) WITHOUT ROWID;
PRAGMA application_id = {};
PRAGMA user_version = {};
COMMIT;
)sql";
constexpr const char* kUpsert =
    "INSERT INTO preferences (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kDeleteAll = "DELETE FROM preferences";
constexpr const char* kSelectAll = "SELECT key, type, value FROM preferences";

constexpr const char* kInMemoryNote = "this session's progress stays in memory and is not saved";

std::string blobText(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return std::string(bytes ? bytes : "",
                       static_cast<std::size_t>(sqlite3_column_bytes(row, column)));
}

// Makes the folder's entries (a new database file, renamed files) survive a power cut.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    ::close(fd);
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path folder)
    : folder_(std::move(folder)), file_(folder_.empty() ? folder_ : folder_ / kFileName) {
    open();
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    disconnect();
}

void SqlitePreferenceStore::open() {
    if (folder_.empty()) {
        return keepInMemory(
            "there is no data folder (neither HOME nor DRIVE_GAME_DATA_DIR is set)");
    }
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) {
        return keepInMemory(
            fmt::format("cannot create the folder {}: {}", folder_.string(), ec.message()));
    }
    std::string detail;
    switch (lock_.acquire(folder_ / kLockFileName, detail)) {
        case SaveDataLock::Result::Acquired:
            break;
        case SaveDataLock::Result::HeldElsewhere:
            return readSnapshot(detail);
        case SaveDataLock::Result::Failed:
            return keepInMemory(
                fmt::format("cannot write in the folder {}: {}", folder_.string(), detail));
    }
    std::string reason;
    Opened opened = connect(reason);
    if (opened == Opened::Damaged) opened = recover(reason);
    if (opened != Opened::Ok) return keepInMemory(reason);
    mode_ = Mode::Saving;
}

void SqlitePreferenceStore::keepInMemory(const std::string& problem) {
    disconnect();
    lock_.release();
    mode_ = Mode::MemoryOnly;
    log::error(fmt::format("save data: {}; {}", problem, kInMemoryNote));
}

SqlitePreferenceStore::Opened SqlitePreferenceStore::classify(int resultCode,
                                                              std::string& reason) const {
    reason = fmt::format("{}: {}", file_.string(), db_.message(resultCode));
    return isDamagedFileCode(resultCode) ? Opened::Damaged : Opened::Failed;
}

SqlitePreferenceStore::Opened SqlitePreferenceStore::connect(std::string& reason) {
    bool fresh = true;
    Opened step = readFile(fresh, reason);
    if (step != Opened::Ok) return step;
    const int rc =
        db_.open(file_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX);
    if (rc != SQLITE_OK) return classify(rc, reason);
    sqlite3_busy_timeout(db_.handle(), kBusyTimeoutMs);
    step = prepareTable(fresh, reason);
    if (step != Opened::Ok) disconnect();
    return step;
}

// Checks the file and loads every value through a read-only connection: closing
// a writing one would fold the log into a damaged file, or delete it, before the
// file could be moved aside as it was found.
SqlitePreferenceStore::Opened SqlitePreferenceStore::readFile(bool& fresh, std::string& reason) {
    fresh = true;
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return Opened::Ok;
    const int rc = db_.open(file_, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX);
    if (rc != SQLITE_OK) return classify(rc, reason);
    sqlite3_busy_timeout(db_.handle(), kBusyTimeoutMs);
    Opened step = checkFile(fresh, reason);
    if (step == Opened::Ok && !fresh) step = loadValues(reason);
    disconnect();
    return step;
}

SqlitePreferenceStore::Opened SqlitePreferenceStore::checkFile(bool& fresh, std::string& reason) {
    std::string check;
    int rc = db_.queryText("PRAGMA quick_check", check);
    if (rc != SQLITE_OK) return classify(rc, reason);
    if (check != "ok") {
        reason = fmt::format("{} fails its integrity check ({})", file_.string(), check);
        return Opened::Damaged;
    }
    std::int64_t applicationId = 0, layout = 0, objects = 0;
    rc = db_.queryInt("PRAGMA application_id", applicationId);
    if (rc == SQLITE_OK) rc = db_.queryInt("PRAGMA user_version", layout);
    if (rc == SQLITE_OK) rc = db_.queryInt("SELECT count(*) FROM sqlite_schema", objects);
    if (rc != SQLITE_OK) return classify(rc, reason);
    fresh = applicationId == 0 && objects == 0;
    if (!fresh && (applicationId != kApplicationId || layout != kLayoutVersion)) {
        reason = fmt::format("{} is not a save of this game (a foreign database)", file_.string());
        return Opened::Damaged;
    }
    return Opened::Ok;
}

SqlitePreferenceStore::Opened SqlitePreferenceStore::prepareTable(bool fresh, std::string& reason) {
    std::string journal;
    int rc = db_.queryText("PRAGMA journal_mode = WAL", journal);
    if (rc == SQLITE_OK) rc = db_.exec("PRAGMA synchronous = NORMAL");
    if (rc == SQLITE_OK && fresh) {
        rc = db_.exec(fmt::format(kCreateTable, kApplicationId, kLayoutVersion).c_str());
        if (rc != SQLITE_OK) db_.exec("ROLLBACK");
    }
    if (rc == SQLITE_OK) rc = upsert_.prepare(db_, kUpsert);
    if (rc == SQLITE_OK) rc = deleteAll_.prepare(db_, kDeleteAll);
    return rc == SQLITE_OK ? Opened::Ok : classify(rc, reason);
}

SqlitePreferenceStore::Opened SqlitePreferenceStore::loadValues(std::string& reason) {
    SqliteStatement select;
    int rc = select.prepare(db_, kSelectAll);
    if (rc != SQLITE_OK && !isDamagedFileCode(rc)) {
        // Our mark but not our table: a hand edit gone wrong, or someone else's work.
        reason =
            fmt::format("{} has no usable preferences table ({})", file_.string(), db_.message(rc));
        return Opened::Damaged;
    }
    if (rc != SQLITE_OK) return classify(rc, reason);
    int unreadable = 0;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        const auto value = readValue(select.get(), 1, 2);
        if (!value) {
            ++unreadable;
            continue;
        }
        cache_.set(blobText(select.get(), 0), std::move(*value));
    }
    if (rc != SQLITE_DONE) return classify(rc, reason);
    if (unreadable > 0) {
        log::warning(
            fmt::format("save data: {} skipped {} unreadable values", file_.string(), unreadable));
    }
    return Opened::Ok;
}

SqlitePreferenceStore::Opened SqlitePreferenceStore::recover(std::string& reason) {
    disconnect();
    cache_.deleteAll();  // whatever was read before the damage showed is not trusted
    std::string error;
    const std::filesystem::path aside =
        moveDamagedAside(file_, std::chrono::system_clock::now(), error);
    if (aside.empty()) {
        reason = fmt::format("{} and it could not be moved aside: {}", reason, error);
        return Opened::Failed;
    }
    const std::string damage = reason;
    if (connect(reason) != Opened::Ok) {
        reason = fmt::format("{}; it is kept as {} but a fresh save could not be started: {}",
                             damage, aside.string(), reason);
        return Opened::Failed;
    }
    log::error(fmt::format("save data: {}; it is kept as {} and a fresh save was started", damage,
                           aside.string()));
    return Opened::Ok;
}

void SqlitePreferenceStore::readSnapshot(const std::string& holder) {
    mode_ = Mode::HeldElsewhere;
    bool fresh = true;
    std::string reason;
    const std::string outcome = readFile(fresh, reason) == Opened::Ok
                                    ? "read the saved values once"
                                    : "could not read the saved values (" + reason + ")";
    log::error(fmt::format(
        "save data: {} is in use by {}; this session {} and keeps its changes in memory, unsaved",
        folder_.string(), holder, outcome));
}

void SqlitePreferenceStore::disconnect() {
    upsert_.finalize();
    deleteAll_.finalize();
    db_.close();
}

void SqlitePreferenceStore::setInt(std::string_view key, int value) {
    cache_.setInt(key, value);
    write(key, value);
}

void SqlitePreferenceStore::setFloat(std::string_view key, float value) {
    cache_.setFloat(key, value);
    write(key, value);
}

void SqlitePreferenceStore::setString(std::string_view key, std::string_view value) {
    cache_.setString(key, value);
    write(key, value);
}

void SqlitePreferenceStore::deleteAll() {
    cache_.deleteAll();
    if (mode_ == Mode::Saving) {
        const int rc = deleteAll_.run();
        if (rc != SQLITE_OK) writeFailed(rc);
    } else if (mode_ == Mode::WriteFailing) {
        retryWrites();
    }
}

void SqlitePreferenceStore::write(std::string_view key, const ValueView& value) {
    if (mode_ == Mode::Saving) {
        const int rc = upsert(key, value);
        if (rc != SQLITE_OK) writeFailed(rc);
    } else if (mode_ == Mode::WriteFailing) {
        retryWrites();
    }
}

int SqlitePreferenceStore::upsert(std::string_view key, const ValueView& value) {
    upsert_.bindBytes(1, key);
    bindValue(upsert_, 2, 3, value);
    return upsert_.run();
}

// One transaction that makes the file hold exactly what memory holds.
int SqlitePreferenceStore::rewriteAll() {
    int rc = db_.exec("BEGIN IMMEDIATE");
    if (rc != SQLITE_OK) return rc;
    rc = deleteAll_.run();
    for (const auto& [key, value] : cache_.values()) {
        if (rc == SQLITE_OK) rc = upsert(key, viewOf(value));
    }
    if (rc == SQLITE_OK) rc = db_.exec("COMMIT");
    if (rc != SQLITE_OK) db_.exec("ROLLBACK");
    return rc;
}

void SqlitePreferenceStore::writeFailed(int resultCode) {
    mode_ = Mode::WriteFailing;
    log::error(fmt::format(
        "save data: cannot write {}: {}; changes stay in memory and are written again once the "
        "disk takes them",
        file_.string(), db_.message(resultCode)));
}

void SqlitePreferenceStore::retryWrites() {
    if (rewriteAll() != SQLITE_OK) return;
    mode_ = Mode::Saving;
    log::info(fmt::format("save data: writing {} again; every change of this session is saved",
                          file_.string()));
}

void SqlitePreferenceStore::flush() {
    if (mode_ == Mode::WriteFailing) retryWrites();
    if (mode_ != Mode::Saving) return;
    // Syncs the log, copies it into the database file and syncs that too.
    const int rc =
        sqlite3_wal_checkpoint_v2(db_.handle(), nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        log::error(fmt::format(
            "save data: flush of {} did not finish: {}; the values are safe from a crash of the "
            "game but not yet from a power cut",
            file_.string(), db_.message(rc)));
    }
    syncFolder(folder_);
}

}  // namespace engine
