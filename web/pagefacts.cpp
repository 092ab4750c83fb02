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

int main() {
    std::string out = "{\"texts\": {";
    const char* comma = "\n";
    for (const lab::ShownText& row : lab::ShownTexts()) {
        out += comma;
        comma = ",\n";
        out += lab::JsonString(row.key) + ": {\"context\": " + lab::JsonString(row.context) +
               ", \"source\": " + lab::JsonString(row.source) + "}";
    }
    out += "},\n\"pages\": [";
    comma = "";
    for (const lab::PageName& entry : lab::Pages) {
        out += comma + lab::JsonString(entry.name);
        comma = ", ";
    }
    out += "],\n\"languages\": [";
    comma = "";
    for (const std::string_view language : lab::Languages) {
        out += comma + lab::JsonString(language);
        comma = ", ";
    }
    out += "]}\n";
    std::fputs(out.c_str(), stdout);
    return 0;
}
