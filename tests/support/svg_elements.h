#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// One element of an SVG picture as a test reads it back.
struct SvgElement {
    std::string name;
    std::map<std::string, std::string> attributes;
    // The class attributes of the elements around it, outermost first.
    std::vector<std::string> ancestorClasses;
    std::string text;  // the character data directly inside, for <text> and <title>

    bool hasClass(std::string_view name) const;
    bool within(std::string_view className) const;
    std::string attribute(const std::string& key) const;
    // The number of x,y pairs of a polyline's or polygon's points.
    std::size_t pointCount() const;
};

// Every <svg> picture of a page, each as its elements in document order. Each
// picture must be well-formed XML: a test fails on an unclosed or crossed tag.
std::vector<std::vector<SvgElement>> readSvgPictures(std::string_view page);

}  // namespace testing_support
