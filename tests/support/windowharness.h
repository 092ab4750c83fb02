// The main window as a student starts it, for the tests that drive it: every message box and
// dialog answered by a script, and helpers that reach the lens controls, switch pages, start
// an experiment and read what the window shows.
#pragma once

#include "labdriver.h"
#include "rangedialogscript.h"
#include "scriptedmodal.h"

#include "pictures/graph.h"
#include "window/mainwindow.h"

#include <QImage>
#include <QString>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace platform {
class CheckBox;
class SpinEdit;
} // namespace platform

// Pages in failure messages by their number: labdriver.h.
// Texts in failure messages, not their bytes.
void PrintTo(const QString& text, std::ostream* out);

// Focal lengths and positions of the three lenses, mm.
struct LensSettings {
    int32_t f1, f2, f3, p1, p2, p3;
};
// What the window starts with.
inline constexpr LensSettings StartLenses{200, 450, 200, 400, 900, 1200};

// The limits of a position edit.
struct Limits {
    int32_t min, max;
    bool operator==(const Limits&) const = default;
};
void PrintTo(const Limits& limits, std::ostream* out);
Limits LimitsOf(const platform::SpinEdit* edit);

// The horizontal or vertical range of a graph.
struct Range {
    double min, max;
    bool operator==(const Range&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Range& range);
Range XRange(const pictures::Graph& graph);
Range YRange(const pictures::Graph& graph);

// Replaces the edit's text by typing, as the user does after selecting it all.
void Type(platform::SpinEdit* edit, const QString& text);

// The pixels in which two pictures differ; INT_MAX when their sizes differ.
int DifferentPixels(const QImage& a, const QImage& b);

// The program's main window for one test, and the helpers that drive it.
class WindowHarness {
public:
    enum class Shown { No, Yes };
    // The window on the introduction page, shown on the offscreen screen unless `shown` says
    // otherwise.
    explicit WindowHarness(Shown shown = Shown::Yes);
    // Drops the cursor a drag left set.
    ~WindowHarness();
    WindowHarness(const WindowHarness&) = delete;
    WindowHarness& operator=(const WindowHarness&) = delete;

    // Installed before the window is built, removed after it is gone.
    platform::ScriptedModal modal;
    MainWindow window;
    // What each scripted showing of the range dialog started with.
    std::vector<RangeDialogSeen> seen;

    // The controls of lens 1, 2 or 3.
    platform::SpinEdit* Position(int lens) const;
    platform::SpinEdit* Focal(int lens) const;
    platform::CheckBox* InSystem(int lens) const;

    // Shows the window and gives it the keyboard, as the desktop would.
    void ShowActive();
    // Chooses a page from code, as the window's own page changes do.
    void Enter(lab::Page page);
    // Chooses a page by a click on its tab.
    void ClickTab(lab::Page page);
    // Writes every lens control, the positions in an order their limits allow.
    void Set(const LensSettings& lenses);
    // Clicks the Start button of the page shown.
    void Start();

    // 75 <= p1, p1 + 75 <= p2, p2 + 75 <= p3 <= 2000, whoever moved the lenses, with the
    // model's lens 3 where its control is.
    ::testing::AssertionResult OnTheBench() const;

    // Scripts the next showings of the range dialog; each records what it started with in
    // `seen`.
    void ScriptDialog(const std::vector<RangeDialogPass>& passes);
    // Options > Rescale top (1), middle (2) or bottom (3) graph.
    QAction* RescaleItem(int graph) const;
    // Graph 1 (top), 2 (middle) or 3 (bottom).
    const pictures::Graph& GraphOf(int graph) const;

    // Copies of what the window shows.
    QImage BenchImage() const;
    std::array<QImage, 3> GraphPictures() const;
    // The entries of the data table that hold a point.
    std::vector<int> Recorded() const;
    // The names of the lens controls and bench picture that are enabled, of the Edit and
    // Options menus and rescale items (as "Copy data", "Options", "top", "middle", "bottom")
    // that are enabled, and of the graphs that are shown.
    std::vector<std::string> EnabledControls() const;
    std::vector<std::string> EnabledMenus() const;
    std::vector<std::string> ShownGraphs() const;
    // The texts of the message boxes shown so far.
    std::vector<QString> Texts() const;
};
