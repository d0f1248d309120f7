/*
 * Turns a recorded timeline into an HTML page on disk. runReportCommand() opens the timeline,
 * makes sure the output is another file, then reads the sessions, loads the game's content, checks
 * the levels against it and writes the page. The page is built in memory before writePage()
 * touches the disk, so a timeline or content error leaves an earlier page as it was.
 */
#include "app/report/report_command.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "app/report/report_page.h"
#include "app/report/timeline_reader.h"
#include "content/content_loader.h"

namespace {

constexpr int kWritten = 0;
constexpr int kFailed = 1;

bool sameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    // The error_code form returns false instead of throwing when a path does not exist, as is
    // usual for a page not written yet.
    return std::filesystem::equivalent(a, b, error);
}

// Written beside the target and renamed over it, so a failed write leaves no
// half page where the last good one was.
bool writePage(const std::string& path, const std::string& page) {
    // In the same folder as the target, so the rename does not have to cross file systems.
    const std::string partial = path + ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        // The flush is part of the test because a full disk may show only when the buffered bytes
        // are written out.
        if (!out || !(out << page) || !out.flush()) {
            fmt::print(stderr, "drive-game report: cannot write '{}': {}\n", path,
                       std::strerror(errno));
            out.close();
            std::filesystem::remove(partial);
            return false;
        }
    }
    std::error_code error;
    // The block above has closed the stream by now, so the file is complete when it takes the
    // target's name.
    std::filesystem::rename(partial, path, error);
    if (error) {
        fmt::print(stderr, "drive-game report: cannot write '{}': {}\n", path, error.message());
        std::filesystem::remove(partial, error);
        return false;
    }
    return true;
}

}  // namespace

bool ReportCommand::chosen() const {
    return report && report->parsed();
}

void addReportCommand(CLI::App& app, ReportCommand& command) {
    command.report = app.add_subcommand(
        "report", "Draw a session's timeline as one HTML page: the town map and plots of the run");
    command.report->add_option("timeline", command.timeline, "The timeline (--timeline FILE)")
        ->required()
        ->type_name("TIMELINE");
    command.report->add_option("--out", command.out, "The page to write")
        ->required()
        ->type_name("FILE.html");
}

int runReportCommand(const ReportCommand& command) {
    std::ifstream in(command.timeline, std::ios::binary);
    if (!in) {
        fmt::print(stderr, "drive-game report: cannot open the timeline '{}': {}\n",
                   command.timeline, std::strerror(errno));
        return kFailed;
    }
    // Asks the file system instead of comparing text, so "run.log" and "./run.log" count as one
    // file. Without this check the rename would put the page in place of the timeline.
    if (sameFile(command.timeline, command.out)) {
        fmt::print(stderr, "drive-game report: --out '{}' is the timeline itself\n", command.out);
        return kFailed;
    }
    try {
        const std::vector<report::SessionRecord> sessions = report::readTimeline(in);
        const content::GameContent content = content::loadGameContent(content::contentFolder());
        // Must come before reportPage(), which uses a session's level number as an index without
        // checking it.
        report::checkLevels(sessions, content);
        const std::string name = std::filesystem::path(command.timeline).filename().string();
        if (!writePage(command.out, report::reportPage(sessions, content, name))) return kFailed;
        std::size_t samples = 0;
        for (const auto& session : sessions) samples += session.poses.size();
        fmt::print("drive-game report: wrote {} ({} session{}, {} pose samples)\n", command.out,
                   sessions.size(), sessions.size() == 1 ? "" : "s", samples);
        return kWritten;
    } catch (const report::TimelineError& error) {
        fmt::print(stderr, "drive-game report: {}: {}\n", command.timeline, error.what());
    } catch (const content::DataError& error) {
        fmt::print(stderr, "drive-game report: {}\n", error.what());
    }
    return kFailed;
}
