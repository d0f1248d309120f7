/*
 * Draws one session as a column of plots over a shared time axis: speed, drift gauge, coins, the
 * level timer outside free mode, and a lane of ad calls. A TimeAxis maps game time to u, and a
 * Panel maps a value to v within its own box. Each panel function takes its top edge and returns
 * its bottom edge, from which the next one is placed. The time grid and event lines come last
 * because they run through the full column and need its final bottom.
 */
#include "app/report/time_plots.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "app/report/run_track.h"
#include "app/report/svg_canvas.h"
#include "gameplay/TimeController.h"

namespace report {
namespace {

// With the margins below, the plots span u = 72 to 840, which is 768 pixels of time.
constexpr double kWidth = 860.0;
constexpr double kLeft = 72.0;
constexpr double kRight = 20.0;
constexpr double kTop = 40.0;  // room for the event labels
constexpr double kGap = 16.0;
constexpr double kAdLane = 34.0;
// Space under the last panel for the tick labels and the axis title, which sit 16 and 34 pixels
// below it.
constexpr double kAxis = 40.0;
constexpr double kGaugeTop = 1.2;
constexpr double kGaugeScoring = 1.0;

// A round step that gives about `count` divisions of `span`.
double niceStep(double span, int count) {
    // The first step that gives at most `count` divisions wins. A span of 50 with count 12 rejects
    // 2 (25 divisions) and takes 5 (10 divisions).
    static constexpr std::array<double, 11> kSteps{0.1, 0.2, 0.5, 1, 2, 5, 10, 20, 50, 100, 200};
    for (const double step : kSteps) {
        if (span / step <= count) return step;
    }
    // Spans too long for the table get a power of ten: 3000 with count 12 needs at least 250, so
    // the step is 1000.
    return std::pow(10.0, std::ceil(std::log10(span / count)));
}

double niceCeil(double value, double step) {
    // The small subtraction keeps a quotient that rounding left a hair above a whole number from
    // climbing a full step. 7 with step 2 still gives 8.
    return std::ceil(value / step - 1e-9) * step;
}

class TimeAxis {
  public:
    // The axis is at least one second long, so u() does not divide by zero for an empty session.
    TimeAxis(double t0, double t1) : t0_(t0), t1_(std::max(t1, t0 + 1.0)) {}
    // Linear and not clamped: on an axis from 10 to 110, t = 60 lands at 72 + 0.5 * 768 = 456, and
    // a time outside the axis falls outside the plot.
    double u(double t) const { return kLeft + (t - t0_) / (t1_ - t0_) * (kWidth - kLeft - kRight); }
    double start() const { return t0_; }
    double end() const { return t1_; }

  private:
    double t0_;
    double t1_;
};

// One panel's value range and place on the page.
struct Panel {
    double top = 0;
    double height = 0;
    double low = 0;
    double high = 1;
    double v(double value) const {
        // Values beyond the range are drawn on the panel's edge. `high` must be greater than
        // `low`, which the panel functions ensure when they choose the range.
        const double f = (std::clamp(value, low, high) - low) / (high - low);
        // v grows downwards, so `low` sits at the bottom. A gauge of 0.6 on a 0 to 1.2 panel gives
        // f = 0.5, halfway up.
        return top + height - f * height;
    }
    double bottom() const { return top + height; }
};

std::string gameSeconds(double t) {
    return fmt::format("{:.1f} s", t);
}

std::string valueLabel(double value, double step) {
    // niceCeil returns negative zero for a value of 0, so the first tick of a session starting at
    // 0 could print as "-0". This addition and the test below both lead to a plain 0.
    value += 0.0;
    if (std::fabs(value) < step / 1000) value = 0;
    return step < 1 ? fmt::format("{:.1f}", value) : fmt::format("{:.0f}", value);
}

void drawFrame(SvgCanvas& svg, const Panel& panel, std::string_view title, double step) {
    svg.rect(kLeft, panel.top, kWidth - kLeft - kRight, panel.height, "class=\"plot-frame\"");
    // The slack keeps the top line when repeated addition overshoots: 0.4 added three times comes
    // out slightly above 1.2.
    for (double value = panel.low; value <= panel.high + 1e-9; value += step) {
        const double v = panel.v(value);
        svg.line({kLeft, v}, {kWidth - kRight, v}, "class=\"grid\"");
        svg.text({kLeft - 6, v + 4}, valueLabel(value, step), "class=\"tick-label value\"");
    }
    svg.text({kLeft + 6, panel.top + 14}, title, "class=\"plot-title\"");
}

void drawTimeAxis(SvgCanvas& svg, const TimeAxis& axis, double top, double bottom) {
    const double step = niceStep(axis.end() - axis.start(), 12);
    svg.open("g", "class=\"time-axis\"");
    // Ticks fall on multiples of the step, not on the session's start: from 7.3 to 57.3 the step
    // is 5 and the first tick is at 10.
    for (double t = niceCeil(axis.start(), step); t <= axis.end() + 1e-9; t += step) {
        const double u = axis.u(t);
        svg.line({u, top}, {u, bottom}, "class=\"grid\"");
        svg.text({u, bottom + 16}, valueLabel(t, step), "class=\"tick-label time\"");
    }
    svg.text({(kLeft + kWidth - kRight) / 2, bottom + 34}, "game time (s)", "class=\"axis-title\"");
    svg.close();
}

// Lines through every panel for the moments that change the run.
void drawEventLines(SvgCanvas& svg, const TimeAxis& axis, const SessionRecord& session, double top,
                    double bottom) {
    svg.open("g", "class=\"events\"");
    // The end of the level is labelled a row higher than the rest.
    const auto mark = [&](double t, std::string_view cssClass, std::string_view label,
                          std::string_view tooltip, double labelRow = 0) {
        // The line crosses the whole column, while its label stands above the first panel in the
        // room kTop leaves.
        const double u = axis.u(t);
        svg.open("g", fmt::format("class=\"event {}\"", cssClass));
        svg.title(tooltip);
        svg.line({u, top}, {u, bottom}, "class=\"event-line\"");
        svg.text({u, top - 6 - labelRow}, label, "class=\"event-label\"");
        svg.close();
    };
    for (const ModeSwitch& change : modeSwitches(session.poses)) {
        mark(change.t, change.gotIn ? "get-in" : "get-out", change.gotIn ? "in" : "out",
             fmt::format("{} at {}", change.gotIn ? "got in" : "got out", gameSeconds(change.t)));
    }
    for (const Moment& pass : session.checkpointPasses) {
        mark(pass.t, "pass", std::to_string(pass.number),
             fmt::format("checkpoint {} passed at {}", pass.number, gameSeconds(pass.t)));
    }
    if (session.completedAt) {
        // The 12 pixels lift this label clear of a checkpoint number or mode label at the same
        // time.
        mark(*session.completedAt, "complete", "complete",
             "level complete at " + gameSeconds(*session.completedAt), 12);
    }
    if (session.failedAt) {
        mark(*session.failedAt, "failed", "failed",
             "level failed at " + gameSeconds(*session.failedAt));
    }
    svg.close();
}

// One polyline per stretch of samples that have the value, one point each.
void drawSeries(SvgCanvas& svg, const TimeAxis& axis, const Panel& panel,
                const std::vector<PoseSample>& poses,
                const std::function<std::optional<double>(const PoseSample&)>& value,
                std::string_view cssClass) {
    std::vector<PagePoint> points;
    // The mode of the points collected so far, not of the sample being looked at.
    bool driving = false;
    const auto flush = [&] {
        if (!points.empty()) {
            svg.polyline(points, fmt::format("class=\"series {} {}\"", cssClass,
                                             driving ? "driving" : "walking"));
        }
        points.clear();
    };
    for (const PoseSample& pose : poses) {
        const std::optional<double> y = value(pose);
        // Has to run before `driving` is updated, or the finished stretch would be styled with the
        // new mode. A missing value also ends the stretch, so the line shows a gap instead of
        // bridging it.
        if (!y || (!points.empty() && pose.driving != driving)) flush();
        if (!y) continue;
        driving = pose.driving;
        points.push_back({axis.u(pose.t), panel.v(*y)});
    }
    // The last stretch has no later sample to end it.
    flush();
}

void drawDriftSpans(SvgCanvas& svg, const TimeAxis& axis, const Panel& panel,
                    const SessionRecord& session) {
    for (const Drift& drift : session.drifts) {
        const double u0 = axis.u(drift.start);
        const double u1 = axis.u(drift.end.value_or(session.endTime));
        // At least one pixel wide, so a very short drift remains visible.
        svg.rect(u0, panel.top, std::max(1.0, u1 - u0), panel.height, "class=\"drift-span\"");
    }
}

double speedPanel(SvgCanvas& svg, const TimeAxis& axis, const SessionRecord& session, double top) {
    // Starting from 5 keeps a slow or empty session from being stretched to full height: the step
    // is then 2 and the axis ends at 6. A fastest speed of 23 gives step 10 and an axis to 30.
    double fastest = 5;
    for (const PoseSample& pose : session.poses) fastest = std::max(fastest, pose.speed);
    const double step = niceStep(fastest, 4);
    const Panel panel{top, 130, 0, niceCeil(fastest, step)};
    svg.open("g", "class=\"plot speed-plot\"");
    drawFrame(svg, panel, "speed (m/s); walking dashed", step);
    // Drawn before the series so that the speed line lies on top of the spans.
    drawDriftSpans(svg, axis, panel, session);
    drawSeries(
        svg, axis, panel, session.poses, [](const PoseSample& p) { return p.speed; }, "speed-line");
    svg.close();
    return panel.bottom();
}

double driftPanel(SvgCanvas& svg, const TimeAxis& axis, const SessionRecord& session, double top) {
    const Panel panel{top, 100, 0, kGaugeTop};
    svg.open("g", "class=\"plot drift-plot\"");
    drawFrame(svg, panel, "drift gauge (scores from 1) and points banked", 0.4);
    drawDriftSpans(svg, axis, panel, session);
    svg.line({kLeft, panel.v(kGaugeScoring)}, {kWidth - kRight, panel.v(kGaugeScoring)},
             "class=\"threshold\"");
    drawSeries(
        svg, axis, panel, session.poses, [](const PoseSample& p) { return p.gauge; }, "gauge-line");
    for (const Drift& drift : session.drifts) {
        // A drift without an end has neither banked nor crashed, so it shows as a span without a
        // dot.
        if (!drift.end) continue;
        const double u = axis.u(*drift.end);
        svg.open("g", fmt::format("class=\"banked{}\"", drift.crashed ? " crash" : ""));
        svg.title(drift.crashed ? fmt::format("drift crashed at {}", gameSeconds(*drift.end))
                                : fmt::format("{} points banked at {}", drift.points,
                                              gameSeconds(*drift.end)));
        // The dot sits on the scoring line whatever the gauge read at that time; the label goes
        // below the panel's title.
        svg.circle({u, panel.v(kGaugeScoring)}, 3.5, "class=\"banked-dot\"");
        svg.text({u, panel.top + 28}, drift.crashed ? "crash" : fmt::format("+{}", drift.points),
                 "class=\"banked-label\"");
        svg.close();
    }
    svg.close();
    return panel.bottom();
}

double coinsPanel(SvgCanvas& svg, const TimeAxis& axis, const SessionRecord& session, double top) {
    // The opening balance comes from the summary if there is one, otherwise from what the first
    // change started at, otherwise 0.
    const int first = session.summary         ? session.summary->coinsBefore
                      : session.coins.empty() ? 0
                                              : session.coins.front().from;
    int low = first;
    int high = first;
    for (const CoinChange& change : session.coins) {
        low = std::min({low, change.from, change.to});
        high = std::max({high, change.from, change.to});
    }
    // Treats the range as at least 10 coins. Holdings from 120 to 185 span 65, which gives step 20
    // and a panel from 120 to 200.
    const double step = niceStep(std::max(10, high - low), 4);
    const double bottomValue = std::floor(low / step) * step;
    // The second bound matters when the balance stays on a grid line: a constant 120 gives step 5
    // and would make both ends 120, so the top becomes 125 and Panel::v has a range to divide by.
    const Panel panel{top, 100, bottomValue, std::max(niceCeil(high, step), bottomValue + step)};
    svg.open("g", "class=\"plot coins-plot\"");
    drawFrame(svg, panel, "coins held; dots: coins taken", step);
    std::vector<PagePoint> steps{{axis.u(axis.start()), panel.v(first)}};
    for (const CoinChange& change : session.coins) {
        // Two points at the same u make a vertical step, since the balance jumps and does not
        // slope between changes.
        steps.push_back({axis.u(change.t), panel.v(change.from)});
        steps.push_back({axis.u(change.t), panel.v(change.to)});
    }
    // Carries the last balance on to the end of the session.
    steps.push_back({axis.u(session.endTime), steps.back().v});
    svg.polyline(steps, "class=\"series coins-line\"");
    for (const CoinPickup& pickup : session.pickups) {
        // Searches backwards for the latest change at or before the pickup, so a change logged at
        // the same time counts and the dot sits on the new balance. This relies on the changes
        // being in time order. Before the first change the opening balance applies.
        const auto held = std::find_if(session.coins.rbegin(), session.coins.rend(),
                                       [&](const CoinChange& c) { return c.t <= pickup.t; });
        const double value = held == session.coins.rend() ? first : held->to;
        svg.circle({axis.u(pickup.t), panel.v(value)}, 2.5, "class=\"pickup-dot\"");
    }
    svg.close();
    return panel.bottom();
}

double timerPanel(SvgCanvas& svg, const TimeAxis& axis, const SessionRecord& session, double top) {
    double most = session.timeLimit;
    // The timer samples can raise the top above the level's limit, so a larger reading is not
    // flattened against the edge. A most of 90 gives step 50 and a top of 100.
    for (const PoseSample& pose : session.poses) most = std::max(most, pose.timer.value_or(0));
    const double step = niceStep(std::max(most, 10.0), 4);
    const Panel panel{top, 100, 0, niceCeil(std::max(most, 10.0), step)};
    svg.open("g", "class=\"plot timer-plot\"");
    drawFrame(svg, panel, "level timer (s left)", step);
    const double warning = panel.v(TimeController::kWarningSeconds);
    // Shades from the warning level down to zero, before the timer line is drawn over it.
    svg.rect(kLeft, warning, kWidth - kLeft - kRight, panel.bottom() - warning,
             "class=\"warning-band\"");
    drawSeries(
        svg, axis, panel, session.poses, [](const PoseSample& p) { return p.timer; }, "timer-line");
    svg.close();
    return panel.bottom();
}

double adLane(SvgCanvas& svg, const TimeAxis& axis, const SessionRecord& session, double top) {
    svg.open("g", "class=\"plot ad-lane\"");
    svg.rect(kLeft, top, kWidth - kLeft - kRight, kAdLane, "class=\"plot-frame\"");
    svg.text({kLeft - 6, top + kAdLane / 2 + 4}, "ads", "class=\"tick-label value\"");
    // Under the time axis, left of its title: the lane itself is for the marks.
    svg.text({kLeft, top + kAdLane + kAxis - 6}, "ads: hollow requested, filled shown",
             "class=\"axis-note\"");
    const double middle = top + kAdLane / 2;
    for (const AdCall& call : session.ads) {
        // Calls that are neither a request nor a show get no mark.
        if (call.kind == AdCallKind::Other) continue;
        const double u = axis.u(call.t);
        const bool show = call.kind == AdCallKind::Show;
        svg.open("g", fmt::format("class=\"ad-mark {}\"", show ? "show" : "request"));
        svg.title(fmt::format("{} at {}", call.call, gameSeconds(call.t)));
        if (show) {
            // A triangle pointing up, centred on the call's time.
            svg.polygon({{u, middle - 7}, {u + 6, middle + 5}, {u - 6, middle + 5}},
                        "class=\"ad-show\"");
        } else {
            svg.circle({u, middle}, 4, "class=\"ad-request\"");
        }
        svg.close();
    }
    svg.close();
    return top + kAdLane;
}

}  // namespace

std::string drawTimePlots(const SessionRecord& session) {
    const TimeAxis axis(session.startTime, session.endTime);
    const bool timed = !session.freeMode();
    // Must match the panel heights and gaps used below, because the canvas size is fixed before
    // anything is drawn. It comes to 608 with the timer panel and 492 without it. A change to a
    // panel's height has to be made here too.
    const double height =
        kTop + 130 + 100 + 100 + (timed ? 100 + kGap : 0) + kAdLane + 3 * kGap + kAxis;
    SvgCanvas svg(kWidth, height, "time-plots", "the session against game time");
    double bottom = speedPanel(svg, axis, session, kTop);
    bottom = driftPanel(svg, axis, session, bottom + kGap);
    bottom = coinsPanel(svg, axis, session, bottom + kGap);
    // Without the timer panel `bottom` stays at the coins panel, and the ad lane moves up to take
    // its place.
    if (timed) bottom = timerPanel(svg, axis, session, bottom + kGap);
    bottom = adLane(svg, axis, session, bottom + kGap);
    drawTimeAxis(svg, axis, kTop, bottom);
    drawEventLines(svg, axis, session, kTop, bottom);
    return svg.finish();
}

}  // namespace report
