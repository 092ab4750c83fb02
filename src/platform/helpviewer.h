// The in-program help viewer: shows a help document (HTML text) at its contents, in a type
// large enough to read and to project, with its figures, and Back, Forward, Contents and
// Print. It follows links inside the document and to the help documents beside it (the
// worksheet and the teacher's key); it never opens outside links or other programs.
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
    // Shows the help document in the file, as the desktop shows it (platform::DesktopHelp),
    // at the top, with its figures; its links to the documents beside it are followed. Back
    // and Forward start afresh. False, with nothing changed, when the file cannot be read.
    bool OpenDocument(const QString& path);

    // The window's zoom (the main window's View menu) and the help's own steps (Ctrl++ and
    // Ctrl+- in the help) multiply; the text is laid out again at the new size, and the
    // place that was at the top of the view stays there.
    void SetWindowZoom(double zoom);
    void ZoomIn();
    void ZoomOut();
    int BodyPixelSize() const;

    // Places visited through links, the contents button (the top of the document first
    // shown) and the history buttons.
    void Back();
    void Forward();
    void GoToContents();

    // The document at print size (the window's zoom left out) onto `printer`.
    void Print(QPrinter* printer) const;
    // A print preview (Ctrl+P, the Print button), from which the user prints.
    void OpenPrintPreview();

    QTextBrowser* Browser() const { return browser_; }

private:
    // A place in a document: the file (empty for HTML given as it is) and the character
    // position at the top of the view.
    struct Place {
        QString path;
        int at;
    };

    void FollowLink(const QUrl& url);
    bool Load(const QString& path);
    void Lay(double scale);
    int TopPlace() const;
    void ScrollTo(int place);
    void SetFigureFolder(const QString& folder);
    void Visit(const Place& place);
    void GoTo(const Place& place);
    void UpdateButtons();

    HelpBrowser* browser_;
    QPushButton* backButton_;
    QPushButton* forwardButton_;
    QPushButton* contentsButton_;
    QPushButton* printButton_;
    QString html_;
    QString path_, home_; // the file shown and the one first shown
    double windowZoom_ = 1;
    int ownStep_ = 1; // index into the help's own steps, 1 = 100 %
    std::vector<Place> back_, forward_;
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
