// Reading the help document's marked quotes: plain text of a piece of HTML, the elements
// marked with `class="kind key"`, and the cells of a table's rows.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Text without tags and style sheets, entities decoded, white space collapsed.
std::string PlainText(const std::string& html);

// One marked element: `class="kind key"` on a tag, its content up to the closing tag.
struct Marked {
    std::string kind, key, html;
    std::size_t begin, end; // the whole element in the document
};

// Every marked element of `help`, in order. An element must not contain another of its tag.
std::vector<Marked> MarkedElements(const std::string& help);

// The cells of each row with <td> cells; header rows of <th> cells are left out.
std::vector<std::vector<std::string>> TableRows(const std::string& html);
