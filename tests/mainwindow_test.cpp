// The main window driven as a student drives it: start-up, page entry and the page tabs,
// what assistive technology reads, the menus, and closing the window.
#include "expectedtexts.h"
#include "windowharness.h"

#include "platform/imagecontrol.h"
#include "platform/notebook.h"
#include "window/benchcontroller.h"
#include "window/experiment.h"
#include "window/lenspanel.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>

using platform::MessageButtons;
using platform::MessageKind;
using platform::SpinEdit;

namespace {

using enum lab::Page;
using Command = MainWindow::Command;

// A main window as start-up builds it, not shown, with message boxes and help answered by a
// script.
class MainWindowTest : public ::testing::Test, protected WindowHarness {
protected:
    MainWindowTest() : WindowHarness(Shown::No) {}
};

// --- Start-up and page entry ---

TEST_F(MainWindowTest, StartsOnTheIntroductionWithTheStartValues) {
    EXPECT_EQ(window.CurrentPage(), Introduction);
    EXPECT_EQ(window.Pages()->PageIndex(), static_cast<int>(Introduction));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Zoom lens activity"));
    // The window is not shown in this test, so isVisible would be false for each widget. isHidden
    // tells whether the widget itself has been hidden, whatever the state of its window.
    EXPECT_TRUE(window.BenchPanel()->isHidden());
    EXPECT_TRUE(window.Lenses()->isHidden());
    EXPECT_FALSE(window.Introduction()->isHidden());
    // Focal lengths and positions alternate, f1, p1, f2, p2, f3, p3, so lens n has its pair at
    // 2n-2 and 2n-1. For lens 2 these are entries 2 and 3: focal length 450 and position 900.
    const int32_t values[] = {200, 400, 450, 900, 200, 1200};
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(Focal(n)->Value(), values[2 * n - 2]) << "f" << n;
        EXPECT_EQ(Position(n)->Value(), values[2 * n - 1]) << "p" << n;
        EXPECT_TRUE(InSystem(n)->Checked());
        EXPECT_TRUE(window.Activity().Bench().lenses[n].inUse);
    }
    EXPECT_EQ(window.Activity().Bench().lens3Position, 1200.0);
    EXPECT_FALSE(window.Activity().Bench().solving);
}

TEST_F(MainWindowTest, RayTracingAtTheStartValues) {
    ClickTab(RayTracing);
    EXPECT_EQ(window.CurrentPage(), RayTracing);
    EXPECT_EQ(window.StatusLine()->text(), kStartStatus);
    // With the lenses at 400, 900 and 1200 and 75 mm kept between neighbours, lens 1 may go up to
    // 900 - 75 = 825, lens 2 from 400 + 75 = 475 to 1200 - 75 = 1125, and lens 3 down to 900 + 75
    // = 975. The ends of the bench give 75 and 2000.
    EXPECT_EQ(LimitsOf(Position(1)), (Limits{75, 825}));
    EXPECT_EQ(LimitsOf(Position(2)), (Limits{475, 1125}));
    EXPECT_EQ(LimitsOf(Position(3)), (Limits{975, 2000}));
    for (int n = 1; n <= 3; ++n)
        EXPECT_TRUE(Position(n)->isEnabled()) << "p" << n;
}

// Assistive technology reads every input by a name a person understands, and every input
// takes the keyboard focus, so the whole window can be worked without a mouse.
TEST_F(MainWindowTest, EveryInputHasAReadableNameAndTakesTheKeyboard) {
    ClickTab(RayTracing);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(Focal(n)->accessibleName(), QStringLiteral("Lens %1 focal length").arg(n));
        EXPECT_EQ(Position(n)->accessibleName(), QStringLiteral("Lens %1 position").arg(n));
        EXPECT_EQ(InSystem(n)->text(), QStringLiteral("Lens %1 in ?").arg(n));
    }
    const QList<QWidget*> inputs = window.findChildren<QWidget*>();
    for (QWidget* w : inputs) {
        const bool isInput = qobject_cast<SpinEdit*>(w) || qobject_cast<QAbstractButton*>(w);
        // Qt names some of its own inner widgets with a qt_ prefix. These and unnamed children are
        // left out, since they are not inputs the window itself defines.
        if (!isInput || w->objectName().isEmpty() || w->objectName().startsWith("qt_"))
            continue;
        const auto* button = qobject_cast<QAbstractButton*>(w);
        // A button passes with either an accessible name or a caption, because Qt reads the
        // caption when no name is set. A spin edit has no caption and needs the name.
        EXPECT_FALSE(w->accessibleName().isEmpty() && (!button || button->text().isEmpty()))
            << w->objectName().toStdString();
        EXPECT_NE(w->focusPolicy() & Qt::TabFocus, 0) << w->objectName().toStdString();
    }
    EXPECT_EQ(window.StatusLine()->accessibleDescription(), QStringLiteral("Final image"));
    for (QAction* item : {window.Action(Command::Exit), window.Action(Command::CopyData),
                          window.Action(Command::RescaleTop), window.Action(Command::RescaleMiddle),
                          window.Action(Command::RescaleBottom), window.Action(Command::Restart),
                          window.Action(Command::Contents), window.Action(Command::About)})
        EXPECT_FALSE(item->text().isEmpty()) << item->objectName().toStdString();
}

// A screen reader reads each lens control's value, limits and step through the Value
// interface, and every picture by its name, on every page; the numbers follow the controls.
TEST_F(MainWindowTest, AssistiveTechnologyReadsWhatTheWindowShows) {
    // Reads a control through the accessibility interface alone, as value, minimum, maximum and
    // step. Without that interface it returns four times -1, so the comparison fails with readable
    // numbers instead of following a null pointer.
    const auto valueOf = [](QWidget* w) -> std::array<int, 4> {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        if (!iface || !iface->valueInterface())
            return {-1, -1, -1, -1};
        QAccessibleValueInterface* v = iface->valueInterface();
        return {v->currentValue().toInt(), v->minimumValue().toInt(), v->maximumValue().toInt(),
                v->minimumStepSize().toInt()};
    };
    // Gives the control's own numbers in the same order as valueOf, so that the two arrays can be
    // compared directly.
    const auto shown = [](const SpinEdit* e) -> std::array<int, 4> {
        return {e->Value(), e->MinValue(), e->MaxValue(), e->Increment()};
    };
    for (const lab::Page page : {RayTracing, Varifocal, Zoom}) {
        SCOPED_TRACE(testing::Message() << "page " << page);
        ClickTab(page);
        for (int n = 1; n <= 3; ++n) {
            EXPECT_EQ(valueOf(Position(n)), shown(Position(n))) << "p" << n;
            EXPECT_EQ(valueOf(Focal(n)), shown(Focal(n))) << "f" << n;
        }
        // The graphs are asked for their names on each of the pages, hidden or not, so a name must
        // not depend on an experiment having shown them.
        for (platform::ImageControl* picture :
             {window.BenchPicture(), window.BenchScale(), window.GraphPicture(1),
              window.GraphPicture(2), window.GraphPicture(3)}) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(picture);
            ASSERT_NE(iface, nullptr);
            EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty())
                << picture->objectName().toStdString();
        }
        QAccessibleInterface* status = QAccessible::queryAccessibleInterface(window.StatusLine());
        EXPECT_EQ(status->text(QAccessible::Name), window.StatusLine()->text());
    }
    ClickTab(RayTracing);
    EXPECT_EQ(valueOf(Position(1)), (std::array<int, 4>{400, 75, 825, 1}));
    QTest::keyClick(Position(1), Qt::Key_Up);
    QTest::keyClick(Position(2), Qt::Key_Up);
    // One step of each lens also moves the neighbour's limit: lens 2 at 901 lets lens 1 go up to
    // 901 - 75 = 826, and lens 1 at 401 holds lens 2 to at least 401 + 75 = 476. Lens 3 has not
    // moved, so 1125 stays.
    EXPECT_EQ(valueOf(Position(1)), (std::array<int, 4>{401, 75, 826, 1}));
    EXPECT_EQ(valueOf(Position(2)), (std::array<int, 4>{901, 476, 1125, 1}));
}

// Each row enters a page after the previous row's, from a state that page entry must undo.
TEST_F(MainWindowTest, PageEntryPutsTheWindowInThePagesStartState) {
    // The rows below test isVisible, which is true for a child only while its window is shown too.
    ShowActive();
    struct Row {
        lab::Page page;
        int benchWidth;
        bool introduction, bench, lenses, varifocalStart, zoomStart; // shown
    };
    const Row rows[] = {
        {RayTracing, 679, false, true, true, false, false},
        {Varifocal, 408, false, true, true, true, false},
        {Zoom, 408, false, true, true, false, true},
        {Introduction, 408, true, false, false, false, false}, // width unchanged
        {Zoom, 408, false, true, true, false, true},
        {RayTracing, 679, false, true, true, false, false},
        {Introduction, 408, true, false, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "page " << row.page);
        // What an experiment leaves behind: one running on another experiment page, with its
        // menus on, its graphs shown, lens 2 stepping on the grid and the rest frozen.
        const lab::Page other = row.page == Zoom ? Varifocal : Zoom;
        // The Zoom row prepares its experiment on Varifocal and the other rows on Zoom. The page
        // under test is therefore not the current one, and the click on its tab is a real change
        // of page.
        ClickTab(other);
        QTest::mouseClick(window.StartButton(other), Qt::LeftButton);
        // These assertions show that there is something to undo. Without them the checks after the
        // page change could pass on a window that had never left its start state.
        ASSERT_TRUE(window.Experiments().Running());
        ASSERT_FALSE(Focal(1)->isEnabled());
        ASSERT_FALSE(window.GraphPicture(1)->isHidden());

        ClickTab(row.page);

        EXPECT_EQ(window.CurrentPage(), row.page);
        EXPECT_EQ(window.Pages()->PageIndex(), static_cast<int>(row.page));
        EXPECT_EQ(window.Introduction()->isVisible(), row.introduction);
        EXPECT_EQ(window.BenchPanel()->isVisible(), row.bench);
        EXPECT_EQ(window.Lenses()->isVisible(), row.lenses);
        EXPECT_EQ(window.StartPanelOf(Varifocal)->isVisible(), row.varifocalStart);
        EXPECT_EQ(window.StartPanelOf(Zoom)->isVisible(), row.zoomStart);
        for (QWidget* graph :
             {window.GraphPicture(1), window.GraphPicture(2), window.GraphPicture(3)})
            EXPECT_TRUE(graph->isHidden()) << graph->objectName().toStdString();
        // The introduction keeps the width it finds. That is 408 even for the last row, which
        // follows the ray tracing row with its 679, because the preparation has just passed
        // through the Zoom page.
        EXPECT_EQ(window.BenchPicture()->geometry(), QRect(5, 4, row.benchWidth, 237));
        EXPECT_EQ(window.BenchScale()->geometry(), QRect(5, 244, row.benchWidth, 45));
        if (row.page != Introduction) {
            EXPECT_EQ(window.BenchPicture()->Picture().size(), QSize(row.benchWidth, 237));
            EXPECT_EQ(window.BenchScale()->Picture().size(), QSize(row.benchWidth, 45));
        }
        EXPECT_FALSE(window.Action(Command::CopyData)->isEnabled());
        EXPECT_TRUE(window.Action(Command::CopyLink)->isEnabled());
        EXPECT_FALSE(window.OptionsMenu()->menuAction()->isEnabled());
        for (QAction* item :
             {window.Action(Command::RescaleTop), window.Action(Command::RescaleMiddle),
              window.Action(Command::RescaleBottom)})
            EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
        EXPECT_FALSE(window.Experiments().Running());
        EXPECT_EQ(Position(2)->Increment(), 1);
        EXPECT_TRUE(window.BenchPicture()->isEnabled());
        EXPECT_TRUE(Focal(1)->isEnabled());
        EXPECT_TRUE(InSystem(3)->isEnabled());
    }
}

TEST_F(MainWindowTest, RestartKeepsTheLensSettingsAndRedrawsTheBench) {
    ClickTab(Varifocal);
    QTest::mouseClick(window.StartButton(Varifocal), Qt::LeftButton); // an experiment runs
    ASSERT_TRUE(window.Experiments().Running());
    // SetValue reaches a control even when a running experiment has disabled it for the user, so
    // the settings can be changed here without ending the experiment first.
    Focal(1)->SetValue(300);
    Position(2)->SetValue(700);
    InSystem(3)->SetChecked(false);
    // The reference picture is taken after the settings have changed. Restart then has to redraw
    // the bench from the present lenses, and going back to the start values would fail.
    const QImage before = BenchImage();
    const QString status = window.StatusLine()->text();
    // A stray mark that only a fresh bitmap removes.
    window.BenchPicture()->Canvas().MoveTo(0, 0);
    window.BenchPicture()->Canvas().LineTo(300, 200);
    // Makes sure the stray line really reached the picture. Otherwise the later comparison with
    // the reference would prove nothing about redrawing.
    ASSERT_NE(BenchImage(), before);

    window.Action(Command::Restart)->trigger();

    EXPECT_EQ(window.CurrentPage(), Varifocal);
    EXPECT_EQ(window.Pages()->PageIndex(), static_cast<int>(Varifocal));
    EXPECT_FALSE(window.Experiments().Running());
    EXPECT_EQ(Focal(1)->Value(), 300);
    EXPECT_EQ(Position(2)->Value(), 700);
    EXPECT_FALSE(InSystem(3)->Checked());
    EXPECT_EQ(BenchImage(), before);
    EXPECT_EQ(window.StatusLine()->text(), status);
}

TEST_F(MainWindowTest, ArrowKeysOnTheTabsGoRoundAndAltLetterPicksAPage) {
    ShowActive();
    QTabBar* tabs = window.Pages()->TabBar();
    // The notebook has the keyboard from the start.
    ASSERT_EQ(QApplication::focusWidget(), tabs);
    // The key goes to the native window, so Qt itself must route it to the widget with the focus.
    // The loop below sends its arrow keys straight to the tab bar.
    QTest::keyClick(window.windowHandle(), Qt::Key_Right);
    EXPECT_EQ(window.CurrentPage(), RayTracing);
    struct Row {
        lab::Page from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        lab::Page to;
    };
    // The pages form a ring: Right from Zoom, the last, comes to Introduction, and Left from
    // Introduction comes to Zoom. Down acts as Right and Up as Left.
    const Row rows[] = {
        {Zoom, Qt::Key_Right, Qt::NoModifier, Introduction},
        {Introduction, Qt::Key_Left, Qt::NoModifier, Zoom},
        {Introduction, Qt::Key_Down, Qt::NoModifier, RayTracing},
        {Varifocal, Qt::Key_Up, Qt::NoModifier, RayTracing},
        {Introduction, Qt::Key_R, Qt::AltModifier, RayTracing},
        {Introduction, Qt::Key_Z, Qt::AltModifier, Zoom},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.from << " -> " << row.to);
        window.Pages()->SetPageIndex(static_cast<int>(row.from));
        ASSERT_EQ(window.CurrentPage(), row.from);
        if (row.modifiers == Qt::NoModifier) {
            QTest::keyClick(tabs, row.key);
        } else {
            window.Pages()->setFocus();
            QTest::keyClick(&window, row.key, row.modifiers);
        }
        EXPECT_EQ(window.CurrentPage(), row.to);
        EXPECT_EQ(window.Pages()->PageIndex(), static_cast<int>(row.to));
        // The window, the notebook and the tab bar each report the current page, and the three
        // have to agree however the change was made.
        EXPECT_EQ(tabs->currentIndex(), static_cast<int>(row.to));
    }
    EXPECT_EQ(window.StatusLine()->text(), kStartStatus);
}

// --- Menus ---

TEST_F(MainWindowTest, AboutShowsAnInformationBox) {
    window.Action(Command::About)->trigger();
    ASSERT_EQ(modal.shown.size(), 1u);
    EXPECT_EQ(modal.shown[0].kind, MessageKind::Information);
    EXPECT_EQ(modal.shown[0].buttons, MessageButtons::Ok);
    EXPECT_FALSE(modal.shown[0].text.isEmpty());
}

TEST_F(MainWindowTest, ContentsAndF1ShowTheHelpFile) {
    ShowActive();
    window.Action(Command::Contents)->trigger();
    QTest::keyClick(&window, Qt::Key_F1);
    ASSERT_EQ(modal.helpShown.size(), 2u);
    // Just the end of the path is compared, since the directory depends on where the program is
    // installed.
    for (const QString& path : modal.helpShown)
        EXPECT_TRUE(path.endsWith(QStringLiteral("/quolt.hlp"))) << path.toStdString();
    EXPECT_TRUE(modal.shown.empty());
}

TEST_F(MainWindowTest, AMissingHelpFileOnlyWarns) {
    qApp->setProperty("HelpFile", QStringLiteral("no-such-help-file.hlp"));
    window.Action(Command::Contents)->trigger();
    // Setting an invalid QVariant removes the property again. The application object is shared by
    // the tests of this process, so a leftover name would send later ones to the missing file.
    qApp->setProperty("HelpFile", QVariant());
    EXPECT_TRUE(modal.helpShown.empty());
    ASSERT_EQ(modal.shown.size(), 1u);
    EXPECT_EQ(modal.shown[0].kind, MessageKind::Warning);
    EXPECT_TRUE(modal.shown[0].text.contains(QStringLiteral("no-such-help-file.hlp")));
}

TEST_F(MainWindowTest, ExitEndsTheEventLoopWithoutAQuestion) {
    ShowActive();
    ClickTab(Varifocal);
    QTest::mouseClick(window.StartButton(Varifocal), Qt::LeftButton);
    ASSERT_TRUE(window.Experiments().Running());
    // The timer fires once exec is processing events. Triggering Exit before that would be lost,
    // since leaving an event loop has no effect until it runs.
    QTimer::singleShot(0, &window, [this] { window.Action(Command::Exit)->trigger(); });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // If Exit fails to end the loop, this ends it after ten seconds with code 99, so the test
    // fails on the return value instead of hanging.
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(10000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(modal.shown.empty());
    EXPECT_TRUE(window.isVisible()); // no closing sequence ran
}

// --- Closing ---

// Closing the window takes the focus from a lens control, which then commits a value typed
// beyond its limits; by then the window is half destroyed, and no handler of it may run.
// (The sanitizer build reported the change handler called on the destroyed window.)
TEST(MainWindowLifetime, ATypedValueLeftInAControlDoesNotOutliveTheWindow) {
    // Declared before the window, so it is destroyed after it and can still answer a box that the
    // window shows while closing.
    platform::ScriptedModal modal;
    auto window = std::make_unique<MainWindow>();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->Lenses()->Focal(1)->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->Lenses()->Focal(1)->hasFocus(); }));
    Type(window->Lenses()->Focal(1), QStringLiteral("5000"));
    // The typed 5000 is still held beyond the limit of 2000, so there is a correction waiting to
    // be made when the focus leaves.
    ASSERT_EQ(window->Lenses()->Focal(1)->Value(), 5000);
    // This is the step under test. Nothing is checked afterwards: the test passes when the
    // destruction runs through without a crash or a sanitizer report.
    window.reset();
}

} // namespace
