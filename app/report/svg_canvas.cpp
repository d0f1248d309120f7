/*
 * Builds SVG text by appending to one string, while a stack of element names records what is still
 * open. The constructor writes the root tag, drawing calls append inside whichever element is
 * open, and finish closes the rest and hands the string over. Text content and tooltips are
 * escaped here; attribute strings are written as given, so callers must escape any outside text
 * they put in them.
 */
#include "app/report/svg_canvas.h"

#include <fmt/core.h>

#include <cmath>

namespace report {

std::string escapeMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Each character is replaced in a single pass, so the ampersand of an entity just written
        // is not escaped again.
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string pixels(double value) {
    // Adding 0.0 turns negative zero into plain zero: -0.04 rounds to -0.0 and would otherwise
    // print as "-0.0".
    const double shown = std::round(value * 10.0) / 10.0 + 0.0;
    return fmt::format("{:.1f}", shown);
}

std::string gameSeconds(double t) {
    return fmt::format("{:.1f} s", t);
}

SvgCanvas::SvgCanvas(double width, double height, std::string_view cssClass,
                     std::string_view label) {
    out_ = fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"{}\" width=\"{}\" height=\"{}\" "
        "viewBox=\"0 0 {} {}\" role=\"img\" aria-label=\"{}\">\n",
        cssClass, pixels(width), pixels(height), pixels(width), pixels(height),
        escapeMarkup(label));
    // The root sits at the bottom of the stack, where close() will not remove it.
    open_.emplace_back("svg");
}

void SvgCanvas::open(std::string_view element, std::string_view attributes) {
    out_ += fmt::format("<{}{}{}>\n", element, attributes.empty() ? "" : " ", attributes);
    open_.emplace_back(element);
}

void SvgCanvas::close() {
    // An extra close() does nothing; the root's end tag is left to finish().
    if (open_.size() <= 1) return;
    out_ += fmt::format("</{}>\n", open_.back());
    open_.pop_back();
}

void SvgCanvas::element(std::string_view name, std::string_view geometry,
                        std::string_view attributes) {
    // The element closes itself, so it never enters the stack and needs no close().
    out_ +=
        fmt::format("<{} {}{}{}/>\n", name, geometry, attributes.empty() ? "" : " ", attributes);
}

void SvgCanvas::rect(double u, double v, double width, double height, std::string_view attributes) {
    element("rect",
            fmt::format("x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\"", pixels(u), pixels(v),
                        pixels(width), pixels(height)),
            attributes);
}

void SvgCanvas::circle(PagePoint at, double radius, std::string_view attributes) {
    element("circle",
            fmt::format("cx=\"{}\" cy=\"{}\" r=\"{}\"", pixels(at.u), pixels(at.v), pixels(radius)),
            attributes);
}

void SvgCanvas::line(PagePoint from, PagePoint to, std::string_view attributes) {
    element("line",
            fmt::format("x1=\"{}\" y1=\"{}\" x2=\"{}\" y2=\"{}\"", pixels(from.u), pixels(from.v),
                        pixels(to.u), pixels(to.v)),
            attributes);
}

namespace {

std::string pointList(const std::vector<PagePoint>& points) {
    std::string list = "points=\"";
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) list += ' ';
        // The coordinates are rounded to a tenth of a pixel. An empty list yields an empty points
        // attribute, so callers that want no element must test first.
        list += pixels(points[i].u) + ',' + pixels(points[i].v);
    }
    return list + '"';
}

}  // namespace

void SvgCanvas::polyline(const std::vector<PagePoint>& points, std::string_view attributes) {
    element("polyline", pointList(points), attributes);
}

void SvgCanvas::polygon(const std::vector<PagePoint>& points, std::string_view attributes) {
    element("polygon", pointList(points), attributes);
}

void SvgCanvas::text(PagePoint at, std::string_view content, std::string_view attributes) {
    out_ += fmt::format("<text x=\"{}\" y=\"{}\"{}{}>{}</text>\n", pixels(at.u), pixels(at.v),
                        attributes.empty() ? "" : " ", attributes, escapeMarkup(content));
}

void SvgCanvas::title(std::string_view content) {
    // Belongs to the innermost open element, so call it right after open() and before any nested
    // open().
    out_ += fmt::format("<title>{}</title>\n", escapeMarkup(content));
}

std::string SvgCanvas::finish() {
    while (open_.size() > 1) close();
    out_ += "</svg>\n";
    open_.clear();
    // The text is moved out, not copied, so the canvas is spent after this call.
    return std::move(out_);
}

}  // namespace report
