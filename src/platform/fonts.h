// The faces the window and its pictures are drawn in, and fonts sized in pixels. The faces
// are asked for by these names and resolved to the program's own copy of the
// metric-compatible Liberation 2 fonts, so that every text looks and measures the same on
// every system, whatever fonts the desktop offers.
#pragma once

#include <QFont>
#include <QString>

namespace platform {

inline const QString SerifFace = QStringLiteral("Times New Roman");  // texts and drawings
inline const QString SansFace = QStringLiteral("MS Sans Serif");     // controls and dialogs
inline const QString SystemFace = QStringLiteral("System");          // the window's default

// Registers the embedded Liberation 2 fonts, maps the three faces above to Liberation Serif
// and Liberation Sans and makes the window's default face the application's. Call once after
// the QApplication exists; false if an embedded font could not be registered.
bool InstallFonts();

// A font of `face` at `points` points, sized in pixels at 96 dpi.
QFont MakeFont(const QString& face, int points, bool bold = false);
// The same with a size given directly in pixels (character height).
QFont MakePixelFont(const QString& face, int pixels, bool bold = false);

} // namespace platform
