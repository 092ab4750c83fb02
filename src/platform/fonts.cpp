// The program's faces drawn in its own copy of the metric-compatible Liberation 2 fonts, and
// fonts sized in pixels (at 96 dpi) with full hinting, so that text looks and measures the
// same on every display whatever fonts the machine has and whatever the desktop's settings.
#include "platform/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The embedded font files, registered once; their families replace any installed font of the
// same name for this program.
bool RegisterEmbeddedFonts() {
    static const bool registered = [] {
        bool all = true;
        for (const char* face : {"LiberationSans-Regular", "LiberationSans-Bold",
                                 "LiberationSerif-Regular", "LiberationSerif-Bold"}) {
            const QString path = QStringLiteral(":/fonts/%1.ttf").arg(QLatin1String(face));
            all = QFontDatabase::addApplicationFont(path) >= 0 && all;
        }
        return all;
    }();
    return registered;
}

} // namespace

bool InstallFonts() {
    const bool embedded = RegisterEmbeddedFonts();
    QFont::insertSubstitution(SerifFace, QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(SansFace, QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(SystemFace, QStringLiteral("Liberation Sans"));
    // Message boxes and other windows that set no font of their own use the window's
    // default face too.
    QApplication::setFont(MakePixelFont(SystemFace, 13));
    return embedded;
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
