/*
 * Wraps a SQLite connection and a prepared statement so that both are released on destruction, and
 * passes errors on as result codes. The single-value queries prepare a temporary statement, step
 * it once and copy the first column out. A statement that is kept gets its values bound and is
 * then run, which also resets it for the next use.
 */
#include "runtime/preferences/sqlite_handles.h"

namespace engine {

bool isDamagedFileCode(int resultCode) {
    // An extended code has its primary code in the low byte: 267 (SQLITE_CORRUPT_VTAB) gives 11,
    // SQLITE_CORRUPT.
    const int primary = resultCode & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

int SqliteConnection::open(const std::filesystem::path& file, int flags) {
    close();
    const int rc = sqlite3_open_v2(file.c_str(), &db_, flags | SQLITE_OPEN_EXRESCODE, nullptr);
    // SQLite usually hands out a handle even when opening fails, and that one must be closed too.
    if (rc != SQLITE_OK) close();
    return rc;
}

void SqliteConnection::close() {
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

// Does nothing without an open connection, and the setting ends with it, so it has to be made
// again after each open().
void SqliteConnection::keepLogOnClose(bool keep) {
    if (db_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, keep ? 1 : 0, nullptr);
}

int SqliteConnection::exec(const char* sql) {
    // Stops at the first statement that fails, so a script with its own BEGIN can leave the
    // transaction open.
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
}

namespace {

// Steps a one-row query; SQLITE_ROW means `statement` holds the row.
int firstRow(const SqliteConnection& connection, const char* sql, SqliteStatement& statement) {
    const int rc = statement.prepare(connection, sql);
    if (rc != SQLITE_OK) return rc;
    return sqlite3_step(statement.get());
}

}  // namespace

int SqliteConnection::queryText(const char* sql, std::string& result) {
    SqliteStatement statement;
    const int rc = firstRow(*this, sql, statement);
    // No row at all is a success that leaves `result` as the caller set it.
    if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? SQLITE_OK : rc;
    // The text belongs to the statement and goes away with it, so it is copied; a NULL column
    // gives a null pointer.
    const auto* text = sqlite3_column_text(statement.get(), 0);
    result.assign(text ? reinterpret_cast<const char*>(text) : "");
    return SQLITE_OK;
}

int SqliteConnection::queryInt(const char* sql, std::int64_t& result) {
    SqliteStatement statement;
    const int rc = firstRow(*this, sql, statement);
    if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? SQLITE_OK : rc;
    result = sqlite3_column_int64(statement.get(), 0);
    return SQLITE_OK;
}

std::string SqliteConnection::message(int resultCode) const {
    // The connection describes its latest call only. If that ended with another code, the general
    // text for `resultCode` is used.
    if (db_ && sqlite3_errcode(db_) == resultCode) return sqlite3_errmsg(db_);
    return sqlite3_errstr(resultCode);
}

int SqliteStatement::prepare(const SqliteConnection& connection, const char* sql) {
    finalize();
    return sqlite3_prepare_v3(connection.handle(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement_,
                              nullptr);
}

void SqliteStatement::finalize() {
    if (statement_) sqlite3_finalize(statement_);
    statement_ = nullptr;
}

void SqliteStatement::bindBytes(int index, std::string_view bytes) {
    // A null pointer would bind NULL: an empty key or text must stay an empty blob.
    const char* data = bytes.empty() ? "" : bytes.data();
    sqlite3_bind_blob64(statement_, index, data, bytes.size(), SQLITE_STATIC);
}

int SqliteStatement::run() {
    const int rc = sqlite3_step(statement_);
    // The reset keeps the bindings, whose bytes may be gone by the next run, so callers bind again
    // before each run.
    sqlite3_reset(statement_);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace engine
