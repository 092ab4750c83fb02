// Draws the help's figures and writes them as PNG files into the help's folder (its figures
// folder and one folder per language under it):
//   helpfigures HELP_FOLDER
// The build runs it as `cmake --build build --target help_figures`; the test helpfigures_test
// holds the files in help/figures to what this draws.
#include "helpfigures.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace {

// The picture as a PNG file of as few bytes as it takes: its colours as a palette when it
// has no more than 256 of them (every pixel kept exactly), compressed hardest.
bool SavePicture(const QImage& image, const QString& path) {
    QImage saved = image;
    const QImage indexed =
        image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    if (indexed.convertToFormat(QImage::Format_RGB32) == image)
        saved = indexed;
    return QDir().mkpath(QFileInfo(path).path()) && saved.save(path, "PNG", 0);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: helpfigures HELP_FOLDER\n");
        return 2;
    }
    if (!platform::InstallFonts()) {
        std::fprintf(stderr, "helpfigures: the program's fonts could not be installed\n");
        return 1;
    }
    const QDir help(QString::fromLocal8Bit(argv[1]));
    int written = 0;
    for (const FigureWords& language : FigureLanguages()) {
        if (!SpeakLanguage(language)) {
            std::fprintf(stderr, "helpfigures: no catalogue for %s\n", language.language);
            return 1;
        }
        for (const HelpFigure& figure : HelpFigures()) {
            if (!figure.words && &language != &FigureLanguages()[0])
                continue;
            for (const int ratio : FigureRatios) {
                const QString path = help.filePath(FigureFile(figure, language, ratio));
                if (!SavePicture(DrawHelpFigure(figure, language, ratio), path)) {
                    std::fprintf(stderr, "helpfigures: cannot write %s\n", qPrintable(path));
                    return 1;
                }
                ++written;
            }
        }
    }
    std::printf("helpfigures: %d figures written into %s\n", written,
                qPrintable(help.absolutePath()));
    return 0;
}
