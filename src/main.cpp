// Program entry: the application's names and help file, the fonts, the main window and the
// event loop.
#include "platform/fonts.h"
#include "platform/translations.h"
#include "window/mainwindow.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zoomlens"));
    // The user's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), English when the program has
    // no catalogue for it.
    platform::InstallTranslations(QStringLiteral("zoomlens"));
    QApplication::setApplicationDisplayName(
        platform::Translated(lab::TextName::ProgramDescription));
    QApplication::setDesktopFileName(QStringLiteral("zoomlens"));
    app.setProperty("HelpFile", QStringLiteral("quolt.hlp"));
    platform::InstallFonts();

    MainWindow window;
    window.show();
    return QApplication::exec();
}
