/*
 * Gathers translated texts for the bench and draws labels and leader lines onto a surface. The
 * texts follow the translations installed at the time of the call, so the language has to be
 * chosen first. The drawing functions leave their font, brush or pen set on the surface, so later
 * drawing has to choose its own.
 */
#include "figuretext.h"

#include "numbers/numbers.h"
#include "platform/translations.h"

#include <QString>

#include <cmath>

namespace {

constexpr int LabelPixels = 13; // the bench's own labels' size

} // namespace

pictures::BenchView::Texts ProgramBenchTexts() {
    using lab::TextName;
    pictures::BenchView::Texts texts;
    texts.opticAxis = platform::Translated(TextName::OpticAxis).toStdString();
    texts.object = platform::Translated(TextName::Object).toStdString();
    texts.unit = platform::Translated(TextName::ScaleUnit).toStdString();
    texts.requiredImagePosition =
        platform::Translated(TextName::RequiredImagePosition).toStdString();
    texts.decimalSeparator = platform::TranslatedDecimals(QStringLiteral(".")).toStdString();
    return texts;
}

std::string Millimetres(double value) {
    // The .0 is cut while the separator is still a point: 800.04 becomes 800.0, then 800, and
    // 771.43 becomes 771.4, or 771,4 in German.
    std::string text = numbers::FormatFixed(value, 1);
    if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0)
        text.resize(text.size() - 2);
    return platform::TranslatedDecimals(QString::fromStdString(text)).toStdString();
}

std::string Filled(std::string_view pattern, std::string_view value) {
    std::string text(pattern);
    // Only the first %1 is filled; a pattern without one comes back unchanged.
    if (const auto at = text.find("%1"); at != std::string::npos)
        text.replace(at, 2, value);
    return text;
}

int Label(draw::Surface& surface, int x, int y, std::string_view text, draw::Rgb colour,
          Align align, bool clear) {
    surface.SetFont(draw::SerifFace, LabelPixels);
    surface.SetFontColor(colour);
    surface.SetBrushStyle(clear ? draw::BrushStyle::Clear : draw::BrushStyle::Solid);
    surface.SetBrushColor(draw::MakeRgb(255, 255, 255));
    // Measured after the font is set, as the width depends on it; a text 41 wide at x 100 starts
    // at 80 centred and at 59 right-aligned.
    const int width = surface.TextWidth(text);
    const int left = align == Align::Left ? x : align == Align::Centre ? x - width / 2 : x - width;
    surface.TextOut(left, y, text);
    return left;
}

int LabelHeight(draw::Surface& surface) {
    surface.SetFont(draw::SerifFace, LabelPixels);
    return surface.TextHeight("M");
}

void Leader(draw::Surface& surface, int x1, int y1, int x2, int y2) {
    surface.SetPenMode(draw::PenMode::Copy);
    surface.SetPenColor(FigureGrey);
    surface.SetPenStyle(draw::PenStyle::Dotted);
    surface.SetPenWidth(1);
    surface.MoveTo(x1, y1);
    surface.LineTo(x2, y2);
}
