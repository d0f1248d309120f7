/*
 * Lists, reads, stores or deletes saved preferences from the command line. addPrefsCommand binds
 * the parser to a PrefsCommand; after the parse, runPrefsCommand checks the value, opens the store
 * and hands it to one of list, get, set or reset, whose result becomes the exit code. The two
 * editing helpers pass through writable() first, then flush and ask saving() again before they
 * report success.
 */
#include "app/prefs_command.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <optional>
#include <string_view>

#include "runtime/preferences/data_folder.h"
#include "runtime/preferences/sqlite_preference_store.h"
#include "runtime/preferences/stored_value.h"

namespace {

using engine::MemoryPreferenceStore;
using engine::SqlitePreferenceStore;

constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kBadUse = 2;

// Control bytes, quotes and backslashes escaped, so that every line stays one
// line and shows exactly what is stored; other bytes (UTF-8 text) as they are.
std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // Plain char may be signed, and UTF-8 bytes from 0x80 up would then be negative and pass
        // the test for byte < 0x20. As unsigned, 0xc3 stays 195 and is copied through.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == '"') {
            out += {'\\', c};
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (byte < 0x20 || byte == 0x7f) {
            out += fmt::format("\\x{:02x}", byte);
        } else {
            out += c;
        }
    }
    return out;
}

std::string shown(const MemoryPreferenceStore::Value& value) {
    if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
    if (const float* real = std::get_if<float>(&value)) {
        char text[32];
        // Without a precision, to_chars writes the shortest text that reads back as the same
        // float, so 0.1f shows as 0.1. That fits easily in 32 characters.
        const auto end = std::to_chars(text, text + sizeof text, *real).ptr;
        return std::string(text, end);
    }
    return "\"" + escaped(std::get<std::string>(value)) + "\"";
}

// One tab-separated line: key, type, value.
void printEntry(std::string_view key, const MemoryPreferenceStore::Value& value) {
    fmt::print("{}\t{}\t{}\n", escaped(key), engine::typeName(engine::viewOf(value)), shown(value));
}

template <class T>
std::optional<T> parsed(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12" gives 12, but "12km" stops at the k and is refused, as
    // are an empty text, a leading space or plus sign, and a number out of T's range.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<MemoryPreferenceStore::Value> valueFrom(const std::string& type,
                                                      const std::string& text) {
    if (type == "int") return parsed<int>(text);
    if (type == "float") return parsed<float>(text);
    // Any type other than int or float keeps its text unchanged, so a string value cannot fail
    // here.
    return text;
}

int list(const SqlitePreferenceStore& store) {
    for (const auto& [key, value] : store.values()) printEntry(key, value);
    return kDone;
}

int get(const SqlitePreferenceStore& store, const std::string& key) {
    const auto found = store.values().find(key);
    if (found == store.values().end()) {
        fmt::print(stderr, "drive-game prefs: no value is stored under \"{}\"\n", escaped(key));
        return kFailed;
    }
    printEntry(found->first, found->second);
    return kDone;
}

// Editing needs the save to itself: a running game would write over the change.
bool writable(const SqlitePreferenceStore& store) {
    if (store.heldElsewhere()) {
        fmt::print(stderr,
                   "drive-game prefs: the save is in use by a running game; close it first\n");
    } else if (!store.saving()) {
        fmt::print(stderr, "drive-game prefs: the save in {} cannot be written\n",
                   store.file().parent_path().string());
    }
    return store.saving();
}

int set(SqlitePreferenceStore& store, const std::string& key,
        const MemoryPreferenceStore::Value& value) {
    if (!writable(store)) return kFailed;
    // The variant holds one alternative at a time, so one of these three runs and the stored type
    // is that of the parsed value.
    if (const int* number = std::get_if<int>(&value)) store.setInt(key, *number);
    if (const float* real = std::get_if<float>(&value)) store.setFloat(key, *real);
    if (const auto* text = std::get_if<std::string>(&value)) store.setString(key, *text);
    store.flush();
    // Asked again because the flush may be where a write fails; the entry is printed only after
    // this holds.
    if (!store.saving()) return kFailed;
    printEntry(key, value);
    return kDone;
}

int reset(SqlitePreferenceStore& store) {
    if (!writable(store)) return kFailed;
    const std::size_t count = store.values().size();
    store.deleteAll();
    store.flush();
    if (!store.saving()) return kFailed;
    fmt::print("drive-game prefs: deleted {} values from {}\n", count, store.file().string());
    return kDone;
}

}  // namespace

bool PrefsCommand::chosen() const {
    return prefs && prefs->parsed();
}

void addPrefsCommand(CLI::App& app, PrefsCommand& command) {
    command.prefs = app.add_subcommand("prefs", "Inspect or edit the save data (see --data-dir)");
    // No subcommand is accepted by the parser, so a bare "prefs" reaches runPrefsCommand, which
    // prints the help and returns kBadUse.
    command.prefs->require_subcommand(0, 1);
    command.prefs->fallthrough();
    command.list = command.prefs->add_subcommand("list", "Print every key, its type and value");
    command.get = command.prefs->add_subcommand("get", "Print one key's type and value");
    command.get->add_option("key", command.key, "The key")->required();
    command.set = command.prefs->add_subcommand("set", "Store a value under a key");
    command.set->add_option("key", command.key, "The key")->required();
    command.set->add_option("type", command.type, "int, float or string")
        ->required()
        ->check(CLI::IsMember({"int", "float", "string"}));
    command.set->add_option("value", command.value, "The value")->required();
    command.reset = command.prefs->add_subcommand("reset", "Delete every key");
    for (CLI::App* sub : {command.list, command.get, command.set, command.reset}) {
        // An option the subcommand does not know is passed up to its parents, so --data-dir may
        // also follow "list".
        sub->fallthrough();
    }
}

int runPrefsCommand(const PrefsCommand& command, const std::string& dataDir) {
    if (command.prefs->get_subcommands().empty()) {
        fmt::print(stderr, "{}", command.prefs->help());
        return kBadUse;
    }
    std::optional<MemoryPreferenceStore::Value> value;
    if (command.set->parsed()) {
        // Parsed before the store is opened, so a bad value ends the command without touching the
        // data folder.
        value = valueFrom(command.type, command.value);
        if (!value) {
            fmt::print(stderr, "drive-game prefs: \"{}\" is not a valid {}\n",
                       escaped(command.value), command.type);
            return kBadUse;
        }
    }
    SqlitePreferenceStore store(engine::resolveDataFolder(dataDir));
    if (command.set->parsed()) return set(store, command.key, *value);
    if (command.reset->parsed()) return reset(store);
    // Reading goes ahead while another process holds the save, where set and reset refuse; any
    // other store that is not saving ends here.
    if (!store.saving() && !store.heldElsewhere()) return kFailed;
    return command.get->parsed() ? get(store, command.key) : list(store);
}
