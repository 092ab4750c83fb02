// Program entry: the application's title and help file, the two windows, the event loop.
#include "fonts.h"
#include "mainform.h"
#include "max_mindlg.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zoomlens"));
    QApplication::setApplicationDisplayName(QStringLiteral("Ray tracing and zoom lens simulation"));
    QApplication::setDesktopFileName(QStringLiteral("zoomlens"));
    app.setProperty("HelpFile", QStringLiteral("quolt.hlp"));
    platform::InstallFontSubstitutes();

    TmainForm form;
    mainForm = &form;
    TMax_minDlg dialog(&form);
    Max_minDlg = &dialog;

    form.show();
    const int status = QApplication::exec();
    Max_minDlg = nullptr;
    mainForm = nullptr;
    return status;
}
