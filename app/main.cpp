// drive-game: the game's command-line entry point.
#include <CLI/CLI.hpp>

#include "app/headless.h"
#include "app/prefs_command.h"

int main(int argc, char** argv) {
    CLI::App app{"drive-game: a single-player driving game (headless runs, tests and tools)"};
    app.require_subcommand(0, 1);

    HeadlessOptions headless;
    app.add_flag("--headless", headless.enabled,
                 "Run the game without a window on the virtual clock");
    app.add_option("--frames", headless.frames, "Frames to run at 60 frames per second")
        ->check(CLI::PositiveNumber);
    app.add_option("--seed", headless.seed, "Seed of the engine's random generator");
    app.add_option("--events", headless.eventsFile,
                   "Append the analytics events to FILE as JSON Lines")
        ->type_name("FILE");

    std::string dataDir;
    app.add_option("--data-dir", dataDir,
                   "Folder of the save data (default: $DRIVE_GAME_DATA_DIR, else "
                   "$XDG_DATA_HOME/drive-game, else ~/.local/share/drive-game)")
        ->type_name("DIR");
    PrefsCommand prefs;
    addPrefsCommand(app, prefs);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        app.exit(error);
        return 2;
    }

    if (prefs.chosen()) return runPrefsCommand(prefs, dataDir);
    headless.dataDir = dataDir;
    if (headless.enabled) return runHeadless(headless);
    std::fputs(app.help().c_str(), stdout);
    return 2;
}
