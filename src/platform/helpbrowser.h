// The help's text pane: a text browser that shows the figures a help document names
// (<img src="figures/bench-parts.png">) from the help's folders, and on a screen of more than
// one device pixel per pixel the same figure drawn at twice the pixels
// ("figures/bench-parts@2x.png") when there is one, so that it is as sharp as the text.
#pragma once

#include <QImage>
#include <QStringList>
#include <QTextBrowser>

namespace platform {

class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpBrowser(QWidget* parent = nullptr);

    // The folders a figure's name is looked for in, in order. Figures already shown stay
    // until the next document is set.
    void SetFigureFolders(const QStringList& folders) { folders_ = folders; }
    const QStringList& FigureFolders() const { return folders_; }

    // The figure `name` (a path relative to one of `folders`) for `ratio` device pixels per
    // pixel: above 1, the file drawn at twice the pixels when there is one, marked as such;
    // else the file itself. A null image when it is in none of the folders.
    static QImage Figure(const QStringList& folders, const QString& name, double ratio);

    QVariant loadResource(int type, const QUrl& name) override;

private:
    QStringList folders_;
};

} // namespace platform
