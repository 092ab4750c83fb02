// The presentation zoom in the window: each step's size, dragging at the zoomed scale, the
// View menu's commands, and a zoom in the middle of an experiment losing nothing.
#include "platform/notebook.h"
#include "windowharness.h"
#include "window/benchcontroller.h"
#include "window/experiment.h"
#include "window/lenspanel.h"
#include "window/mainwindow.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// In widget pixels and not scaled: the bench picture is 237 rows high at zoom 1 and higher at the
// others, so row 100 is on it at every zoom.
constexpr int kRow = 100;

// Rounding up keeps the pixel from falling short of its column: column 203 at zoom 1.5 starts at
// 304.5, so pixel 305 is used, and 305 / 1.5 is 203.3, still in column 203, where 304 / 1.5 would
// be 202.7.
struct ZoomedWindow : WindowHarness {
    // The widget pixel that maps back onto drawing column `column` at the present zoom.
    int WidgetX(int column) const { return static_cast<int>(std::ceil(column * window.Zoom())); }
};

// Each zoom gets a window of its own, so every drag starts with lens 2 at its start position and
// no earlier zoom can affect the sizes.
TEST(WindowZoom, EachStepScalesTheWindowAndDraggingLandsOnTheSameMillimetre) {
    for (const double zoom : {1.0, 1.25, 1.5, 2.0, 2.5, 3.0}) {
        SCOPED_TRACE(zoom);
        ZoomedWindow w;
        w.Enter(lab::Page::RayTracing);
        w.window.SetZoom(zoom);
        // Halves round away from zero: 723 at 1.5 is 1084.5 and must come out as 1085.
        const auto scaled = [zoom](int n) { return static_cast<int>(std::lround(n * zoom)); };

        EXPECT_EQ(w.window.centralWidget()->size(), QSize(scaled(723), scaled(522)));
        platform::ImageControl* bench = w.window.BenchPicture();
        // The drawing width stays 679 at each zoom while the widget and its pixels grow, which is
        // why the columns from the bench view below need WidgetX before they serve as mouse
        // positions.
        EXPECT_EQ(bench->DrawingWidth(), 679);
        EXPECT_EQ(bench->size(), QSize(scaled(679), scaled(237)));
        EXPECT_EQ(bench->Picture().size(), QSize(scaled(679), scaled(237)));
        EXPECT_EQ(w.window.StatusLine()->text(),
                  QStringLiteral("Upright image at 1575.0 mm with magnification 1.125"));

        // Lens 2 dragged from its place to the column of 1000 mm, in widget pixels.
        const pictures::BenchView& view = w.window.Bench().View();
        const int from = view.BenchX(900), to = view.BenchX(1000);
        // The press has to pick up lens 2 before the move means anything, so the check after it
        // ends the test if another lens or none was taken.
        QTest::mousePress(bench, Qt::LeftButton, {}, {w.WidgetX(from), kRow});
        ASSERT_EQ(w.window.Bench().DraggedLens(), 2);
        QTest::mouseMove(bench, {w.WidgetX(to), kRow});
        QTest::mouseRelease(bench, Qt::LeftButton, {}, {w.WidgetX(to), kRow});
        // The expected value is what the column maps back to, not 1000 itself, because
        // neighbouring columns are several millimetres apart.
        EXPECT_EQ(w.window.Lenses()->Position(2)->Value(), view.BenchMM(to));
    }
}

TEST(WindowZoom, TheViewMenuStepsThroughTheZoomsAndBack) {
    ZoomedWindow w;
    QAction* in = w.window.Action(MainWindow::Command::ZoomIn);
    QAction* out = w.window.Action(MainWindow::Command::ZoomOut);
    EXPECT_EQ(w.window.ViewMenu()->title(), QStringLiteral("Vie&w"));
    EXPECT_FALSE(out->isEnabled());
    std::vector<double> seen;
    // The loop ends only when ZoomIn disables itself, so the list checks the order of the steps
    // and also where they stop. Zoom 1.0 is missing from it because each value is read after a
    // trigger.
    while (in->isEnabled()) {
        in->trigger();
        seen.push_back(w.window.Zoom());
    }
    EXPECT_EQ(seen, (std::vector<double>{1.25, 1.5, 2.0, 2.5, 3.0}));
    out->trigger();
    EXPECT_EQ(w.window.Zoom(), 2.5);
    // From 2.5 this returns to 1.0 in one go, and ZoomOut must be disabled again as it was at the
    // start.
    w.window.Action(MainWindow::Command::ActualSize)->trigger();
    EXPECT_EQ(w.window.Zoom(), 1.0);
    EXPECT_FALSE(out->isEnabled());
    EXPECT_EQ(w.window.centralWidget()->size(), QSize(723, 522));
}

// Everything a zoom must leave as it was.
struct State {
    // Compares every member, the doubles exactly, so a member added later is compared as well.
    bool operator==(const State&) const = default;
    std::vector<int32_t> controls;
    QString status;
    bool running;
    double required;
    std::vector<double> table;
    std::vector<double> ranges;
};

// Reads everything through the window's own accessors and changes nothing, so two calls with only
// a zoom between them can be compared directly.
State Take(const MainWindow& form) {
    State s;
    for (int n = 1; n <= 3; ++n) {
        const LensPanel* lenses = form.Lenses();
        s.controls.insert(s.controls.end(),
                          {lenses->Focal(n)->Value(), lenses->Position(n)->Value(),
                           lenses->Position(n)->MinValue(), lenses->Position(n)->MaxValue(),
                           lenses->InSystem(n)->Checked()});
    }
    s.status = form.StatusLine()->text();
    s.running = form.Experiments().Running();
    s.required = form.Activity().Bench().requiredImagePosition;
    // Points count from 1, and unrecorded ones are skipped. Each recorded point adds five numbers,
    // its index first, so a point that moved to another place in the table would show as a
    // difference.
    for (int k = 1; k <= lab::DataSize; ++k) {
        const lab::DataPoint& p = form.Experiments().Point(k);
        if (p.Recorded)
            s.table.insert(s.table.end(), {double(k), p.P2, p.M, p.PI, p.P3});
    }
    for (int n = 1; n <= 3; ++n) {
        const pictures::Graph& g = form.Experiments().GraphAt(n);
        s.ranges.insert(s.ranges.end(), {g.XMin, g.XMax, g.YMin, g.YMax, double(g.Active)});
    }
    return s;
}

// Copies the pixels, so that later redraws cannot alter the pictures taken earlier. The order is
// bench, scale, then graphs 1 to 3, and the index in a failure message follows it.
std::vector<QImage> Pictures(const MainWindow& form) {
    std::vector<QImage> pictures = {form.BenchPicture()->Picture().copy(),
                                    form.BenchScale()->Picture().copy()};
    for (int n = 1; n <= 3; ++n)
        pictures.push_back(form.GraphPicture(n)->Picture().copy());
    return pictures;
}

TEST(WindowZoom, AZoomInTheMiddleOfAnExperimentLosesNothing) {
    for (const lab::Page page : {lab::Page::Varifocal, lab::Page::Zoom}) {
        SCOPED_TRACE(static_cast<int>(page));
        ZoomedWindow w;
        w.Enter(page);
        w.window.StartButton(page)->click();
        for (int step = 0; step < 2; ++step)
            QTest::keyClick(w.window.Lenses()->Position(2), Qt::Key_Up);
        // A message box or a stopped run would leave nothing in progress for the zoom to disturb,
        // so the test ends here in that case.
        ASSERT_TRUE(w.modal.shown.empty());
        ASSERT_TRUE(w.window.Experiments().Running());
        const State before = Take(w.window);
        const std::vector<QImage> pictures = Pictures(w.window);

        w.window.SetZoom(2);
        EXPECT_TRUE(Take(w.window) == before);
        EXPECT_EQ(w.window.BenchPicture()->Picture().width(), 2 * pictures[0].width());
        w.window.SetZoom(1);

        EXPECT_TRUE(Take(w.window) == before);
        const std::vector<QImage> after = Pictures(w.window);
        // Back at zoom 1 the pictures must match pixel for pixel, so any trace left by drawing at
        // zoom 2 counts as a failure.
        for (size_t i = 0; i < pictures.size(); ++i)
            EXPECT_TRUE(after[i] == pictures[i]) << "picture " << i << " differs after zooming back";

        // Lens 2 goes on stepping and recording at a zoom.
        w.window.SetZoom(1.5);
        QTest::keyClick(w.window.Lenses()->Position(2), Qt::Key_Up);
        // One step records one more point, which is five more numbers in the table.
        EXPECT_EQ(Take(w.window).table.size(), before.table.size() + 5);
    }
}

} // namespace

// Fonts do not scale exactly: at a zoom between the steps or on one, every one-line label
// whose text fits at 100 % still shows all of it (the Introduction's headings lost their last
// letter at 200 % and at the zoom that fits a 1080-pixel screen).
TEST(WindowZoom, EveryLabelThatFitsAt100KeepsItsWholeText) {
    for (const lab::Page page : {lab::Page::Introduction, lab::Page::Zoom}) {
        ZoomedWindow w;
        w.Enter(page);
        std::vector<QLabel*> fitting;
        // Searches the whole window, so the visibility test is what limits the list to labels
        // showing on the present page. Wrapped labels are left out because their text may take
        // more lines instead of more width.
        for (QLabel* label : w.window.findChildren<QLabel*>()) {
            if (!label->wordWrap() && label->isVisible() && label->sizeHint().width() <= label->width())
                fitting.push_back(label);
        }
        // With an empty list the loops below would pass without checking anything.
        ASSERT_FALSE(fitting.empty());
        // The zooms follow one another on the same window, so the labels collected at 100 % are
        // the ones measured at each of them.
        for (const double zoom : {1.25, 1.37, 1.95, 2.0, 3.0}) {
            w.window.SetZoom(zoom);
            for (QLabel* label : fitting) {
                SCOPED_TRACE(label->text().toStdString() + " at " + std::to_string(zoom));
                EXPECT_GE(label->width(), label->sizeHint().width());
            }
        }
    }
}
