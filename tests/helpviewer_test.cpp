// The help: where the program finds its document, and the viewer that shows it in a type
// that grows with the zoom, goes back, forward and to the contents, prints, and follows only
// the links within it.
#include "platform/desktophelp.h"
#include "platform/helpviewer.h"
#include "showactive.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextTable>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Records every URL handed to the desktop, so that a test can see that none was.
class UrlSpy : public QObject {
    Q_OBJECT
public:
    // Registers this object as the desktop's handler for five schemes. QDesktopServices then calls
    // the slot by its name, "Open", instead of starting an outside program, which is why the class
    // needs Q_OBJECT and the slot has to keep that name.
    UrlSpy() {
        for (const char* scheme : {"http", "https", "file", "mailto", "ftp"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "Open");
    }
    // The handlers are registered for the whole process, so they are taken back here. Otherwise a
    // URL opened later would still be directed at a destroyed object.
    ~UrlSpy() override {
        for (const char* scheme : {"http", "https", "file", "mailto", "ftp"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    QList<QUrl> opened;
public slots:
    void Open(const QUrl& url) { opened.push_back(url); }
};

// Searches by object name because ShowHelpViewer reports success but hands back no window. Hidden
// top-level windows are searched too; null means that no viewer exists.
QWidget* FindViewer() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("helpViewer"))
            return w;
    return nullptr;
}

// Adds one for each match, so a second viewer shows up here even though FindViewer would return
// just the first it meets.
int ViewerCount() {
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        count += w->objectName() == QStringLiteral("helpViewer");
    return count;
}

// Clicks the link with this href, where the document shows it.
void ClickLink(QTextBrowser* browser, const QString& href) {
    // A fragment is a run of text in one character format, so a link's text can be recognised by
    // the anchorHref of its format. The first fragment with this href is clicked.
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().anchorHref() != href)
                continue;
            // Aims at the middle of the link's text: for "Far section", 11 characters long, the
            // cursor goes 5 characters in. cursorRect answers in viewport coordinates at the
            // present scroll position, so the click goes to the viewport. Nothing is scrolled
            // first: a link above the view gets a negative y.
            QTextCursor cursor(browser->document());
            cursor.setPosition(fragment.position() + fragment.length() / 2);
            const QPoint at = browser->cursorRect(cursor).center();
            QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);
            return;
        }
    }
    // Reached when no fragment carried the href. The failure is recorded but the caller goes on,
    // so a test that expects a click to do nothing still fails if its link is missing.
    ADD_FAILURE() << "no link to " << href.toStdString();
}

// The help documents link only to their own places and to each other's, as the desktop shows
// them: no outside link, no page of the browser edition.
TEST(Help, TheDocumentIsFoundAndLinksOnlyToTheHelpDocuments) {
    const QString path = platform::FindHelpFile(QStringLiteral("quolt.hlp"));
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(path.endsWith(QStringLiteral("/quolt.hlp")));
    EXPECT_TRUE(platform::FindHelpFile(QStringLiteral("no-such-help.hlp")).isEmpty());

    // Reads a document the way the desktop shows it, so the links checked below are those left
    // after DesktopHelp. It uses EXPECT because an ASSERT returns without a value, which a lambda
    // returning a string cannot do.
    const auto read = [](const QString& file) {
        QFile in(file);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << file.toStdString();
        return platform::DesktopHelp(QString::fromUtf8(in.readAll()));
    };
    const QDir folder = QFileInfo(path).dir();
    int links = 0;
    for (const QString& document : {QStringLiteral("quolt.hlp"), QStringLiteral("worksheet.hlp"),
                                    QStringLiteral("key.hlp")}) {
        const QString html = read(folder.filePath(document));
        // The raw string needs its own delimiter, re, because the pattern itself contains a
        // closing bracket followed by a quote, which would end a plain raw string early.
        for (const auto& m : QRegularExpression(R"re(href="([^"]*)")re").globalMatch(html)) {
            const QString href = m.captured(1);
            ++links;
            // Splits the link into file and anchor: "long.hlp#far" has its hash at 8, giving the
            // file "long.hlp" and the anchor "far". "#far" gives an empty file, meaning the
            // document itself, and without a hash the whole href is the file.
            const qsizetype hash = href.indexOf(QLatin1Char('#'));
            const QString file = hash < 0 ? href : href.left(hash);
            // Lower-case letters and .hlp leave no room for a scheme, a slash or a parent folder,
            // so the target must lie beside the document. A new document with a digit, hyphen or
            // capital in its name would fail here.
            ASSERT_TRUE(file.isEmpty() || QRegularExpression(QStringLiteral("^[a-z]+\\.hlp$")).match(file).hasMatch())
                << document.toStdString() << ": outside link " << href.toStdString();
            // The linked file is read even when the link has no anchor, so a link to a missing
            // document fails in read.
            const QString target = file.isEmpty() ? html : read(folder.filePath(file));
            if (hash >= 0) {
                // Looks for the literal name="..." in the target, so an anchor given by an id
                // alone does not count.
                EXPECT_TRUE(target.contains(QStringLiteral("name=\"%1\"").arg(href.mid(hash + 1))))
                    << document.toStdString() << ": no anchor for " << href.toStdString();
            }
        }
    }
    // The count runs over all three documents. The floor keeps the loops from passing because the
    // pattern matched nothing.
    EXPECT_GE(links, 8) << "the contents list links to each section";
}

TEST(Help, AMissingFileOpensNoViewer) {
    EXPECT_FALSE(platform::ShowHelpViewer(nullptr, QStringLiteral("/no/such/dir/quolt.hlp")));
    EXPECT_FALSE(platform::ShowHelpViewer(nullptr, QString()));
    // The search covers the whole application, so this also relies on earlier tests having
    // destroyed their viewers.
    EXPECT_EQ(FindViewer(), nullptr);
}

TEST(Help, TheViewerOpensAtTheTopFollowsInDocumentLinksOnlyAndIsReused) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString html = QStringLiteral(
        "<html><head><title>Test help</title></head><body>"
        "<p><a href=\"#far\">Far section</a> <a href=\"http://example.com/\">web</a> "
        "<a href=\"other.hlp\">other file</a> <a href=\"mailto:a@b.c\">mail</a></p>");
    // Enough lines to push the far heading well below the first screen, so that following its link
    // must move the scroll bar.
    for (int i = 0; i < 200; ++i)
        html += QStringLiteral("<p>Filler line %1</p>").arg(i);
    html += QStringLiteral("<h2><a name=\"far\">Far</a></h2><p>end</p></body></html>");
    const QString path = dir.filePath(QStringLiteral("test.hlp"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(html.toUtf8());
    file.close();

    // Installed before the first click, so that no real browser or mail program can start, and
    // declared before the viewer, so that it outlives it.
    UrlSpy spy;
    ASSERT_TRUE(platform::ShowHelpViewer(nullptr, path));
    // The viewer was opened without a parent, so the test takes ownership and destroys it at the
    // end, leaving none for the next test.
    std::unique_ptr<QWidget> viewer(FindViewer());
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Help")); // the desktop adds the program's name
    auto* browser = viewer->findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    QScrollBar* bar = browser->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), 0);
    // Taken before any click, to compare with the document after the three outside links.
    const QString shown = browser->toHtml();

    for (const char* outside : {"http://example.com/", "other.hlp", "mailto:a@b.c"}) {
        ClickLink(browser, QString::fromLatin1(outside));
        EXPECT_EQ(bar->value(), 0) << outside;
    }
    EXPECT_TRUE(spy.opened.isEmpty());
    EXPECT_EQ(browser->toHtml(), shown);
    // A QTextBrowser that follows a link by itself sets its source, so an empty source shows that
    // it loaded nothing on its own.
    EXPECT_TRUE(browser->source().isEmpty());

    ClickLink(browser, QStringLiteral("#far"));
    EXPECT_GT(bar->value(), bar->maximum() / 2);

    // Asking again brings the same window back at the top.
    ASSERT_TRUE(platform::ShowHelpViewer(nullptr, path));
    // One viewer, and the same one as before. The browser and bar pointers taken earlier stay
    // usable for the next check because the window is reused.
    EXPECT_EQ(ViewerCount(), 1);
    EXPECT_EQ(FindViewer(), viewer.get());
    EXPECT_EQ(bar->value(), 0);
}

// A help document of many screens in a temporary folder, with a heading, a table and a
// link to its far end.
class LongDocument {
public:
    // The filler puts the table near the middle and the far heading at the end, so top, table and
    // far have clearly different scroll positions. The QFile closes when the constructor ends,
    // which writes the text out before a viewer reads it.
    LongDocument() {
        QString html = QStringLiteral(
            "<html><body><h1><a name=\"contents\">Title</a></h1>"
            "<p>Body text <a href=\"#far\">Far section</a> <a href=\"#table\">Table</a></p>");
        for (int i = 0; i < 150; ++i)
            html += QStringLiteral("<p>Filler line %1</p>").arg(i);
        html += QStringLiteral(
            "<h2><a name=\"table\">Run data</a></h2><table><tr><th>P2</th><th>M</th></tr>"
            "<tr><td>800</td><td>1</td></tr></table>");
        for (int i = 0; i < 150; ++i)
            html += QStringLiteral("<p>More filler %1</p>").arg(i);
        html += QStringLiteral("<h2><a name=\"far\">Far</a></h2><p>end</p></body></html>");
        path = dir.filePath(QStringLiteral("long.hlp"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(html.toUtf8());
    }
    // Deletes the folder when the document is destroyed. Tests declare the document before the
    // viewer, so the files outlive the window that may still load them.
    QTemporaryDir dir;
    QString path;
};

// The viewer the program opened, owned by the test.
std::unique_ptr<platform::HelpViewer> OpenViewer(const QString& path) {
    // A failure here does not stop the test: the cast of a missing viewer gives null, and the
    // callers assert on that.
    EXPECT_TRUE(platform::ShowHelpViewer(nullptr, path));
    std::unique_ptr<platform::HelpViewer> viewer(qobject_cast<platform::HelpViewer*>(FindViewer()));
    if (viewer)
        ShowActive(*viewer); // the keys are the help window's
    return viewer;
}

// The character format where the document shows `text`.
QTextCharFormat FormatOf(QTextBrowser* browser, const QString& text) {
    // find returns a cursor with the first match selected, and charFormat then describes the last
    // character of that match. The text must therefore first occur where the format is wanted.
    const QTextCursor found = browser->document()->find(text);
    EXPECT_FALSE(found.isNull()) << text.toStdString();
    return found.charFormat();
}

int PixelsOf(QTextBrowser* browser, const QString& text) {
    // pixelSize is -1 for a font sized in points; QFontInfo then gives the size actually used.
    const QFont font = FormatOf(browser, text).font();
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

TEST(Help, TheTypeIsLargeWithMarginsAndStandingOutHeadingsAndGrowsWithTheZoom) {
    LongDocument document;
    auto viewer = OpenViewer(document.path);
    ASSERT_NE(viewer, nullptr);
    QTextBrowser* browser = viewer->Browser();
    const int body = PixelsOf(browser, QStringLiteral("Body text"));
    EXPECT_GE(body, 14);
    EXPECT_EQ(body, viewer->BodyPixelSize());
    EXPECT_GE(browser->document()->documentMargin(), 16);
    for (const char* heading : {"Title", "Run data"}) {
        const QTextCharFormat format = FormatOf(browser, QString::fromLatin1(heading));
        EXPECT_GE(PixelsOf(browser, QString::fromLatin1(heading)), body * 1.4) << heading;
        EXPECT_GE(format.fontWeight(), QFont::Bold) << heading;
        EXPECT_NE(format.foreground().color(), QColor(Qt::black)) << heading;
    }
    // The filler numbers stop at 149, so "800" is found in the table's data row. The two rows are
    // the heading row and that one.
    const QTextCursor cell = browser->document()->find(QStringLiteral("800"));
    ASSERT_NE(cell.currentTable(), nullptr) << "run data sit in a table";
    EXPECT_EQ(cell.currentTable()->rows(), 2);

    // The View menu's zoom, then the help's own keys on top of it; never below 14 px.
    struct Case { const char* what; double windowZoom; int plus, minus; int pixels; };
    // The keys' own zoom carries over from case to case. With a body of 16, two pluses give 24 and
    // two minuses return to 16; six more minuses stop at 14. One plus then has to give 48, 3 x 16,
    // at 300 %, so presses beyond the lower limit must not be stored up.
    const std::vector<Case> cases = {
        {"200 %", 2.0, 0, 0, 2 * body},
        {"150 %", 1.5, 0, 0, 24},
        {"100 %, Ctrl++ twice", 1.0, 2, 0, 24},
        {"then Ctrl+- twice", 1.0, 0, 2, body},
        {"Ctrl+- many times", 1.0, 0, 6, 14},
        {"300 % and Ctrl++ once", 3.0, 1, 0, 48},
    };
    for (const Case& c : cases) {
        platform::SetHelpViewerZoom(c.windowZoom);
        for (int i = 0; i < c.plus; ++i)
            QTest::keyClick(browser, Qt::Key_Plus, Qt::ControlModifier);
        for (int i = 0; i < c.minus; ++i)
            QTest::keyClick(browser, Qt::Key_Minus, Qt::ControlModifier);
        EXPECT_EQ(PixelsOf(browser, QStringLiteral("Body text")), c.pixels) << c.what;
        EXPECT_EQ(viewer->BodyPixelSize(), c.pixels) << c.what;
    }
    // The zoom is set through a free function that names no viewer, so it is put back to 1 for the
    // tests that follow.
    platform::SetHelpViewerZoom(1);
}

TEST(Help, BackForwardAndContentsRetraceTheLinksFollowed) {
    LongDocument document;
    auto viewer = OpenViewer(document.path);
    ASSERT_NE(viewer, nullptr);
    QTextBrowser* browser = viewer->Browser();
    QScrollBar* bar = browser->verticalScrollBar();
    auto* back = viewer->findChild<QPushButton*>(QStringLiteral("helpBack"));
    auto* forward = viewer->findChild<QPushButton*>(QStringLiteral("helpForward"));
    auto* contents = viewer->findChild<QPushButton*>(QStringLiteral("helpContents"));
    ASSERT_TRUE(back && forward && contents);
    EXPECT_FALSE(back->isEnabled());
    EXPECT_FALSE(forward->isEnabled());

    ClickLink(browser, QStringLiteral("#table"));
    const int table = bar->value();
    EXPECT_GT(table, 0);
    EXPECT_TRUE(back->isEnabled());
    // A zoom keeps the place at the top of the view.
    QTest::keyClick(browser, Qt::Key_Plus, Qt::ControlModifier);
    // Compared by the line at the top, since larger type moves the same place to another scroll
    // value. Once the zoom is undone, the scroll value itself must match again.
    EXPECT_EQ(browser->cursorForPosition(QPoint(0, 0)).block().text(), QStringLiteral("Run data"));
    QTest::keyClick(browser, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(bar->value(), table);

    // Contents counts as a step of its own. The places are now top, table, top: Back gives the
    // table, Alt+Left the first top with nothing before it, Alt+Right the table, and Forward the
    // last top with nothing after it.
    QTest::mouseClick(contents, Qt::LeftButton);
    EXPECT_EQ(bar->value(), 0);
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(bar->value(), table);
    EXPECT_TRUE(forward->isEnabled());
    QTest::keyClick(browser, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_FALSE(back->isEnabled());
    QTest::keyClick(browser, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(bar->value(), table);
    QTest::mouseClick(forward, Qt::LeftButton);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_FALSE(forward->isEnabled());

    // A new link forgets the way forward.
    QTest::mouseClick(back, Qt::LeftButton);
    // Followed from the table with one place still ahead. The new place replaces that one, so
    // Forward is disabled.
    ClickLink(browser, QStringLiteral("#far"));
    EXPECT_GT(bar->value(), table);
    EXPECT_FALSE(forward->isEnabled());
}

TEST(Help, PrintsTheWholeDocumentAndPreviewsFromCtrlPAndThePrintButton) {
    LongDocument document;
    auto viewer = OpenViewer(document.path);
    ASSERT_NE(viewer, nullptr);
    platform::SetHelpViewerZoom(3); // paper keeps its own size
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = document.dir.filePath(QStringLiteral("help.pdf"));
    printer.setOutputFileName(pdf);
    viewer->Print(&printer);
    // Put back before the assertions below, which would otherwise leave the zoom at 3 for later
    // tests when they fail.
    platform::SetHelpViewerZoom(1);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Counts the page objects in the raw PDF. "/Type /Page" is also the start of "/Type /Pages",
    // the page tree, so the character after it is part of each pattern.
    const int pages = int(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") +
                          bytes.count("/Type /Page/") + bytes.count("/Type /Page "));
    // 300 short paragraphs at 11 pt fill several pages, not dozens (nor one of tiny type).
    EXPECT_GE(pages, 4);
    EXPECT_LE(pages, 20);

    auto* print = viewer->findChild<QPushButton*>(QStringLiteral("helpPrint"));
    ASSERT_NE(print, nullptr);
    for (const char* how : {"Ctrl+P", "Print button"}) {
        if (std::string(how) == "Ctrl+P")
            QTest::keyClick(viewer->Browser(), Qt::Key_P, Qt::ControlModifier);
        else
            QTest::mouseClick(print, Qt::LeftButton);
        // Looked up straight after the key or click, so the preview must be a child of the viewer
        // and must open without blocking.
        auto* preview = viewer->findChild<QPrintPreviewDialog*>();
        ASSERT_NE(preview, nullptr) << how;
        EXPECT_TRUE(preview->isVisible()) << how;
        preview->close();
        // Removed so that the second round cannot find the first round's dialog and pass without
        // opening one.
        delete preview;
    }
}

// A link to a help document beside this one opens it, as the desktop shows it; Back comes back
// to the place the link was followed from, Forward goes again, and Contents goes to the top
// of the document first opened.
TEST(Help, ALinkToAnotherHelpDocumentOpensItAndBackReturns) {
    LongDocument document;
    // The paragraph marked data-front="page" must not appear in the viewer; the link leads back to
    // an anchor in the other document.
    const QString sheet = QStringLiteral(
        "<html><body><h1><a name=\"top\">Worksheet</a></h1><p>Task A</p>"
        "<p data-front=\"page\">Only in the page</p><p><a href=\"long.hlp#far\">help</a></p>"
        "</body></html>");
    QFile file(document.dir.filePath(QStringLiteral("sheet.hlp")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(sheet.toUtf8());
    file.close();
    {
        // The block closes the file, so the added links are on disk before the viewer reads it.
        // They stand at the very end, in view once #far has been followed.
        QFile help(document.path);
        ASSERT_TRUE(help.open(QIODevice::Append));
        help.write("<p><a href=\"sheet.hlp\">The worksheet</a> <a href=\"../sheet.hlp\">elsewhere</a></p>");
    }
    auto viewer = OpenViewer(document.path);
    ASSERT_NE(viewer, nullptr);
    QTextBrowser* browser = viewer->Browser();
    QScrollBar* bar = browser->verticalScrollBar();
    auto* back = viewer->findChild<QPushButton*>(QStringLiteral("helpBack"));
    auto* forward = viewer->findChild<QPushButton*>(QStringLiteral("helpForward"));
    auto* contents = viewer->findChild<QPushButton*>(QStringLiteral("helpContents"));
    ASSERT_TRUE(back && forward && contents);
    const auto showing = [&](const char* text) { return !browser->document()->find(QString::fromLatin1(text)).isNull(); };
    // The line at the top of the view.
    const auto top = [&] { return browser->cursorForPosition(QPoint(0, 0)).block().text(); };

    ClickLink(browser, QStringLiteral("#far"));
    const int far = bar->value();
    const QString farTop = top();
    ASSERT_GT(far, 0);
    ClickLink(browser, QStringLiteral("../sheet.hlp")); // not beside it: nothing happens
    EXPECT_EQ(bar->value(), far);
    EXPECT_TRUE(showing("Filler line 7"));
    ClickLink(browser, QStringLiteral("sheet.hlp"));
    EXPECT_TRUE(showing("Task A"));
    EXPECT_FALSE(showing("Filler line 7"));
    EXPECT_FALSE(showing("Only in the page"));
    EXPECT_EQ(bar->value(), 0);

    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_TRUE(showing("Filler line 7"));
    EXPECT_EQ(top(), farTop);
    QTest::mouseClick(forward, Qt::LeftButton);
    EXPECT_TRUE(showing("Task A"));
    // A link with both a file and an anchor has to load the other document and then go to the
    // place within it.
    ClickLink(browser, QStringLiteral("long.hlp#far"));
    EXPECT_TRUE(showing("Filler line 7"));
    EXPECT_GT(bar->value(), bar->maximum() / 2);
    // Leaves the sheet showing, so that Contents has to change documents as well as scroll. Back
    // then has to cross to the sheet again.
    ClickLink(browser, QStringLiteral("sheet.hlp"));
    QTest::mouseClick(contents, Qt::LeftButton);
    EXPECT_TRUE(showing("Filler line 7"));
    EXPECT_EQ(bar->value(), 0);
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_TRUE(showing("Task A"));
}

} // namespace

#include "helpviewer_test.moc"
