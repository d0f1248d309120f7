/*
 * Carries a preference value to and from two database columns, a type word and a payload. viewOf
 * and bindValue serve the way in; on the way back, readValue accepts a row only when word, storage
 * class and range agree.
 */
#include "runtime/preferences/stored_value.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <string>

namespace engine {
namespace {

constexpr std::string_view kInt = "int";
constexpr std::string_view kFloat = "float";
constexpr std::string_view kString = "string";

// Text is fetched before its length because that call may convert the column and change its byte
// count. The view points into SQLite's memory, so it must be used before the statement steps or
// resets.
std::string_view columnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text
               ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column)))
               : std::string_view();
}

template <class T>
bool fits(std::int64_t value) {
    return value >= std::numeric_limits<T>::min() && value <= std::numeric_limits<T>::max();
}

}  // namespace

// For a string the view points into value, which must outlive it.
ValueView viewOf(const MemoryPreferenceStore::Value& value) {
    return std::visit([](const auto& held) { return ValueView(held); }, value);
}

const char* typeName(const ValueView& value) {
    // The order must follow ValueView's alternatives, since index() picks the word.
    static constexpr const char* names[] = {kInt.data(), kFloat.data(), kString.data()};
    return names[value.index()];
}

void bindValue(SqliteStatement& statement, int typeIndex, int valueIndex, const ValueView& value) {
    sqlite3_bind_text(statement.get(), typeIndex, typeName(value), -1, SQLITE_STATIC);
    if (const int* number = std::get_if<int>(&value)) {
        statement.bindInt(valueIndex, *number);
    } else if (const float* real = std::get_if<float>(&value)) {
        statement.bindInt(valueIndex, std::bit_cast<std::uint32_t>(*real));
    } else {
        statement.bindBytes(valueIndex, std::get<std::string_view>(value));
    }
}

std::optional<MemoryPreferenceStore::Value> readValue(sqlite3_stmt* row, int typeColumn,
                                                      int valueColumn) {
    const std::string_view type = columnText(row, typeColumn);
    const int storage = sqlite3_column_type(row, valueColumn);
    if (type == kString && storage == SQLITE_BLOB) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, valueColumn));
        // SQLite returns a null pointer for a zero-length blob.
        return std::string(bytes ? bytes : "",
                           static_cast<std::size_t>(sqlite3_column_bytes(row, valueColumn)));
    }
    if (storage != SQLITE_INTEGER) return std::nullopt;
    const std::int64_t number = sqlite3_column_int64(row, valueColumn);
    if (type == kInt && fits<std::int32_t>(number)) return static_cast<int>(number);
    // The bits of -0.0 are stored as 2147483648, which fits here but is refused under the int
    // word.
    if (type == kFloat && fits<std::uint32_t>(number)) {
        return std::bit_cast<float>(static_cast<std::uint32_t>(number));
    }
    return std::nullopt;
}

}  // namespace engine
