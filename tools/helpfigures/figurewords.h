// The words the help's figures write on the program's pictures, in each language the help is
// written in: the help's own words for the parts of the bench and its images (the program's
// own texts, such as the status line and the graphs' titles, come from its catalogues).
// %1 stands for a position in millimetres.
#pragma once

#include <span>
#include <string_view>

struct FigureWords {
    const char* language; // "en", "de", "fr", "es": the help's folder for it
    const char* lens;     // lens %1 (its number)
    const char* rays;
    const char* intermediateImage; // a dotted arrow
    const char* finalImage;        // the solid arrow
    const char* statusLine;
    const char* realImageAt;
    const char* virtualImageAt;
    const char* finalImageAt;
    const char* virtualObjectAt;
};

// The languages the help is written in, English first.
std::span<const FigureWords> FigureLanguages();
// The words of `language`; English for a language the help is not written in.
const FigureWords& WordsOf(std::string_view language);
