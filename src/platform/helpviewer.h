// The in-program help viewer: shows a help document (HTML text) at its contents, in a type
// large enough to read and to project, with its figures, and Back, Forward, Contents and
// Print. It follows links inside the document only; it never opens outside links or other
// programs.
#pragma once

#include "platform/helpbrowser.h"

#include <QString>
#include <QWidget>

#include <vector>

class QPrinter;
class QPushButton;

namespace platform {

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    // The body text's size in pixels at 100 % and at the help's own smallest step.
    static constexpr int BodyPixels = 16;
    static constexpr int SmallestBodyPixels = 14;

    explicit HelpViewer(QWidget* parent = nullptr);

    // Shows the document's HTML, at the top. Back and Forward start afresh. The figures it
    // names are looked for in `folder`, the document's own folder, then in the folder above
    // it (a translation, in a folder of its own, shares the English document's figures).
    void SetDocument(const QString& html, const QString& folder = QString());

    // The window's zoom (the main window's View menu) and the help's own steps (Ctrl++ and
    // Ctrl+- in the help) multiply; the text is laid out again at the new size, and the
    // place that was at the top of the view stays there.
    void SetWindowZoom(double zoom);
    void ZoomIn();
    void ZoomOut();
    int BodyPixelSize() const;

    // Places visited through links, the contents button and the history buttons.
    void Back();
    void Forward();
    void GoToContents();

    // The document at print size (the window's zoom left out) onto `printer`.
    void Print(QPrinter* printer) const;
    // A print preview (Ctrl+P, the Print button), from which the user prints.
    void OpenPrintPreview();

    QTextBrowser* Browser() const { return browser_; }

private:
    void FollowLink(const QUrl& url);
    void Lay(double scale);
    int TopPlace() const;
    void ScrollTo(int place);
    void Visit(int place);
    void UpdateButtons();

    HelpBrowser* browser_;
    QPushButton* backButton_;
    QPushButton* forwardButton_;
    QPushButton* contentsButton_;
    QPushButton* printButton_;
    QString html_;
    double windowZoom_ = 1;
    int ownStep_ = 1; // index into the help's own steps, 1 = 100 %
    // Places in the document (character positions at the top of the view).
    std::vector<int> back_, forward_;
};

// Looks for the help document `name` in the program's language (a folder named for the
// language: de/quolt.hlp), then in English, beside the program, in the installed data folder
// (../share/zoomlens beside the program's folder) and in the source tree's help folder.
// Returns the full path, or an empty string when it is nowhere.
QString FindHelpFile(const QString& name);

// Opens the viewer (or brings the open one to the front) at the document's contents.
// Returns false when the file cannot be read.
bool ShowHelpViewer(QWidget* parent, const QString& path);

// The main window's zoom, which the help's type follows, now and in a viewer opened later.
void SetHelpViewerZoom(double zoom);

} // namespace platform
