// The figures of the help documents, drawn by the program's own pictures code from the lens
// systems the help quotes, at 1x and at 2x (for screens of twice the pixel density). A figure
// that shows words is drawn once in each language the help is written in, the others once
// for all of them; the files live in the help's figures folder:
//   figures/NAME.png, figures/NAME@2x.png        English, or every language
//   figures/LANG/NAME.png, figures/LANG/NAME@2x.png   German, French, Spanish
#pragma once

#include "figurewords.h"

#include <QImage>
#include <QString>

#include <span>

struct HelpFigure {
    const char* name; // the file's name without its extension
    bool words;       // drawn in each language
    QImage (*draw)(const FigureWords& words, double ratio);
};

// Every figure, in the order the help shows them.
std::span<const HelpFigure> HelpFigures();
// The drawing ratios every figure is drawn at.
inline constexpr int FigureRatios[] = {1, 2};

// The figure's file in `language`, relative to the help's folder ("figures/de/name@2x.png").
QString FigureFile(const HelpFigure& figure, const FigureWords& language, int ratio);
// The program's texts in `language` from now on (its catalogue installed; none for English).
// False when the catalogue of a language other than English is missing.
bool SpeakLanguage(const FigureWords& language);
// The figure drawn in `language` (its texts spoken) at `ratio`.
QImage DrawHelpFigure(const HelpFigure& figure, const FigureWords& language, int ratio);
