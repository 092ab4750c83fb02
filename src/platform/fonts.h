// The fonts the program draws and lays out with: the face names it uses mapped to fonts
// that are installed everywhere, and fonts sized in pixels so that text measures the same on
// every display whatever the desktop's font settings.
#pragma once

#include <QFont>
#include <QString>

namespace platform {

// Maps the face names the program asks for ("Times New Roman", "MS Sans Serif", "System")
// to the metric-compatible Liberation fonts, so that labels keep the widths the layout was
// made for. Call once after the QApplication exists.
void InstallFontSubstitutes();

// A font of `face` at `points` points, sized in pixels at 96 dpi.
QFont MakeFont(const QString& face, int points, bool bold = false);
// The same with a size given directly in pixels (character height).
QFont MakePixelFont(const QString& face, int pixels, bool bold = false);

} // namespace platform
