// The graph and data commands of an experiment: rescaling a graph through the range dialog
// (from the Options menu or a click on the graph), replotting it with every recorded point,
// and Copy data.
#include "fourdigits.h"
#include "expectedtexts.h"
#include "thinlens.h"
#include "windowharness.h"

#include "platform/imagecontrol.h"
#include "platform/systemlocale.h"
#include "rangedialog/rangedialog.h"
#include "window/experiment.h"
#include "window/lenspanel.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {

using enum lab::Page;
using Command = MainWindow::Command;

// Drives the experiment window through its commands and compares what the graphs, the range dialog
// and the clipboard then hold. Each test builds a WindowHarness, enters a page, calls Start and
// moves lens 2, which records points under entry numbers. Dialog answers are scripted before the
// command or click that opens the dialog, and what it showed is read from h.seen afterwards. The
// table-driven tests make a new harness per case, so recorded points and ranges do not carry over.
// The clipboard is outside the harness and does carry over.
constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb Blue = qRgb(0, 0, 255);
constexpr QRgb Purple = qRgb(128, 0, 128);

// The three-graph zoom run the rescale tests work on: Start from the start values, then
// lens 2 to 925 and 950 mm (entries 19 and 20).
void RecordZoomRun(WindowHarness& h) {
    h.Enter(Zoom);
    h.Start();
    h.Position(2)->SetValue(925);
    h.Position(2)->SetValue(950);
    // These ASSERTs need a void function, and a failure ends only this helper, not the test that
    // called it. Entry 18 (900 mm) is absent because lens 2 is first moved after Start.
    ASSERT_TRUE(h.modal.shown.empty());
    ASSERT_EQ(h.Recorded(), (std::vector<int>{19, 20}));
}

// The centre pixel of a marker of graph `g` at (x, y), on the canvas of its image control.
QRgb MarkerCentre(const pictures::Graph& g, double x, double y) {
    // The marker is found through the graph's own ScaleX and ScaleY, so the lookup follows
    // whatever range is current. The fallback 0 has alpha 0, while qRgb colours have alpha 255, so
    // a missing canvas cannot pass for a marker.
    const auto* canvas = dynamic_cast<const platform::Canvas*>(g.Image);
    if (canvas == nullptr || canvas->Image() == nullptr)
        return 0;
    return canvas->Image()->pixel(g.ScaleX(x), g.ScaleY(y));
}

} // namespace

// --- Rescale ---

TEST(Rescale, TheDialogDecidesTheNewRange) {
    const struct {
        const char* name;
        int graph;
        // One entry per showing of the dialog: the maximum, the minimum, then the button. A null
        // text leaves the field as it stands: in "refused, OK" the second pass types only 3 over
        // the maximum, the 2 from the first pass remains, and the result is 2 to 3.
        std::vector<RangeDialogPass> passes;
        std::vector<QString> warnings;
        std::optional<Range> result; // none: the graph is left as it was
    } cases[] = {
        {"OK", 2, {{"2000", "1000", Accepted}}, {}, Range{1000, 2000}},
        {"refused, OK", 1, {{"1", "2", Accepted}, {"3", {}, Accepted}}, {kNotAbove}, Range{2, 3}},
        {"unreadable, OK",
         3,
         {{"x", {}, Accepted}, {"1500", "900", Accepted}},
         {kInvalid},
         Range{900, 1500}},
        {"cancelled", 1, {{"5", "-5", Rejected}}, {}, {}},
        {"refused, cancelled", 2, {{"1", "1", Accepted}, {{}, {}, Rejected}}, {kNotAbove}, {}},
        {"unreadable min, cancelled",
         3,
         {{"1900", "?", Accepted}, {{}, {}, Rejected}},
         {kInvalid},
         {}},
    };
    const char* const captions[] = {"Top graph", "Middle graph", "Bottom graph"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WindowHarness h;
        RecordZoomRun(h);
        const pictures::Graph& g = h.GraphOf(c.graph);
        // The ranges are copied before the command runs, while g is a reference and shows the
        // graph's state afterwards.
        const Range x = XRange(g);
        const Range y = YRange(g);
        const auto pictures = h.GraphPictures();
        h.ScriptDialog(c.passes);

        h.RescaleItem(c.graph)->trigger();

        EXPECT_EQ(h.Texts(), c.warnings);
        // One dialog is seen per scripted pass, refused ones included. This has to be an ASSERT
        // because seen[0] is read next.
        ASSERT_EQ(h.seen.size(), c.passes.size());
        EXPECT_EQ(h.seen[0].caption, captions[c.graph - 1]);
        EXPECT_EQ(XRange(g), x);
        EXPECT_EQ(YRange(g), c.result.value_or(y));
        const auto after = h.GraphPictures();
        for (int n = 1; n <= 3; ++n) {
            const bool same = after[n - 1] == pictures[n - 1];
            // Only the rescaled graph may change, and only if a range was accepted. For "OK" on
            // graph 2, picture 2 must differ while 1 and 3 stay the same; for "cancelled" all
            // three must stay the same.
            EXPECT_EQ(same, n != c.graph || !c.result) << "graph " << n;
        }
    }
}

TEST(Rescale, OKWithoutEditsKeepsTheRangeToFourDigits) {
    WindowHarness h;
    RecordZoomRun(h);
    const char separator = h.window.Ranges()->DecimalSeparator();
    // Decimals are typed, and later compared, with the separator the window's range dialog uses,
    // so the test does not depend on the system's language.
    auto local = [separator](QString text) { return text.replace('.', separator); };
    h.ScriptDialog({{local("2.34567"), local("-1.23456"), Accepted}});
    h.window.Action(Command::RescaleTop)->trigger();
    ASSERT_EQ(YRange(h.GraphOf(1)), (Range{-1.23456, 2.34567}));

    // Both fields are left alone, so OK reads back the rounded texts on show. The stored maximum
    // 2.34567 appears as 2.346 and becomes exactly 2.346; the minimum goes from -1.23456 to
    // -1.235.
    h.ScriptDialog({{{}, {}, Accepted}});
    h.window.Action(Command::RescaleTop)->trigger();

    ASSERT_EQ(h.seen.size(), 2u);
    EXPECT_EQ(h.seen[1].max, local("2.346"));
    EXPECT_EQ(h.seen[1].min, local("-1.235"));
    EXPECT_EQ(YRange(h.GraphOf(1)), (Range{-1.235, 2.346}));
}

TEST(Rescale, ReplotsEveryRecordedPointInTheNewRange) {
    const struct {
        int graph;
        // A pointer to member picks the quantity the graph plots against P2, so one loop body
        // serves all three graphs.
        double lab::DataPoint::*value;
        QRgb colour;
        Range range;
    } cases[] = {
        {1, &lab::DataPoint::M, Red, {0, 2}},
        {2, &lab::DataPoint::PI, Blue, {1400, 1700}},
        {3, &lab::DataPoint::P3, Purple, {1100, 1400}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.graph);
        WindowHarness h;
        h.Enter(Zoom);
        h.Position(2)->SetValue(910);
        // Putting lens 2 on the grid records 900 mm before the graphs are drawn; they show it
        // from the start.
        h.Start();
        h.Position(2)->SetValue(925);
        ASSERT_TRUE(h.modal.shown.empty());
        ASSERT_EQ(h.Recorded(), (std::vector<int>{18, 19}));
        const pictures::Graph& g = h.GraphOf(c.graph);
        const lab::DataPoint first = h.window.Experiments().Point(18);
        // Checking entry 18 before the rescale shows that its marker was there to begin with, so a
        // miss further down points to the replot.
        EXPECT_EQ(MarkerCentre(g, first.P2, first.*c.value), c.colour);
        const Range x = XRange(g);
        h.ScriptDialog({{QString::number(c.range.max), QString::number(c.range.min), Accepted}});

        h.RescaleItem(c.graph)->trigger();
        // Entries 18 and 19 were recorded before the rescale and can only appear through the
        // replot; entry 20 is added afterwards by an ordinary move. The loop below thus covers
        // both ways of drawing a marker.
        h.Position(2)->SetValue(950); // plotted in the new range

        EXPECT_EQ(XRange(g), x);
        EXPECT_EQ(YRange(g), c.range);
        ASSERT_EQ(h.Recorded(), (std::vector<int>{18, 19, 20}));
        for (const int k : h.Recorded()) {
            const lab::DataPoint& point = h.window.Experiments().Point(k);
            EXPECT_EQ(MarkerCentre(g, point.P2, point.*c.value), c.colour) << "entry " << k;
        }
    }
}

TEST(Rescale, ClickingTheMiddleGraphIsTheMenuCommand) {
    WindowHarness h;
    RecordZoomRun(h);
    h.ScriptDialog({{"2000", "1000", Accepted}});
    h.window.Action(Command::RescaleMiddle)->trigger();
    // copy() gives the snapshot its own pixels, so later drawing cannot alter it.
    const QImage byMenu = h.window.GraphPicture(2)->Picture().copy();
    // A different range in between makes the picture differ from byMenu. Without it the final
    // comparison would hold even if the click changed nothing.
    h.ScriptDialog({{"3000", "500", Accepted}});
    h.window.Action(Command::RescaleMiddle)->trigger();
    ASSERT_FALSE(h.window.GraphPicture(2)->Picture() == byMenu);
    h.ScriptDialog({{"2000", "1000", Accepted}});

    QTest::mouseClick(h.window.GraphPicture(2), Qt::LeftButton, {}, QPoint(100, 80));

    ASSERT_EQ(h.seen.size(), 3u);
    EXPECT_EQ(h.seen[2].caption, "Middle graph");
    EXPECT_EQ(YRange(h.GraphOf(2)), (Range{1000, 2000}));
    EXPECT_TRUE(h.window.GraphPicture(2)->Picture() == byMenu);
}

// --- Copy data ---

TEST(CopyData, PutsTheRecordedPointsOnTheClipboard) {
    // Fields as the four-digit format writes them (full stop as separator); each line is
    // checked against the lens equation below.
    struct Line {
        const char *p2, *m, *pi, *p3; // p3 only on the zoom page
    };
    const struct {
        const char* name;
        lab::Page page;
        std::vector<int32_t> moves; // of lens 2, after Start
        std::vector<int32_t> lens3; // where the search leaves lens 3 after each move
        // Entries lie 25 mm apart: 525 mm is 3, 625 mm is 7 and 900 mm is 18. They are listed by
        // entry number, not in the order visited, and a position visited twice counts once, as 925
        // does in the varifocal run.
        std::vector<int> recorded;
        std::vector<Line> lines;
    } cases[] = {
        {"varifocal run",
         Varifocal,
         {925, 950, 925, 900},
         {},
         {18, 19, 20},
         {{"900", "1.125", "1575", nullptr},
          {"925", "1.116", "1561", nullptr},
          {"950", "1.091", "1545", nullptr}}},
        {"zoom run",
         Zoom,
         {925, 950, 975},
         {1216, 1241, 1260},
         {19, 20, 21},
         {{"925", "1.049", "1567", "1216"},
          {"950", "0.9494", "1568", "1241"},
          {"975", "0.8813", "1568", "1260"}}},
        {"entries 7 and 3",
         Varifocal,
         {625, 525},
         {},
         {3, 7},
         {{"525", "0.4079", "1531", nullptr}, {"625", "0.5783", "1561", nullptr}}},
        {"nothing recorded", Varifocal, {}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WindowHarness h;
        h.Enter(c.page);
        h.Start();
        for (size_t i = 0; i < c.moves.size(); ++i) {
            h.Position(2)->SetValue(c.moves[i]);
            if (!c.lens3.empty()) {
                // lens3 needs one value per move when it is not empty, since it shares the index
                // i.
                ASSERT_EQ(h.Position(3)->Value(), c.lens3[i]);
            }
        }
        ASSERT_TRUE(h.modal.shown.empty());
        ASSERT_EQ(h.Recorded(), c.recorded);

        QString expected;
        for (const Line& line : c.lines) {
            // Without a p3 field, lens 3 is taken to stand at 1200 mm. With lens 2 at 900, lens 1
            // images the object at 0 to 800, lens 2 moves that to about 771.4, and lens 3 puts the
            // final image at 1575. The magnification is -1 x 1.2857 x -0.875 = 1.125.
            const double p3 = line.p3 ? Number(line.p3) : 1200.0;
            const auto [position, magnification] =
                ImageByLensEquation({{{400, 200}, {Number(line.p2), 450}, {p3, 200}}});
            EXPECT_TRUE(FourDigitsOf(magnification, line.m));
            EXPECT_TRUE(FourDigitsOf(position, line.pi));
            std::string text = std::string(line.p2) + '\t' + line.m + '\t' + line.pi;
            if (line.p3)
                text += std::string("\t") + line.p3;
            expected += QString::fromStdString(text) + QStringLiteral("\r\n");
        }
        expected.replace('.', platform::SystemDecimalSeparator());
        // With nothing recorded the expected text is empty, so the command must replace the old
        // text instead of leaving the clipboard alone. This also rules out a match left by the
        // case before.
        QGuiApplication::clipboard()->setText(QStringLiteral("stale"));

        h.window.Action(Command::CopyData)->trigger();

        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), expected.toStdString());
    }
}

// The four-digit fields with a given separator: lab_test (DataTableText).

// --- Extreme inputs ---

TEST(Extremes, AHugeRangeIsShownAndReplotted) {
    const struct {
        const char *max, *min;
        const char* shown; // the maximum when the dialog opens again
    } cases[] = {
        {"1e300", "-1", "1E300"},
        {"1e300", "-1e300", "1E300"},
        {"1e-300", "-1e-300", "1E-300"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.max);
        WindowHarness h;
        RecordZoomRun(h);
        for (int n = 1; n <= 3; ++n) {
            h.ScriptDialog({{c.max, c.min, Accepted}});
            h.RescaleItem(n)->trigger();
            // The dialog script gives the maximum first, whereas Range takes the minimum first.
            EXPECT_EQ(YRange(h.GraphOf(n)), (Range{Number(c.min), Number(c.max)}));
        }
        // The move comes after all three rescales, so entry 21 is plotted into the extreme ranges,
        // on top of the replots of 19 and 20.
        h.Position(2)->SetValue(975);
        h.ScriptDialog({{{}, {}, Accepted}});
        h.window.Action(Command::RescaleMiddle)->trigger();

        // The last dialog seen is the reopening without edits, so its maximum is the stored value
        // as the dialog formats it.
        EXPECT_EQ(h.seen.back().max, c.shown);
        EXPECT_EQ(h.Recorded(), (std::vector<int>{19, 20, 21}));
        h.window.Action(Command::CopyData)->trigger();
        // Three recorded entries give three line ends, so the extreme graph ranges neither drop
        // nor add data lines.
        EXPECT_EQ(QGuiApplication::clipboard()->text().count(QStringLiteral("\r\n")), 3);
    }
}
