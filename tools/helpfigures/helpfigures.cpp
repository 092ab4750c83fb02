/*
 * Lists the figures, names their files and draws them in a chosen language. The language is
 * installed for the whole program before a figure's function runs, because the texts are looked up
 * while drawing.
 */
#include "helpfigures.h"

#include "benchfigures.h"
#include "graphfigures.h"
#include "platform/translations.h"

#include <QLocale>

#include <string_view>

namespace {

constexpr HelpFigure kFigures[] = {
    {"bench-parts", true, DrawBenchParts},           {"worked-example", true, DrawWorkedExample},
    {"lens3-positions", false, DrawLens3Positions},  {"zoom-line", false, DrawZoomLine},
    {"varifocal-graphs", true, DrawVarifocalGraphs}, {"zoom-graphs", true, DrawZoomGraphs},
    {"virtual-object", true, DrawVirtualObject},
};

bool IsEnglish(const FigureWords& language) {
    return std::string_view(language.language) == "en";
}

} // namespace

std::span<const HelpFigure> HelpFigures() {
    return kFigures;
}

QString FigureFile(const HelpFigure& figure, const FigureWords& language, int ratio) {
    QString file = QStringLiteral("figures/");
    if (figure.words && !IsEnglish(language))
        file += QLatin1String(language.language) + QLatin1Char('/');
    file += QLatin1String(figure.name);
    if (ratio != 1)
        file += QStringLiteral("@%1x").arg(ratio);
    return file + QStringLiteral(".png");
}

bool SpeakLanguage(const FigureWords& language) {
    const QString installed = platform::InstallTranslations(
        QStringLiteral("zoomlens"), QLocale(QLatin1String(language.language)));
    // English needs no catalogue, so it succeeds whatever was installed.
    return IsEnglish(language) || installed == QLatin1String(language.language);
}

QImage DrawHelpFigure(const HelpFigure& figure, const FigureWords& language, int ratio) {
    // A figure without words is drawn in English, so its numbers keep a decimal point whichever
    // language is asked for.
    const FigureWords& words = figure.words ? language : FigureLanguages()[0];
    SpeakLanguage(words);
    return figure.draw(words, ratio);
}
