// The faces the window and its pictures are drawn in, and fonts sized in pixels. The faces
// are asked for by these names and resolved to the metric-compatible Liberation fonts, so
// that every text measures the same on every system, whatever fonts the desktop offers.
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

// Maps the three faces above to Liberation Serif and Liberation Sans. Call once after the
// QApplication exists.
void InstallFontSubstitutes();

// A font of `face` at `points` points, sized in pixels at 96 dpi.
QFont MakeFont(const QString& face, int points, bool bold = false);
// The same with a size given directly in pixels (character height).
QFont MakePixelFont(const QString& face, int pixels, bool bold = false);

} // namespace platform
