// The help's figures in help/figures are what the program draws: each figure drawn again, in
// every language it is drawn in and at 1x and 2x, pixel for pixel as the committed file.
//
// After a deliberate change of a figure (or of the pictures it is drawn with), draw them anew
// with `cmake --build build --target update_help_figures` and look at every picture before
// committing it.
#include "helpfigures.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct Case {
    const HelpFigure* figure;
    const FigureWords* language;
    int ratio;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << FigureFile(*c.figure, *c.language, c.ratio).toStdString();
}

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const FigureWords& language : FigureLanguages())
        for (const HelpFigure& figure : HelpFigures())
            if (figure.words || &language == &FigureLanguages()[0])
                for (const int ratio : FigureRatios)
                    cases.push_back({&figure, &language, ratio});
    return cases;
}

int DifferentPixels(const QImage& a, const QImage& b) {
    int differ = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differ += a.pixel(x, y) != b.pixel(x, y);
    return differ;
}

class HelpFigures : public ::testing::TestWithParam<Case> {};

TEST_P(HelpFigures, AreDrawnExactlyAsCommitted) {
    const Case& c = GetParam();
    ASSERT_TRUE(SpeakLanguage(*c.language)) << "no catalogue for " << c.language->language;
    const QString file = FigureFile(*c.figure, *c.language, c.ratio);
    const QImage drawn = DrawHelpFigure(*c.figure, *c.language, c.ratio);
    QImage saved(QDir(QStringLiteral(ZOOMLENS_HELP_DIR)).filePath(file));
    ASSERT_FALSE(saved.isNull()) << "no file " << file.toStdString();
    saved = saved.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(drawn.size(), saved.size()) << file.toStdString();
    const int differ = DifferentPixels(drawn, saved);
    if (differ != 0) {
        const QString shown = QDir::temp().filePath(file.section(QLatin1Char('/'), 1).replace(
            QLatin1Char('/'), QLatin1Char('-')));
        drawn.save(shown);
        FAIL() << differ << " pixels differ from help/" << file.toStdString()
               << "; the figure as drawn now is in " << shown.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Files, HelpFigures, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name = FigureFile(*info.param.figure,
                                                           *info.param.language,
                                                           info.param.ratio)
                                                    .toStdString();
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

} // namespace
