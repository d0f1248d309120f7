/*
 * Loads the saved values from a SQLite file into a cache at start and writes later changes through
 * as they are made. open() takes the folder's lock, checks the file and, when it is damaged, moves
 * it aside and starts a new one; if that fails the session runs on memory alone. Setters change
 * the cache first and the file second, so after a failed write savePending() can catch up from the
 * cache. mode_ steers this: Saving writes, WriteFailing queues and retries, the other modes just
 * mark the session unsaved.
 */
#include "runtime/preferences/sqlite_preference_store.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <system_error>

#include "platform/engine/log.h"
#include "runtime/preferences/damaged_file.h"
#include "runtime/preferences/missing_pages.h"

namespace engine {
namespace {

// "DRGV": marks a database as ours, so a foreign one is never taken for a save.
constexpr std::int64_t kApplicationId = 0x44524756;
// Stored as user_version. checkFile() takes our mark with another version for a foreign database,
// so raising this number without a conversion would set existing saves aside.
constexpr std::int64_t kLayoutVersion = 1;
// Only readers of a snapshot share the file with us, and only for a moment.
constexpr int kBusyTimeoutMs = 2000;
// A first save is made under this name and renamed into place once complete.
constexpr const char* kNewFileName = "save-data.new.sqlite";

// The table and both marks are made in one transaction, so a file cannot have one without the
// others. A float has to be stored as an integer within 32 unsigned bits. The braces are filled in
// by fmt::format(), so any other brace added here must be doubled.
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
// The type is replaced together with the value, so a key may change from an int to a string.
constexpr const char* kUpsert =
    "INSERT INTO preferences (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kDeleteAll = "DELETE FROM preferences";
constexpr const char* kSelectAll = "SELECT key, type, value FROM preferences";

constexpr const char* kInMemoryNote = "this session's progress stays in memory and is not saved";

// NOMUTEX means that SQLite does not serialize calls on the connection: two threads must not use
// it at the same time.
constexpr int kReadOnly = SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX;
constexpr int kReadWrite = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;

std::string blobText(sqlite3_stmt* row, int column) {
    // An empty blob comes back as a null pointer. The length is asked for after the pointer, the
    // order SQLite wants.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return std::string(bytes ? bytes : "",
                       static_cast<std::size_t>(sqlite3_column_bytes(row, column)));
}

void removeWithCompanions(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    for (const char* suffix : kCompanionSuffixes) {
        std::filesystem::remove(withSuffix(file, suffix), ignored);
    }
}

const char* kindOf(std::filesystem::file_type type) {
    switch (type) {
        case std::filesystem::file_type::directory:
            return "a folder";
        case std::filesystem::file_type::fifo:
            return "a named pipe";
        case std::filesystem::file_type::socket:
            return "a socket";
        case std::filesystem::file_type::block:
        case std::filesystem::file_type::character:
            return "a device";
        default:
            return "something else";
    }
}

// fsync() flushes the file's data whichever descriptor wrote it, so a read-only one is enough for
// what SQLite wrote.
bool syncFile(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    const bool synced = fd >= 0 && fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    return synced;
}

}  // namespace

// An empty folder gives an empty file_, not a bare file name in the working directory. file_ is
// built from the member folder_, since the parameter has been moved from, so folder_ must be
// declared before it.
SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path folder)
    : folder_(std::move(folder)), file_(folder_.empty() ? folder_ : folder_ / kFileName) {
    open();
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    // The last chance for queued changes; it needs the statements and the connection that
    // disconnect() takes away.
    if (mode_ == Mode::WriteFailing) retryPending();
    disconnect();
}

bool SqlitePreferenceStore::isSaveDataFile(const std::filesystem::path& folder,
                                           const std::filesystem::path& path) {
    if (folder.empty()) return false;
    std::error_code ec;
    // The dot after the stem takes in the whole family: for save-data.sqlite also
    // save-data.sqlite-wal, save-data.new.sqlite, save-data.aside and the sets moved aside.
    const std::string prefix = std::filesystem::path(kFileName).stem().string() + ".";
    // Only the parent folder is resolved. A file that does not exist yet can still be matched by
    // name, and a link as the last part is left to the loop below.
    const std::filesystem::path place =
        std::filesystem::weakly_canonical(std::filesystem::absolute(path, ec).parent_path(), ec);
    if (path.filename().string().starts_with(prefix) &&
        place == std::filesystem::weakly_canonical(folder, ec)) {
        return true;
    }
    // Another name for one of them: a hard or symbolic link.
    if (!isPresent(path)) return false;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().filename().string().starts_with(prefix) &&
            std::filesystem::equivalent(entry.path(), path, ec)) {
            return true;
        }
    }
    return false;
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
    // The lock comes before any look at the save, because the steps after it may rename files or
    // create new ones.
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
    Opened opened = openSave(reason);
    // There is one round of recovery: recover() calls openSave() itself and turns a second Damaged
    // into Failed.
    if (opened == Opened::Damaged) opened = recover(reason);
    if (opened != Opened::Ok) return keepInMemory(reason);
    // The baseline that stillOwner() compares with if the lock file ever disappears.
    dataVersion_ = dataVersion();
    mode_ = Mode::Saving;
}

// Releasing the lock lets another process use the folder. Values that were already loaded stay in
// the cache.
void SqlitePreferenceStore::keepInMemory(const std::string& problem) {
    disconnect();
    lock_.release();
    mode_ = Mode::MemoryOnly;
    problem_ = problem;
    log::error(fmt::format("save data: {}; {}", problem, kInMemoryNote));
}

SqlitePreferenceStore::Opened SqlitePreferenceStore::classify(int resultCode,
                                                              std::string& reason) const {
    // The detailed message lives in the connection, so this has to run before disconnect(); once
    // closed, only the general text for the code is left.
    reason = fmt::format("{}: {}", file_.string(), db_.message(resultCode));
    return isDamagedFileCode(resultCode) ? Opened::Damaged : Opened::Failed;
}

SqlitePreferenceStore::Opened SqlitePreferenceStore::openSave(std::string& reason) {
    std::string error;
    std::filesystem::path finished;
    // Comes before anything looks at file_: after a crash between two renames the database has its
    // new name while its log still has the old one.
    if (!finishSetAside(file_, finished, error)) {
        reason = fmt::format("a damaged save in {} could not be moved aside: {}", folder_.string(),
                             error);
        return Opened::Failed;
    }
    if (!finished.empty()) {
        log::warning(fmt::format(
            "save data: a damaged save was being moved aside when the game stopped; it is kept "
            "as {}",
            finished.string()));
    }
    // This also empties the text that recover() passes in, which createFresh() would take for a
    // failure of its own.
    reason = nonRegularFile();
    if (!reason.empty()) return Opened::Failed;
    bool fresh = true;
    if (isPresent(file_)) {
        rollBackJournal();
        Opened read = readFile(fresh, reason);
        // Failed says that the file could not be read, not that it is bad. The second way in may
        // succeed or find damage, which then replaces the reason; if it fails as well, the first
        // reason is the one reported.
        if (read == Opened::Failed) {
            std::string exclusive;
            read = readExclusively(fresh, exclusive);
            if (read == Opened::Damaged) reason = exclusive;
        }
        if (read != Opened::Ok) return read;
    }
    if (fresh) {
        // readExclusively() leaves its connection open on success, and createFresh() is about to
        // put another file at this path.
        disconnect();
        const Opened made = createFresh(reason);
        if (made != Opened::Ok) return made;
    }
    return prepareConnection(reason);
}

// Checks the file and loads every value through a read-only connection: closing
// a writing one would fold the log into a damaged file, or delete it, before the
// file could be moved aside as it was found.
SqlitePreferenceStore::Opened SqlitePreferenceStore::readFile(bool& fresh, std::string& reason) {
    fresh = true;
    // readSnapshot() can get here without a file; having nothing to load is then a success.
    if (!isPresent(file_)) return Opened::Ok;
    const int rc = db_.open(file_, kReadOnly);
    if (rc != SQLITE_OK) return classify(rc, reason);
    sqlite3_busy_timeout(db_.handle(), kBusyTimeoutMs);
    const Opened step = inspect(fresh, reason);
    disconnect();
    return step;
}

// A read-only connection needs room for the shared-memory index of the log,
// which a full disk may not have; a connection that holds the file alone keeps
// that index in its own memory, so a readable save is still read (and no other
// process can read it while this session runs).
SqlitePreferenceStore::Opened SqlitePreferenceStore::readExclusively(bool& fresh,
                                                                     std::string& reason) {
    fresh = true;
    int rc = db_.open(file_, kReadWrite);
    if (rc != SQLITE_OK) return classify(rc, reason);
    // Until the checks pass, a close must leave the log as it is, since recover() moves it aside
    // together with the file.
    db_.keepLogOnClose(true);
    // Has to precede the first read: SQLite decides at its first access to the log whether the
    // index goes into shared memory.
    rc = db_.exec("PRAGMA locking_mode = EXCLUSIVE");
    if (rc != SQLITE_OK) {
        const Opened step = classify(rc, reason);
        disconnect();
        return step;
    }
    const Opened step = inspect(fresh, reason);
    if (step != Opened::Ok) {
        disconnect();
        return step;
    }
    // The file passed, and prepareConnection() goes on with this same connection, so its close may
    // fold the log in as usual.
    db_.keepLogOnClose(false);
    return Opened::Ok;
}

SqlitePreferenceStore::Opened SqlitePreferenceStore::inspect(bool& fresh, std::string& reason) {
    // An earlier attempt may have stopped half way through loadValues() and left some values
    // behind.
    cache_.deleteAll();
    Opened step = checkFile(fresh, reason);
    // checkFile() sets `fresh`. An empty database has no values to load, so neither further step
    // applies to it.
    if (step == Opened::Ok && !fresh) step = checkLength(reason);
    if (step == Opened::Ok && !fresh) step = loadValues(reason);
    return step;
}

SqlitePreferenceStore::Opened SqlitePreferenceStore::checkFile(bool& fresh, std::string& reason) {
    std::string check;
    int rc = db_.queryText("PRAGMA quick_check", check);
    if (rc != SQLITE_OK) return classify(rc, reason);
    // Damage is reported as rows of text under a successful result code, so the text must be
    // compared too. Of several findings the first is kept.
    if (check != "ok") {
        reason = fmt::format("{} fails its integrity check ({})", file_.string(), check);
        return Opened::Damaged;
    }
    std::int64_t applicationId = 0, layout = 0, objects = 0;
    rc = db_.queryInt("PRAGMA application_id", applicationId);
    if (rc == SQLITE_OK) rc = db_.queryInt("PRAGMA user_version", layout);
    if (rc == SQLITE_OK) rc = db_.queryInt("SELECT count(*) FROM sqlite_schema", objects);
    if (rc != SQLITE_OK) return classify(rc, reason);
    // No mark and no objects means that nothing was ever put in, as with a file of zero bytes;
    // such a file is replaced, not set aside. With tables but no mark `fresh` is false, and the
    // test below finds it foreign.
    fresh = applicationId == 0 && objects == 0;
    if (!fresh && (applicationId != kApplicationId || layout != kLayoutVersion)) {
        reason = fmt::format("{} is not a save of this game (a foreign database)", file_.string());
        return Opened::Damaged;
    }
    return Opened::Ok;
}

SqlitePreferenceStore::Opened SqlitePreferenceStore::checkLength(std::string& reason) {
    std::int64_t pageSize = 0, pageCount = 0;
    int rc = db_.queryInt("PRAGMA page_size", pageSize);
    if (rc == SQLITE_OK) rc = db_.queryInt("PRAGMA page_count", pageCount);
    if (rc != SQLITE_OK) return classify(rc, reason);
    // The page count describes the database together with its log, while the file may rightly be
    // shorter; firstMissingPage() reconciles the two.
    const std::uint32_t missing = firstMissingPage(file_, static_cast<std::uint32_t>(pageSize),
                                                   static_cast<std::uint32_t>(pageCount));
    if (missing == 0) return Opened::Ok;
    reason = fmt::format("{} is cut short: it ends before page {} of its {}", file_.string(),
                         missing, pageCount);
    return Opened::Damaged;
}

SqlitePreferenceStore::Opened SqlitePreferenceStore::loadValues(std::string& reason) {
    SqliteStatement select;
    int rc = select.prepare(db_, kSelectAll);
    // classify() would call this a plain failure and the file would stay in the way at each start;
    // as Damaged it is set aside and a new save begins.
    if (rc != SQLITE_OK && !isDamagedFileCode(rc)) {
        // Our mark but not our table: a hand edit gone wrong, or someone else's work.
        reason =
            fmt::format("{} has no usable preferences table ({})", file_.string(), db_.message(rc));
        return Opened::Damaged;
    }
    if (rc != SQLITE_OK) return classify(rc, reason);
    int unreadable = 0;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        // A bad row costs its own value and no more: it is skipped and counted, and nothing here
        // removes it from the file.
        const auto value = readValue(select.get(), 1, 2);
        if (!value) {
            ++unreadable;
            continue;
        }
        cache_.set(blobText(select.get(), 0), std::move(*value));
    }
    // The loop also ends on an error, with the cache partly filled; inspect() and recover() clear
    // it before they go on.
    if (rc != SQLITE_DONE) return classify(rc, reason);
    if (unreadable > 0) {
        log::warning(
            fmt::format("save data: {} skipped {} unreadable values", file_.string(), unreadable));
    }
    return Opened::Ok;
}

// A rollback journal beside the file is a transaction cut short (an older
// game killed while it made its first save). Only a writing connection can
// roll it back; a read-only check would fail on it at every start.
void SqlitePreferenceStore::rollBackJournal() {
    if (!isPresent(withSuffix(file_, "-journal"))) return;
    SqliteConnection writer;
    // A failure is left for readFile() to meet and report.
    if (writer.open(file_, kReadWrite) != SQLITE_OK) return;
    writer.keepLogOnClose(true);
    std::int64_t ignored = 0;
    // SQLite rolls a journal back at the first read, not on opening, so some query has to be made.
    // Its result does not matter, as the file is checked next.
    writer.queryInt("PRAGMA schema_version", ignored);
}

// Built under another name and renamed into place once complete and synced,
// so a crash at any point leaves either no save or a whole one.
SqlitePreferenceStore::Opened SqlitePreferenceStore::createFresh(std::string& reason) {
    const std::filesystem::path made = folder_ / kNewFileName;
    removeWithCompanions(made);  // left by a start that was cut short
    if (!setAsideLeftovers(reason)) return Opened::Failed;
    {
        // The block closes this connection before the rename. As the last one on the file, its
        // close normally removes the log and the shared-memory file.
        SqliteConnection maker;
        std::string journal;
        int rc = maker.open(made, kReadWrite | SQLITE_OPEN_CREATE);
        // The journal mode is recorded in the file and cannot be switched to WAL inside a
        // transaction, so it is set before the script's BEGIN.
        if (rc == SQLITE_OK) rc = maker.queryText("PRAGMA journal_mode = WAL", journal);
        if (rc == SQLITE_OK) {
            rc = maker.exec(fmt::format(kCreateTable, kApplicationId, kLayoutVersion).c_str());
            if (rc != SQLITE_OK) maker.exec("ROLLBACK");
        }
        if (rc == SQLITE_OK) {
            // Copies the whole log into the database file, because the rename below moves that one
            // file alone.
            rc = sqlite3_wal_checkpoint_v2(maker.handle(), nullptr, SQLITE_CHECKPOINT_TRUNCATE,
                                           nullptr, nullptr);
        }
        if (rc != SQLITE_OK) {
            // The message is taken while the connection is still open, and its files are removed
            // after it is closed.
            reason = fmt::format("cannot make a new save {}: {}", made.string(), maker.message(rc));
            maker.close();
            removeWithCompanions(made);
            return Opened::Failed;
        }
    }
    std::error_code ec;
    // A companion still there could hold part of the content. The sync comes before the rename, or
    // a power cut could leave the final name on a file whose data never reached the disk.
    if (anyCompanionPresent(made) || !syncFile(made)) {
        reason = fmt::format("cannot finish a new save {}", made.string());
    } else {
        // Replaces an empty database at this path in one step, so the path is not without a file
        // in between.
        std::filesystem::rename(made, file_, ec);
        if (ec) reason = fmt::format("cannot put a new save in place: {}", ec.message());
    }
    if (!reason.empty()) {
        removeWithCompanions(made);
        return Opened::Failed;
    }
    syncFolder(folder_);
    return Opened::Ok;
}

// Companions at the save's path would be replayed into the new save. Beside an
// empty database they hold nothing; without any database they are set aside
// like a damaged save, since nothing can tell what they once belonged to.
bool SqlitePreferenceStore::setAsideLeftovers(std::string& reason) {
    if (!anyCompanionPresent(file_)) return true;
    if (isPresent(file_)) {
        for (const char* suffix : kCompanionSuffixes) {
            std::error_code ignored;
            std::filesystem::remove(withSuffix(file_, suffix), ignored);
        }
        return true;
    }
    std::string error;
    // Without a database to move, the returned path is just the name that the log files' new names
    // are built from; no file lies there.
    const std::filesystem::path aside =
        moveDamagedAside(file_, std::chrono::system_clock::now(), error);
    if (aside.empty()) {
        reason = fmt::format("the log files of a missing save in {} could not be moved aside: {}",
                             folder_.string(), error);
        return false;
    }
    log::error(fmt::format(
        "save data: log files of {} were left without their database; they are kept as {}",
        file_.string(), aside.string()));
    return true;
}

SqlitePreferenceStore::Opened SqlitePreferenceStore::prepareConnection(std::string& reason) {
    // Open already after readExclusively(), and that connection has to be kept since it holds the
    // log's index in its own memory. On the other ways here it is closed.
    if (!db_.isOpen()) {
        const int rc = db_.open(file_, kReadWrite);
        if (rc != SQLITE_OK) return classify(rc, reason);
    }
    sqlite3_busy_timeout(db_.handle(), kBusyTimeoutMs);
    std::string journal;
    int rc = db_.queryText("PRAGMA journal_mode = WAL", journal);
    // Under NORMAL a commit in WAL mode is not synced at once: a power cut may lose the latest
    // changes but leaves the file consistent. flush() is what forces them out. The setting is not
    // stored in the file, so each connection needs it.
    if (rc == SQLITE_OK) rc = db_.exec("PRAGMA synchronous = NORMAL");
    if (rc == SQLITE_OK) rc = upsert_.prepare(db_, kUpsert);
    if (rc == SQLITE_OK) rc = deleteAll_.prepare(db_, kDeleteAll);
    if (rc == SQLITE_OK) return Opened::Ok;
    const Opened step = classify(rc, reason);
    disconnect();
    return step;
}

std::string SqlitePreferenceStore::nonRegularFile() const {
    for (const std::filesystem::path& path :
         {file_, withSuffix(file_, "-wal"), withSuffix(file_, "-shm"),
          withSuffix(file_, "-journal")}) {
        std::error_code ec;
        // Links are followed: one that leads to a regular file passes, and a dangling one counts
        // as missing. Callers ask before they open the save, because opening a named pipe for
        // reading can wait for a writer.
        const std::filesystem::file_status status = std::filesystem::status(path, ec);
        if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
            return fmt::format("{} is {}, not a regular file; it is left as it is", path.string(),
                               kindOf(status.type()));
        }
    }
    return {};
}

SqlitePreferenceStore::Opened SqlitePreferenceStore::recover(std::string& reason) {
    // A connection still open would keep using the renamed files under their new name.
    disconnect();
    cache_.deleteAll();  // whatever was read before the damage showed is not trusted
    std::string error;
    const std::filesystem::path aside =
        moveDamagedAside(file_, std::chrono::system_clock::now(), error);
    if (aside.empty()) {
        reason = fmt::format("{} and it could not be moved aside: {}", reason, error);
        return Opened::Failed;
    }
    // openSave() reuses `reason`, so the damage is copied for the messages below.
    const std::string damage = reason;
    // With the damaged set out of the way this finds no file and builds a new one. Any result but
    // Ok is final, which keeps recovery from going round in circles.
    if (openSave(reason) != Opened::Ok) {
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
    problem_ = fmt::format("the save in {} is in use by {}", folder_.string(), holder);
    bool fresh = true;
    std::string reason = nonRegularFile();
    // This reads without the folder's lock and repairs nothing: even damage ends up as text in
    // `reason`, because the files belong to the holder. readFile() closes its connection again, so
    // what the holder writes later is not seen.
    const bool read = reason.empty() && readFile(fresh, reason) == Opened::Ok;
    const std::string outcome =
        read ? "read the saved values once" : "could not read the saved values (" + reason + ")";
    log::error(fmt::format(
        "save data: {} is in use by {}; this session {} and keeps its changes in memory, unsaved",
        folder_.string(), holder, outcome));
}

void SqlitePreferenceStore::disconnect() {
    // Statements go first: sqlite3_close_v2() would otherwise keep the connection, and with it the
    // open files, alive until the last one is finalized.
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
        // On a no, stillOwner() has already changed the mode and set unsaved_.
        if (!stillOwner()) return;
        const int rc = deleteAll_.run();
        if (rc == SQLITE_OK) return;
        // Set before writeFailed(), which replays the queued work at once.
        pendingClear_ = true;
        writeFailed(rc);
    } else if (mode_ == Mode::WriteFailing) {
        // Keys queued before the clear have no value left to save, and the clear removes their
        // rows anyway.
        pending_.clear();
        pendingClear_ = true;
        retryPending();
    } else {
        unsaved_ = true;
    }
}

void SqlitePreferenceStore::write(std::string_view key, const ValueView& value) {
    if (mode_ == Mode::Saving) {
        if (!stillOwner()) return;
        const int rc = upsert(key, value);
        if (rc == SQLITE_OK) return;
        // Queued before writeFailed(), whose first act after making room is to save the queue.
        pending_.emplace(key);
        writeFailed(rc);
    } else if (mode_ == Mode::WriteFailing) {
        // The key alone is queued. savePending() looks its value up in the cache, so however often
        // it changed, the latest value is written.
        pending_.emplace(key);
        retryPending();
    } else {
        unsaved_ = true;
    }
}

int SqlitePreferenceStore::upsert(std::string_view key, const ValueView& value) {
    // Key and value are bound without a copy, so both must stay valid until run() returns.
    upsert_.bindBytes(1, key);
    bindValue(upsert_, 2, 3, value);
    return upsert_.run();
}

// One transaction that brings the file up to what memory holds.
int SqlitePreferenceStore::savePending() {
    // IMMEDIATE asks for the write lock now, so a busy file fails here and not half way through
    // the changes.
    int rc = db_.exec("BEGIN IMMEDIATE");
    // The clear goes before the keys, since those were set after it: deleteAll() followed by
    // setting "b" must leave "b" in the file.
    if (rc == SQLITE_OK && pendingClear_) rc = deleteAll_.run();
    // After a failure the remaining rounds do nothing, and the first error is the one returned.
    for (const std::string& key : pending_) {
        const auto held = cache_.values().find(key);
        if (rc == SQLITE_OK && held != cache_.values().end())
            rc = upsert(key, viewOf(held->second));
    }
    if (rc == SQLITE_OK) rc = db_.exec("COMMIT");
    if (rc != SQLITE_OK) {
        endOpenTransaction();
        return rc;
    }
    // Forgotten only after the commit; a failure keeps the queue and the clear for the next
    // attempt.
    pending_.clear();
    pendingClear_ = false;
    return SQLITE_OK;
}

// A failed statement or commit may leave its transaction open, and every later
// BEGIN would then fail for the rest of the session.
void SqlitePreferenceStore::endOpenTransaction() {
    // Autocommit is off while a transaction is open. SQLite may have rolled back by itself, on a
    // full disk for instance, and a ROLLBACK would then be an error.
    if (db_.isOpen() && !sqlite3_get_autocommit(db_.handle())) db_.exec("ROLLBACK");
}

// The log only grows while nothing folds it into the database; on a nearly
// full disk that is what runs out of room. A checkpoint that empties it makes
// the next writes reuse its space from the start.
void SqlitePreferenceStore::makeRoom() {
    // The result is not looked at: the savePending() that follows shows whether there is room.
    sqlite3_wal_checkpoint_v2(db_.handle(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

void SqlitePreferenceStore::writeFailed(int resultCode) {
    // Taken first, because the calls below replace the connection's last error.
    const std::string message = db_.message(resultCode);
    // Must come before makeRoom(): SQLite refuses a checkpoint on a connection that has a
    // transaction open.
    endOpenTransaction();
    makeRoom();
    if (savePending() == SQLITE_OK) return;  // the checkpoint made room: nothing was lost
    mode_ = Mode::WriteFailing;
    unsaved_ = true;
    problem_ = fmt::format("cannot write {}: {}", file_.string(), message);
    log::error(fmt::format(
        "save data: {}; this session's changes stay in memory and are saved as soon as the disk "
        "takes them",
        problem_));
}

void SqlitePreferenceStore::retryPending() {
    if (!stillOwner()) return;
    makeRoom();
    if (savePending() != SQLITE_OK) return;
    // The whole queue is committed here, and in WriteFailing mode it held every change the file
    // lacked, so nothing is unsaved any more.
    mode_ = Mode::Saving;
    unsaved_ = false;
    problem_.clear();
    log::info(fmt::format("save data: writing {} again; every change of this session is saved",
                          file_.string()));
}

std::int64_t SqlitePreferenceStore::dataVersion() {
    std::int64_t version = 0;
    // The number changes when another connection commits to the file, not through this
    // connection's own writes, so two readings on one connection show whether someone else wrote.
    // It stays 0 when the query fails.
    db_.queryInt("PRAGMA data_version", version);
    return version;
}

// Deleting the lock file while the game runs would let a second game lock a new
// one and write the same save. A lock file that is merely gone is taken again,
// as long as nobody wrote the save meanwhile; otherwise this session stops
// writing.
bool SqlitePreferenceStore::stillOwner() {
    if (lock_.guardsItsPath()) return true;
    // A second object, because lock_.acquire() would first give up the old lock. Its destructor
    // releases whatever it holds on return.
    SaveDataLock again;
    std::string detail;
    const SaveDataLock::Result taken = again.acquire(folder_ / kLockFileName, detail);
    // The version is compared after the new lock is held, so no other game can take the folder
    // between the comparison and the swap.
    if (taken == SaveDataLock::Result::Acquired && dataVersion() == dataVersion_) {
        // From here `again` holds the lock on the removed file and drops it on return.
        lock_.swap(again);
        log::warning(fmt::format(
            "save data: the lock file {} was removed while the game ran; it is made again",
            (folder_ / kLockFileName).string()));
        return true;
    }
    std::string what;
    switch (taken) {
        case SaveDataLock::Result::HeldElsewhere:
            what = detail + " owns the folder now";
            break;
        // The lock was free, so it was the version that differed; `again` gives the new lock back
        // on return.
        case SaveDataLock::Result::Acquired:
            what = "another process wrote the save meanwhile";
            break;
        case SaveDataLock::Result::Failed:
            what = "it cannot be made again (" + detail + ")";
            break;
    }
    // In this mode write(), deleteAll() and flush() leave the file alone, and the lock is not
    // tried again.
    mode_ = Mode::OwnershipLost;
    unsaved_ = true;
    problem_ =
        fmt::format("the lock file of {} was removed or replaced and {}", folder_.string(), what);
    log::error(
        fmt::format("save data: {}; this session stops writing and keeps its changes in "
                    "memory, unsaved",
                    problem_));
    return false;
}

void SqlitePreferenceStore::flush() {
    // May end in Saving, WriteFailing or OwnershipLost, which is why the mode is read again on the
    // next line.
    if (mode_ == Mode::WriteFailing) retryPending();
    if (mode_ != Mode::Saving || !stillOwner()) return;
    // Syncs the log, copies it into the database file and syncs that too.
    const int rc =
        sqlite3_wal_checkpoint_v2(db_.handle(), nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
    // The flag is not reset here, so a disk that stays full does not log this at each flush.
    if (rc != SQLITE_OK && !flushFailureShown_) {
        flushFailureShown_ = true;
        log::error(fmt::format(
            "save data: flush of {} did not finish: {}; the values are safe from a crash of the "
            "game but not yet from a power cut",
            file_.string(), db_.message(rc)));
    }
    syncFolder(folder_);
}

}  // namespace engine
