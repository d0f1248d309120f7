#pragma once

#include <string>

namespace CLI {
class App;
}

// "drive-game report TIMELINE --out FILE.html": a session's timeline drawn as
// one self-contained page, the map of the run and its plots against game time.
struct ReportCommand {
    CLI::App* report = nullptr;
    std::string timeline;
    std::string out;

    bool chosen() const;
};

// Adds the "report" subcommand to `app`; `command` receives what was parsed
// and must outlive the parse.
void addReportCommand(CLI::App& app, ReportCommand& command);

// Reads the timeline and the game's data files and writes the page. Exit
// codes: 0 written; 1 a timeline that cannot be read (one line naming the
// line), a broken data file, or a page that cannot be written.
int runReportCommand(const ReportCommand& command);
