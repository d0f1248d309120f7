#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// True for the result codes that mean the file itself is bad (not a database,
// or damaged), as opposed to a folder or disk that refuses to be written.
bool isDamagedFileCode(int resultCode);

// One open SQLite connection; closed on destruction.
class SqliteConnection {
  public:
    SqliteConnection() = default;
    ~SqliteConnection() { close(); }
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Returns SQLite's result code; on failure the connection stays closed.
    int open(const std::filesystem::path& file, int flags);
    void close();
    bool isOpen() const { return db_ != nullptr; }
    // Whether closing leaves the write-ahead log as it is instead of folding it
    // into the database: a file still to be checked or moved aside must not change.
    void keepLogOnClose(bool keep);
    sqlite3* handle() const { return db_; }

    // Runs statements that return no rows.
    int exec(const char* sql);
    // Runs a one-column query and keeps the first row's text in `result`.
    int queryText(const char* sql, std::string& result);
    int queryInt(const char* sql, std::int64_t& result);
    // The last error's message, or the code's name when there is no connection.
    std::string message(int resultCode) const;

  private:
    sqlite3* db_ = nullptr;
};

// One prepared statement, kept for the connection's lifetime and reused.
class SqliteStatement {
  public:
    SqliteStatement() = default;
    ~SqliteStatement() { finalize(); }
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    int prepare(const SqliteConnection& connection, const char* sql);
    void finalize();
    sqlite3_stmt* get() const { return statement_; }

    // Binds bytes without copying them: they must outlive the next step.
    void bindBytes(int index, std::string_view bytes);
    void bindInt(int index, std::int64_t value) { sqlite3_bind_int64(statement_, index, value); }
    // Steps a statement that returns no rows and makes it ready to run again.
    int run();

  private:
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace engine
