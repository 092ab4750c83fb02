// The help: where the program finds its document, and the viewer that shows it and follows
// only the links within it.
#include "platform/helpviewer.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Records every URL handed to the desktop, so that a test can see that none was.
class UrlSpy : public QObject {
    Q_OBJECT
public:
    UrlSpy() {
        for (const char* scheme : {"http", "https", "file", "mailto", "ftp"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "Open");
    }
    ~UrlSpy() override {
        for (const char* scheme : {"http", "https", "file", "mailto", "ftp"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    QList<QUrl> opened;
public slots:
    void Open(const QUrl& url) { opened.push_back(url); }
};

QWidget* FindViewer() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("helpViewer"))
            return w;
    return nullptr;
}

int ViewerCount() {
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        count += w->objectName() == QStringLiteral("helpViewer");
    return count;
}

// Clicks the link with this href, where the document shows it.
void ClickLink(QTextBrowser* browser, const QString& href) {
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().anchorHref() != href)
                continue;
            QTextCursor cursor(browser->document());
            cursor.setPosition(fragment.position() + fragment.length() / 2);
            const QPoint at = browser->cursorRect(cursor).center();
            QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);
            return;
        }
    }
    ADD_FAILURE() << "no link to " << href.toStdString();
}

TEST(Help, TheDocumentIsFoundAndLinksOnlyToItself) {
    const QString path = platform::FindHelpFile(QStringLiteral("quolt.hlp"));
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(path.endsWith(QStringLiteral("/quolt.hlp")));
    EXPECT_TRUE(platform::FindHelpFile(QStringLiteral("no-such-help.hlp")).isEmpty());

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    QSet<QString> names;
    for (const auto& m : QRegularExpression(R"re(name="([^"]+)")re").globalMatch(html))
        names.insert(m.captured(1));
    int links = 0;
    for (const auto& m : QRegularExpression(R"re(href="([^"]*)")re").globalMatch(html)) {
        const QString href = m.captured(1);
        ++links;
        ASSERT_TRUE(href.startsWith('#')) << "outside link " << href.toStdString();
        EXPECT_TRUE(names.contains(href.mid(1))) << "no anchor for " << href.toStdString();
    }
    EXPECT_GE(links, 8) << "the contents list links to each section";
}

TEST(Help, AMissingFileOpensNoViewer) {
    EXPECT_FALSE(platform::ShowHelpViewer(nullptr, QStringLiteral("/no/such/dir/quolt.hlp")));
    EXPECT_FALSE(platform::ShowHelpViewer(nullptr, QString()));
    EXPECT_EQ(FindViewer(), nullptr);
}

TEST(Help, TheViewerOpensAtTheTopFollowsInDocumentLinksOnlyAndIsReused) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString html = QStringLiteral(
        "<html><head><title>Test help</title></head><body>"
        "<p><a href=\"#far\">Far section</a> <a href=\"http://example.com/\">web</a> "
        "<a href=\"other.hlp\">other file</a> <a href=\"mailto:a@b.c\">mail</a></p>");
    for (int i = 0; i < 200; ++i)
        html += QStringLiteral("<p>Filler line %1</p>").arg(i);
    html += QStringLiteral("<h2><a name=\"far\">Far</a></h2><p>end</p></body></html>");
    const QString path = dir.filePath(QStringLiteral("test.hlp"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(html.toUtf8());
    file.close();

    UrlSpy spy;
    ASSERT_TRUE(platform::ShowHelpViewer(nullptr, path));
    std::unique_ptr<QWidget> viewer(FindViewer());
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Help")); // the desktop adds the program's name
    auto* browser = viewer->findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    QScrollBar* bar = browser->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), 0);
    const QString shown = browser->toHtml();

    for (const char* outside : {"http://example.com/", "other.hlp", "mailto:a@b.c"}) {
        ClickLink(browser, QString::fromLatin1(outside));
        EXPECT_EQ(bar->value(), 0) << outside;
    }
    EXPECT_TRUE(spy.opened.isEmpty());
    EXPECT_EQ(browser->toHtml(), shown);
    EXPECT_TRUE(browser->source().isEmpty());

    ClickLink(browser, QStringLiteral("#far"));
    EXPECT_GT(bar->value(), bar->maximum() / 2);

    // Asking again brings the same window back at the top.
    ASSERT_TRUE(platform::ShowHelpViewer(nullptr, path));
    EXPECT_EQ(ViewerCount(), 1);
    EXPECT_EQ(FindViewer(), viewer.get());
    EXPECT_EQ(bar->value(), 0);
}

} // namespace

#include "helpviewer_test.moc"
