#include "figurewords.h"

namespace {

// Each language as its help document words the bench ("The optical bench", "The status line
// and the image arrows", the worked example and Exercise 6).
constexpr FigureWords kWords[] = {
    {"en", "lens %1", "rays", "intermediate image", "final image", "status line",
     "real image at %1 mm", "virtual image at %1 mm", "final image at %1 mm",
     "virtual object at %1 mm"},
    {"de", "Linse %1", "Strahlen", "Zwischenbild", "Endbild", "Statuszeile",
     "reelles Bild bei %1 mm", "virtuelles Bild bei %1 mm", "Endbild bei %1 mm",
     "virtueller Gegenstand bei %1 mm"},
    {"fr", "lentille %1", "rayons", "image intermédiaire", "image finale", "ligne d'état",
     "image réelle à %1 mm", "image virtuelle à %1 mm", "image finale à %1 mm",
     "objet virtuel à %1 mm"},
    {"es", "lente %1", "rayos", "imagen intermedia", "imagen final", "línea de estado",
     "imagen real en %1 mm", "imagen virtual en %1 mm", "imagen final en %1 mm",
     "objeto virtual en %1 mm"},
};

} // namespace

std::span<const FigureWords> FigureLanguages() {
    return kWords;
}

const FigureWords& WordsOf(std::string_view language) {
    for (const FigureWords& words : kWords) {
        if (language == words.language)
            return words;
    }
    return kWords[0];
}
