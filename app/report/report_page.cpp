/*
 * Assembles the HTML report as one string from the sessions and the game's content. reportPage()
 * writes the head with the style sheet, adds a table of links when there are several sessions, and
 * then one section per session with its summary, map, legend and plots; the section and table
 * helpers append to that same string. Figures come from a session's summary or, in a partial run,
 * are worked out from its events. checkLevels() has to pass first, because the sections index the
 * levels directly.
 */
#include "app/report/report_page.h"

#include <fmt/core.h>

#include <numeric>

#include "app/report/speed_scale.h"
#include "app/report/svg_canvas.h"
#include "app/report/time_plots.h"
#include "app/report/timeline_reader.h"
#include "app/report/town_map.h"

namespace report {
namespace {

// The selectors are tied to the markup: the legend below uses classes such as coin, zone and
// outcome-ring, so renaming one means changing both places. The text is passed to fmt as an
// argument and not as part of the format, so its braces need no doubling.
constexpr const char* kStyle = R"(
body { font: 14px/1.4 "DejaVu Sans", "Liberation Sans", sans-serif; color: #1d2330;
       background: #f4f2ee; margin: 24px; }
h1 { font-size: 22px; margin: 0 0 4px; }
h2 { font-size: 19px; margin: 0 0 6px; }
h3 { font-size: 15px; margin: 18px 0 6px; }
.page-head p, .statement { margin: 0 0 12px; color: #4b5263; }
section.session { background: #fff; border: 1px solid #d9d5cc; border-radius: 6px;
                  padding: 16px 20px; margin: 0 0 24px; }
.partial { background: #fff3cd; border: 1px solid #e6cf7a; padding: 6px 10px; border-radius: 4px; }
table { border-collapse: collapse; margin: 0 0 12px; }
td, th { border-bottom: 1px solid #e3dfd6; padding: 3px 12px 3px 0; text-align: left; }
dl.summary { display: grid; grid-template-columns: repeat(4, max-content); gap: 4px 28px; margin: 0 0 14px; }
dl.summary div { min-width: 130px; }
dt { font-size: 12px; color: #6b7282; } dd { margin: 0; font-weight: bold; }
.map-row { display: flex; gap: 18px; align-items: flex-start; }
ul.legend { list-style: none; margin: 0; padding: 0; font-size: 12px; }
ul.legend li { margin: 0 0 4px; white-space: nowrap; } ul.legend svg { vertical-align: middle; margin-right: 6px; }
svg text { font-family: "DejaVu Sans", "Liberation Sans", sans-serif; }
.off-ground { fill: #c9cdc4; } .ground { fill: #dfe6cf; }
.town-map { border: 1px solid #b9b5ac; } .ring-road { fill: none; stroke: #aeb0ab; stroke-linejoin: round; }
.street { fill: #aeb0ab; } .street-centre { stroke: #f6f6f2; stroke-width: 1; stroke-dasharray: 6 6; }
.water { fill: #7db4e0; stroke: #4f8fc4; } .place-label { font-size: 11px; fill: #1f4f7a; text-anchor: middle; }
.block rect { stroke: #8a7a62; stroke-width: 1; }
.door { fill: #8a5a2b; } .prop { fill: #e07b39; stroke: #8c4416; stroke-width: 0.8; }
.coin { fill: #f2c531; stroke: #a07c08; stroke-width: 0.8; }
.pickup-ring { fill: none; stroke: #a07c08; stroke-width: 1.6; }
.zone .objective-area { fill: rgba(88, 74, 196, 0.16); stroke: #584ac4; stroke-width: 1.5; stroke-dasharray: 4 3; }
.gate-route { fill: none; stroke: #2a7ab8; stroke-width: 1.2; stroke-dasharray: 2 4; }
.gate .objective-area { fill: rgba(42, 122, 184, 0.12); stroke: #2a7ab8; stroke-width: 1.5; }
.gate.passed .objective-area { fill: rgba(42, 122, 184, 0.45); }
.objective-label { font-size: 12px; font-weight: bold; text-anchor: end; paint-order: stroke;
                   stroke: #ffffff; stroke-width: 3px; }
.objective-label.zone { fill: #3d2f9e; } .objective-label.gate { fill: #1f5f92; }
.start-car { fill: #ffffff; stroke: #1d2330; stroke-width: 1.2; }
.start-walker { fill: #ffffff; stroke: #1d2330; stroke-width: 1.2; }
.track { fill: none; stroke: #1d2330; stroke-width: 5.5; stroke-linejoin: round; stroke-linecap: round; opacity: 0.55; }
.track.walking { stroke-width: 3.5; opacity: 0.35; }
.speed { fill: none; stroke-width: 3; stroke-linejoin: round; stroke-linecap: round; }
.speed.walking { stroke-width: 2; stroke-dasharray: 4 3; stroke-linecap: butt; }
.drift-halo { fill: none; stroke: rgba(214, 40, 160, 0.45); stroke-width: 13; stroke-linejoin: round; stroke-linecap: round; }
.badge-dot { fill: #1d2330; } .badge-label { font-size: 11px; font-weight: bold; fill: #1d2330;
              paint-order: stroke; stroke: #ffffff; stroke-width: 3px; }
.drift-mark .badge-dot { fill: #b0177f; } .drift-mark .badge-label { fill: #b0177f; }
.get-in .badge-dot, .get-out .badge-dot { fill: #ffffff; stroke: #1d2330; stroke-width: 1.5; }
.pass-dot { fill: #ffffff; stroke: #2a7ab8; stroke-width: 1.5; }
.outcome-ring { fill: none; stroke-width: 3; } .outcome-label { font-size: 13px; font-weight: bold;
              paint-order: stroke; stroke: #ffffff; stroke-width: 3px; }
.complete .outcome-ring { stroke: #1f8a3b; } .complete .outcome-label { fill: #1f8a3b; }
.failed .outcome-ring { stroke: #c22a1f; } .failed .outcome-label { fill: #c22a1f; }
.stopped .outcome-ring { stroke: #6b7282; } .stopped .outcome-label { fill: #6b7282; }
.scale-dark { fill: #1d2330; } .scale-light { fill: #ffffff; stroke: #1d2330; stroke-width: 1; }
.scale-label { font-size: 11px; text-anchor: middle; }
.north-arrow { fill: #1d2330; } .north-label { font-size: 14px; font-weight: bold; text-anchor: middle; }
.plot-frame { fill: #ffffff; stroke: #b9b5ac; } .grid { stroke: #ece9e2; stroke-width: 1; }
.tick-label { font-size: 11px; fill: #4b5263; } .tick-label.value { text-anchor: end; }
.tick-label.time { text-anchor: middle; } .axis-title { font-size: 12px; text-anchor: middle; fill: #4b5263; }
.axis-note { font-size: 11px; fill: #6b7282; }
.plot-title { font-size: 12px; font-weight: bold; fill: #1d2330; }
.series { fill: none; stroke-width: 1.8; stroke-linejoin: round; }
.speed-line { stroke: #2f5fb3; } .speed-line.walking { stroke-dasharray: 4 3; }
.gauge-line { stroke: #b0177f; } .coins-line { stroke: #a07c08; } .timer-line { stroke: #1f8a3b; }
.pickup-dot { fill: #f2c531; stroke: #a07c08; stroke-width: 0.8; }
.drift-span { fill: rgba(214, 40, 160, 0.12); }
.threshold { stroke: #b0177f; stroke-width: 1; stroke-dasharray: 5 4; }
.banked-dot { fill: #b0177f; } .banked-label { font-size: 11px; font-weight: bold; fill: #b0177f; text-anchor: middle; }
.warning-band { fill: rgba(194, 42, 31, 0.10); }
.ad-request { fill: #ffffff; stroke: #6a3fb0; stroke-width: 1.5; } .ad-show { fill: #6a3fb0; }
.event-line { stroke: #8c93a3; stroke-width: 1; stroke-dasharray: 3 3; }
.event-label { font-size: 10px; text-anchor: middle; fill: #4b5263; }
.event.pass .event-line { stroke: #2a7ab8; } .event.pass .event-label { fill: #2a7ab8; }
.event.complete .event-line { stroke: #1f8a3b; stroke-dasharray: none; stroke-width: 2; }
.event.failed .event-line { stroke: #c22a1f; stroke-dasharray: none; stroke-width: 2; }
)";

std::string gameSeconds(double t) {
    return fmt::format("{:.1f} s", t);
}

int bankedPoints(const SessionRecord& session) {
    return std::accumulate(session.drifts.begin(), session.drifts.end(), 0,
                           [](int sum, const Drift& d) { return sum + d.points; });
}

// The result as the summary gave it, or as far as a partial run shows it.
std::string resultText(const SessionRecord& session) {
    // The summary wins over the events. Without it, a completion or failure time tells a finished
    // run from one that just stops, which reads "partial".
    if (session.summary) return session.summary->result;
    if (session.completedAt) return "complete (no summary)";
    if (session.failedAt) return "failed (no summary)";
    return "partial";
}

// Returns plain text, for example "Level 2: partial"; the callers escape it when they put it into
// markup.
std::string sessionTitle(const SessionRecord& session) {
    const std::string what =
        session.freeMode() ? std::string("Free mode") : fmt::format("Level {}", session.level);
    return fmt::format("{}: {}", what, resultText(session));
}

// Shared by the summary list and the career table, so both show the same numbers whichever source
// they came from. The zero counts stand when a partial run has no matching events.
struct SummaryFigures {
    double played = 0;
    int coinsBefore = 0;
    int coinsAfter = 0;
    int drifts = 0;
    int adRequests = 0;
};

SummaryFigures figures(const SessionRecord& session) {
    // The summary's numbers are taken as they are, so the code below runs for sessions without
    // one. The values must follow the order of the fields in SummaryFigures: most are plain ints,
    // and a swapped pair would still compile.
    if (const auto& summary = session.summary) {
        return {summary->played, summary->coinsBefore, summary->coinsAfter, summary->drifts,
                summary->adRequests};
    }
    SummaryFigures seen;
    // Counted from the first pose when there is one: with a start at 0, a first pose at 3.2 and an
    // end at 45, played is 41.8. Without poses it counts from startTime and gives 45.
    seen.played =
        session.endTime - (session.poses.empty() ? session.startTime : session.poses.front().t);
    // The first `from` and the last `to` span the run: records of 100 to 110 and then 110 to 130
    // give 100 and 130. This relies on the records being in time order; with none, both figures
    // stay 0.
    if (!session.coins.empty()) {
        seen.coinsBefore = session.coins.front().from;
        seen.coinsAfter = session.coins.back().to;
    }
    // A drift counts when it has an end and did not crash; one still open when the timeline stops
    // adds nothing.
    for (const Drift& drift : session.drifts) seen.drifts += drift.end && !drift.crashed ? 1 : 0;
    // The comparison adds 1 for a request and 0 for any other kind of call.
    for (const AdCall& call : session.ads) seen.adRequests += call.kind == AdCallKind::Request;
    return seen;
}

// Escapes the value, which may hold names from the data, but not the term, so terms have to be
// plain literals.
void summaryItem(std::string& html, std::string_view term, std::string_view value) {
    html += fmt::format("<div><dt>{}</dt><dd>{}</dd></div>\n", term, escapeMarkup(value));
}

void summaryList(std::string& html, const SessionRecord& session) {
    const SummaryFigures seen = figures(session);
    int shows = 0;
    // Counted from the calls even when there is a summary, since SummaryFigures holds requests but
    // no shows.
    for (const AdCall& call : session.ads) shows += call.kind == AdCallKind::Show;
    html += "<dl class=\"summary\">\n";
    summaryItem(html, "level", session.freeMode() ? "free mode" : std::to_string(session.level));
    summaryItem(html, "result", resultText(session));
    // Free mode shows the time played alone; a level adds its limit, as in "41.8 s of 90 s
    // allowed".
    summaryItem(html, "game time",
                session.freeMode() ? gameSeconds(seen.played)
                                   : fmt::format("{} of {} s allowed", gameSeconds(seen.played),
                                                 session.timeLimit));
    // The {:+} writes a sign for gains too, so 100 and 130 read "100 → 130 (+30)", and an
    // unchanged balance ends in (+0).
    summaryItem(html, "coins",
                fmt::format("{} → {} ({:+})", seen.coinsBefore, seen.coinsAfter,
                            seen.coinsAfter - seen.coinsBefore));
    summaryItem(html, "drifts banked",
                fmt::format("{} ({} points)", seen.drifts, bankedPoints(session)));
    summaryItem(html, "ads requested", fmt::format("{} ({} shows)", seen.adRequests, shows));
    summaryItem(html, "vehicle", fmt::format("{} ({})", session.vehicle, session.vehicleName));
    summaryItem(html, "seed", std::to_string(session.seed));
    html += "</dl>\n";
    // Applies to any session without a summary, including one whose result reads "complete (no
    // summary)".
    if (!session.summary) {
        html += fmt::format(
            "<p class=\"partial\">A partial run: the timeline stops at {} without the session's "
            "summary line. The figures above are what the lines show.</p>\n",
            gameSeconds(session.endTime));
    }
}

// A small picture for one legend entry.
std::string swatch(std::string_view body) {
    // Entries draw in a box 30 wide and 16 high, so 15, 8 is its middle. The body goes in as
    // markup without escaping, so it must be built from literals and not from session data.
    return fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30\" height=\"16\" viewBox=\"0 0 30 "
        "16\">{}</svg>",
        body);
}

// Most pictures reuse the style sheet's classes, so a change of colour there reaches the legend
// too; entries with a stroke or fill of their own have to be changed here. `level` adds the
// objective and gate entries, which are left out in free mode.
std::string legend(bool level) {
    std::string html = "<ul class=\"legend\">\n";
    const auto item = [&](std::string_view picture, std::string_view label) {
        html += fmt::format("<li>{}{}</li>\n", swatch(picture), label);
    };
    // Counts down, so the band with the highest index is listed first. Colours and labels come
    // from the speed scale, and the list grows or shrinks with kBands.
    for (int band = kBands - 1; band >= 0; --band) {
        item(fmt::format(R"(<line x1="2" y1="8" x2="28" y2="8" stroke="{}" stroke-width="4"/>)",
                         bandColour(band)),
             "driven, " + bandLabel(band));
    }
    item(R"(<line x1="2" y1="8" x2="28" y2="8" class="speed walking" stroke="#3b4cc0"/>)",
         "walked (dashed)");
    item(R"(<line x1="2" y1="8" x2="28" y2="8" class="drift-halo" style="stroke-width:8"/>)",
         "drift, +points banked");
    item(R"(<circle cx="15" cy="8" r="3" class="coin"/>)", "coin");
    item(
        R"(<circle cx="15" cy="8" r="3" class="coin"/><circle cx="15" cy="8" r="5.5" class="pickup-ring"/>)",
        "coin taken");
    if (level) {
        // The wrapping group is needed because the style rules are written as .zone
        // .objective-area and .gate .objective-area; a circle on its own would match neither and
        // be filled black, the SVG default.
        item(R"(<g class="zone"><circle cx="15" cy="8" r="6" class="objective-area"/></g>)",
             "objective zone (obj 1, obj 2 park, ...)");
        item(R"(<g class="gate"><circle cx="15" cy="8" r="6" class="objective-area"/></g>)",
             "checkpoint gate, numbered in order");
        item(R"(<g class="gate passed"><circle cx="15" cy="8" r="6" class="objective-area"/></g>)",
             "gate passed");
    }
    item(R"(<g class="get-in"><circle cx="15" cy="8" r="3" class="badge-dot"/></g>)",
         "got in / got out");
    item(R"(<rect x="11" y="2" width="8" height="12" class="start-car"/>)", "start");
    item(R"(<g class="complete"><circle cx="15" cy="8" r="6" class="outcome-ring"/></g>)",
         "complete");
    item(R"(<g class="failed"><circle cx="15" cy="8" r="6" class="outcome-ring"/></g>)", "failed");
    item(R"(<rect x="4" y="2" width="22" height="12" fill="#bba98f" stroke="#8a7a62"/>)",
         "block (darker: taller)");
    item(R"(<rect x="4" y="2" width="22" height="12" class="water"/>)", "lake");
    item(R"(<rect x="11" y="5" width="8" height="4" class="door"/>)", "door");
    item(R"(<circle cx="15" cy="8" r="2.6" class="prop"/>)", "toppling prop");
    item(R"(<line x1="2" y1="8" x2="28" y2="8" stroke="#aeb0ab" stroke-width="6"/>)",
         "traffic ring");
    return html + "</ul>\n";
}

void sessionSection(std::string& html, const SessionRecord& session, int index,
                    const content::GameContent& content) {
    // Level numbers start at 1 and the vector at 0, so level 3 reads levels[2]. A number outside
    // the range would read beyond the vector, which is why checkLevels() has to run first. In free
    // mode the pointer is null and the statement is left out.
    const content::LevelData* level =
        session.freeMode() ? nullptr : &content.levels[static_cast<std::size_t>(session.level - 1)];
    // This id is the target of the links in careerTable(), so both have to number the sessions in
    // the same way.
    html += fmt::format("<section class=\"session\" id=\"session-{}\">\n<h2>{}</h2>\n", index,
                        escapeMarkup(sessionTitle(session)));
    if (level) {
        html += fmt::format("<p class=\"statement\">{}</p>\n", escapeMarkup(level->statement));
    }
    summaryList(html, session);
    html += "<h3>The town and the run</h3>\n<div class=\"map-row\">\n";
    html += drawTownMap(content.town, level, session);
    html += legend(level != nullptr);
    html += "</div>\n<h3>Against game time</h3>\n";
    html += drawTimePlots(session);
    html += "</section>\n";
}

void careerTable(std::string& html, const std::vector<SessionRecord>& sessions) {
    html +=
        "<table class=\"career\">\n<tr><th>section</th><th>level</th><th>result</th>"
        "<th>game time</th><th>coins</th><th>drifts</th></tr>\n";
    int index = 0;
    for (const SessionRecord& session : sessions) {
        // Raised before use, so rows count from 1 in the order of `sessions`, as reportPage()
        // does, and the link in row 2 leads to session-2.
        ++index;
        const SummaryFigures seen = figures(session);
        // Numbered fields let the index serve as both link target and link text. fmt does not
        // allow numbered and automatic fields in one format, so each one here carries its number.
        html += fmt::format(
            "<tr><td><a href=\"#session-{0}\">{0}</a></td><td>{1}</td><td>{2}</td><td>{3}</td>"
            "<td>{4} → {5}</td><td>{6}</td></tr>\n",
            index, session.freeMode() ? "free" : std::to_string(session.level),
            escapeMarkup(resultText(session)), gameSeconds(seen.played), seen.coinsBefore,
            seen.coinsAfter, seen.drifts);
    }
    html += "</table>\n";
}

}  // namespace

// Throws at the first session whose level the content does not have, passing on that session's
// line. With 5 levels, level 5 passes and level 6 throws; free mode sessions are skipped.
void checkLevels(const std::vector<SessionRecord>& sessions, const content::GameContent& content) {
    // An int, so that the comparison with session.level stays signed.
    const int levels = static_cast<int>(content.levels.size());
    for (const SessionRecord& session : sessions) {
        if (!session.freeMode() && (session.level < 1 || session.level > levels)) {
            throw TimelineError(session.line,
                                fmt::format("level {} is not in the game's levels (1 to {})",
                                            session.level, levels));
        }
    }
}

std::string reportPage(const std::vector<SessionRecord>& sessions,
                       const content::GameContent& content, const std::string& timelineName) {
    // A single session names the page after itself, several give a count such as "3 sessions". An
    // empty list takes the second form too and yields "0 sessions", with neither table nor
    // sections.
    const std::string heading = sessions.size() == 1 ? sessionTitle(sessions.front())
                                                     : fmt::format("{} sessions", sessions.size());
    std::string html = fmt::format(
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<title>drive-game report: {}</title>\n<style>{}</style>\n</head>\n<body>\n"
        "<header class=\"page-head\">\n<h1>Session report</h1>\n"
        "<p>From the timeline <code>{}</code>: {} session{}. Hover over a mark for its "
        "details.</p>\n"
        "</header>\n",
        escapeMarkup(heading), kStyle, escapeMarkup(timelineName), sessions.size(),
        sessions.size() == 1 ? "" : "s");
    // A lone session has its summary right below, so the table starts at two.
    if (sessions.size() > 1) careerTable(html, sessions);
    int index = 0;
    // The index is raised before the call, so the first section becomes session-1.
    for (const SessionRecord& session : sessions) sessionSection(html, session, ++index, content);
    return html + "</body>\n</html>\n";
}

}  // namespace report
