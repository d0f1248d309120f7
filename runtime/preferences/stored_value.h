#pragma once

#include <optional>
#include <string_view>
#include <variant>

#include "runtime/preferences/memory_preference_store.h"
#include "runtime/preferences/sqlite_handles.h"

namespace engine {

// A value as a caller hands it over, without a copy of its text.
using ValueView = std::variant<int, float, std::string_view>;
ValueView viewOf(const MemoryPreferenceStore::Value& value);

// The names kept in the table's type column, also the QA tool's type words.
const char* typeName(const ValueView& value);

// Ints are stored as integers, strings as blobs (any bytes, NULs included), and
// floats as their 32-bit pattern in an integer: SQLite turns a NaN into NULL and
// may fold -0.0 into 0, and the store keeps every value exactly.
void bindValue(SqliteStatement& statement, int typeIndex, int valueIndex, const ValueView& value);

// Null when the row's type and value disagree (a damaged or hand-edited row).
std::optional<MemoryPreferenceStore::Value> readValue(sqlite3_stmt* row, int typeColumn,
                                                      int valueColumn);

}  // namespace engine
