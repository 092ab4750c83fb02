// What the page's first paint needs from the core, printed as JSON at build time (run with
// node): the table of texts, by name, with each text's context and English words; the pages
// in the order of their tabs, by their names in an address; and the languages the program
// speaks. web/tools/writepage.mjs writes them into the site's index.html, so that the page
// shows its English texts and the address's page before its module arrives.
#include "lab/rules.h"
#include "lab/setuplink.h"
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
        case '\t':
            out += "\\t";
            break;
        default:
            out += c;
        }
    }
    return out + '"';
}

} // namespace

int main() {
    std::string out = "{\"texts\": {";
    const char* comma = "\n";
    for (const lab::ShownText& row : lab::ShownTexts()) {
        out += comma;
        comma = ",\n";
        out += Quoted(row.key) + ": {\"context\": " + Quoted(row.context) +
               ", \"source\": " + Quoted(row.source) + "}";
    }
    out += "},\n\"pages\": [";
    comma = "";
    for (const lab::PageName& entry : lab::Pages) {
        out += comma + Quoted(entry.name);
        comma = ", ";
    }
    out += "],\n\"languages\": [";
    comma = "";
    for (const std::string_view language : lab::Languages) {
        out += comma + Quoted(language);
        comma = ", ";
    }
    out += "]}\n";
    std::fputs(out.c_str(), stdout);
    return 0;
}
