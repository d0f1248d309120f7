// drive-game: the game's command-line entry point.
#include <CLI/CLI.hpp>

#include <cstdio>

#include "app/ad_options.h"
#include "app/headless.h"
#include "app/option_checks.h"
#include "app/prefs_command.h"
#include "app/report/report_command.h"
#include "app/window_play.h"

namespace {

// Bounds that keep the range errors readable; the session checks the real
// limits (levels and vehicles in the content) with its own messages.
constexpr int kMaxIndex = 1000000;
constexpr double kMaxSeconds = 1e7;

}  // namespace

// Options are only bound and checked here; the work happens after the parse, when one of four
// runners is called and its return value becomes the exit code. The option structs must outlive
// the parse, since CLI11 writes into them by reference.
int main(int argc, char** argv) {
    // Each line reaches a pipe or a file as it is printed, so a stopped or
    // crashed run leaves everything it said so far.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    CLI::App app{
        "drive-game: a single-player driving game (in a window, or headless for tests, "
        "simulated sessions and tools)"};
    // Zero subcommands means play the game, so a bare call is valid; two at once are a usage
    // error.
    app.require_subcommand(0, 1);

    HeadlessOptions headless;
    auto* headlessFlag = app.add_flag("--headless", headless.enabled,
                                      "Run the game without a window on the virtual clock");
    auto* level = app.add_option("--level", headless.level, "Level of list 0 to play (default 1)")
                      ->check(CLI::Range(1, kMaxIndex));
    // The level has a default of 1, so its value alone cannot show whether it was given. The
    // exclusion works on the options as typed and refuses the two together.
    app.add_flag("--free", headless.free, "Play the open world instead of a level")
        ->excludes(level);
    app.add_option("--vehicle", headless.vehicle, "Garage vehicle to drive (default 0)")
        ->check(CLI::Range(0, kMaxIndex));
    app.add_flag("--autoplay", headless.autoplay, "Let our driver play the session");
    // The target is an optional, so 0 orders the first vehicle while leaving the option out orders
    // none.
    app.add_option("--order-vehicle", headless.orderVehicle,
                   "Order garage vehicle N through the HUD's phone once the level is under "
                   "way: a rewarded video, then the delivery (tried again while no ad is there)")
        ->check(CLI::Range(0, kMaxIndex));
    // The lower bound keeps out zero and negative times, which would end the session before its
    // first frame. Left out, the optional stays empty and the session picks its own limit.
    app.add_option("--seconds", headless.seconds,
                   "Seconds to play, counted on while the game is paused (default: a level "
                   "to its end, free mode 60)")
        ->check(finiteNumber(0.001, kMaxSeconds))
        ->needs(headlessFlag);
    app.add_option("--timeline", headless.timelineFile,
                   "Write what happened in the session to FILE as JSON Lines")
        ->type_name("FILE")
        ->needs(headlessFlag);
    // A transform, not a check: CLI11 drops a check's changes to the text, and the validator's
    // rewritten number has to reach the conversion.
    app.add_option("--seed", headless.seed, "Seed of the engine's random generator")
        ->transform(unsignedWholeNumber());
    app.add_option("--events", headless.eventsFile,
                   "Append the analytics events to FILE as JSON Lines")
        ->type_name("FILE")
        ->needs(headlessFlag);
    addAdOptions(app, headless.ads);

    WindowOptions window;
    auto* frames =
        app.add_option("--frames", window.frames,
                       "Window: stop after N frames (default: when the window is closed)")
            ->check(CLI::Range(1, kMaxIndex))
            ->excludes(headlessFlag);
    // There is a last frame to save only when the count is fixed beforehand, hence the need for
    // --frames.
    app.add_option("--screenshot", window.screenshotFile,
                   "Window: save the last of the --frames as a PNG to FILE")
        ->type_name("FILE")
        ->needs(frames)
        ->excludes(headlessFlag);

    // Kept outside the session options because the prefs command works on the same folder.
    std::string dataDir;
    app.add_option("--data-dir", dataDir,
                   "Folder of the save data (default: $DRIVE_GAME_DATA_DIR, else "
                   "$XDG_DATA_HOME/drive-game, else ~/.local/share/drive-game)")
        ->type_name("DIR")
        ->check(nonEmpty("a folder"));
    PrefsCommand prefs;
    addPrefsCommand(app, prefs);
    ReportCommand report;
    addReportCommand(app, report);

    // Help also arrives as an exception, and its type derives from ParseError, so it must be
    // caught first or asking for help would end with the usage code.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        // CLI11 prints the message here; its own error number is dropped for 2, the code for bad
        // usage.
        app.exit(error);
        return 2;
    }

    // A subcommand wins over the play options, so --headless beside one starts no session.
    if (prefs.chosen()) return runPrefsCommand(prefs, dataDir);
    if (report.chosen()) return runReportCommand(report);
    headless.dataDir = dataDir;
    if (headless.enabled) return runHeadless(headless);
    return runWindow(headless, window);
}
