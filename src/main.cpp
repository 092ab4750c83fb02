// Program entry: the application's names and help file, the fonts, the main window and the
// event loop. A setup link given as the argument ("https://…/?lang=de&f=…#zoom", or only its
// query and fragment) is opened in the window before it shows; its language holds for this run.
#include "platform/fonts.h"
#include "platform/translations.h"
#include "window/desktoplink.h"
#include "window/mainwindow.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zoomlens"));
    const QString link = DesktopLink::FromArguments(QApplication::arguments());
    // The link's language, else the user's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); English
    // when the program has no catalogue for it.
    platform::InstallTranslations(QStringLiteral("zoomlens"), DesktopLink::LanguageOf(link));
    QApplication::setApplicationDisplayName(
        platform::Translated(lab::TextName::ProgramDescription));
    QApplication::setDesktopFileName(QStringLiteral("zoomlens"));
    app.setProperty("HelpFile", QStringLiteral("quolt.hlp"));
    platform::InstallFonts();

    MainWindow window;
    if (!link.isEmpty())
        window.OpenLink(link);
    window.show();
    return QApplication::exec();
}
