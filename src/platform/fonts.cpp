// The program's faces drawn in its own copy of the metric-compatible Liberation 2 fonts, and
// fonts sized in pixels (at 96 dpi) with full hinting, so that text looks and measures the
// same on every display whatever fonts the machine has and whatever the desktop's settings.
#include "platform/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>

#include <algorithm>
#include <cmath>

#ifdef ZOOMLENS_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace platform {

namespace {

// Where the desktop's fonts come from fontconfig, an installed Liberation Sans or Serif of
// another release would otherwise stand beside the program's own under the same family name,
// and for some styles win. The program's font configuration leaves them out; every other
// installed font stays.
void HideInstalledLiberation() {
#ifdef ZOOMLENS_HAVE_FONTCONFIG
    static const bool hidden = [] {
        static const char rules[] =
            "<?xml version=\"1.0\"?><fontconfig><selectfont><rejectfont>"
            "<pattern><patelt name=\"family\"><string>Liberation Sans</string></patelt></pattern>"
            "<pattern><patelt name=\"family\"><string>Liberation Serif</string></patelt></pattern>"
            "</rejectfont></selectfont></fontconfig>";
        FcConfig* config = FcInitLoadConfig();
        if (!config)
            return false;
        if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(rules),
                                            FcTrue) ||
            !FcConfigBuildFonts(config) || !FcConfigSetCurrent(config)) {
            FcConfigDestroy(config);
            return false;
        }
        FcConfigDestroy(config); // the current configuration keeps its own reference
        return true;
    }();
    (void)hidden;
#endif
}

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
    HideInstalledLiberation();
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
