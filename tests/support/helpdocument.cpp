/*
 * Turns HTML into strings a test can compare, by plain text search and not with a parser. One scan
 * with an in-tag flag strips markup and decodes a fixed set of entities. Marked elements are found
 * from their class attribute outwards, back to the start of the tag and on to its closing tag.
 * Table cells pass through the same stripping as other text, so both can be compared directly.
 */
#include "helpdocument.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string_view>
#include <utility>

std::string PlainText(const std::string& source) {
    // A style sheet is no text of the document.
    std::string html = source;
    // An unclosed style sheet is cut to the end of the text, so each pass removes what it found
    // and the loop ends. The 8 is the length of the closing tag.
    for (std::size_t at; (at = html.find("<style")) != std::string::npos;) {
        const std::size_t end = html.find("</style>", at);
        html.erase(at, end == std::string::npos ? std::string::npos : end + 8 - at);
    }
    const std::pair<std::string_view, std::string_view> entities[] = {
        {"&minus;", "-"}, {"&nbsp;", " "}, {"&ndash;", "-"}, {"&times;", "x"},
        {"&ge;", ">="},   {"&gt;", ">"},   {"&lt;", "<"},    {"&amp;", "&"}};
    std::string text;
    bool inTag = false;
    for (std::size_t i = 0; i < html.size(); ++i) {
        const char c = html[i];
        if (inTag || c == '<') {
            inTag = c != '>';
            if (!inTag)
                text += ' ';
            continue;
        }
        // Decoding is a single pass: an escaped ampersand followed by lt; stays the text &lt; and
        // is not decoded a second time.
        std::string_view piece(&html[i], 1);
        for (const auto& [entity, plain] : entities) {
            if (html.compare(i, entity.size(), entity) == 0) {
                piece = plain;
                i += entity.size() - 1;
                break;
            }
        }
        // Decoded entities pass the same check as source characters, so a no-break space after a
        // blank adds nothing.
        for (const char p : piece) {
            const bool space = std::isspace(static_cast<unsigned char>(p)) != 0;
            if (!space || (!text.empty() && text.back() != ' '))
                text += space ? ' ' : p;
        }
    }
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

namespace {

// The contents of each `open` ... `close` pair in `html`, in order.
std::vector<std::string> Between(const std::string& html, const std::string& open,
                                 const std::string& close) {
    std::vector<std::string> found;
    for (std::size_t at = html.find(open); at != std::string::npos; at = html.find(open, at)) {
        at += open.size();
        const std::size_t stop = html.find(close, at);
        if (stop == std::string::npos)
            break;
        found.push_back(html.substr(at, stop - at));
        at = stop + close.size();
    }
    return found;
}

} // namespace

std::vector<Marked> MarkedElements(const std::string& help) {
    std::vector<Marked> found;
    const std::string attribute = " class=\"";
    for (std::size_t at = help.find(attribute); at != std::string::npos;
         at = help.find(attribute, at + 1)) {
        // A td tag with class "val v-4f3" and content 800 gives tag td, kind val, key v-4f3 and
        // html 800.
        const std::size_t open = help.rfind('<', at);
        const std::string tag = help.substr(open + 1, help.find_first_of(" >", open) - open - 1);
        const std::size_t value = at + attribute.size();
        const std::string classes = help.substr(value, help.find('"', value) - value);
        const std::size_t space = classes.find(' ');
        const std::size_t content = help.find('>', at) + 1;
        const std::string close = "</" + tag + ">";
        const std::size_t stop = help.find(close, content);
        // A missing closing tag fails the running test and drops this element; the search goes on
        // with the next.
        if (stop == std::string::npos) {
            ADD_FAILURE() << "no " << close << " after " << help.substr(open, content - open);
            continue;
        }
        found.push_back({classes.substr(0, space),
                         space == std::string::npos ? "" : classes.substr(space + 1),
                         help.substr(content, stop - content), open, stop + close.size()});
    }
    return found;
}

std::vector<std::vector<std::string>> TableRows(const std::string& html) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& row : Between(html, "<tr>", "</tr>")) {
        std::vector<std::string> cells;
        for (const std::string& cell : Between(row, "<td>", "</td>"))
            cells.push_back(PlainText(cell));
        // An empty cell still counts as an empty string, so later columns keep their index.
        if (!cells.empty())
            rows.push_back(cells);
    }
    return rows;
}
