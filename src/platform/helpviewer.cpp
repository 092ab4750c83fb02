#include "platform/helpviewer.h"

#include "platform/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

namespace platform {

namespace {

// One viewer for the whole program; it lives until its parent goes (or, without a
// parent, until the program ends) and is only hidden when the user closes it.
QPointer<QWidget> viewer;

QWidget* CreateViewer(QWidget* parent) {
    auto* window = new QWidget(parent, Qt::Window);
    window->setObjectName(QStringLiteral("helpViewer"));
    window->resize(640, 560);

    auto* browser = new QTextBrowser(window);
    browser->setObjectName(QStringLiteral("helpText"));
    browser->setAccessibleName(QCoreApplication::translate("platform::HelpViewer", "Help"));
    // We follow links ourselves, and only those to a place in the same document.
    browser->setOpenExternalLinks(false);
    browser->setOpenLinks(false);
    QObject::connect(browser, &QTextBrowser::anchorClicked, browser, [browser](const QUrl& url) {
        if (url.scheme().isEmpty() && url.host().isEmpty() && url.path().isEmpty() &&
            url.hasFragment() && !url.fragment().isEmpty())
            browser->scrollToAnchor(url.fragment());
    });

    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);
    return window;
}

} // namespace

QString FindHelpFile(const QString& name) {
    // The document in the program's language first (help/de/quolt.hlp), then in English.
    QStringList candidates;
    for (const QString& language : DataLanguages()) {
        candidates << language + QLatin1Char('/') + name;
    }
    candidates << name;
    for (const QString& candidate : candidates) {
        for (const QString& folder : DataFolders()) {
            const QFileInfo file(QDir(folder), candidate);
            if (file.isFile() && file.isReadable())
                return QDir::cleanPath(file.absoluteFilePath());
        }
    }
    return {};
}

bool ShowHelpViewer(QWidget* parent, const QString& path) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    const QString html = QString::fromUtf8(file.readAll());

    if (!viewer)
        viewer = CreateViewer(parent);
    auto* browser = viewer->findChild<QTextBrowser*>(QStringLiteral("helpText"));
    browser->setHtml(html);
    // The desktop adds the program's name after a window's own title, so the document's
    // title, which names the program too, would say it twice.
    viewer->setWindowTitle(QCoreApplication::translate("platform::HelpViewer", "Help"));

    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    // Open at the contents, at the top of the document.
    browser->moveCursor(QTextCursor::Start);
    browser->verticalScrollBar()->setValue(0);
    return true;
}

} // namespace platform
