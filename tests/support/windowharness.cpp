/*
 * Operates the main window as a user would and reads back what it shows. Enter, ClickTab, Set,
 * Type and Start act on the window's controls, while a ScriptedModal answers the boxes and dialogs
 * that come up. The remaining methods report state as plain values, such as lists of names, limits
 * or copied images, which GoogleTest can compare and print. The printing functions at the top
 * serve those failure messages.
 */
#include "windowharness.h"

#include "showactive.h"

#include "platform/imagecontrol.h"
#include "platform/notebook.h"
#include "window/benchcontroller.h"
#include "window/experiment.h"
#include "window/lenspanel.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <utility>

// GoogleTest finds this by its name and prints the text in quotes, which makes an empty string
// visible.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const Limits& limits, std::ostream* out) {
    *out << limits.min << ".." << limits.max;
}

Limits LimitsOf(const platform::SpinEdit* edit) {
    return {edit->MinValue(), edit->MaxValue()};
}

std::ostream& operator<<(std::ostream& out, const Range& range) {
    return out << range.min << ".." << range.max;
}

Range XRange(const pictures::Graph& graph) {
    return {graph.XMin, graph.XMax};
}

Range YRange(const pictures::Graph& graph) {
    return {graph.YMin, graph.YMax};
}

// Selecting the old text first makes the keys replace it. An empty text would send no keys and
// leave the old one standing, so Backspace deletes the selection instead.
void Type(platform::SpinEdit* edit, const QString& text) {
    edit->findChild<QLineEdit*>()->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
}

int DifferentPixels(const QImage& a, const QImage& b) {
    // Images of unequal size count as wholly different, and the return keeps the loops from
    // reading outside b.
    if (a.size() != b.size())
        return std::numeric_limits<int>::max();
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// Without Shown::Yes the window exists but stays off the screen, and its controls can still be set
// and read.
WindowHarness::WindowHarness(Shown shown) {
    if (shown == Shown::Yes)
        window.show();
}

WindowHarness::~WindowHarness() {
    // Override cursors belong to the application and stack up, so those left by a test are taken
    // off one by one before the next test.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

platform::SpinEdit* WindowHarness::Position(int lens) const {
    return window.Lenses()->Position(lens);
}

platform::SpinEdit* WindowHarness::Focal(int lens) const {
    return window.Lenses()->Focal(lens);
}

platform::CheckBox* WindowHarness::InSystem(int lens) const {
    return window.Lenses()->InSystem(lens);
}

// The member hides the free function of the same name, hence the leading colons in the call.
void WindowHarness::ShowActive() {
    ::ShowActive(window);
}

// Sets the page index directly, whereas ClickTab goes through a mouse click on the tab. Both rely
// on the value of a Page being its index.
void WindowHarness::Enter(lab::Page page) {
    window.Pages()->SetPageIndex(static_cast<int>(page));
}

void WindowHarness::ClickTab(lab::Page page) {
    QTabBar* tabs = window.Pages()->TabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(static_cast<int>(page)).center());
}

// Lens 3 is parked at 2000 while lenses 1 and 2 are placed, then brought back. To put lens 2 at
// 1500 with lens 3 at 1200 would break the 75 mm spacing.
void WindowHarness::Set(const LensSettings& l) {
    Focal(1)->SetValue(l.f1);
    Focal(2)->SetValue(l.f2);
    Focal(3)->SetValue(l.f3);
    Position(3)->SetValue(2000);
    Position(1)->SetValue(l.p1);
    Position(2)->SetValue(l.p2);
    Position(3)->SetValue(l.p3);
    // Catches a position that a limit has changed. A failed ASSERT leaves only this method, so the
    // test itself runs on unless it checks for a fatal failure.
    ASSERT_EQ(Position(1)->Value(), l.p1);
    ASSERT_EQ(Position(2)->Value(), l.p2);
    ASSERT_EQ(Position(3)->Value(), l.p3);
}

// Clicks the button of the current page, so the wanted page must be entered first.
void WindowHarness::Start() {
    window.StartButton(window.CurrentPage())->click();
}

::testing::AssertionResult WindowHarness::OnTheBench() const {
    const int32_t a = Position(1)->Value(), b = Position(2)->Value(), c = Position(3)->Value();
    const double lens3 = window.Activity().Bench().lens3Position;
    // Checks the spacing of the controls and that the bench agrees with the control of lens 3. The
    // result carries all four numbers into the failure message.
    if (75 <= a && a + 75 <= b && b + 75 <= c && c <= 2000 && lens3 == c)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "positions " << a << ", " << b << ", " << c << ", lens 3 at " << lens3;
}

void WindowHarness::ScriptDialog(const std::vector<RangeDialogPass>& passes) {
    ScriptRangeDialog(modal, passes, seen);
}

QAction* WindowHarness::RescaleItem(int graph) const {
    using Command = MainWindow::Command;
    // Graph 1 is the top one and 2 the middle one; any other number gives the bottom one.
    return window.Action(graph == 1   ? Command::RescaleTop
                         : graph == 2 ? Command::RescaleMiddle
                                      : Command::RescaleBottom);
}

const pictures::Graph& WindowHarness::GraphOf(int graph) const {
    return window.Experiments().GraphAt(graph);
}

QImage WindowHarness::BenchImage() const {
    // Copied so that a test can hold the picture and compare it with a later one.
    return window.BenchPicture()->Picture().copy();
}

std::array<QImage, 3> WindowHarness::GraphPictures() const {
    // Element 0 holds graph 1, since graphs count from 1.
    return {window.GraphPicture(1)->Picture().copy(), window.GraphPicture(2)->Picture().copy(),
            window.GraphPicture(3)->Picture().copy()};
}

// Table entries count from 1, so the numbers returned fit Point, not a vector's index.
std::vector<int> WindowHarness::Recorded() const {
    std::vector<int> indexes;
    for (int k = 1; k <= lab::DataSize; ++k) {
        if (window.Experiments().Point(k).Recorded)
            indexes.push_back(k);
    }
    return indexes;
}

std::vector<std::string> WindowHarness::EnabledControls() const {
    std::vector<std::string> names;
    // The names come out in this order, which expected lists have to follow.
    for (QWidget* w : std::initializer_list<QWidget*>{
             Position(1), Position(2), Position(3), Focal(1), Focal(2), Focal(3), InSystem(1),
             InSystem(2), InSystem(3), window.BenchPicture()}) {
        // Qt also reports a control as disabled when a parent of it is disabled.
        if (w->isEnabled())
            names.push_back(w->objectName().toStdString());
    }
    return names;
}

std::vector<std::string> WindowHarness::EnabledMenus() const {
    using Command = MainWindow::Command;
    // Options is a menu, so its state is read from the action that stands for it in the menu bar.
    // The labels are fixed here and do not depend on the language of the window.
    const std::pair<QAction*, const char*> items[] = {
        {window.Action(Command::CopyData), "Copy data"},
        {window.OptionsMenu()->menuAction(), "Options"},
        {window.Action(Command::RescaleTop), "top"},
        {window.Action(Command::RescaleMiddle), "middle"},
        {window.Action(Command::RescaleBottom), "bottom"}};
    std::vector<std::string> names;
    for (const auto& [action, name] : items) {
        if (action->isEnabled())
            names.push_back(name);
    }
    return names;
}

std::vector<std::string> WindowHarness::ShownGraphs() const {
    std::vector<std::string> names;
    for (QWidget* w : {window.GraphPicture(1), window.GraphPicture(2), window.GraphPicture(3)}) {
        // isHidden tells whether the picture itself was hidden. isVisible would also be false for
        // a picture whose window has not been shown, so this works in both modes of the harness.
        if (!w->isHidden())
            names.push_back(w->objectName().toStdString());
    }
    return names;
}

// Lists the texts of message boxes, oldest first, since the harness was made; dialogs are not
// among them.
std::vector<QString> WindowHarness::Texts() const {
    std::vector<QString> texts;
    for (const auto& shown : modal.shown)
        texts.push_back(shown.text);
    return texts;
}
