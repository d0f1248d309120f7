/*
 * Finds the data folder and reads the data files in it into one GameContent. The town is read
 * before the menu because reading the menu needs it.
 */
#include "content/content_loader.h"

#include <cstdlib>
#include <system_error>

#include "content/mediation_data.h"
#include "content/menu_loader.h"

#ifndef DRIVE_DATA_FROM_PROGRAM
#define DRIVE_DATA_FROM_PROGRAM "../share/drive-game"
#endif

namespace content {

std::filesystem::path contentFolder() {
    // An empty variable counts as unset.
    if (const char* folder = std::getenv("DRIVE_GAME_CONTENT_DIR"); folder && *folder) {
        return folder;
    }
    // The running program's own file, wherever it was installed or moved to.
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    // When the link can't be read, the current folder takes the place of the program's folder.
    const std::filesystem::path base =
        error ? std::filesystem::current_path(error) : program.parent_path();
    // With the default path, a program at /opt/bin/game gives /opt/share/drive-game.
    return (base / DRIVE_DATA_FROM_PROGRAM).lexically_normal();
}

GameContent loadGameContent(const std::filesystem::path& folder) {
    GameContent content;
    content.town = readTownFile(folder / kTownFile);
    content.levels = readLevelsFile(folder / kLevelsFile);
    const std::filesystem::path menuFile = folder / kMenuFile;
    // The parsed JSON is a temporary that lives until readMenu returns, as the reader that points
    // into it needs.
    content.menu =
        readMenu(DataReader(menuFile, DataReader::parseFile(menuFile), ""), content.town);
    content.mediation = loadMediationData(folder);
    return content;
}

}  // namespace content
