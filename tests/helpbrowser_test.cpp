// The help's figures: found in the help's folders (a translation's document shares the
// English one's), the drawing at twice the pixels on a dense screen, laid out as blocks of
// their own with their captions, and printed.
#include "platform/helpbrowser.h"
#include "platform/helpviewer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A help document in a language's folder with two figures: the language's own drawing, with a
// drawing at twice the pixels, and one for every language, without.
class FigureDocument {
public:
    FigureDocument() {
        QDir(dir.path()).mkpath(QStringLiteral("de"));
        QDir(dir.path()).mkpath(QStringLiteral("figures/de"));
        Save(QStringLiteral("figures/de/own.png"), QSize(12, 6), Qt::red);
        Save(QStringLiteral("figures/de/own@2x.png"), QSize(24, 12), Qt::blue);
        Save(QStringLiteral("figures/all.png"), QSize(10, 4), Qt::green);
        path = dir.filePath(QStringLiteral("de/test.hlp"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("<html><body><p>Before the figures.</p>"
                   "<figure><img src=\"figures/de/own.png\" srcset=\"figures/de/own@2x.png 2x\" "
                   "alt=\"Own\" width=\"12\" height=\"6\"><figcaption>Caption of own"
                   "</figcaption></figure>"
                   "<figure><img src=\"figures/all.png\" alt=\"All\" width=\"10\" "
                   "height=\"4\"><figcaption>Caption of all</figcaption></figure>"
                   "<p>After the figures.</p></body></html>");
    }
    void Save(const QString& name, QSize size, Qt::GlobalColor colour) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        image.save(dir.filePath(name));
    }
    QTemporaryDir dir;
    QString path;
};

TEST(Help, FiguresComeFromTheHelpsFoldersAsBlocksOfTheirOwnAndPrint) {
    FigureDocument document;
    ASSERT_TRUE(platform::ShowHelpViewer(nullptr, document.path));
    std::unique_ptr<platform::HelpViewer> viewer;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<platform::HelpViewer*>(w))
            viewer.reset(found);
    ASSERT_NE(viewer, nullptr);
    QTextBrowser* browser = viewer->Browser();
    // Picture and caption each a block of their own, not run into the paragraph before.
    for (const char* caption : {"Caption of own", "Caption of all"}) {
        const QTextCursor found = browser->document()->find(QString::fromLatin1(caption));
        ASSERT_FALSE(found.isNull()) << caption;
        EXPECT_EQ(found.block().text(), QString::fromLatin1(caption));
        EXPECT_TRUE(found.charFormat().fontItalic()) << caption;
        EXPECT_EQ(found.block().previous().text(), QString(QChar::ObjectReplacementCharacter));
    }
    // The language's drawing from the help's folder, the other from the folder above it.
    const struct {
        const char* name;
        QSize size;
    } shown[] = {{"figures/de/own.png", QSize(12, 6)}, {"figures/all.png", QSize(10, 4)}};
    for (const auto& figure : shown) {
        const QVariant resource = browser->document()->resource(
            QTextDocument::ImageResource, QUrl(QString::fromLatin1(figure.name)));
        EXPECT_EQ(resource.value<QPixmap>().size(), figure.size) << figure.name;
    }

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = document.dir.filePath(QStringLiteral("help.pdf"));
    printer.setOutputFileName(pdf);
    viewer->Print(&printer);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_GE(file.readAll().count("/Subtype /Image"), 2) << "the figures are printed";
}

// Above one device pixel per pixel a figure is the drawing at twice the pixels where there is
// one; only names within the help's folders are shown.
TEST(Help, AFigureIsTheDrawingAtTwiceThePixelsOnADenseScreen) {
    FigureDocument document;
    const QStringList folders = {document.dir.filePath(QStringLiteral("de")), document.dir.path()};
    const struct {
        double ratio;
        const char* name;
        QSize size; // 0 x 0: none
        double pixelRatio;
    } cases[] = {
        {1, "figures/de/own.png", QSize(12, 6), 1},
        {1.25, "figures/de/own.png", QSize(24, 12), 2},
        {2, "figures/de/own.png", QSize(24, 12), 2},
        {3, "figures/de/own.png", QSize(24, 12), 2},
        {2, "figures/all.png", QSize(10, 4), 1},
        {2, "figures/none.png", QSize(0, 0), 1},
        {1, "../de/test.hlp", QSize(0, 0), 1},
        {1, "figures/../../outside.png", QSize(0, 0), 1},
    };
    for (const auto& c : cases) {
        const QImage figure =
            platform::HelpBrowser::Figure(folders, QString::fromLatin1(c.name), c.ratio);
        EXPECT_EQ(figure.size(), c.size) << c.name << " at " << c.ratio;
        if (!figure.isNull()) {
            EXPECT_EQ(figure.devicePixelRatio(), c.pixelRatio) << c.name << " at " << c.ratio;
        }
    }
    EXPECT_TRUE(platform::HelpBrowser::Figure(
                    folders, document.dir.filePath(QStringLiteral("figures/all.png")), 1)
                    .isNull())
        << "an absolute path";
}

} // namespace
