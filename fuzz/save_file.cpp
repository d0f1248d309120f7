// Opening a save file of any bytes, with or without a log beside it: the store
// never crashes or blocks, and when it says every change reached the file, the
// next start reads that change back.
//
// An input is the database's bytes, optionally followed by kLogMarker and the
// bytes of its write-ahead log.
#include <stdlib.h>

#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/fuzz_target.h"
#include "platform/engine/log.h"
#include "runtime/preferences/sqlite_preference_store.h"

namespace {

constexpr std::string_view kLogMarker = "\n--log--\n";

// In memory where the system has such a folder: the store syncs often, and a
// sync to a real disk would slow each run down a hundredfold.
std::filesystem::path scratchParent() {
    std::error_code ec;
    if (std::filesystem::is_directory("/dev/shm", ec)) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

std::filesystem::path makeScratch() {
    std::string pattern = (scratchParent() / "drive-fuzz-save-XXXXXX").string();
    if (!mkdtemp(pattern.data())) brokenPromise();
    return pattern;
}

void removeScratch();

const std::filesystem::path& scratch() {
    static const std::filesystem::path folder = makeScratch();
    // Registered once the folder exists, so it runs before the folder's name is destroyed.
    static const bool removedAtExit = std::atexit(removeScratch) == 0;
    (void)removedAtExit;
    return folder;
}

void removeScratch() {
    std::error_code ignored;
    std::filesystem::remove_all(scratch(), ignored);
}

void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::log::setEnabled(false);  // every damaged input would print its line
    const std::filesystem::path folder = scratch() / "save";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string_view input = textOf(data, size);
    const std::size_t marker = input.find(kLogMarker);
    const std::filesystem::path file = folder / engine::SqlitePreferenceStore::kFileName;
    writeFile(file, input.substr(0, marker));
    if (marker != std::string_view::npos) {
        writeFile(file.string() + "-wal", input.substr(marker + kLogMarker.size()));
    }
    bool saved = false;
    {
        engine::SqlitePreferenceStore store(folder);
        for (const auto& [key, value] : store.values()) {
            if (!store.hasKey(key)) brokenPromise();
        }
        store.setInt("COINSEARNED", 4242);
        store.flush();
        saved = store.allSaved();
    }
    if (saved) {
        const engine::SqlitePreferenceStore next(folder);
        if (!next.saving() || next.getInt("COINSEARNED", 0) != 4242) brokenPromise();
    }
    return 0;
}
