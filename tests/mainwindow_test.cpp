// The main window driven as a student drives it: start-up, page entry, the menus, the lens
// controls and dragging lenses on the bench, and a long random session of lens edits after
// which the bench must look exactly as a fresh page entry draws it.
#include "window/benchcontroller.h"
#include "window/experiment.h"
#include "window/lenspanel.h"
#include "window/mainwindow.h"
#include "platform/notebook.h"
#include "scriptedmodal.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <deque>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

using platform::MessageButtons;
using platform::MessageKind;
using platform::ScriptedModal;
using platform::SpinEdit;

// Pages in failure messages by their number.
std::ostream& operator<<(std::ostream& out, Page page) {
    return out << static_cast<int>(page);
}

namespace {

constexpr Page kIntroduction = Page::Introduction, kRayTracing = Page::RayTracing,
               kVarifocal = Page::Varifocal, kZoom = Page::Zoom;
const QString kStartStatus = QStringLiteral("Upright image at 1575.0 mm with magnification 1.125");
constexpr int kRow = 100; // the mouse's row plays no part in dragging

struct Limits {
    int32_t min, max;
    bool operator==(const Limits&) const = default;
};
void PrintTo(const Limits& l, std::ostream* os) {
    *os << l.min << ".." << l.max;
}
Limits LimitsOf(const SpinEdit* edit) {
    return {edit->MinValue(), edit->MaxValue()};
}

Qt::CursorShape CursorNow() {
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::ArrowCursor;
}

QLineEdit* Editor(SpinEdit* edit) {
    return edit->findChild<QLineEdit*>();
}

// Replaces the edit's text by typing, as the user does after selecting it all.
void Type(SpinEdit* edit, const QString& text) {
    Editor(edit)->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
}

int CountDifferentPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return std::numeric_limits<int>::max();
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// A main window as start-up builds it, with message boxes and help answered by a script.
class MainForm : public ::testing::Test {
protected:
    ScriptedModal modal; // installed before the window is built, removed after it is gone
    MainWindow form;

    ~MainForm() override {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }

    SpinEdit* P(int n) const { return n == 1 ? form.Lenses()->Position(1) : n == 2 ? form.Lenses()->Position(2) : form.Lenses()->Position(3); }
    SpinEdit* F(int n) const { return n == 1 ? form.Lenses()->Focal(1) : n == 2 ? form.Lenses()->Focal(2) : form.Lenses()->Focal(3); }
    platform::CheckBox* CB(int n) const { return n == 1 ? form.Lenses()->InSystem(1) : n == 2 ? form.Lenses()->InSystem(2) : form.Lenses()->InSystem(3); }
    QImage Bench() const { return form.BenchPicture()->Picture().copy(); }

    void ShowActive() {
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    void ClickTab(Page page) {
        QTabBar* tabs = form.Pages()->TabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(static_cast<int>(page)).center());
    }
    // Page entry for the page already shown, as Restart does it.
    void EnterAgain(Page page) {
        form.EnterPage(page);
    }

    void Press(int column) { QTest::mousePress(form.BenchPicture(), Qt::LeftButton, {}, {column, kRow}); }
    void Move(int column) { QTest::mouseMove(form.BenchPicture(), {column, kRow}); }
    void Release(int column) {
        QTest::mouseRelease(form.BenchPicture(), Qt::LeftButton, {}, {column, kRow});
    }
    // 75 <= p1, p1 + 75 <= p2, p2 + 75 <= p3 <= 2000.
    ::testing::AssertionResult PositionsKeepTheirDistance() const {
        const int32_t a = form.Lenses()->Position(1)->Value(), b = form.Lenses()->Position(2)->Value(), c = form.Lenses()->Position(3)->Value();
        if (75 <= a && a + 75 <= b && b + 75 <= c && c <= 2000)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "positions " << a << ", " << b << ", " << c;
    }
};

// --- Start-up and page entry ---

TEST_F(MainForm, StartsOnTheIntroductionWithTheStartValues) {
    EXPECT_EQ(form.CurrentPage(), kIntroduction);
    EXPECT_EQ(form.Pages()->PageIndex(), static_cast<int>(kIntroduction));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Zoom lens activity"));
    EXPECT_TRUE(form.BenchPanel()->isHidden());
    EXPECT_TRUE(form.Lenses()->isHidden());
    EXPECT_FALSE(form.Introduction()->isHidden());
    const int32_t values[] = {200, 400, 450, 900, 200, 1200};
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(F(n)->Value(), values[2 * n - 2]) << "f" << n;
        EXPECT_EQ(P(n)->Value(), values[2 * n - 1]) << "p" << n;
        EXPECT_TRUE(CB(n)->Checked());
        EXPECT_TRUE(form.Bench().State().Lens[n].InUse);
    }
    EXPECT_EQ(form.Bench().State().Lens3Pos, 1200.0);
    EXPECT_FALSE(form.Bench().State().Solving);
}

TEST_F(MainForm, RayTracingAtTheStartValues) {
    ClickTab(kRayTracing);
    EXPECT_EQ(form.CurrentPage(), kRayTracing);
    EXPECT_EQ(form.StatusLine()->text(), kStartStatus);
    EXPECT_EQ(LimitsOf(form.Lenses()->Position(1)), (Limits{75, 825}));
    EXPECT_EQ(LimitsOf(form.Lenses()->Position(2)), (Limits{475, 1125}));
    EXPECT_EQ(LimitsOf(form.Lenses()->Position(3)), (Limits{975, 2000}));
    for (int n = 1; n <= 3; ++n)
        EXPECT_TRUE(P(n)->isEnabled()) << "p" << n;
}

// Assistive technology reads every input by a name a person understands, and every input
// takes the keyboard focus, so the whole window can be worked without a mouse.
TEST_F(MainForm, EveryInputHasAReadableNameAndTakesTheKeyboard) {
    ClickTab(kRayTracing);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(F(n)->accessibleName(), QStringLiteral("Lens %1 focal length").arg(n));
        EXPECT_EQ(P(n)->accessibleName(), QStringLiteral("Lens %1 position").arg(n));
        EXPECT_EQ(CB(n)->text(), QStringLiteral("Lens %1 in ?").arg(n));
    }
    const QList<QWidget*> inputs = form.findChildren<QWidget*>();
    for (QWidget* w : inputs) {
        const bool isInput = qobject_cast<SpinEdit*>(w) || qobject_cast<QAbstractButton*>(w);
        if (!isInput || w->objectName().isEmpty() || w->objectName().startsWith("qt_"))
            continue;
        const auto* button = qobject_cast<QAbstractButton*>(w);
        EXPECT_FALSE(w->accessibleName().isEmpty() && (!button || button->text().isEmpty()))
            << w->objectName().toStdString();
        EXPECT_NE(w->focusPolicy() & Qt::TabFocus, 0) << w->objectName().toStdString();
    }
    EXPECT_EQ(form.StatusLine()->accessibleDescription(), QStringLiteral("Final image"));
    for (QAction* item : {form.Action(MainWindow::Command::Exit), form.Action(MainWindow::Command::CopyData), form.Action(MainWindow::Command::RescaleTop),
                          form.Action(MainWindow::Command::RescaleMiddle), form.Action(MainWindow::Command::RescaleBottom), form.Action(MainWindow::Command::Restart),
                          form.Action(MainWindow::Command::Contents), form.Action(MainWindow::Command::About)})
        EXPECT_FALSE(item->text().isEmpty()) << item->objectName().toStdString();
}

// A screen reader reads each lens control's value, limits and step through the Value
// interface, and every picture by its name, on every page; the numbers follow the controls.
TEST_F(MainForm, AssistiveTechnologyReadsWhatTheWindowShows) {
    const auto valueOf = [](QWidget* w) -> std::array<int, 4> {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        if (!iface || !iface->valueInterface())
            return {-1, -1, -1, -1};
        QAccessibleValueInterface* v = iface->valueInterface();
        return {v->currentValue().toInt(), v->minimumValue().toInt(), v->maximumValue().toInt(),
                v->minimumStepSize().toInt()};
    };
    const auto shown = [](const SpinEdit* e) -> std::array<int, 4> {
        return {e->Value(), e->MinValue(), e->MaxValue(), e->Increment()};
    };
    for (const Page page : {kRayTracing, kVarifocal, kZoom}) {
        SCOPED_TRACE(testing::Message() << "page " << page);
        ClickTab(page);
        for (int n = 1; n <= 3; ++n) {
            EXPECT_EQ(valueOf(P(n)), shown(P(n))) << "p" << n;
            EXPECT_EQ(valueOf(F(n)), shown(F(n))) << "f" << n;
        }
        for (platform::ImageControl* picture :
             {form.BenchPicture(), form.BenchScale(), form.GraphPicture(1), form.GraphPicture(2), form.GraphPicture(3)}) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(picture);
            ASSERT_NE(iface, nullptr);
            EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty())
                << picture->objectName().toStdString();
        }
        QAccessibleInterface* status = QAccessible::queryAccessibleInterface(form.StatusLine());
        EXPECT_EQ(status->text(QAccessible::Name), form.StatusLine()->text());
    }
    ClickTab(kRayTracing);
    EXPECT_EQ(valueOf(form.Lenses()->Position(1)), (std::array<int, 4>{400, 75, 825, 1}));
    QTest::keyClick(form.Lenses()->Position(1), Qt::Key_Up);
    QTest::keyClick(form.Lenses()->Position(2), Qt::Key_Up);
    EXPECT_EQ(valueOf(form.Lenses()->Position(1)), (std::array<int, 4>{401, 75, 826, 1}));
    EXPECT_EQ(valueOf(form.Lenses()->Position(2)), (std::array<int, 4>{901, 476, 1125, 1}));
}

// Each row enters a page after the previous row's, from a state that page entry must undo.
TEST_F(MainForm, PageEntryPutsTheWindowInThePagesStartState) {
    ShowActive();
    struct Row {
        Page page;
        int benchWidth;
        bool panel5, panel1, panel7, panel6, panel9;
    };
    const Row rows[] = {
        {kRayTracing, 679, false, true, true, false, false},
        {kVarifocal, 408, false, true, true, true, false},
        {kZoom, 408, false, true, true, false, true},
        {kIntroduction, 408, true, false, false, false, false}, // width unchanged
        {kZoom, 408, false, true, true, false, true},
        {kRayTracing, 679, false, true, true, false, false},
        {kIntroduction, 408, true, false, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "page " << row.page);
        // What an experiment leaves behind: one running on another experiment page, with its
        // menus on, its graphs shown, lens 2 stepping on the grid and the rest frozen.
        const Page other = row.page == kZoom ? kVarifocal : kZoom;
        ClickTab(other);
        QTest::mouseClick(form.StartButton(other), Qt::LeftButton);
        ASSERT_TRUE(form.Experiments().Running());
        ASSERT_FALSE(form.Lenses()->Focal(1)->isEnabled());
        ASSERT_FALSE(form.GraphPicture(1)->isHidden());

        ClickTab(row.page);

        EXPECT_EQ(form.CurrentPage(), row.page);
        EXPECT_EQ(form.Pages()->PageIndex(), static_cast<int>(row.page));
        EXPECT_EQ(form.Introduction()->isVisible(), row.panel5);
        EXPECT_EQ(form.BenchPanel()->isVisible(), row.panel1);
        EXPECT_EQ(form.Lenses()->isVisible(), row.panel7);
        EXPECT_EQ(form.StartPanelOf(Page::Varifocal)->isVisible(), row.panel6);
        EXPECT_EQ(form.StartPanelOf(Page::Zoom)->isVisible(), row.panel9);
        for (QWidget* graph : {form.GraphPicture(1), form.GraphPicture(2), form.GraphPicture(3)})
            EXPECT_TRUE(graph->isHidden()) << graph->objectName().toStdString();
        EXPECT_EQ(form.BenchPicture()->geometry(), QRect(5, 4, row.benchWidth, 237));
        EXPECT_EQ(form.BenchScale()->geometry(), QRect(5, 244, row.benchWidth, 45));
        if (row.page != kIntroduction) {
            EXPECT_EQ(form.BenchPicture()->Picture().size(), QSize(row.benchWidth, 237));
            EXPECT_EQ(form.BenchScale()->Picture().size(), QSize(row.benchWidth, 45));
        }
        EXPECT_FALSE(form.EditMenu()->menuAction()->isEnabled());
        EXPECT_FALSE(form.OptionsMenu()->menuAction()->isEnabled());
        for (QAction* item :
             {form.Action(MainWindow::Command::RescaleTop), form.Action(MainWindow::Command::RescaleMiddle), form.Action(MainWindow::Command::RescaleBottom)})
            EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
        EXPECT_FALSE(form.Experiments().Running());
        EXPECT_EQ(form.Lenses()->Position(2)->Increment(), 1);
        EXPECT_TRUE(form.BenchPicture()->isEnabled());
        EXPECT_TRUE(form.Lenses()->Focal(1)->isEnabled());
        EXPECT_TRUE(form.Lenses()->InSystem(3)->isEnabled());
    }
}

TEST_F(MainForm, RestartKeepsTheLensSettingsAndRedrawsTheBench) {
    ClickTab(kVarifocal);
    QTest::mouseClick(form.StartButton(kVarifocal), Qt::LeftButton); // an experiment runs
    ASSERT_TRUE(form.Experiments().Running());
    form.Lenses()->Focal(1)->SetValue(300);
    form.Lenses()->Position(2)->SetValue(700);
    form.Lenses()->InSystem(3)->SetChecked(false);
    const QImage before = Bench();
    const QString status = form.StatusLine()->text();
    // A stray mark that only a fresh bitmap removes.
    form.BenchPicture()->Canvas().MoveTo(0, 0);
    form.BenchPicture()->Canvas().LineTo(300, 200);
    ASSERT_NE(Bench(), before);

    form.Action(MainWindow::Command::Restart)->trigger();

    EXPECT_EQ(form.CurrentPage(), kVarifocal);
    EXPECT_EQ(form.Pages()->PageIndex(), static_cast<int>(kVarifocal));
    EXPECT_FALSE(form.Experiments().Running());
    EXPECT_EQ(form.Lenses()->Focal(1)->Value(), 300);
    EXPECT_EQ(form.Lenses()->Position(2)->Value(), 700);
    EXPECT_FALSE(form.Lenses()->InSystem(3)->Checked());
    EXPECT_EQ(Bench(), before);
    EXPECT_EQ(form.StatusLine()->text(), status);
}

TEST_F(MainForm, ArrowKeysOnTheTabsGoRoundAndAltLetterPicksAPage) {
    ShowActive();
    QTabBar* tabs = form.Pages()->TabBar();
    // The notebook has the keyboard from the start.
    ASSERT_EQ(QApplication::focusWidget(), tabs);
    QTest::keyClick(form.windowHandle(), Qt::Key_Right);
    EXPECT_EQ(form.CurrentPage(), kRayTracing);
    struct Row {
        Page from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Page to;
    };
    const Row rows[] = {
        {kZoom, Qt::Key_Right, Qt::NoModifier, kIntroduction},
        {kIntroduction, Qt::Key_Left, Qt::NoModifier, kZoom},
        {kIntroduction, Qt::Key_Down, Qt::NoModifier, kRayTracing},
        {kVarifocal, Qt::Key_Up, Qt::NoModifier, kRayTracing},
        {kIntroduction, Qt::Key_R, Qt::AltModifier, kRayTracing},
        {kIntroduction, Qt::Key_Z, Qt::AltModifier, kZoom},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.from << " -> " << row.to);
        form.Pages()->SetPageIndex(static_cast<int>(row.from));
        ASSERT_EQ(form.CurrentPage(), row.from);
        if (row.modifiers == Qt::NoModifier) {
            QTest::keyClick(tabs, row.key);
        } else {
            form.Pages()->setFocus();
            QTest::keyClick(&form, row.key, row.modifiers);
        }
        EXPECT_EQ(form.CurrentPage(), row.to);
        EXPECT_EQ(form.Pages()->PageIndex(), static_cast<int>(row.to));
        EXPECT_EQ(tabs->currentIndex(), static_cast<int>(row.to));
    }
    EXPECT_EQ(form.StatusLine()->text(), kStartStatus);
}

// --- Menus ---

TEST_F(MainForm, AboutShowsAnInformationBox) {
    form.Action(MainWindow::Command::About)->trigger();
    ASSERT_EQ(modal.shown.size(), 1u);
    EXPECT_EQ(modal.shown[0].kind, MessageKind::Information);
    EXPECT_EQ(modal.shown[0].buttons, MessageButtons::Ok);
    EXPECT_FALSE(modal.shown[0].text.isEmpty());
}

TEST_F(MainForm, ContentsAndF1ShowTheHelpFile) {
    ShowActive();
    form.Action(MainWindow::Command::Contents)->trigger();
    QTest::keyClick(&form, Qt::Key_F1);
    ASSERT_EQ(modal.helpShown.size(), 2u);
    for (const QString& path : modal.helpShown)
        EXPECT_TRUE(path.endsWith(QStringLiteral("/quolt.hlp"))) << path.toStdString();
    EXPECT_TRUE(modal.shown.empty());
}

TEST_F(MainForm, AMissingHelpFileOnlyWarns) {
    qApp->setProperty("HelpFile", QStringLiteral("no-such-help-file.hlp"));
    form.Action(MainWindow::Command::Contents)->trigger();
    qApp->setProperty("HelpFile", QVariant());
    EXPECT_TRUE(modal.helpShown.empty());
    ASSERT_EQ(modal.shown.size(), 1u);
    EXPECT_EQ(modal.shown[0].kind, MessageKind::Warning);
    EXPECT_TRUE(modal.shown[0].text.contains(QStringLiteral("no-such-help-file.hlp")));
}

TEST_F(MainForm, ExitEndsTheEventLoopWithoutAQuestion) {
    ShowActive();
    ClickTab(kVarifocal);
    QTest::mouseClick(form.StartButton(kVarifocal), Qt::LeftButton);
    ASSERT_TRUE(form.Experiments().Running());
    QTimer::singleShot(0, &form, [this] { form.Action(MainWindow::Command::Exit)->trigger(); });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(10000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(modal.shown.empty());
    EXPECT_TRUE(form.isVisible()); // no closing sequence ran
}

// --- Lens controls ---

TEST_F(MainForm, PositionLimitsFollowTheNeighbours) {
    struct Write {
        int lens;
        int32_t value;
    };
    struct Row {
        const char* name;
        Page page;
        std::vector<Write> writes;
        Limits p1, p2, p3;
    };
    const Row rows[] = {
        {"start values", kRayTracing, {}, {75, 825}, {475, 1125}, {975, 2000}},
        {"lens 2 boxed in", kRayTracing, {{2, 475}, {3, 550}}, {75, 400}, {475, 475}, {550, 2000}},
        {"zoom, p3 1213", kZoom, {{3, 1213}}, {75, 825}, {475, 1125}, {975, 2000}},
        {"zoom, p3 1200", kZoom, {{3, 1213}, {3, 1200}}, {75, 825}, {475, 1125}, {975, 2000}},
        {"zoom, p3 1249", kZoom, {{3, 1249}}, {75, 825}, {475, 1150}, {975, 2000}},
        {"ray tracing, p3 1213", kRayTracing, {{3, 1213}}, {75, 825}, {475, 1138}, {975, 2000}},
        {"lens 1 far left", kRayTracing, {{1, 75}}, {75, 825}, {150, 1125}, {975, 2000}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        form.Lenses()->Position(1)->SetValue(400);
        form.Lenses()->Position(3)->SetValue(1200);
        form.Lenses()->Position(2)->SetValue(900);
        form.Pages()->SetPageIndex(static_cast<int>(kIntroduction));
        form.Pages()->SetPageIndex(static_cast<int>(row.page));
        for (const Write& w : row.writes)
            P(w.lens)->SetValue(w.value);
        EXPECT_EQ(LimitsOf(form.Lenses()->Position(1)), row.p1);
        EXPECT_EQ(LimitsOf(form.Lenses()->Position(2)), row.p2);
        EXPECT_EQ(LimitsOf(form.Lenses()->Position(3)), row.p3);
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(P(n)->isEnabled(), LimitsOf(P(n)).min != LimitsOf(P(n)).max) << "p" << n;
    }
}

TEST_F(MainForm, ABoxedInLensCanNeitherStepNorBeDragged) {
    ClickTab(kRayTracing);
    form.Lenses()->Position(2)->SetValue(475);
    form.Lenses()->Position(3)->SetValue(550);
    ASSERT_FALSE(form.Lenses()->Position(2)->isEnabled());
    const QImage bench = Bench();

    QTest::keyClick(form.Lenses()->Position(2), Qt::Key_Up);
    const int column = form.Bench().View().BenchX(475);
    Press(column);
    EXPECT_EQ(form.Bench().DraggedLens(), 0);
    EXPECT_EQ(CursorNow(), Qt::ArrowCursor);
    Move(column + 40);
    Release(column + 40);

    EXPECT_EQ(form.Lenses()->Position(2)->Value(), 475);
    EXPECT_EQ(Bench(), bench);
}

TEST_F(MainForm, AZeroFocalLengthTakesTheLensOutAndANewOnePutsItBack) {
    ClickTab(kRayTracing);
    form.Lenses()->Focal(2)->SetValue(0);
    EXPECT_FALSE(form.Lenses()->InSystem(2)->Checked());
    EXPECT_FALSE(form.Bench().State().Lens[2].InUse);
    EXPECT_EQ(form.Bench().State().Lens[2].PenStyle, optics::PenStyle::Dotted);
    EXPECT_EQ(form.Bench().State().Lens[2].Focal, 0);

    form.Lenses()->Focal(2)->SetValue(300);
    EXPECT_TRUE(form.Lenses()->InSystem(2)->Checked());
    EXPECT_TRUE(form.Bench().State().Lens[2].InUse);
    EXPECT_EQ(form.Bench().State().Lens[2].PenStyle, optics::PenStyle::Solid);
    EXPECT_EQ(form.Bench().State().Lens[2].Focal, 300);
}

TEST_F(MainForm, CheckBoxClicks) {
    ShowActive();
    ClickTab(kRayTracing);
    struct Row {
        int lens;
        int32_t focal;
        bool checkedAfterClick;
    };
    const Row rows[] = {
        {1, 0, false},   // springs back: a lens of focal length 0 is never in use
        {3, 200, false}, // takes the lens out
        {3, 200, true},  // and puts it back
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "lens " << row.lens << ", f " << row.focal);
        F(row.lens)->SetValue(row.focal);
        QTest::mouseClick(CB(row.lens), Qt::LeftButton);
        EXPECT_EQ(CB(row.lens)->Checked(), row.checkedAfterClick);
        EXPECT_EQ(form.Bench().State().Lens[row.lens].InUse, row.checkedAfterClick);
        EXPECT_EQ(form.Bench().State().Lens[row.lens].PenStyle,
                  row.checkedAfterClick ? optics::PenStyle::Solid : optics::PenStyle::Dotted);
    }
}

TEST_F(MainForm, AFocalLengthThatIsNotANumberReadsAsTheMinimum) {
    ClickTab(kRayTracing);
    Type(form.Lenses()->Focal(1), QStringLiteral("-"));
    ASSERT_EQ(form.Lenses()->Focal(1)->text(), QStringLiteral("-"));
    EXPECT_EQ(form.Bench().State().Lens[1].Focal, -2000);
    EXPECT_TRUE(form.Lenses()->InSystem(1)->Checked());
    const QImage typed = Bench();
    const QString status = form.StatusLine()->text();
    EXPECT_NE(status, kStartStatus);

    form.Lenses()->Focal(1)->SetValue(-2000);
    EXPECT_EQ(Bench(), typed);
    EXPECT_EQ(form.StatusLine()->text(), status);
}

TEST_F(MainForm, ATypedFocalLengthOutOfRangeHoldsUntilFocusLeaves) {
    ShowActive();
    ClickTab(kRayTracing);
    form.Lenses()->Focal(1)->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.Lenses()->Focal(1)->hasFocus(); }));
    Type(form.Lenses()->Focal(1), QStringLiteral("5000"));
    EXPECT_EQ(form.Lenses()->Focal(1)->Value(), 5000);
    EXPECT_EQ(form.Bench().State().Lens[1].Focal, 5000);

    form.Lenses()->Focal(2)->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.Lenses()->Focal(2)->hasFocus(); }));
    EXPECT_EQ(form.Lenses()->Focal(1)->text(), QStringLiteral("2000"));
    EXPECT_EQ(form.Bench().State().Lens[1].Focal, 2000);
    const QImage bench = Bench();
    EnterAgain(kRayTracing);
    EXPECT_EQ(Bench(), bench);
}

// Closing the window takes the focus from a lens control, which then commits a value typed
// beyond its limits; by then the window is half destroyed, and no handler of it may run.
// (The sanitizer build reported the change handler called on the destroyed window.)
TEST(MainFormLifetime, ATypedValueLeftInAControlDoesNotOutliveTheWindow) {
    ScriptedModal modal;
    auto form = std::make_unique<MainWindow>();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->Lenses()->Focal(1)->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->Lenses()->Focal(1)->hasFocus(); }));
    Type(form->Lenses()->Focal(1), QStringLiteral("5000"));
    ASSERT_EQ(form->Lenses()->Focal(1)->Value(), 5000);
    form.reset();
}

TEST_F(MainForm, UpKeyStepsAPositionUpToItsLimit) {
    ClickTab(kRayTracing);
    form.Lenses()->Position(2)->SetValue(1124);
    QTest::keyClick(form.Lenses()->Position(2), Qt::Key_Up);
    EXPECT_EQ(form.Lenses()->Position(2)->Value(), 1125);
    QTest::keyClick(form.Lenses()->Position(2), Qt::Key_Up);
    EXPECT_EQ(form.Lenses()->Position(2)->Value(), 1125);
    EXPECT_EQ(LimitsOf(form.Lenses()->Position(3)), (Limits{1200, 2000}));
    QTest::keyClick(form.Lenses()->Focal(2), Qt::Key_Down);
    EXPECT_EQ(form.Lenses()->Focal(2)->Value(), 400);
}

// --- Dragging ---

TEST_F(MainForm, DraggingStopsAtTheLimitsHoweverFarTheMouseGoes) {
    struct Row {
        const char* name;
        Page page;
        int32_t p3; // written before the drag
        int lens;
        int towards; // column the mouse ends at
        int32_t stop;
        Qt::MouseButton button = Qt::LeftButton;
    };
    const Row rows[] = {
        {"lens 1 left", kRayTracing, 1200, 1, -100000, 75},
        {"lens 1 right", kRayTracing, 1200, 1, 100000, 825},
        {"lens 2 left", kRayTracing, 1200, 2, -5000, 475},
        {"lens 2 right", kRayTracing, 1200, 2, 5000, 1125},
        {"lens 3 left", kRayTracing, 1200, 3, 0, 975},
        {"lens 3 off the end", kRayTracing, 1200, 3, 100000, 2000},
        {"lens 3 off the end, right button", kRayTracing, 1200, 3, 100000, 2000, Qt::RightButton},
        {"zoom: lens 2 right, p3 1213", kZoom, 1213, 2, 5000, 1125},
        {"zoom: lens 2 right, p3 1240", kZoom, 1240, 2, 5000, 1150},
        {"ray tracing: lens 2 right, p3 1213", kRayTracing, 1213, 2, 5000, 1138},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        form.Pages()->SetPageIndex(static_cast<int>(kIntroduction));
        form.Lenses()->Position(1)->SetValue(400);
        form.Lenses()->Position(2)->SetValue(900);
        form.Lenses()->Position(3)->SetValue(row.p3);
        form.Pages()->SetPageIndex(static_cast<int>(row.page));

        QTest::mousePress(form.BenchPicture(), row.button, {}, {form.Bench().View().BenchX(P(row.lens)->Value()), kRow});
        ASSERT_EQ(form.Bench().DraggedLens(), row.lens);
        EXPECT_EQ(CursorNow(), Qt::SplitHCursor);
        // Out to the far column in a few strides, then a little back and out again.
        const int start = form.Bench().View().BenchX(P(row.lens)->Value());
        for (int k = 1; k <= 4; ++k) {
            Move(start + (row.towards - start) / 4 * k);
            EXPECT_TRUE(PositionsKeepTheirDistance());
        }
        Move(row.towards);
        Move(row.towards > start ? row.towards - 1 : row.towards + 1);
        Move(row.towards);
        EXPECT_EQ(P(row.lens)->Value(), row.stop);
        EXPECT_EQ(CursorNow(), Qt::SplitHCursor);
        QTest::mouseRelease(form.BenchPicture(), row.button, {}, {row.towards, kRow});
        EXPECT_EQ(CursorNow(), Qt::ArrowCursor);
        EXPECT_EQ(form.Bench().DraggedLens(), 0);
        EXPECT_EQ(P(row.lens)->Value(), row.stop);
        if (row.lens == 3) {
            EXPECT_EQ(form.Bench().State().Lens3Pos, double(row.stop));
        }
        EXPECT_TRUE(PositionsKeepTheirDistance());
    }
}

TEST_F(MainForm, ADragKeepsTheLimitsItStartedWith) {
    struct Row {
        const char* name;
        int neighbour;
        int32_t neighbourValue; // written while the drag is held
        int towards;
        int32_t stop;
    };
    const Row rows[] = {
        {"lens 3 moved away", 3, 1500, 5000, 1125},
        {"lens 1 moved away", 1, 200, -5000, 475},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        form.Pages()->SetPageIndex(static_cast<int>(kIntroduction));
        form.Lenses()->Position(1)->SetValue(400);
        form.Lenses()->Position(2)->SetValue(900);
        form.Lenses()->Position(3)->SetValue(1200);
        form.Pages()->SetPageIndex(static_cast<int>(kRayTracing));

        Press(form.Bench().View().BenchX(900));
        ASSERT_EQ(form.Bench().DraggedLens(), 2);
        P(row.neighbour)->SetValue(row.neighbourValue);
        ASSERT_EQ(P(row.neighbour)->Value(), row.neighbourValue);
        Move(row.towards);
        EXPECT_EQ(form.Lenses()->Position(2)->Value(), row.stop);
        Release(row.towards);
    }
}

// Lenses closer than 75 mm on the narrow bench share columns; the first enabled one wins.
TEST_F(MainForm, TheLowerNumberedEnabledLensWinsASharedHit) {
    struct Row {
        const char* name;
        int32_t p1, p2, p3;
        int lower, upper; // the two lenses under the mouse
        int dragged;
    };
    const Row rows[] = {
        {"lenses 1 and 2", 400, 475, 1200, 1, 2, 1},
        {"lenses 2 and 3", 400, 1125, 1200, 2, 3, 2},
        {"lens 1 boxed in", 75, 150, 1200, 1, 2, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        form.Pages()->SetPageIndex(static_cast<int>(kIntroduction));
        form.Lenses()->Position(1)->SetValue(row.p1);
        form.Lenses()->Position(3)->SetValue(row.p3);
        form.Lenses()->Position(2)->SetValue(row.p2);
        form.Lenses()->Position(1)->SetValue(row.p1);
        form.Pages()->SetPageIndex(static_cast<int>(kVarifocal));
        ASSERT_EQ(form.Lenses()->Position(1)->Value(), row.p1);
        ASSERT_EQ(form.Lenses()->Position(2)->Value(), row.p2);

        const int a = form.Bench().View().BenchX(P(row.lower)->Value());
        const int b = form.Bench().View().BenchX(P(row.upper)->Value());
        const int column = b - 5;
        ASSERT_LE(column, a + 5) << "the lenses are too far apart for a shared hit";
        Press(column);
        EXPECT_EQ(form.Bench().DraggedLens(), row.dragged);
        EXPECT_EQ(CursorNow(), Qt::SplitHCursor);
        Release(column);
    }
}

TEST_F(MainForm, AMouseUpWithoutADragOnlyResetsTheCursor) {
    ClickTab(kRayTracing);
    const int empty = form.Bench().View().BenchX(2500);
    // A press beside every lens starts nothing.
    QApplication::setOverrideCursor(Qt::SplitHCursor);
    Press(empty);
    EXPECT_EQ(form.Bench().DraggedLens(), 0);
    EXPECT_EQ(CursorNow(), Qt::ArrowCursor);
    Move(form.Bench().View().BenchX(900));
    Release(form.Bench().View().BenchX(900));

    // A release with no press: limits that only a SetLimits would move stay as they are.
    form.Lenses()->Position(2)->SetMinValue(600);
    form.Lenses()->Position(1)->SetMaxValue(700);
    const QImage bench = Bench();
    QApplication::setOverrideCursor(Qt::SplitHCursor);
    Release(form.Bench().View().BenchX(400));
    EXPECT_EQ(CursorNow(), Qt::ArrowCursor);
    EXPECT_EQ(LimitsOf(form.Lenses()->Position(2)), (Limits{600, 1125}));
    EXPECT_EQ(LimitsOf(form.Lenses()->Position(1)), (Limits{75, 700}));
    EXPECT_EQ(form.Lenses()->Position(1)->Value(), 400);
    EXPECT_EQ(form.Lenses()->Position(2)->Value(), 900);
    EXPECT_EQ(form.Lenses()->Position(3)->Value(), 1200);
    EXPECT_EQ(Bench(), bench);
}

// --- A long session of random lens edits ---

// The bench is redrawn piece by piece after every edit (erase by drawing again, in not-xor).
// Whatever the edits, the picture must stay the one a fresh page entry draws for the same
// settings. The window is not shown, so nothing is painted to the screen on the way.
class RandomSession : public MainForm {
protected:
    std::mt19937 rng;
    std::deque<std::string> log; // the last few steps, for the failure message

    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    int32_t AnyValue() {
        switch (Uniform(0, 5)) {
        case 0:
            return 0;
        case 1:
            return Uniform(0, 1) ? std::numeric_limits<int32_t>::max()
                                 : std::numeric_limits<int32_t>::min();
        case 2:
            return Uniform(-3000, 3000);
        default:
            return Uniform(0, 2100);
        }
    }
    void Note(std::string step) {
        log.push_back(std::move(step));
        if (log.size() > 12)
            log.pop_front();
    }
    std::string Log() const {
        std::string text;
        for (const std::string& step : log)
            text += "  " + step + "\n";
        return text;
    }

    void Step() {
        const int n = Uniform(1, 3);
        const std::string lens = std::to_string(n);
        switch (Uniform(0, 6)) {
        case 0: {
            const int32_t v = AnyValue();
            Note("f" + lens + " := " + std::to_string(v));
            F(n)->SetValue(v);
            break;
        }
        case 1: {
            // A write to a position edit whose limits are equal is taken unchanged; nothing
            // writes a disabled position edit on this page, so neither do we.
            if (!P(n)->isEnabled())
                return;
            const int32_t v = AnyValue();
            Note("p" + lens + " := " + std::to_string(v));
            P(n)->SetValue(v);
            break;
        }
        case 2: {
            const bool checked = Uniform(0, 1);
            Note("cB" + lens + (checked ? " checked" : " unchecked"));
            CB(n)->SetChecked(checked);
            break;
        }
        case 3: {
            const bool up = Uniform(0, 1);
            SpinEdit* edit = Uniform(0, 1) ? P(n) : F(n);
            Note(edit->objectName().toStdString() + (up ? " Up" : " Down"));
            QTest::keyClick(edit, up ? Qt::Key_Up : Qt::Key_Down);
            break;
        }
        case 4: {
            static const char* const texts[] = {"-",     "",   "+",   "0",   "-0",  "5000",
                                                "-9999", "75", "-75", "1.5", "300", "x"};
            const char* text = texts[Uniform(0, static_cast<int>(std::size(texts)) - 1)];
            Note("type \"" + std::string(text) + "\" into f" + lens);
            Type(F(n), QString::fromLatin1(text));
            break;
        }
        default: {
            const int from = form.Bench().View().BenchX(P(n)->Value()) + Uniform(-5, 5);
            std::string moves;
            Press(from);
            for (int k = Uniform(1, 4); k > 0; --k) {
                const int to = Uniform(0, 9) == 0 ? Uniform(-3000, 3000) : Uniform(-20, 700);
                moves += " " + std::to_string(to);
                Move(to);
            }
            Release(0);
            Note("drag from column " + std::to_string(from) + " (lens " + lens + ") to" + moves);
            break;
        }
        }
    }

    // The picture and status line now, against those of a fresh entry into the page.
    ::testing::AssertionResult MatchesAFreshPageEntry() {
        const QImage bench = Bench();
        const QString status = form.StatusLine()->text();
        EnterAgain(kRayTracing);
        if (Bench() == bench && form.StatusLine()->text() == status)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << CountDifferentPixels(bench, Bench()) << " pixels differ; status \""
               << status.toStdString() << "\" against \"" << form.StatusLine()->text().toStdString()
               << "\"";
    }
};

TEST_F(RandomSession, TheBenchAlwaysMatchesAFreshDrawing) {
    ClickTab(kRayTracing);
    for (const unsigned seed : {20240611u, 7u, 1999u}) {
        rng.seed(seed);
        log.clear();
        int nextCheck = Uniform(1, 200);
        for (int step = 1; step <= 2500; ++step) {
            Step();
            ASSERT_TRUE(PositionsKeepTheirDistance())
                << "seed " << seed << ", step " << step << ":\n"
                << Log();
            for (int k = 1; k <= 3; ++k)
                ASSERT_EQ(form.Bench().State().Lens[k].InUse, CB(k)->Checked() && F(k)->Value() != 0)
                    << "lens " << k << ", seed " << seed << ", step " << step << ":\n"
                    << Log();
            if (step == nextCheck || step == 2500) {
                ASSERT_TRUE(MatchesAFreshPageEntry())
                    << "seed " << seed << ", after step " << step << ":\n"
                    << Log();
                nextCheck = step + Uniform(1, 200);
            }
        }
    }
}

} // namespace
