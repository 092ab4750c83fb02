// The program's face names mapped to the metric-compatible Liberation fonts, and fonts sized
// in pixels (at 96 dpi) with full hinting, so that text measures the same on every display
// whatever the desktop's font settings.

#include "fonts.h"

#include <algorithm>
#include <cmath>

namespace platform {

void InstallFontSubstitutes() {
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("System"), QStringLiteral("Liberation Sans"));
}

QFont MakeFont(const QString& face, int points, bool bold) {
    // 96 pixels and 72 points to the inch: 8 points are 11 pixels, 10 points 13. A third
    // never ends in exactly one half, so rounding has no ties to settle.
    return MakePixelFont(face, int(std::lround(points * 96.0 / 72.0)), bold);
}

QFont MakePixelFont(const QString& face, int pixels, bool bold) {
    QFont font(face);
    font.setPixelSize(std::max(1, pixels));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

} // namespace platform
