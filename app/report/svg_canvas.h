#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace report {

// A point on the page, in pixels from the top left.
struct PagePoint {
    double u = 0;
    double v = 0;
};

// Builds one inline SVG picture as text. Every element is closed, so the
// picture is well-formed XML as well as HTML. Attributes are passed as they
// should appear (`class="road"`); texts from outside are escaped by `text`.
class SvgCanvas {
  public:
    SvgCanvas(double width, double height, std::string_view cssClass, std::string_view label);

    void open(std::string_view element, std::string_view attributes = {});
    void close();
    void rect(double u, double v, double width, double height, std::string_view attributes);
    void circle(PagePoint at, double radius, std::string_view attributes);
    void line(PagePoint from, PagePoint to, std::string_view attributes);
    // One point per entry, in order.
    void polyline(const std::vector<PagePoint>& points, std::string_view attributes);
    void polygon(const std::vector<PagePoint>& points, std::string_view attributes);
    void text(PagePoint at, std::string_view content, std::string_view attributes = {});
    // A tooltip for the element opened last; shown on hover, no script needed.
    void title(std::string_view content);

    // The whole picture; closes what is still open.
    std::string finish();

  private:
    void element(std::string_view name, std::string_view geometry, std::string_view attributes);

    std::string out_;
    std::vector<std::string> open_;
};

// Text made safe for element content and attribute values.
std::string escapeMarkup(std::string_view text);

// A length or coordinate with one decimal, as the page writes them.
std::string pixels(double value);

// A game time as the page shows it: "12.3 s".
std::string gameSeconds(double t);

}  // namespace report
