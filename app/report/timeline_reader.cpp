/*
 * Turns a stream of JSON lines into session records, and stops with a TimelineError at the first
 * line it cannot accept. readTimeline parses one text line at a time, wraps the object in a Line,
 * whose accessors check presence and type before handing a value out, and passes it to a Reader.
 * The Reader adds each line to the newest session, so a "session" line has to come first. Drift
 * ends and gate passes depend on earlier lines, so the Reader carries three maps that start empty
 * for each session.
 */
#include "app/report/timeline_reader.h"

#include <fmt/core.h>

#include <charconv>
#include <climits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/session_timeline.h"

namespace report {
namespace {

using nlohmann::json;

// Seconds written as a decimal text ("12.350"), as the timeline writes times.
std::optional<double> secondsIn(const std::string& text) {
    double seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // from_chars stops at the first character it cannot use and still reports success, so the end
    // check is what turns "12.350s" away. An empty text gives an error code.
    if (error != std::errc{} || end != text.data() + text.size() || seconds < 0)
        return std::nullopt;
    return seconds;
}

// One line of the file and what it says, with checked access to its details.
class Line {
  public:
    Line(int number, json value) : number_(number), value_(std::move(value)) {}

    int number() const { return number_; }
    // Never returns, so code after a check may rely on it, as time() does when it dereferences its
    // optional.
    [[noreturn]] void fail(const std::string& problem) const {
        throw TimelineError(number_, problem);
    }

    // The time and the kind sit at the top of the object; the accessors that take a name look
    // inside "details".
    double time() const {
        const std::string text = field("t", json::value_t::string).get<std::string>();
        const std::optional<double> seconds = secondsIn(text);
        if (!seconds)
            fail(fmt::format("field 't': expected game seconds as text, got \"{}\"", text));
        return *seconds;
    }
    std::string kind() const { return field("kind", json::value_t::string).get<std::string>(); }

    // For optional details. A detail written as null counts as present and then fails its type
    // check.
    bool has(const char* name) const { return details().contains(name); }
    double number(const char* name) const {
        const json& value = detail(name);
        if (!value.is_number()) wrongKind(name, "a number");
        return value.get<double>();
    }
    // 3 passes, but 3.0 is refused because the parser stores it as a float. The range test keeps a
    // value such as 3000000000 from being narrowed to int.
    int integer(const char* name) const {
        const json& value = detail(name);
        if (!value.is_number_integer() || value.get<std::int64_t>() < INT_MIN ||
            value.get<std::int64_t>() > INT_MAX) {
            wrongKind(name, "a whole number");
        }
        return value.get<int>();
    }
    // The parser stores a whole number without a minus sign as unsigned, so -1 is refused and the
    // full 64-bit range fits.
    std::uint64_t count(const char* name) const {
        const json& value = detail(name);
        if (!value.is_number_unsigned()) wrongKind(name, "a whole number, 0 or more");
        return value.get<std::uint64_t>();
    }
    std::string text(const char* name) const {
        const json& value = detail(name);
        if (!value.is_string()) wrongKind(name, "a text");
        return value.get<std::string>();
    }
    double seconds(const char* name) const {
        const std::optional<double> value = secondsIn(text(name));
        if (!value) wrongKind(name, "seconds as text");
        return *value;
    }

  private:
    // The contains() check has to come first: operator[] on a const json with a missing key is
    // undefined. The reference points into value_, so it lives no longer than this Line.
    const json& field(const char* name, json::value_t type) const {
        if (!value_.contains(name)) fail(fmt::format("no field '{}'", name));
        const json& value = value_[name];
        if (value.type() != type) fail(fmt::format("field '{}' has the wrong kind of value", name));
        return value;
    }
    const json& details() const { return field("details", json::value_t::object); }
    const json& detail(const char* name) const {
        if (!details().contains(name)) fail(fmt::format("{}: no field '{}'", kind(), name));
        return details()[name];
    }
    // Puts the kind in front, since a detail name such as "mode" or "vehicle" occurs in several
    // kinds.
    [[noreturn]] void wrongKind(const char* name, const char* wanted) const {
        fail(fmt::format("{}: field '{}': expected {}", kind(), name, wanted));
    }

    int number_;
    json value_;
};

// A request that reached the ad network, an ad up on screen, or any other step.
AdCallKind adCallKind(const std::string& action) {
    // An unknown action is no error: it becomes Other, and its text still reaches the event's
    // label.
    if (action == "request") return AdCallKind::Request;
    if (action == "opened") return AdCallKind::Show;
    return AdCallKind::Other;
}

// Builds the sessions line by line; each kind adds to the open session.
class Reader {
  public:
    void read(const Line& line) {
        const double t = line.time();
        const std::string kind = line.kind();
        // Handled before the time check, so a new session may begin at an earlier time than the
        // last one ended.
        if (kind == "session") {
            openSession(line, t);
            return;
        }
        if (sessions_.empty()) {
            line.fail(fmt::format(
                "not a drive-game timeline of version {}: it starts with a '{}' line, not a "
                "'session' line",
                SessionTimeline::kVersion, kind));
        }
        SessionRecord& session = sessions_.back();
        // endTime doubles as the time of the latest line. After 12.350 another 12.350 is fine, but
        // 12.300 fails.
        if (t < session.endTime) {
            line.fail(
                fmt::format("time {:.3f} is before the line above ({:.3f})", t, session.endTime));
        }
        // Set before the kind is looked at, so a line that addEvent skips still lengthens the
        // session.
        session.endTime = t;
        addEvent(session, line, kind, t);
    }

    // Moves the sessions out, so call it once, after the last line.
    std::vector<SessionRecord> finish() {
        if (sessions_.empty()) throw TimelineError(1, "the timeline is empty");
        return std::move(sessions_);
    }

  private:
    void openSession(const Line& line, double t) {
        const int version = line.has("version") ? line.integer("version") : 0;
        if (version != SessionTimeline::kVersion) {
            line.fail(fmt::format("timeline of version {}; this drive-game reads version {}",
                                  version, SessionTimeline::kVersion));
        }
        SessionRecord& session = sessions_.emplace_back();
        session.line = line.number();
        session.mode = line.text("mode");
        if (session.mode != "level" && session.mode != "free") {
            line.fail(fmt::format("session: unknown mode \"{}\"", session.mode));
        }
        if (!session.freeMode()) {
            session.level = line.integer("level");
            session.timeLimit = line.integer("timeLimit");
        }
        session.vehicle = line.integer("vehicle");
        session.vehicleName = line.text("vehicleName");
        session.seed = line.count("seed");
        // Gives read() a lower bound for the first event, and a session without events a length of
        // zero.
        session.startTime = session.endTime = t;
        // These refer to the session before. An index left here would point into the wrong drift
        // list, and gate counts would carry on from the last run.
        openDrifts_.clear();
        liveGates_.clear();
        passes_.clear();
    }

    void addEvent(SessionRecord& session, const Line& line, const std::string& kind, double t) {
        if (kind == "pose") {
            addPose(session, line, t);
        } else if (kind == "drift start" || kind == "drift banked" || kind == "drift crash") {
            addDrift(session, line, kind, t);
        } else if (kind == "coins") {
            session.coins.push_back({t, line.integer("from"), line.integer("to")});
        } else if (kind == "coin pickup") {
            session.pickups.push_back({t, line.text("coin"), line.number("x"), line.number("z")});
        } else if (kind == "checkpoint") {
            addCheckpoint(session, line, t);
        } else if (kind == "objective") {
            const int done = line.integer("done");
            // The count becomes the moment's number: done 2 marks objective 2, which the map looks
            // up by that number.
            if (done > 0) session.objectivesDone.push_back({t, done});
        } else if (kind == "ad") {
            const std::string action = line.text("action");
            const std::string format = line.has("format") ? line.text("format") : "";
            session.ads.push_back(
                {t, format.empty() ? action : format + " " + action, adCallKind(action)});
        } else if (kind == "panel shown") {
            const std::string panel = line.text("panel");
            // Only the first showing of each panel sets its moment.
            if (panel == "Complete" && !session.completedAt) session.completedAt = t;
            if (panel == "Fail" && !session.failedAt) session.failedAt = t;
        } else if (kind == "summary") {
            session.summary = Summary{line.text("result"),         line.seconds("played"),
                                      line.integer("coinsBefore"), line.integer("coinsAfter"),
                                      line.integer("drifts"),      line.integer("adRequests")};
        }
    }

    static void addPose(SessionRecord& session, const Line& line, double t) {
        // The last three values are placeholders; an absent gauge or timer stays empty, which
        // differs from a reading of 0.
        PoseSample pose{
            t,     line.number("x"), line.number("z"), line.number("heading"), line.number("speed"),
            false, std::nullopt,     std::nullopt};
        const std::string mode = line.text("mode");
        if (mode != "driving" && mode != "walking") {
            line.fail(fmt::format("pose: unknown mode \"{}\"", mode));
        }
        pose.driving = mode == "driving";
        if (line.has("gauge")) pose.gauge = line.number("gauge");
        if (line.has("timer")) pose.timer = line.number("timer");
        session.poses.push_back(pose);
    }

    void addDrift(SessionRecord& session, const Line& line, const std::string& kind, double t) {
        const std::string vehicle = line.text("vehicle");
        const auto open = openDrifts_.find(vehicle);
        if (kind == "drift start") {
            // An index, not a pointer, since push_back may move the drifts. It is taken before the
            // push: with two drifts stored, the new one gets index 2. Drifts are keyed by vehicle,
            // so two vehicles can have one open at once.
            openDrifts_[vehicle] = session.drifts.size();
            session.drifts.push_back({vehicle, t, std::nullopt, 0, false});
            return;
        }
        // An end without its start (a timeline begun mid-drift) still counts.
        if (open == openDrifts_.end()) {
            // Start and end both become t, and the points or the crash are filled in below as
            // usual.
            openDrifts_[vehicle] = session.drifts.size();
            session.drifts.push_back({vehicle, t, std::nullopt, 0, false});
        }
        Drift& drift = session.drifts[openDrifts_[vehicle]];
        drift.end = t;
        if (kind == "drift banked") {
            drift.points = line.integer("points");
        } else {
            drift.crashed = true;
        }
        openDrifts_.erase(vehicle);
    }

    // A chain's live gate moving on means the player drove through the one before.
    void addCheckpoint(SessionRecord& session, const Line& line, double t) {
        const std::string chain = line.text("chain");
        const std::string live = line.text("live");
        std::string& before = liveGates_[chain];
        // A chain seen for the first time has an empty `before`, so its first gate is no pass.
        // Live gates a, a, b, c give pass 1 at b and pass 2 at c.
        if (!before.empty() && live != before)
            session.checkpointPasses.push_back({t, ++passes_[chain]});
        before = live;
    }

    std::vector<SessionRecord> sessions_;
    std::map<std::string, std::size_t> openDrifts_;
    std::map<std::string, std::string> liveGates_;
    std::map<std::string, int> passes_;
};

}  // namespace

TimelineError::TimelineError(int line, const std::string& problem)
    : std::runtime_error(fmt::format("line {}: {}", line, problem)), line_(line) {}

std::vector<SessionRecord> readTimeline(std::istream& in) {
    Reader reader;
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        // getline sets eof when the text runs out before a newline. A last line without one is
        // still accepted if it holds a whole object.
        const bool cutOff = in.eof();  // the writer ends every line it finishes
        // The false turns parse exceptions off; broken text comes back as a discarded value, so
        // the error can name the line.
        json value = json::parse(text, nullptr, false);
        if (value.is_discarded() || !value.is_object()) {
            if (cutOff) throw TimelineError(number, "cut off: the file ends inside this line");
            if (text.empty()) throw TimelineError(number, "an empty line");
            throw TimelineError(number, "not a JSON object");
        }
        reader.read(Line(number, std::move(value)));
    }
    return reader.finish();
}

}  // namespace report
