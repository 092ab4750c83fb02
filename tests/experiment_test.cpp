// The two experiments in the main window: Start on the varifocal and zoom pages, the
// recording step after each move of lens 2, the zoom search's warnings, rescaling a graph
// through the range dialog, and Copy data.
#include "window/benchcontroller.h"
#include "window/experiment.h"
#include "window/lenspanel.h"
#include "window/mainwindow.h"
#include "platform/notebook.h"
#include "rangedialog/rangedialog.h"
#include "scriptedmodal.h"
#include "platform/systemlocale.h"

#include <QAction>
#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Pages in failure messages by their number.
std::ostream& operator<<(std::ostream& out, Page page) {
    return out << static_cast<int>(page);
}

// Texts in failure messages, not their bytes.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

using platform::MessageButtons;
using platform::MessageKind;
using platform::MessageResult;

// Answers to the message boxes.
constexpr MessageResult Yes = MessageResult::Yes;
constexpr MessageResult No = MessageResult::No;
constexpr MessageResult Cancel = MessageResult::Cancel;

const QString kMissing = QStringLiteral("Cannot do these experiments with a lens missing!!");
const QString kNotReal =
    QStringLiteral("Cannot do these experiments while the final image is not real!!");
const QString kNoRoom = QStringLiteral(
    "Cannot do these experiments without room for lens 2 to move in 25 mm steps!!");
const QString kSearchFailed =
    QStringLiteral("Cannot move lens 2 to a make the final image appear in the required position.\r"
                   " It may be that the lens system chosen is ineffective as a zoom lens.\r"
                   " Do you wish to continue with this system?\r");
const QString kReallyChange =
    QStringLiteral("Really change your lens system? Your data is about to be lost for ever!");
const QString kInvalid = QStringLiteral("Invalid numbers entered!");
const QString kNotAbove = QStringLiteral("The maximum must be greater than the minimum!");

constexpr Page RayTracing = Page::RayTracing;
constexpr Page Varifocal = Page::Varifocal;
constexpr Page Zoom = Page::Zoom;

constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb Blue = qRgb(0, 0, 255);
constexpr QRgb Purple = qRgb(128, 0, 128);

// Focal lengths and positions of the three lenses, mm.
struct Lenses {
    int32_t f1, f2, f3, p1, p2, p3;
};
// What the window starts with.
constexpr Lenses StartLenses{200, 450, 200, 400, 900, 1200};
// With lens 3 at 1000 mm the image is at 2600 mm and moves 46 mm for each mm of lens 3, so
// only a position within 0.3 mm of 1000 would do; but the search retraces only where the
// rounded position changes, near the half millimetres, and runs out of moves.
constexpr Lenses Unsolvable{200, 450, 200, 400, 900, 1000};

struct Range {
    double min, max;
    bool operator==(const Range&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Range& r) {
    return out << r.min << ".." << r.max;
}
Range YRange(const Graph& g) {
    return {g.YMin, g.YMax};
}
Range XRange(const Graph& g) {
    return {g.XMin, g.XMax};
}

// One showing of the range dialog: the text the user leaves in each edit (unset: as shown)
// and how the dialog is closed.
struct Pass {
    std::optional<QString> max, min;
    int result;
};
constexpr int OK = QDialog::Accepted;
constexpr int Esc = QDialog::Rejected; // also the Cancel button and the close box

// The final image of thin lenses, each (position, focal length), from the object tip at 0:
// position in mm and magnification. The lens equation lens by lens, independent of the
// ray tracer.
std::pair<double, double> ThinLensImage(const std::array<std::pair<double, double>, 3>& lenses) {
    double object = 0;
    double magnification = 1;
    for (const auto& [x, f] : lenses) {
        const double s = x - object;      // object distance; negative for a virtual object
        const double v = s * f / (s - f); // image distance behind the lens
        object = x + v;
        magnification *= -v / s;
    }
    return {object, magnification};
}

// A number written with a full stop, whatever the C locale says.
double Number(std::string_view text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// `text` is `value` written to four significant digits.
::testing::AssertionResult FourDigitsOf(double value, const std::string& text) {
    const double shown = Number(text);
    const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(value))) - 3);
    if (std::fabs(value - shown) <= unit / 2 * (1 + 1e-9))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << text << " does not show " << value;
}

// The program as it starts: the main window on the introduction page, the range dialog, and
// a script in place of every message box and dialog.
struct Window {
    Window() { form.show(); }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void Enter(Page page) { form.Pages()->SetPageIndex(static_cast<int>(page)); }

    // Writes every lens control, the positions in an order their limits allow.
    void Set(const Lenses& l) {
        form.Lenses()->Focal(1)->SetValue(l.f1);
        form.Lenses()->Focal(2)->SetValue(l.f2);
        form.Lenses()->Focal(3)->SetValue(l.f3);
        form.Lenses()->Position(3)->SetValue(2000);
        form.Lenses()->Position(1)->SetValue(l.p1);
        form.Lenses()->Position(2)->SetValue(l.p2);
        form.Lenses()->Position(3)->SetValue(l.p3);
        ASSERT_EQ(form.Lenses()->Position(1)->Value(), l.p1);
        ASSERT_EQ(form.Lenses()->Position(2)->Value(), l.p2);
        ASSERT_EQ(form.Lenses()->Position(3)->Value(), l.p3);
    }

    void Start() { form.StartButton(form.CurrentPage())->click(); }

    // The three-graph zoom run the rescale tests work on: Start from the start values, then
    // lens 2 to 925 and 950 mm (entries 19 and 20).
    void RecordZoomRun() {
        Enter(Zoom);
        Start();
        form.Lenses()->Position(2)->SetValue(925);
        form.Lenses()->Position(2)->SetValue(950);
        ASSERT_TRUE(modal.shown.empty());
        ASSERT_EQ(Recorded(), (std::vector<int>{19, 20}));
    }

    // Scripts the next showings of the range dialog; records the caption and edit texts
    // each showing starts with.
    void ScriptDialog(const std::vector<Pass>& passes) {
        for (const Pass& pass : passes) {
            modal.dialogs.push_back([this, pass](QDialog& shown) {
                auto& d = dynamic_cast<RangeDialog&>(shown);
                seen.push_back({d.windowTitle(), d.maxEdit->text(), d.minEdit->text()});
                if (pass.max)
                    d.maxEdit->setText(*pass.max);
                if (pass.min)
                    d.minEdit->setText(*pass.min);
                return pass.result;
            });
        }
    }

    QAction* RescaleItem(int n) const {
        return n == 1 ? form.Action(MainWindow::Command::RescaleTop)
                      : (n == 2 ? form.Action(MainWindow::Command::RescaleMiddle) : form.Action(MainWindow::Command::RescaleBottom));
    }
    const Graph& GraphOf(int n) {
        return n == 1 ? form.Experiments().GraphAt(1) : (n == 2 ? form.Experiments().GraphAt(2) : form.Experiments().GraphAt(3));
    }
    std::array<QImage, 3> GraphPictures() const {
        return {form.GraphPicture(1)->Picture().copy(), form.GraphPicture(2)->Picture().copy(),
                form.GraphPicture(3)->Picture().copy()};
    }

    std::vector<int> Recorded() const {
        std::vector<int> indexes;
        for (int k = 1; k <= DataSize; ++k) {
            if (form.Experiments().Point(k).Recorded)
                indexes.push_back(k);
        }
        return indexes;
    }

    std::vector<std::string> EnabledControls() const {
        std::vector<std::string> names;
        for (QWidget* w :
             std::initializer_list<QWidget*>{form.Lenses()->Position(1), form.Lenses()->Position(2), form.Lenses()->Position(3), form.Lenses()->Focal(1), form.Lenses()->Focal(2), form.Lenses()->Focal(3),
                                             form.Lenses()->InSystem(1), form.Lenses()->InSystem(2), form.Lenses()->InSystem(3), form.BenchPicture()}) {
            if (w->isEnabled())
                names.push_back(w->objectName().toStdString());
        }
        return names;
    }
    std::vector<std::string> EnabledMenus() const {
        const std::pair<QAction*, const char*> items[] = {
            {form.EditMenu()->menuAction(), "Edit"},
            {form.OptionsMenu()->menuAction(), "Options"},
            {form.Action(MainWindow::Command::RescaleTop), "top"},
            {form.Action(MainWindow::Command::RescaleMiddle), "middle"},
            {form.Action(MainWindow::Command::RescaleBottom), "bottom"}};
        std::vector<std::string> names;
        for (const auto& [action, name] : items) {
            if (action->isEnabled())
                names.push_back(name);
        }
        return names;
    }
    std::vector<std::string> ShownGraphs() const {
        std::vector<std::string> names;
        for (QWidget* w : {form.GraphPicture(1), form.GraphPicture(2), form.GraphPicture(3)}) {
            if (!w->isHidden())
                names.push_back(w->objectName().toStdString());
        }
        return names;
    }
    std::vector<QString> Texts() const {
        std::vector<QString> texts;
        for (const auto& s : modal.shown)
            texts.push_back(s.text);
        return texts;
    }

    struct Seen {
        QString caption, max, min;
    };

    platform::ScriptedModal modal;
    MainWindow form;
    std::vector<Seen> seen;
};

// Everything Start could touch, to show that a refused Start touched none of it.
struct Snapshot {
    bool operator==(const Snapshot&) const = default;

    bool running;
    double required;
    std::array<int32_t, 4> p2; // minimum, maximum, value, step
    std::vector<std::string> controls, menus, graphs;
    std::array<bool, 2> instructions;
    std::vector<int> recorded;
    QImage bench, scale;
};

Snapshot Take(const Window& w) {
    const MainWindow& f = w.form;
    return {f.Experiments().Running(),
            f.Bench().State().RequiredImagePos,
            {f.Lenses()->Position(2)->MinValue(), f.Lenses()->Position(2)->MaxValue(), f.Lenses()->Position(2)->Value(), f.Lenses()->Position(2)->Increment()},
            w.EnabledControls(),
            w.EnabledMenus(),
            w.ShownGraphs(),
            {!f.StartPanelOf(Page::Varifocal)->isHidden(), !f.StartPanelOf(Page::Zoom)->isHidden()},
            w.Recorded(),
            f.BenchPicture()->Picture().copy(),
            f.BenchScale()->Picture().copy()};
}

// Columns of `image` with a pixel of `colour` in rows [top, bottom).
std::vector<int> ColumnsWith(const QImage& image, QRgb colour, int top, int bottom) {
    std::vector<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = top; y < std::min(bottom, image.height()); ++y) {
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) {
                columns.push_back(x);
                break;
            }
        }
    }
    return columns;
}

bool Contains(const std::vector<int>& v, int x) {
    return std::find(v.begin(), v.end(), x) != v.end();
}

// The centre pixel of a marker of graph `g` at (x, y).
QRgb MarkerCentre(const Graph& g, double x, double y) {
    return g.Image->Picture().pixel(g.ScaleX(x), g.ScaleY(y));
}

} // namespace

// --- Start ---

TEST(Start, RefusesWithALensMissingOrNoRealImageAndChangesNothing) {
    const struct {
        const char* name;
        Page page;
        Lenses lenses;
        bool unticks3;
        QString message;
    } cases[] = {
        {"f2 = 0, varifocal", Varifocal, {200, 0, 200, 400, 900, 1200}, false, kMissing},
        {"f2 = 0, zoom", Zoom, {200, 0, 200, 400, 900, 1200}, false, kMissing},
        {"lens 3 unticked, varifocal", Varifocal, StartLenses, true, kMissing},
        {"lens 3 unticked, zoom", Zoom, StartLenses, true, kMissing},
        // A diverging lens 3 leaves only a virtual final image.
        {"no real image, varifocal", Varifocal, {200, 450, -200, 400, 900, 1200}, false, kNotReal},
        {"no real image, zoom", Zoom, {200, 450, -200, 400, 910, 1200}, false, kNotReal},
        // At 801 mm the image is real (M about 90000); on the grid, at 800, it is gone.
        {"lost on the grid, varifocal", Varifocal, {200, 450, 200, 400, 801, 1000}, false, kNotReal},
        {"lost on the grid, zoom", Zoom, {200, 450, 200, 400, 801, 1000}, false, kNotReal},
        {"lost on the grid, diverging lens 3", Zoom, {950, 500, -1650, 609, 973, 1624}, false,
         kNotReal},
        // Lens 2 may stand from 480 to 490 mm: no multiple of 25 in between.
        {"no grid room, varifocal", Varifocal, {200, 450, 200, 405, 485, 565}, false, kNoRoom},
        {"no grid room, zoom", Zoom, {200, 450, 200, 405, 485, 565}, false, kNoRoom},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Window w;
        w.Enter(c.page);
        w.Set(c.lenses);
        if (c.unticks3)
            w.form.Lenses()->InSystem(3)->SetChecked(false);
        const Snapshot before = Take(w);

        w.Start();

        ASSERT_EQ(w.modal.shown.size(), 1u);
        EXPECT_EQ(w.modal.shown[0].kind, MessageKind::Error);
        EXPECT_EQ(w.modal.shown[0].caption, "Error");
        EXPECT_EQ(w.modal.shown[0].text, c.message);
        EXPECT_EQ(w.modal.shown[0].buttons, MessageButtons::Ok);
        EXPECT_FALSE(w.form.Experiments().Running());
        EXPECT_TRUE(Take(w) == before);
        EXPECT_EQ(w.form.Lenses()->Position(2)->Value(), c.lenses.p2) << "lens 2 stays off the grid";
    }
}

TEST(Start, PutsLens2OnTheGridAndRecordsThatMove) {
    Window w;
    w.Enter(Varifocal);
    w.form.Lenses()->Position(2)->SetMinValue(485);
    w.form.Lenses()->Position(2)->SetMaxValue(1130);
    w.form.Lenses()->Position(2)->SetValue(910);

    w.Start();

    EXPECT_EQ(w.form.Lenses()->Position(2)->MinValue(), 500);
    EXPECT_EQ(w.form.Lenses()->Position(2)->MaxValue(), 1125);
    EXPECT_EQ(w.form.Lenses()->Position(2)->Value(), 900);
    EXPECT_EQ(w.Recorded(), std::vector<int>{17}); // (900 - 500) / 25 + 1
    EXPECT_EQ(w.form.Experiments().Point(17).P2, 900);
    EXPECT_EQ(XRange(w.form.Experiments().GraphAt(1)), (Range{500, 1275}));
    EXPECT_EQ(XRange(w.form.Experiments().GraphAt(2)), (Range{500, 1275}));
    for (const int32_t expected : {925, 950}) {
        QTest::keyClick(w.form.Lenses()->Position(2), Qt::Key_Up);
        EXPECT_EQ(w.form.Lenses()->Position(2)->Value(), expected);
    }
    EXPECT_EQ(w.Recorded(), (std::vector<int>{17, 18, 19}));
}

TEST(Start, SetsUpTheGraphsFromTheStartValues) {
    // R = 1575 mm on both pages; lens 2 travels 475..1125 mm; lens 3 at 1200 mm (1201 after
    // the zoom search).
    const struct {
        Page page;
        Range top, middle;
        std::optional<Range> bottom;
    } cases[] = {
        {Varifocal, {-1, 1}, {1000, 2000}, {}},
        {Zoom, {-1, 1}, {1180, 2360}, Range{900, 1800}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        Window w;
        w.Enter(c.page);

        w.Start();

        ASSERT_TRUE(w.modal.shown.empty());
        EXPECT_EQ(YRange(w.form.Experiments().GraphAt(1)), c.top);
        EXPECT_EQ(YRange(w.form.Experiments().GraphAt(2)), c.middle);
        EXPECT_EQ(XRange(w.form.Experiments().GraphAt(1)), (Range{475, 1275}));
        EXPECT_EQ(XRange(w.form.Experiments().GraphAt(2)), (Range{475, 1275}));
        EXPECT_EQ(w.form.Experiments().GraphAt(3).Active, c.bottom.has_value());
        if (c.bottom) {
            EXPECT_EQ(YRange(w.form.Experiments().GraphAt(3)), *c.bottom);
            EXPECT_EQ(XRange(w.form.Experiments().GraphAt(3)), (Range{475, 1275}));
        }
    }
}

TEST(Start, TakesTheVarifocalTopRangeFromTheMagnification) {
    const struct {
        const char* name;
        Lenses lenses;
        std::optional<double> magnification; // after Start; none: no real final image
        bool exact;                          // else to within 1e-4
        Range top;
    } cases[] = {
        {"1.125", StartLenses, 1.125, false, {-1, 1}},
        {"-0.6: an empty range", {200, -50, 100, 400, 725, 1000}, -0.6154, false, {-1, 0}},
        {"-2.7: maximum below minimum", {200, -50, 300, 400, 725, 1100}, -2.6667, false, {-1, -3}},
        {"2.5: half to even", {50, -500, 350, 500, 700, 950}, 2.5, true, {-1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Window w;
        w.Enter(Varifocal);
        w.Set(c.lenses);

        w.Start();

        ASSERT_TRUE(w.modal.shown.empty());
        const optics::BenchState& bench = w.form.Bench().State();
        if (c.magnification) {
            ASSERT_GE(bench.FinalImage, 1);
            EXPECT_NEAR(bench.Images[bench.FinalImage].Magnification, *c.magnification,
                        c.exact ? 0 : 1e-4);
        } else {
            EXPECT_EQ(bench.FinalImage, 0);
        }
        EXPECT_EQ(YRange(w.form.Experiments().GraphAt(1)), c.top);
    }
}

// --- Lenses keep their bench and their spacing ---

// 75 <= p1, p1 + 75 <= p2, p2 + 75 <= p3 <= 2000, whoever moved the lenses.
::testing::AssertionResult OnTheBench(const MainWindow& f) {
    const int32_t a = f.Lenses()->Position(1)->Value(), b = f.Lenses()->Position(2)->Value(), c = f.Lenses()->Position(3)->Value();
    if (75 <= a && a + 75 <= b && b + 75 <= c && c <= 2000 && f.Bench().State().Lens3Pos == c)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "positions " << a << ", " << b << ", " << c << ", lens 3 at " << f.Bench().State().Lens3Pos;
}

TEST(Limits, AZoomRunNeverPushesLens3OffTheBenchOrLens2IntoIt) {
    // Lens 3 starts 3 mm from the end of its travel; each step of lens 2 towards it makes the
    // search push lens 3 further out, until lens 3 reaches 2000 mm and lens 2 can go no
    // further than 1925 mm.
    Window w;
    w.Enter(Zoom);
    w.Set({150, 1650, 1706, 407, 1876, 1997});
    w.Start();
    ASSERT_TRUE(w.form.Experiments().Running());
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(testing::Message() << "Up " << step + 1);
        w.modal.answers = {Yes};
        QTest::keyClick(w.form.Lenses()->Position(2), Qt::Key_Up);
        EXPECT_TRUE(OnTheBench(w.form));
        EXPECT_LE(w.form.Lenses()->Position(3)->MinValue(), w.form.Lenses()->Position(3)->MaxValue());
        EXPECT_FALSE(w.form.Bench().State().Solving);
    }
    EXPECT_EQ(w.form.Lenses()->Position(2)->Value(), 1925);
    EXPECT_EQ(w.form.Lenses()->Position(3)->Value(), 2000);
    EXPECT_EQ(w.form.Lenses()->Position(2)->MaxValue(), 1925);
    for (int k : w.Recorded()) {
        EXPECT_GE(w.form.Experiments().Point(k).P3, 75) << k;
        EXPECT_LE(w.form.Experiments().Point(k).P3, 2000) << k;
        EXPECT_LE(w.form.Experiments().Point(k).P2 + 75, w.form.Experiments().Point(k).P3) << k;
    }
}

TEST(Limits, AKeyNeverMovesALensAgainstItsDirection) {
    // On the zoom page lens 2's maximum is rounded down to the 25 mm grid. Lens 1 at 401,
    // lens 2 at its minimum 476 and lens 3 at its minimum 551 leave lens 2 the range
    // 476..475: no position at all.
    Window w;
    w.Enter(Zoom);
    QTest::keyClick(w.form.Lenses()->Position(1), Qt::Key_Up);
    ASSERT_EQ(w.form.Lenses()->Position(1)->Value(), 401);
    w.form.Lenses()->Position(2)->SetValue(0);
    ASSERT_EQ(w.form.Lenses()->Position(2)->Value(), 476);
    w.form.Lenses()->Position(3)->SetValue(0);
    ASSERT_EQ(w.form.Lenses()->Position(3)->Value(), 551);
    EXPECT_EQ(w.form.Lenses()->Position(2)->MinValue(), 476);
    EXPECT_EQ(w.form.Lenses()->Position(2)->MaxValue(), 475);
    EXPECT_FALSE(w.form.Lenses()->Position(2)->isEnabled());

    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down}) {
        w.form.Lenses()->Position(2)->stepBy(key == Qt::Key_Up ? 1 : -1);
        EXPECT_EQ(w.form.Lenses()->Position(2)->Value(), 476);
        EXPECT_TRUE(OnTheBench(w.form));
    }

    // A lens above a maximum that shrank under it: Up leaves it, Down moves it down.
    Window v;
    v.Enter(RayTracing);
    v.Set({200, 450, 200, 400, 1130, 1205});
    v.Enter(Zoom);
    ASSERT_EQ(v.form.Lenses()->Position(2)->MaxValue(), 1125);
    v.form.Lenses()->Position(2)->stepBy(1);
    EXPECT_EQ(v.form.Lenses()->Position(2)->Value(), 1130);
    v.form.Lenses()->Position(2)->stepBy(-1);
    EXPECT_EQ(v.form.Lenses()->Position(2)->Value(), 1125);
    EXPECT_TRUE(OnTheBench(v.form));
}

TEST(Start, SettlesATypedFocalLengthBeforeTakingTheImagePosition) {
    // 5000 typed into lens 2's focal length and not yet left: Start takes it as the 2000 mm
    // it becomes, and holds the image that 2000 mm forms.
    Window w;
    w.Enter(Zoom);
    QLineEdit* editor = w.form.Lenses()->Focal(2)->findChild<QLineEdit*>();
    editor->selectAll();
    QTest::keyClicks(w.form.Lenses()->Focal(2), QStringLiteral("5000"));
    ASSERT_EQ(w.form.Lenses()->Focal(2)->Value(), 5000);

    w.Start();

    EXPECT_EQ(w.form.Lenses()->Focal(2)->text(), QStringLiteral("2000"));
    EXPECT_EQ(w.form.Bench().State().Lens[2].Focal, 2000);
    ASSERT_TRUE(w.form.Experiments().Running());
    const auto [position, magnification] = ThinLensImage({{{400, 200}, {900, 2000}, {1200, 200}}});
    EXPECT_NEAR(w.form.Bench().State().RequiredImagePos, position, 1e-9);
}

// --- The data table ---

TEST(Recording, EntriesFollowTheGridPositionOfLens2) {
    Window w;
    w.Enter(Varifocal);
    w.Start(); // lens 2 already on the grid: nothing recorded
    ASSERT_EQ(w.form.Lenses()->Position(2)->MinValue(), 475);
    ASSERT_TRUE(w.Recorded().empty());

    w.form.Lenses()->Position(2)->SetValue(475);
    w.form.Lenses()->Position(2)->SetValue(500);
    EXPECT_EQ(w.Recorded(), (std::vector<int>{1, 2}));
    EXPECT_EQ(w.form.Experiments().Point(1).P2, 475);
    EXPECT_EQ(w.form.Experiments().Point(2).P2, 500);

    // Coming back overwrites the entry.
    w.form.Lenses()->Position(2)->SetValue(525); // entry 3, away from entry 1
    w.form.Lenses()->Position(2)->SetValue(475);
    const optics::TImageState& image = w.form.Bench().State().Images[w.form.Bench().State().FinalImage];
    EXPECT_EQ(w.form.Experiments().Point(1).M, image.Magnification);
    EXPECT_EQ(w.form.Experiments().Point(1).PI, image.Position);
    EXPECT_EQ(w.Recorded(), (std::vector<int>{1, 2, 3}));
}

TEST(Recording, NeverWritesAnIndexOutsideTheTableNorPlotsWhatItCannotStore) {
    const struct {
        const char* name;
        int32_t min, max, value, shown;
    } cases[] = {
        {"beyond entry 80", -2000, 1125, 925, 925}, // (925 + 2000) / 25 + 1 = 118
        {"one position only", 1000, 1000, 925, 1000}, // equal limits hold lens 2 at 1000
        {"no position at all", 1000, 975, 925, 900},  // crossed limits refuse the write
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Window w;
        w.Enter(Varifocal);
        w.Start();
        w.form.Lenses()->Position(2)->SetMinValue(c.min);
        w.form.Lenses()->Position(2)->SetMaxValue(c.max);
        const std::array<QImage, 3> graphs = w.GraphPictures();

        w.form.Lenses()->Position(2)->SetValue(c.value);

        ASSERT_EQ(w.form.Lenses()->Position(2)->Value(), c.shown);
        ASSERT_GE(w.form.Bench().State().FinalImage, 1);
        const std::vector<int> expected =
            c.shown == c.min ? std::vector<int>{1} : std::vector<int>{};
        EXPECT_EQ(w.Recorded(), expected);
        if (expected.empty()) {
            EXPECT_TRUE(w.GraphPictures() == graphs) << "a marker without a table entry";
        }
    }
}

TEST(Recording, TheGraphsShowExactlyTheTable) {
    // Back at 925 mm the search starts from lens 3's new place and stops elsewhere within
    // the tolerance: the entry is replaced, and so is its marker.
    Window w;
    w.Enter(Zoom);
    w.Start();
    w.form.Lenses()->Position(2)->SetValue(925);
    const DataPoint first = w.form.Experiments().Point(19);
    w.form.Lenses()->Position(2)->SetValue(950);
    w.form.Lenses()->Position(2)->SetValue(925);
    ASSERT_TRUE(w.modal.shown.empty());
    ASSERT_EQ(w.Recorded(), (std::vector<int>{19, 20}));
    ASSERT_NE(w.form.Experiments().Point(19).P3, first.P3) << "the case no longer replaces the entry";

    const std::array<QImage, 3> shown = w.GraphPictures();
    for (int n = 1; n <= 3; ++n)
        w.form.Experiments().ReplotGraph(n);
    const std::array<QImage, 3> replotted = w.GraphPictures();
    for (int n = 0; n < 3; ++n)
        EXPECT_TRUE(shown[n] == replotted[n]) << "graph " << n + 1;
}

TEST(Recording, EnteringThePageAgainEmptiesTheTableAndHidesTheGraphs) {
    for (const Page page : {Varifocal, Zoom}) {
        SCOPED_TRACE(page);
        Window w;
        w.Enter(page);
        w.Start();
        w.form.Lenses()->Position(2)->SetValue(925);
        ASSERT_FALSE(w.Recorded().empty());
        ASSERT_FALSE(w.ShownGraphs().empty());

        w.Enter(RayTracing);
        w.Enter(page);

        EXPECT_TRUE(w.Recorded().empty());
        EXPECT_TRUE(w.ShownGraphs().empty());
        EXPECT_TRUE(w.EnabledMenus().empty());
        EXPECT_FALSE(w.form.Experiments().Running());
        EXPECT_FALSE((page == Varifocal ? w.form.StartPanelOf(Page::Varifocal) : w.form.StartPanelOf(Page::Zoom))->isHidden());
        EXPECT_EQ(w.EnabledControls().size(), 10u);
    }
}

TEST(Recording, VarifocalLeavesTheBottomGraphAndLens3Alone) {
    Window w;
    w.Enter(Varifocal);

    w.Start();
    EXPECT_TRUE(w.form.Experiments().Running());
    EXPECT_EQ(w.EnabledControls(), std::vector<std::string>{"lens2Position"});
    EXPECT_EQ(w.EnabledMenus(), (std::vector<std::string>{"Edit", "Options", "top", "middle"}));
    EXPECT_EQ(w.ShownGraphs(), (std::vector<std::string>{"topGraph", "middleGraph"}));
    EXPECT_TRUE(w.form.StartPanelOf(Page::Varifocal)->isHidden());
    for (const int32_t p2 : {925, 950, 875})
        w.form.Lenses()->Position(2)->SetValue(p2);

    EXPECT_EQ(w.Recorded(), (std::vector<int>{17, 19, 20}));
    EXPECT_FALSE(w.form.Experiments().GraphAt(3).Active);
    EXPECT_EQ(w.ShownGraphs(), (std::vector<std::string>{"topGraph", "middleGraph"}));
    EXPECT_FALSE(w.form.Action(MainWindow::Command::RescaleBottom)->isEnabled());
    EXPECT_EQ(w.form.Lenses()->Position(3)->Value(), 1200);
    for (int k = 1; k <= DataSize; ++k)
        EXPECT_EQ(w.form.Experiments().Point(k).P3, 0) << k; // never written
}

// --- The zoom search ---

TEST(Zoom, StartFromTheStartValuesConvergesInOneMove) {
    Window w;
    w.Enter(Zoom);
    ASSERT_TRUE(ColumnsWith(w.form.BenchScale()->Picture(), Blue, 0, 45).empty());

    w.Start();

    EXPECT_TRUE(w.modal.shown.empty());
    EXPECT_EQ(w.form.Lenses()->Position(3)->Value(), 1201);
    EXPECT_EQ(w.form.Bench().State().Lens3Pos, 1201);
    EXPECT_EQ(w.form.StatusLine()->text(), "Upright image at 1575.2 mm with magnification 1.120");
    EXPECT_NEAR(w.form.Bench().State().RequiredImagePos, 1575.0, 1e-9);
    EXPECT_TRUE(w.form.Experiments().Running());
    EXPECT_FALSE(w.form.Bench().State().Solving);
    EXPECT_EQ(w.EnabledControls(), std::vector<std::string>{"lens2Position"});
    EXPECT_EQ(w.EnabledMenus(),
              (std::vector<std::string>{"Edit", "Options", "top", "middle", "bottom"}));
    EXPECT_EQ(w.ShownGraphs(), (std::vector<std::string>{"topGraph", "middleGraph", "bottomGraph"}));
    EXPECT_TRUE(w.form.StartPanelOf(Page::Zoom)->isHidden());
    EXPECT_TRUE(w.Recorded().empty());

    // The required position: a dotted blue mark on the scale with its caption below it,
    // and a dotted blue line through the bench.
    const int column = w.form.Bench().View().BenchX(w.form.Bench().State().RequiredImagePos);
    EXPECT_EQ(ColumnsWith(w.form.BenchScale()->Picture(), Blue, 0, 26), std::vector<int>{column});
    EXPECT_GT(ColumnsWith(w.form.BenchScale()->Picture(), Blue, 30, 45).size(), 50u);
    EXPECT_TRUE(Contains(ColumnsWith(w.form.BenchPicture()->Picture(), Blue, 0, 237), column));
}

TEST(Zoom, AFailedSearchAtStartLeavesTheRetryState) {
    const struct {
        const char* name;
        Lenses lenses;
        std::vector<MessageResult> answers;
        std::vector<QString> texts;
        bool running;
        int32_t lens3;
    } cases[] = {
        {"Yes keeps the system", Unsolvable, {Yes}, {kSearchFailed}, true, 1001},
        {"No, then Cancel", Unsolvable, {No, Cancel}, {kSearchFailed, kReallyChange}, true, 1001},
        // The page entered afresh: every lens control usable again.
        {"No, then Yes", Unsolvable, {No, Yes}, {kSearchFailed, kReallyChange}, false, 1001},
        // Lens 3 stands at the image of lens 2; 1 mm further that image lies inside its
        // focal length and the final image is virtual.
        {"image lost", {200, 450, 200, 400, 500, 680}, {Yes}, {kSearchFailed}, true, 681},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Window w;
        w.Enter(Zoom);
        w.Set(c.lenses);
        w.modal.answers.assign(c.answers.begin(), c.answers.end());

        w.Start();

        EXPECT_EQ(w.Texts(), c.texts);
        for (size_t i = 0; i < w.modal.shown.size(); ++i) {
            EXPECT_EQ(w.modal.shown[i].kind, MessageKind::Warning);
            EXPECT_EQ(w.modal.shown[i].buttons,
                      i == 0 ? MessageButtons::YesNo : MessageButtons::YesCancel);
        }
        EXPECT_TRUE(w.modal.answers.empty());
        EXPECT_EQ(w.form.Experiments().Running(), c.running);
        EXPECT_FALSE(w.form.Bench().State().Solving);
        EXPECT_EQ(w.form.Lenses()->Position(3)->Value(), c.lens3);
        EXPECT_EQ(w.form.Bench().State().Lens3Pos, c.lens3);
        EXPECT_FALSE(w.form.StartPanelOf(Page::Zoom)->isHidden());
        if (c.running)
            EXPECT_EQ(w.EnabledControls(), (std::vector<std::string>{"lens2Position", "benchPicture"}));
        else
            EXPECT_EQ(w.EnabledControls().size(), 10u);
        EXPECT_TRUE(w.ShownGraphs().empty());
        EXPECT_TRUE(w.EnabledMenus().empty());
        EXPECT_TRUE(w.Recorded().empty());
    }
}

// Start moves lens 2 from 624 onto the grid at 600 mm; the search that this move runs fails,
// and the user has the page entered afresh. Start must not go on to draw the graphs of an
// experiment that is no longer running (a random session once left Copy data enabled and
// lenses 1 and 3 free here).
TEST(Zoom, TheFailedSearchOfLens2sMoveOntoTheGridCanEndStart) {
    Window w;
    w.Enter(Zoom);
    w.Set({2000, 910, 1950, 525, 624, 1011});
    w.modal.answers = {No, Yes};

    w.Start();

    EXPECT_EQ(w.Texts(), (std::vector<QString>{kSearchFailed, kReallyChange}));
    EXPECT_FALSE(w.form.Experiments().Running());
    EXPECT_FALSE(w.form.Bench().State().Solving);
    EXPECT_EQ(w.form.Lenses()->Position(2)->Value(), 600);
    EXPECT_FALSE(w.form.StartPanelOf(Page::Zoom)->isHidden());
    EXPECT_EQ(w.EnabledControls().size(), 10u) << "the page as its entry leaves it";
    EXPECT_TRUE(w.ShownGraphs().empty());
    EXPECT_TRUE(w.EnabledMenus().empty());
    EXPECT_TRUE(w.Recorded().empty());
}

TEST(Zoom, AFailedSearchDuringAStepRecordsNoPoint) {
    const struct {
        const char* name;
        std::vector<MessageResult> answers;
        std::vector<QString> texts;
        bool running;
        std::vector<int> recorded;
    } cases[] = {
        {"Yes", {Yes}, {kSearchFailed}, true, {18, 19}},
        {"No, then Cancel", {No, Cancel}, {kSearchFailed, kReallyChange}, true, {18, 19}},
        {"No, then Yes", {No, Yes}, {kSearchFailed, kReallyChange}, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Window w;
        w.Enter(Zoom);
        w.Start();
        w.form.Lenses()->Position(2)->SetValue(925);
        w.form.Lenses()->Position(2)->SetValue(900);
        ASSERT_TRUE(w.modal.shown.empty());
        ASSERT_EQ(w.Recorded(), (std::vector<int>{18, 19}));
        const auto pictures = w.GraphPictures();
        w.modal.answers.assign(c.answers.begin(), c.answers.end());

        w.form.Lenses()->Position(2)->SetValue(875); // no lens-3 position within the 301 moves

        EXPECT_EQ(w.Texts(), c.texts);
        EXPECT_EQ(w.Recorded(), c.recorded);
        EXPECT_EQ(w.form.Experiments().Running(), c.running);
        EXPECT_FALSE(w.form.Bench().State().Solving);
        EXPECT_EQ(w.form.Bench().State().Lens3Pos, w.form.Lenses()->Position(3)->Value());
        if (c.running) {
            EXPECT_TRUE(w.GraphPictures() == pictures) << "no marker for the failed step";
            EXPECT_EQ(w.ShownGraphs().size(), 3u);
            EXPECT_EQ(w.EnabledMenus().size(), 5u);
        } else {
            EXPECT_TRUE(w.ShownGraphs().empty());
            EXPECT_TRUE(w.EnabledMenus().empty());
            EXPECT_FALSE(w.form.StartPanelOf(Page::Zoom)->isHidden());
        }
    }
}

// --- Rescale ---

TEST(Rescale, TheDialogDecidesTheNewRange) {
    const struct {
        const char* name;
        int graph;
        std::vector<Pass> passes;
        std::vector<QString> warnings;
        std::optional<Range> result; // none: the graph is left as it was
    } cases[] = {
        {"OK", 2, {{"2000", "1000", OK}}, {}, Range{1000, 2000}},
        {"refused, OK", 1, {{"1", "2", OK}, {"3", {}, OK}}, {kNotAbove}, Range{2, 3}},
        {"unreadable, OK", 3, {{"x", {}, OK}, {"1500", "900", OK}}, {kInvalid}, Range{900, 1500}},
        {"cancelled", 1, {{"5", "-5", Esc}}, {}, {}},
        {"refused, cancelled", 2, {{"1", "1", OK}, {{}, {}, Esc}}, {kNotAbove}, {}},
        {"unreadable min, cancelled", 3, {{"1900", "?", OK}, {{}, {}, Esc}}, {kInvalid}, {}},
    };
    const char* const captions[] = {"Top graph", "Middle graph", "Bottom graph"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Window w;
        w.RecordZoomRun();
        const Graph& g = w.GraphOf(c.graph);
        const Range x = XRange(g);
        const Range y = YRange(g);
        const auto pictures = w.GraphPictures();
        w.ScriptDialog(c.passes);

        w.RescaleItem(c.graph)->trigger();

        EXPECT_EQ(w.Texts(), c.warnings);
        ASSERT_EQ(w.seen.size(), c.passes.size());
        EXPECT_EQ(w.seen[0].caption, captions[c.graph - 1]);
        EXPECT_EQ(XRange(g), x);
        EXPECT_EQ(YRange(g), c.result.value_or(y));
        const auto after = w.GraphPictures();
        for (int n = 1; n <= 3; ++n) {
            const bool same = after[n - 1] == pictures[n - 1];
            EXPECT_EQ(same, n != c.graph || !c.result) << "graph " << n;
        }
    }
}

TEST(Rescale, OKWithoutEditsKeepsTheRangeToFourDigits) {
    Window w;
    w.RecordZoomRun();
    const char separator = (*w.form.Ranges()).DecimalSeparator();
    auto local = [separator](QString text) { return text.replace('.', separator); };
    w.ScriptDialog({{local("2.34567"), local("-1.23456"), OK}});
    w.form.Action(MainWindow::Command::RescaleTop)->trigger();
    ASSERT_EQ(YRange(w.form.Experiments().GraphAt(1)), (Range{-1.23456, 2.34567}));

    w.ScriptDialog({{{}, {}, OK}});
    w.form.Action(MainWindow::Command::RescaleTop)->trigger();

    ASSERT_EQ(w.seen.size(), 2u);
    EXPECT_EQ(w.seen[1].max, local("2.346"));
    EXPECT_EQ(w.seen[1].min, local("-1.235"));
    EXPECT_EQ(YRange(w.form.Experiments().GraphAt(1)), (Range{-1.235, 2.346}));
}

TEST(Rescale, ReplotsEveryRecordedPointInTheNewRange) {
    const struct {
        int graph;
        double DataPoint::*value;
        QRgb colour;
        Range range;
    } cases[] = {
        {1, &DataPoint::M, Red, {0, 2}},
        {2, &DataPoint::PI, Blue, {1400, 1700}},
        {3, &DataPoint::P3, Purple, {1100, 1400}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.graph);
        Window w;
        w.Enter(Zoom);
        w.form.Lenses()->Position(2)->SetValue(910);
        // Putting lens 2 on the grid records 900 mm before the graphs are drawn; they show it
        // from the start.
        w.Start();
        w.form.Lenses()->Position(2)->SetValue(925);
        ASSERT_TRUE(w.modal.shown.empty());
        ASSERT_EQ(w.Recorded(), (std::vector<int>{18, 19}));
        const Graph& g = w.GraphOf(c.graph);
        const DataPoint first = w.form.Experiments().Point(18);
        EXPECT_EQ(MarkerCentre(g, first.P2, first.*c.value), c.colour);
        const Range x = XRange(g);
        w.ScriptDialog({{QString::number(c.range.max), QString::number(c.range.min), OK}});

        w.RescaleItem(c.graph)->trigger();
        w.form.Lenses()->Position(2)->SetValue(950); // plotted in the new range

        EXPECT_EQ(XRange(g), x);
        EXPECT_EQ(YRange(g), c.range);
        ASSERT_EQ(w.Recorded(), (std::vector<int>{18, 19, 20}));
        for (const int k : w.Recorded()) {
            const DataPoint& point = w.form.Experiments().Point(k);
            EXPECT_EQ(MarkerCentre(g, point.P2, point.*c.value), c.colour) << "entry " << k;
        }
    }
}

TEST(Rescale, ClickingTheMiddleGraphIsTheMenuCommand) {
    Window w;
    w.RecordZoomRun();
    w.ScriptDialog({{"2000", "1000", OK}});
    w.form.Action(MainWindow::Command::RescaleMiddle)->trigger();
    const QImage byMenu = w.form.GraphPicture(2)->Picture().copy();
    w.ScriptDialog({{"3000", "500", OK}});
    w.form.Action(MainWindow::Command::RescaleMiddle)->trigger();
    ASSERT_FALSE(w.form.GraphPicture(2)->Picture() == byMenu);
    w.ScriptDialog({{"2000", "1000", OK}});

    QTest::mouseClick(w.form.GraphPicture(2), Qt::LeftButton, {}, QPoint(100, 80));

    ASSERT_EQ(w.seen.size(), 3u);
    EXPECT_EQ(w.seen[2].caption, "Middle graph");
    EXPECT_EQ(YRange(w.form.Experiments().GraphAt(2)), (Range{1000, 2000}));
    EXPECT_TRUE(w.form.GraphPicture(2)->Picture() == byMenu);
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
        Page page;
        std::vector<int32_t> moves; // of lens 2, after Start
        std::vector<int32_t> lens3; // where the search leaves lens 3 after each move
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
        Window w;
        w.Enter(c.page);
        w.Start();
        for (size_t i = 0; i < c.moves.size(); ++i) {
            w.form.Lenses()->Position(2)->SetValue(c.moves[i]);
            if (!c.lens3.empty()) {
                ASSERT_EQ(w.form.Lenses()->Position(3)->Value(), c.lens3[i]);
            }
        }
        ASSERT_TRUE(w.modal.shown.empty());
        ASSERT_EQ(w.Recorded(), c.recorded);

        QString expected;
        for (const Line& line : c.lines) {
            const double p3 = line.p3 ? Number(line.p3) : 1200.0;
            const auto [position, magnification] =
                ThinLensImage({{{400, 200}, {Number(line.p2), 450}, {p3, 200}}});
            EXPECT_TRUE(FourDigitsOf(magnification, line.m));
            EXPECT_TRUE(FourDigitsOf(position, line.pi));
            std::string text = std::string(line.p2) + '\t' + line.m + '\t' + line.pi;
            if (line.p3)
                text += std::string("\t") + line.p3;
            expected += QString::fromStdString(text) + QStringLiteral("\r\n");
        }
        expected.replace('.', platform::SystemDecimalSeparator());
        QGuiApplication::clipboard()->setText(QStringLiteral("stale"));

        w.form.Action(MainWindow::Command::CopyData)->trigger();

        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), expected.toStdString());
    }
}

TEST(CopyData, WritesFourDigitsWithTheGivenSeparator) {
    const struct {
        Page page;
        char separator;
        const char* text;
    } cases[] = {
        {Varifocal, '.', "1.235E4\t0.05\t-0.6\r\n"},
        {Zoom, '.', "1.235E4\t0.05\t-0.6\t1E5\r\n"},
        {Zoom, ',', "1,235E4\t0,05\t-0,6\t1E5\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::array<DataPoint, DataSize> table{};
        table[4] = {12345, 0.05, -0.6, 99999, true};

        EXPECT_EQ(DataTableText(table, c.page == Zoom, c.separator).toStdString(), c.text);
    }
}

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
        Window w;
        w.RecordZoomRun();
        for (int n = 1; n <= 3; ++n) {
            w.ScriptDialog({{c.max, c.min, OK}});
            w.RescaleItem(n)->trigger();
            EXPECT_EQ(YRange(w.GraphOf(n)), (Range{Number(c.min), Number(c.max)}));
        }
        w.form.Lenses()->Position(2)->SetValue(975);
        w.ScriptDialog({{{}, {}, OK}});
        w.form.Action(MainWindow::Command::RescaleMiddle)->trigger();

        EXPECT_EQ(w.seen.back().max, c.shown);
        EXPECT_EQ(w.Recorded(), (std::vector<int>{19, 20, 21}));
        w.form.Action(MainWindow::Command::CopyData)->trigger();
        EXPECT_EQ(QGuiApplication::clipboard()->text().count(QStringLiteral("\r\n")), 3);
    }
}

TEST(Extremes, AFocalLengthOf1mm) {
    const struct {
        const char* name;
        Lenses lenses;
        double magnification; // at least this large before Start
    } cases[] = {
        {"lens 1", {1, 450, 200, 400, 900, 1200}, 0},
        {"lens 2", {200, 1, 200, 400, 900, 1200}, 0},
        {"lens 3", {200, 450, 1, 400, 900, 1200}, 0},
        // The image of lens 2 lies 0.5 um outside the focal length of lens 3: M = 1793.
        {"lens 3 magnifying 1793 times", {200, 1793, 1, 400, 500, 758}, 1000},
    };
    for (const auto& c : cases) {
        for (const Page page : {Varifocal, Zoom}) {
            SCOPED_TRACE(std::string(c.name) + (page == Zoom ? ", zoom" : ", varifocal"));
            Window w;
            w.modal.answer = [](const auto&) { return Yes; };
            w.Enter(page);
            w.Set(c.lenses);
            ASSERT_GE(w.form.Bench().State().FinalImage, 1);
            ASSERT_GE(std::fabs(w.form.Bench().State().Images[w.form.Bench().State().FinalImage].Magnification),
                      c.magnification);

            w.Start();
            for (int step = 0; step < 3; ++step)
                QTest::keyClick(w.form.Lenses()->Position(2), Qt::Key_Up);
            for (int n = 1; n <= (page == Zoom ? 3 : 2); ++n) {
                w.ScriptDialog({{{}, {}, OK}});
                w.RescaleItem(n)->trigger();
            }
            QGuiApplication::clipboard()->setText(QStringLiteral("stale"));
            w.form.Action(MainWindow::Command::CopyData)->trigger();

            EXPECT_FALSE(w.form.Bench().State().Solving);
            EXPECT_EQ(w.form.Bench().State().Lens3Pos, w.form.Lenses()->Position(3)->Value());
            const std::vector<int> recorded = w.Recorded();
            for (const int k : recorded) {
                const DataPoint& point = w.form.Experiments().Point(k);
                EXPECT_EQ(point.P2, w.form.Lenses()->Position(2)->MinValue() + 25 * (k - 1)) << k;
                EXPECT_TRUE(std::isfinite(point.M) && std::isfinite(point.PI)) << k;
            }
            if (w.form.Experiments().Running()) {
                EXPECT_EQ(QGuiApplication::clipboard()->text().count(QStringLiteral("\r\n")),
                          static_cast<qsizetype>(recorded.size()));
            }
        }
    }
}

TEST(Extremes, ASearchThatWalksLens3ToItsLimit) {
    Window w;
    w.Enter(Zoom);
    w.Set({200, -450, 400, 400, 525, 1900});
    w.Start();
    ASSERT_TRUE(w.modal.shown.empty());
    ASSERT_EQ(w.form.Lenses()->Position(3)->Value(), 1901);
    w.modal.answers = {Yes};

    w.form.Lenses()->Position(2)->SetValue(500);

    EXPECT_EQ(w.Texts(), std::vector<QString>{kSearchFailed});
    EXPECT_EQ(w.form.Lenses()->Position(3)->Value(), 2000);
    EXPECT_EQ(w.form.Bench().State().Lens3Pos, 2000);
    EXPECT_FALSE(w.form.Bench().State().Solving);
    EXPECT_TRUE(w.form.Experiments().Running());
    EXPECT_TRUE(w.Recorded().empty());
}
