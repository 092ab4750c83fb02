// Program entry: the application's names and help file, the fonts, the main window and the
// event loop.
#include "platform/fonts.h"
#include "window/mainwindow.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zoomlens"));
    QApplication::setApplicationDisplayName(QStringLiteral("Ray tracing and zoom lens simulation"));
    QApplication::setDesktopFileName(QStringLiteral("zoomlens"));
    app.setProperty("HelpFile", QStringLiteral("quolt.hlp"));
    platform::InstallFontSubstitutes();

    MainWindow window;
    window.show();
    return QApplication::exec();
}
