// The faces the window and its pictures are drawn in, and fonts sized in pixels. The faces
// are asked for by these names and resolved to the program's own copy of the
// metric-compatible Liberation 2 fonts, so that every text looks and measures the same on
// every system, whatever fonts the desktop offers.
#pragma once

#include "draw/surface.h"

#include <QFont>
#include <QString>

namespace platform {

// Texts and drawings; controls and dialogs; the window's default.
inline const QString SerifFace =
    QString::fromUtf8(draw::SerifFace.data(), qsizetype(draw::SerifFace.size()));
inline const QString SansFace =
    QString::fromUtf8(draw::SansFace.data(), qsizetype(draw::SansFace.size()));
inline const QString SystemFace = QStringLiteral("System");

// Registers the embedded Liberation 2 fonts, maps the three faces above to Liberation Serif
// and Liberation Sans and makes the window's default face the application's. Call once after
// the QApplication exists; false if an embedded font could not be registered.
bool InstallFonts();

// A font of `face` at `points` points, sized in pixels at 96 dpi.
QFont MakeFont(const QString& face, int points, bool bold = false);
// The same with a size given directly in pixels (character height).
QFont MakePixelFont(const QString& face, int pixels, bool bold = false);

} // namespace platform
