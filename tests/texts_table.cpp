// Prints the table of texts (lab/texts.h) as JSON for the check of the texts both front ends
// ask for (texts_check.mjs): the rows in order, and the name of each question's text.
#include "lab/question.h"
#include "lab/texts.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out + '"';
}

} // namespace

int main() {
    std::string out = "{\"rows\": [";
    bool first = true;
    for (const lab::ShownText& row : lab::ShownTexts()) {
        out += first ? "\n" : ",\n";
        first = false;
        out += "{\"key\": " + Quoted(row.key) + ", \"context\": " + Quoted(row.context) +
               ", \"source\": " + Quoted(row.source) + "}";
    }
    out += "],\n\"questions\": [";
    for (int n = 0; n <= int(lab::Text::RangeNotAbove); ++n)
        out += (n ? ", " : "") + Quoted(lab::TextOf(lab::NameOf(lab::Text(n))).key);
    out += "]}\n";
    std::fputs(out.c_str(), stdout);
    return 0;
}
