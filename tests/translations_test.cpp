// The window in German, French and Spanish: every caption, menu, accessible name and message
// of the English window has a translation, none is cut off by the fixed layout, the numbers
// are written with the language's decimal comma, and the help is found in the same language.
#include "platform/helpviewer.h"
#include "platform/notebook.h"
#include "pictures/benchview.h"
#include "pictures/graph.h"
#include "platform/imagecontrol.h"
#include "platform/translations.h"
#include "rangedialog/rangedialog.h"
#include "scriptedmodal.h"
#include "window/benchcontroller.h"
#include "window/experiment.h"
#include "window/lenspanel.h"
#include "window/mainwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTabBar>
#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Every text the window shows or tells a screen reader, by where it is.
std::map<std::string, QString> Texts(MainWindow& window) {
    std::map<std::string, QString> texts;
    auto add = [&](const QString& where, const QString& text) {
        if (!text.isEmpty())
            texts[where.toStdString()] = text;
    };
    add(QStringLiteral("window title"), window.windowTitle());
    const QList<QWidget*> widgets = window.findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        // A widget by its names and places among its parents' children.
        QString where;
        for (QObject* o = w; o && o != &window; o = o->parent()) {
            const int place = o->parent() ? int(o->parent()->children().indexOf(o)) : 0;
            where.prepend(QStringLiteral("/%1#%2").arg(o->objectName()).arg(place));
        }
        add(where + QStringLiteral(" name"), w->accessibleName());
        add(where + QStringLiteral(" description"), w->accessibleDescription());
        add(where + QStringLiteral(" tip"), w->toolTip());
        if (auto* label = qobject_cast<QLabel*>(w))
            add(where, label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            add(where, button->text());
    }
    QTabBar* tabs = window.Pages()->TabBar();
    for (int i = 0; i < tabs->count(); ++i)
        add(QStringLiteral("tab %1").arg(i), tabs->tabText(i));
    for (QAction* menu : window.menuBar()->actions()) {
        add(QStringLiteral("menu ") + menu->menu()->objectName(), menu->text());
        for (QAction* item : menu->menu()->actions())
            add(QStringLiteral("item ") + item->objectName(), item->text());
    }
    RangeDialog* dialog = window.Ranges();
    for (QWidget* w : {static_cast<QWidget*>(dialog->maxLabel), static_cast<QWidget*>(dialog->minLabel),
                       static_cast<QWidget*>(dialog->okButton), static_cast<QWidget*>(dialog->cancelButton)}) {
        const QString text = qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text()
                                                       : qobject_cast<QAbstractButton*>(w)->text();
        add(QStringLiteral("range dialog ") + w->objectName(), text);
    }
    add(QStringLiteral("range dialog max name"), dialog->maxEdit->accessibleName());
    return texts;
}

// Texts that are the same words in a language as in English.
bool SameInBothLanguages(const QString& text, const QString& language) {
    static const QRegularExpression symbols(QStringLiteral("^[-0-9.,: ]*(mm)?$|^(M|PI|P2|P3)$"));
    static const QStringList shared = {QStringLiteral("OK")};
    static const QStringList german = {QStringLiteral("&Start"), QStringLiteral("Position =")};
    static const QStringList french = {QStringLiteral("&Introduction"), QStringLiteral("Pages"),
                                       QStringLiteral("Information"), QStringLiteral("&Options"),
                                       QStringLiteral("Position =")};
    return symbols.match(text).hasMatch() || shared.contains(text) ||
           (language == QStringLiteral("de") && german.contains(text)) ||
           (language == QStringLiteral("fr") && french.contains(text));
}

// Where a widget's text does not fit the place the fixed layout gives it.
std::string CutOff(QWidget* w) {
    const QFontMetrics metrics(w->font());
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text().isEmpty() || !label->isVisibleTo(label->window()))
            return {};
        const QRect room = label->contentsRect();
        const QRect needed =
            label->wordWrap()
                ? metrics.boundingRect(room, Qt::TextWordWrap | int(label->alignment()), label->text())
                : QRect(0, 0, metrics.horizontalAdvance(label->text()), metrics.height());
        if (needed.width() > room.width() + 1 || needed.height() > room.height() + 1)
            return "label \"" + label->text().toStdString() + "\" needs " +
                   std::to_string(needed.width()) + "x" + std::to_string(needed.height()) +
                   " in " + std::to_string(room.width()) + "x" + std::to_string(room.height());
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        if (button->text().isEmpty())
            return {};
        // The caption, and beside it a check box's box or a button's glyph.
        QString caption = button->text();
        caption.remove(QLatin1Char('&'));
        int needed = metrics.horizontalAdvance(caption);
        if (qobject_cast<QCheckBox*>(button)) {
            needed += button->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) +
                      button->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
        } else {
            // A glyph sits 2 pixels from the left edge and the caption has the rest.
            needed += button->icon().isNull() ? 8 : 2 + button->iconSize().width();
        }
        if (needed > button->width())
            return "button \"" + button->text().toStdString() + "\" needs " +
                   std::to_string(needed) + " in " + std::to_string(button->width());
    }
    return {};
}

class Translation : public ::testing::TestWithParam<const char*> {
protected:
    void TearDown() override { platform::RemoveTranslations(); }
};

TEST_P(Translation, EveryTextIsTranslatedAndFits) {
    std::map<std::string, QString> english;
    {
        MainWindow window;
        window.Pages()->SetPageIndex(static_cast<int>(lab::Page::Zoom));
        english = Texts(window);
    }
    ASSERT_EQ(platform::InstallTranslations(QStringLiteral("zoomlens"), QLocale(GetParam())),
              QString::fromLatin1(GetParam()));
    platform::ScriptedModal modal;
    MainWindow window;
    window.show();
    window.Pages()->SetPageIndex(static_cast<int>(lab::Page::Zoom));
    const std::map<std::string, QString> translated = Texts(window);
    ASSERT_EQ(translated.size(), english.size());
    for (const auto& [where, text] : english) {
        ASSERT_TRUE(translated.count(where)) << where;
        if (!SameInBothLanguages(text, QString::fromLatin1(GetParam()))) {
            EXPECT_NE(translated.at(where), text) << where << " is still in English";
        }
    }

    for (const lab::Page page : {lab::Page::Introduction, lab::Page::RayTracing,
                                 lab::Page::Varifocal, lab::Page::Zoom}) {
        window.Pages()->SetPageIndex(static_cast<int>(page));
        for (QWidget* w : window.findChildren<QWidget*>()) {
            if (w->isVisible()) {
                EXPECT_EQ(CutOff(w), "") << "page " << static_cast<int>(page);
            }
        }
    }
    EXPECT_LE(window.Pages()->TabBar()->sizeHint().width(), window.Pages()->width());
    for (QWidget* w : window.Ranges()->findChildren<QWidget*>())
        EXPECT_EQ(CutOff(w), "") << "range dialog";

    // The graphs' titles, centred over the middle of the x range, stay inside their pictures.
    window.Experiments().Start();
    ASSERT_TRUE(window.Experiments().Running());
    const char* titles[] = {"Image Mag. (M) vs. Position of lens 2 (P2)",
                            "Image position (PI) vs. Position of lens 2 (P2)",
                            "Position of lens 3 (P3) vs. Position of lens 2 (P2)"};
    for (int n = 1; n <= 3; ++n) {
        const pictures::Graph& graph = window.Experiments().GraphAt(n);
        const QString title = QCoreApplication::translate("Experiment", titles[n - 1]);
        const int width = graph.Image->TextWidth(title.toStdString());
        const int centre = graph.ScaleX((graph.XMin + graph.XMax) / 2);
        EXPECT_GE(centre - width / 2, 0) << "graph " << n << " \"" << title.toStdString() << "\"";
        EXPECT_LE(centre - width / 2 + width, graph.Image->DrawingWidth())
            << "graph " << n << " \"" << title.toStdString() << "\"";
    }
}

TEST_P(Translation, TheStatusLineWritesDecimalCommasAndTheHelpIsInItsLanguage) {
    // English keeps the full stop even where the desktop's locale writes a comma.
    const QLocale before;
    QLocale::setDefault(QLocale(GetParam()));
    QString englishStatus;
    {
        MainWindow window;
        window.Pages()->SetPageIndex(static_cast<int>(lab::Page::RayTracing));
        englishStatus = window.StatusLine()->text();
    }
    EXPECT_EQ(englishStatus, QStringLiteral("Upright image at 1575.0 mm with magnification 1.125"));
    EXPECT_EQ(platform::TranslatedDecimals(QStringLiteral("1600.0")), QStringLiteral("1600.0"));
    QLocale::setDefault(before);

    platform::InstallTranslations(QStringLiteral("zoomlens"), QLocale(GetParam()));
    MainWindow window;
    window.Pages()->SetPageIndex(static_cast<int>(lab::Page::RayTracing));
    const QString status = window.StatusLine()->text();
    EXPECT_NE(status, englishStatus);
    EXPECT_TRUE(status.contains(QStringLiteral("1575,0 mm"))) << status.toStdString();
    EXPECT_TRUE(status.endsWith(QStringLiteral(" 1,125"))) << status.toStdString();
    // The required image position on the zoom page's scale is written the same way.
    EXPECT_EQ(platform::TranslatedDecimals(QStringLiteral("1600.0")), QStringLiteral("1600,0"));

    const QString help = platform::FindHelpFile(QStringLiteral("quolt.hlp"));
    EXPECT_TRUE(help.endsWith(QStringLiteral("/%1/quolt.hlp").arg(QString::fromLatin1(GetParam()))))
        << help.toStdString();
}

// The graphs' tick labels write the language's decimal separator, as the status line does:
// the vertical labels of the zoom page's top graph (-1,0 to 1,0) are drawn as a plot with
// commas draws them, and not as one with full stops.
TEST_P(Translation, TheGraphsTickLabelsWriteDecimalCommas) {
    platform::InstallTranslations(QStringLiteral("zoomlens"), QLocale(GetParam()));
    platform::ScriptedModal modal;
    MainWindow window;
    window.Pages()->SetPageIndex(static_cast<int>(lab::Page::Zoom));
    window.Experiments().Start();
    ASSERT_TRUE(window.Experiments().Running());
    const pictures::Graph& shown = window.Experiments().GraphAt(1);
    ASSERT_LT(shown.YMax, 10);
    const QImage picture = window.GraphPicture(1)->Picture();
    // Left of the vertical axis, between the title and the horizontal axis's labels: the
    // vertical axis's labels alone.
    const QRect labels(0, 28, shown.LeftMargin - 3, 100);
    const auto drawnWith = [&](const char* separator) {
        platform::ImageControl image(nullptr, shown.Image->DrawingWidth(),
                                     shown.Image->DrawingHeight());
        pictures::BenchView::NewBitmap(&image.Canvas());
        pictures::Graph graph;
        graph.Init(shown.XMin, shown.XMax, shown.YMin, shown.YMax, &image.Canvas(),
                   shown.LeftMargin, shown.RightMargin, shown.TopMargin, shown.BottomMargin);
        graph.DrawAxes("", "", "", separator);
        return image.Picture().copy(labels);
    };
    EXPECT_EQ(picture.copy(labels), drawnWith(","));
    EXPECT_NE(picture.copy(labels), drawnWith("."));
}

// The help window's buttons each have a letter of their own for Alt, and the help document is
// titled with the program's description in the same words as the About box.
TEST_P(Translation, TheHelpWindowsKeysDifferAndItsTitleIsTheProgramsName) {
    platform::InstallTranslations(QStringLiteral("zoomlens"), QLocale(GetParam()));
    platform::HelpViewer viewer;
    std::map<QChar, QString> keys;
    for (QPushButton* button : viewer.findChildren<QPushButton*>()) {
        const QString text = button->text();
        const qsizetype amp = text.indexOf(QLatin1Char('&'));
        ASSERT_GE(amp, 0) << text.toStdString() << " has no key";
        const QChar key = text.at(amp + 1).toLower();
        EXPECT_FALSE(keys.count(key)) << text.toStdString() << " and "
                                      << keys[key].toStdString() << " share Alt+" << QString(key).toStdString();
        keys[key] = text;
    }
    EXPECT_EQ(keys.size(), 4u);

    QFile file(platform::FindHelpFile(QStringLiteral("quolt.hlp")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString help = QString::fromUtf8(file.readAll());
    const QString name = QCoreApplication::translate("main", "Ray tracing and zoom lens simulation");
    const QRegularExpression heading(QStringLiteral("<h1><a name=\"contents\">([^<]*)</a></h1>"));
    const QRegularExpression title(QStringLiteral("<title>([^<]*) &ndash; [^<]*</title>"));
    EXPECT_EQ(heading.match(help).captured(1), name);
    EXPECT_EQ(title.match(help).captured(1), name);
}

INSTANTIATE_TEST_SUITE_P(Languages, Translation, ::testing::Values("de", "fr", "es"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

TEST(Translation, AnyOtherLanguageIsEnglish) {
    EXPECT_EQ(platform::InstallTranslations(QStringLiteral("zoomlens"), QLocale(QStringLiteral("it"))),
              QString());
    MainWindow window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Zoom lens activity"));
    EXPECT_TRUE(platform::FindHelpFile(QStringLiteral("quolt.hlp")).endsWith(QStringLiteral("/zoomlens/quolt.hlp")));
    platform::RemoveTranslations();
}

} // namespace
