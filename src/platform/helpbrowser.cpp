/*
 * Serves the document's image requests: loadResource hands names without scheme or host to Figure,
 * which searches the folders through Found, and leaves other requests to QTextBrowser.
 */
#include "platform/helpbrowser.h"

#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QTextDocument>
#include <QUrl>

namespace platform {

namespace {

// "figures/name.png" drawn at twice the pixels: "figures/name@2x.png".
QString TwiceThePixels(const QString& name) {
    const QFileInfo file(name);
    const QString folder = file.path() == QLatin1String(".") ? QString() : file.path() + QLatin1Char('/');
    return folder + file.completeBaseName() + QStringLiteral("@2x.") + file.suffix();
}

QString Found(const QStringList& folders, const QString& name) {
    for (const QString& folder : folders) {
        const QFileInfo file(QDir(folder), name);
        if (file.isFile() && file.isReadable())
            return file.absoluteFilePath();
    }
    return {};
}

} // namespace

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) {}

// cleanPath folds inner steps first: "a/../../b.png" becomes "../b.png" and is refused.
QImage HelpBrowser::Figure(const QStringList& folders, const QString& name, double ratio) {
    // Only names within the help's folders: no absolute paths, no way up out of them.
    if (name.isEmpty() || QDir::isAbsolutePath(name) ||
        QDir::cleanPath(name).startsWith(QLatin1String("..")))
        return {};
    if (ratio > 1) {
        if (const QString twice = Found(folders, TwiceThePixels(name)); !twice.isEmpty()) {
            QImage image(twice);
            // The mark is 2 whatever the screen's ratio, so 400 pixels lay out as 200. A file that
            // fails to decode is null and falls through to the plain one.
            image.setDevicePixelRatio(2);
            if (!image.isNull())
                return image;
        }
    }
    const QString path = Found(folders, name);
    return path.isEmpty() ? QImage() : QImage(path);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    if (type == QTextDocument::ImageResource && name.scheme().isEmpty() && name.host().isEmpty()) {
        const QImage figure = Figure(folders_, name.path(), devicePixelRatioF());
        if (!figure.isNull())
            return QPixmap::fromImage(figure);
        // A missing figure ends here, without QTextBrowser's own search.
        return {};
    }
    return QTextBrowser::loadResource(type, name);
}

} // namespace platform
