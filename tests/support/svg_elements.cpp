/*
 * Cuts the svg pictures out of a page and turns each into a flat list of elements that tests can
 * query. A text search finds the pictures, and each goes to a fresh reader that walks the markup
 * with a single cursor. Nesting survives only as the class lists of an element's ancestors. Broken
 * markup is reported as a test failure, and the elements gathered so far are still returned.
 */
#include "support/svg_elements.h"

#include <gtest/gtest.h>

#include <sstream>

namespace testing_support {
namespace {

// Splits at runs of whitespace, which suits both class lists and point lists; an empty value gives
// an empty list.
std::vector<std::string> splitClasses(const std::string& value) {
    std::istringstream in(value);
    std::vector<std::string> names;
    for (std::string name; in >> name;) names.push_back(name);
    return names;
}

// Compares whole names, so "bar" is not found in "bar-label".
bool listed(const std::string& classes, std::string_view name) {
    for (const std::string& each : splitClasses(classes)) {
        if (each == name) return true;
    }
    return false;
}

// A small reader for the XML our pictures use: elements, attributes in double
// quotes, character data, self-closing tags; no comments or CDATA.
class PictureReader {
  public:
    explicit PictureReader(std::string_view text) : text_(text) {}

    std::vector<SvgElement> read() {
        std::vector<SvgElement> elements;
        // Indices of the elements still open, innermost last. Indices stay valid when the vector
        // grows, where pointers into it would not.
        std::vector<std::size_t> open;
        while (at_ < text_.size()) {
            const std::size_t tag = text_.find('<', at_);
            if (tag == std::string_view::npos) break;
            // Text belongs to the innermost open element, so pieces before and after a child are
            // joined in the parent.
            if (!open.empty()) elements[open.back()].text += text_.substr(at_, tag - at_);
            at_ = tag + 1;
            if (text_[at_] == '/') {
                const std::size_t end = text_.find('>', at_);
                const std::string name(text_.substr(at_ + 1, end - at_ - 1));
                if (open.empty() || elements[open.back()].name != name) {
                    ADD_FAILURE() << "</" << name << "> closes nothing open";
                    return elements;
                }
                open.pop_back();
                at_ = end + 1;
                continue;
            }
            SvgElement element = readTag();
            // Runs before the element is stored or opened, so its own class is not among its
            // ancestors'. A parent without a class adds an empty string.
            for (const std::size_t parent : open) {
                element.ancestorClasses.push_back(elements[parent].attribute("class"));
            }
            elements.push_back(std::move(element));
            if (!selfClosing_) open.push_back(elements.size() - 1);
        }
        if (!open.empty()) ADD_FAILURE() << "<" << elements[open.back()].name << "> is not closed";
        return elements;
    }

  private:
    // Expects the cursor just past the opening bracket and leaves it just past the closing one. On
    // a broken tag it moves to the end of the text, which stops the loop in read().
    SvgElement readTag() {
        SvgElement element;
        std::size_t end = text_.find_first_of(" \n/>", at_);
        element.name = text_.substr(at_, end - at_);
        at_ = end;
        for (;;) {
            at_ = text_.find_first_not_of(" \n", at_);
            if (at_ == std::string_view::npos) break;
            if (text_[at_] == '>' || text_.substr(at_, 2) == "/>") break;
            // The value runs to the next double quote, so a slash or closing bracket inside it
            // does not end the tag.
            const std::size_t equals = text_.find("=\"", at_);
            const std::size_t close =
                equals == std::string_view::npos ? equals : text_.find('"', equals + 2);
            if (close == std::string_view::npos) {
                ADD_FAILURE() << "<" << element.name << "> has a broken attribute";
                at_ = text_.size();
                return element;
            }
            element.attributes[std::string(text_.substr(at_, equals - at_))] =
                text_.substr(equals + 2, close - equals - 2);
            at_ = close + 1;
        }
        if (at_ >= text_.size()) {
            ADD_FAILURE() << "<" << element.name << "> is cut off";
            at_ = text_.size();
            return element;
        }
        selfClosing_ = text_[at_] == '/';
        at_ += selfClosing_ ? 2 : 1;
        return element;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    bool selfClosing_ = false;
};

}  // namespace

bool SvgElement::hasClass(std::string_view className) const {
    return listed(attribute("class"), className);
}

bool SvgElement::within(std::string_view className) const {
    for (const std::string& classes : ancestorClasses) {
        if (listed(classes, className)) return true;
    }
    return false;
}

std::string SvgElement::attribute(const std::string& key) const {
    const auto found = attributes.find(key);
    return found == attributes.end() ? std::string() : found->second;
}

std::size_t SvgElement::pointCount() const {
    // Counts pieces between whitespace, so "0,0 10,5 20,0" gives 3; a space after a comma would
    // split a pair in two.
    return splitClasses(attribute("points")).size();
}

std::vector<std::vector<SvgElement>> readSvgPictures(std::string_view page) {
    std::vector<std::vector<SvgElement>> pictures;
    for (std::size_t from = page.find("<svg"); from != std::string_view::npos;
         from = page.find("<svg", from + 1)) {
        const std::size_t end = page.find("</svg>", from);
        if (end == std::string_view::npos) {
            ADD_FAILURE() << "an <svg> without its end";
            break;
        }
        // The end tag is six characters long; keeping it in the slice lets the reader match it
        // with the opening svg.
        pictures.push_back(PictureReader(page.substr(from, end + 6 - from)).read());
        from = end;
    }
    return pictures;
}

}  // namespace testing_support
