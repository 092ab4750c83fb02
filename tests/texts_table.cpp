// Prints the table of texts (lab/texts.h) as JSON for the check of the texts both front ends
// ask for (texts_check.mjs): the rows in order, and the name of each question's text.
#include "lab/question.h"
#include "lab/texts.h"

#include <cstdio>
#include <string>
#include <string_view>

int main() {
    std::string out = "{\"rows\": [";
    bool first = true;
    for (const lab::ShownText& row : lab::ShownTexts()) {
        out += first ? "\n" : ",\n";
        first = false;
        out += "{\"key\": " + lab::JsonString(row.key) +
               ", \"context\": " + lab::JsonString(row.context) +
               ", \"source\": " + lab::JsonString(row.source) + "}";
    }
    out += "],\n\"questions\": [";
    for (int n = 0; n <= int(lab::Text::RangeNotAbove); ++n)
        out += (n ? ", " : "") + lab::JsonString(lab::TextOf(lab::NameOf(lab::Text(n))).key);
    out += "]}\n";
    std::fputs(out.c_str(), stdout);
    return 0;
}
