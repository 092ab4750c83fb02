// The bench view on the desktop's canvas: mapping between millimetres and pixels, the figures
// it draws, erase-by-redraw in not-xor mode, and the lens glyphs and trace it remembers.
#include "pictures/benchview.h"

#include "numbers/numbers.h"
#include "pictures/colours.h"
#include "platform/imagecontrol.h"

#include "figurescenes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

using pictures::BenchView;

constexpr QRgb White = 0xffffffffu;
constexpr QRgb Black = 0xff000000u;
constexpr QRgb Green = 0xff008000u;
constexpr QRgb Blue = 0xff0000ffu;
constexpr QRgb Navy = 0xff000080u;

// A bench picture and its scale strip, as the main window lays them out.
struct Bench {
    Bench(int width, int height = 237)
        : image(nullptr, width, height), strip(nullptr, width, 45),
          view(&image.Canvas(), &strip.Canvas(), EnglishBenchTexts()) {}
    void NotXor() { image.Canvas().SetPenMode(platform::PenMode::NotXor); }
    QRgb At(int x, int y) const { return image.Picture().pixel(x, y); }

    platform::ImageControl image;
    platform::ImageControl strip;
    BenchView view;
};

struct Box {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN; // inclusive
    bool Empty() const { return left > right; }
};

// The smallest box holding every pixel that differs from `background`.
Box InkBox(const QImage& picture, QRgb background = White) {
    Box box;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != background) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

std::vector<int> ColumnsOnRow(const QImage& picture, int row, QRgb background = White) {
    std::vector<int> columns;
    for (int x = 0; x < picture.width(); ++x)
        if (picture.pixel(x, row) != background)
            columns.push_back(x);
    return columns;
}

optics::OneBased<optics::Ray, 3> Rays(std::vector<std::pair<double, double>> ends) {
    // Three rays from the object tip through fixed lens planes to the given end points.
    optics::OneBased<optics::Ray, 3> rays;
    for (int i = 1; i <= 3; ++i) {
        const auto [x, y] = ends[i - 1];
        rays[i][1] = {0, 25, 0};
        rays[i][2] = {400, 25 - 6.0 * i, 0};
        rays[i][3] = {900, -10.0 * i, 0};
        rays[i][4] = {1200, 5.0 * i, 0};
        rays[i][5] = {x, y, 0};
    }
    return rays;
}

// ---- Mapping ----

struct MappingCase {
    int width;
    char axis; // 'x': BenchX, 'y': BenchY, 'm': BenchMM
    long double in;
    int32_t expected;
};

TEST(BenchViewMapping, MapsMillimetresAndColumns) {
    const MappingCase cases[] = {
        {679, 'y', 0, 118}, // 118.5 goes to the even 118: the optic axis
        {679, 'y', 25, 89}, // the object's tip
        {679, 'y', 100, 0},
        {679, 'y', -100, 237},
        {679, 'x', 0, 20},
        {679, 'x', 1500, 350}, // 349.5 goes to the even 350
        {679, 'x', 3000, 679}, // one past the last column
        {679, 'm', 20, 0},
        {679, 'm', 350, 1502},
        {408, 'x', 1500, 214},
        {408, 'm', 214, 1500},
        {679, 'x', -3000, -639}, // nothing is clamped to the picture
        {679, 'y', 1e12L, INT32_MIN},
        {679, 'y', -1e12L, INT32_MAX},
        {679, 'x', 1e300L, INT32_MAX},
    };
    for (const MappingCase& c : cases) {
        Bench bench(c.width);
        const int32_t got = c.axis == 'x'   ? bench.view.BenchX(c.in)
                            : c.axis == 'y' ? bench.view.BenchY(c.in)
                                            : bench.view.BenchMM(static_cast<int32_t>(c.in));
        EXPECT_EQ(got, c.expected)
            << c.axis << "(" << static_cast<double>(c.in) << ") at W " << c.width;
    }
}

// The columns and rows are worked out quickly in double precision where that cannot change
// the whole number: the result always equals the extended sum rounded half to even, for
// values all over the bench and just either side of every half.
TEST(BenchViewMapping, QuickMappingEqualsTheExtendedSums) {
    for (const int width : {679, 408, 1358, 30020}) {
        Bench bench(width);
        const long double w = width, h = bench.view.Bench()->DrawingHeight();
        const auto column = [&](long double x) { return numbers::RoundToInt((w - 20) * (x / 3000) + 20); };
        const auto row = [&](long double y) { return numbers::RoundToInt((1 - y / 100) * (h / 2)); };
        std::vector<long double> xs, ys;
        for (int k = -400; k <= 3400; ++k) {
            // The position whose column is k + 0.5 exactly, and its neighbours.
            const double half = (k + 0.5 - 20) * 3000 / (width - 20.0);
            for (const double x : {half, std::nextafter(half, -1e300), std::nextafter(half, 1e300), k * 0.77})
                xs.push_back(x);
            const double y = (1 - (k % 300 + 0.5) / (h / 2)) * 100;
            for (const double v : {y, std::nextafter(y, -1e300), std::nextafter(y, 1e300), k * 0.061})
                ys.push_back(v);
        }
        for (const long double x : xs)
            ASSERT_EQ(bench.view.BenchX(x), column(x)) << static_cast<double>(x) << " at W " << width;
        for (const long double y : ys)
            ASSERT_EQ(bench.view.BenchY(y), row(y)) << static_cast<double>(y) << " at W " << width;
    }
}

// ---- The bench and the scale ----

TEST(BenchViewDrawing, BenchHasAxisLabelsObjectAndScale) {
    Bench bench(679);
    bench.NotXor();
    // A grey brush makes the text boxes visible, so their corners can be checked.
    bench.image.Canvas().SetBrushColor(qRgb(200, 200, 200));
    bench.view.DrawBench();
    const QImage& p = bench.image.Picture();

    // The dotted optic axis on row 118, from column 20 up to and including 678.
    const std::vector<int> axis = ColumnsOnRow(p, 118);
    ASSERT_FALSE(axis.empty());
    EXPECT_EQ(axis.front(), 20);
    EXPECT_EQ(axis.back(), 678);
    int black = 0;
    for (int x = 100; x < 600; ++x)
        black += p.pixel(x, 118) == Black;
    EXPECT_GT(black, 100);
    EXPECT_LT(black, 400); // dotted, not solid

    // "Optic axis" ends a quarter of its width before the end of the bench, its top on
    // row 103; "Object" at column 5, row 133.
    QImage scratch(10, 10, QImage::Format_RGB32);
    platform::Canvas measure(&scratch);
    measure.SetFont("Times New Roman", 13); // 10 points
    const int axisWidth = measure.TextWidth("Optic axis");
    const QRgb grey = qRgb(200, 200, 200);
    const int axisLeft = 679 - numbers::RoundToInt(1.25L * axisWidth);
    EXPECT_EQ(p.pixel(axisLeft, 103), grey);
    EXPECT_NE(p.pixel(axisLeft, 102), grey);
    EXPECT_NE(p.pixel(axisLeft - 1, 103), grey);
    EXPECT_EQ(p.pixel(5, 133), grey);
    EXPECT_NE(p.pixel(5, 132), grey);
    EXPECT_NE(p.pixel(4, 133), grey);

    // The object arrow: green at column 20 from just under its tip down to the axis. Both
    // sides of the head start at the tip, so in not-xor mode the tip pixel is painted twice.
    for (int y = 90; y < 118; ++y)
        EXPECT_EQ(bench.At(20, y), Green) << y;
    EXPECT_EQ(bench.At(20, 89), White);

    // The plain scale came with it.
    EXPECT_EQ(bench.strip.Picture().pixel(20, 0), Black);
}

TEST(BenchViewDrawing, ScaleHasTicksLabelsAndUnit) {
    Bench bench(679);
    bench.view.DrawScale(false, 0);
    const QImage& s = bench.strip.Picture();

    // Ticks 10 pixels long under 0, 500, ..., 2500; none under 3000.
    std::set<int> ticks;
    for (int x = 0; x < s.width(); ++x)
        if (s.pixel(x, 0) != White)
            ticks.insert(x);
    EXPECT_EQ(ticks, (std::set<int>{20, 130, 240, 350, 459, 569}));
    for (int x : ticks) {
        EXPECT_EQ(s.pixel(x, 9), Black);
        EXPECT_EQ(s.pixel(x, 10), White);
    }

    // Below the ticks the strip reads "0" ... "2500" centred on them and "(mm)" ending at
    // the end of the bench: compare with the texts written on a blank strip.
    QImage expected(679, 45, QImage::Format_RGB32);
    expected.fill(White);
    platform::Canvas ref(&expected);
    ref.SetFont("Times New Roman", 11); // 8 points
    const std::pair<int, const char*> labels[] = {{20, "0"},     {130, "500"},  {240, "1000"},
                                                  {350, "1500"}, {459, "2000"}, {569, "2500"}};
    for (const auto& [column, text] : labels)
        ref.TextOut(column - numbers::RoundToInt(ref.TextWidth(text) / 2.0L), 15, text);
    ref.TextOut(679 - ref.TextWidth("(mm)"), 15, "(mm)");
    EXPECT_EQ(s.copy(0, 11, 679, 34), expected.copy(0, 11, 679, 34));
}

TEST(BenchViewDrawing, ZoomMarksRequiredPosition) {
    Bench bench(679);
    bench.NotXor();
    bench.view.DrawBench();
    const QImage before = bench.image.Picture();

    bench.view.DrawScale(true, 1575.04);
    const int column = 366; // BenchX(1575.04)
    const QImage& s = bench.strip.Picture();

    // The label, blue, centred (width div 2) on the marker, from row 30.
    QImage expected(679, 45, QImage::Format_RGB32);
    expected.fill(White);
    platform::Canvas ref(&expected);
    ref.SetFont("Times New Roman", 11);
    ref.SetFontColor(Blue);
    const std::string label = "Required image position = 1575.0";
    const int width = ref.TextWidth(label);
    ref.TextOut(column - width / 2, 30, label);
    EXPECT_EQ(s.copy(column - width / 2, 30, width, 15),
              expected.copy(column - width / 2, 30, width, 15));

    // A dotted blue marker on the strip, rows 0..24.
    int marked = 0;
    for (int y = 0; y < 25; ++y)
        marked += s.pixel(column, y) == Blue;
    EXPECT_GT(marked, 5);
    EXPECT_LT(marked, 25);

    // A dotted blue line through the whole bench at that column and nowhere else; it is
    // drawn in the bench's not-xor mode, so a second one removes it.
    QImage diff = bench.image.Picture();
    int changedRows = 0;
    for (int y = 0; y < 237; ++y)
        for (int x = 0; x < 679; ++x)
            if (diff.pixel(x, y) != before.pixel(x, y)) {
                EXPECT_EQ(x, column);
                changedRows += x == column;
            }
    EXPECT_GT(changedRows, 60);
    EXPECT_LT(changedRows, 237);
    bench.view.DrawScale(true, 1575.04);
    EXPECT_EQ(bench.image.Picture(), before);
}

// ---- Arrows ----

TEST(BenchViewDrawing, ArrowsPointUpOrDown) {
    struct Case {
        double magnification;
        int top, bottom;      // rows of the arrow in copy mode; top > bottom: nothing drawn
        int headFrom, headTo; // rows the head's sides occupy
    };
    const Case cases[] = {
        {1, 89, 118, 89, 94},     // tip BenchY(25), head back to BenchY(20) = 95
        {-1, 118, 148, 143, 148}, // tip BenchY(-25), head back to BenchY(-20) = 142
        {0, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Bench bench(679);
        bench.image.Canvas().SetPenColor(Black);
        bench.view.DrawArrow(true, 1500, c.magnification);
        const Box box = InkBox(bench.image.Picture());
        if (c.top > c.bottom) {
            EXPECT_TRUE(box.Empty()) << c.magnification;
            continue;
        }
        EXPECT_EQ(box.top, c.top) << c.magnification;
        EXPECT_EQ(box.bottom, c.bottom) << c.magnification;
        EXPECT_GE(box.left, 345);
        EXPECT_LE(box.right, 353);
        bool leftSide = false, rightSide = false;
        for (int y = 0; y < 237; ++y)
            for (int x = 0; x < 679; ++x) {
                if (bench.At(x, y) == White)
                    continue;
                EXPECT_EQ(bench.At(x, y), Green);
                if (x != 350) {
                    EXPECT_GE(y, c.headFrom) << c.magnification;
                    EXPECT_LE(y, c.headTo) << c.magnification;
                    (x < 350 ? leftSide : rightSide) = true;
                }
            }
        EXPECT_TRUE(leftSide && rightSide) << c.magnification;
    }
}

// ---- Lens glyphs ----

// On a bench 30020 pixels wide every millimetre is ten columns: BenchX(x) = round(10x + 20).
constexpr int Wide = 30020;
int WideX(double mm) {
    return numbers::RoundToInt(10.0L * mm + 20);
}

TEST(BenchViewDrawing, LensGlyphsHaveTheirHalfWidths) {
    const int P = 1500, T = 235;
    struct Case {
        int32_t focal;
        std::function<void(platform::Canvas&)> figure; // the glyph, from rounded half-widths
    };
    const Case cases[] = {
        {200,
         [](platform::Canvas& c) {
             c.Arc(WideX(P - 29.14), 2, WideX(P + 29.14), T, WideX(P - 29.14), 2, WideX(P - 29.14),
                   2);
         }},
        {2000,
         [](platform::Canvas& c) {
             c.Arc(WideX(P - 19.47), 2, WideX(P + 19.47), T, WideX(P - 19.47), 2, WideX(P - 19.47),
                   2);
         }},
        {1,
         [](platform::Canvas& c) {
             c.Arc(WideX(P - 215), 2, WideX(P + 215), T, WideX(P - 215), 2, WideX(P - 215), 2);
         }},
        {0, [](platform::Canvas& c) { c.Rectangle(WideX(P - 10), 2, WideX(P + 10), T); }},
        {-200,
         [](platform::Canvas& c) {
             // v = 44.14: right face, left face, top line, bottom line.
             c.Arc(WideX(P + 15), 2, WideX(P + 88.28), T, WideX(P + 44.14), 2, WideX(P + 44.14), T);
             c.Arc(WideX(P - 88.28), 2, WideX(P - 15), T, WideX(P - 59.14), T, WideX(P - 59.14), 2);
             c.MoveTo(WideX(P - 44.14), 2);
             c.LineTo(WideX(P + 44.14), 2);
             c.MoveTo(WideX(P - 44.14), T);
             c.LineTo(WideX(P + 44.14), T);
         }},
    };
    for (const Case& c : cases) {
        Bench bench(Wide);
        bench.NotXor();
        bench.image.Canvas().SetPenColor(Navy);
        bench.view.DrawLens(P, c.focal, 1, draw::PenStyle::Solid);

        QImage expected(Wide, 237, QImage::Format_RGB32);
        expected.fill(White);
        platform::Canvas ref(&expected);
        ref.SetPenMode(platform::PenMode::NotXor);
        ref.SetPenColor(Navy);
        c.figure(ref);
        EXPECT_EQ(bench.image.Picture(), expected) << "f = " << c.focal;
    }
}

TEST(BenchViewDrawing, LensGlyphColumns) {
    struct Case {
        int32_t focal;
        int row;
        std::vector<int> columns; // the first and last column touched on that row
    };
    const Case cases[] = {
        {200, 118, {WideX(1500 - 29.14), WideX(1500 + 29.14) - 1}},
        {1, 118, {WideX(1500 - 215), WideX(1500 + 215) - 1}},
        {0, 2, {WideX(1490), WideX(1510) - 1}},
        {0, 234, {WideX(1490), WideX(1510) - 1}},
        // A diverging glyph is narrowest on the axis: the faces' inner edges at P -/+ 15.
        {-200, 118, {WideX(1500 - 15) - 1, WideX(1500 + 15)}},
        {-200, 235, {WideX(1500 - 44.14), WideX(1500 + 44.14) - 1}},
    };
    for (const Case& c : cases) {
        Bench bench(Wide);
        bench.view.DrawLens(1500, c.focal, 1, draw::PenStyle::Solid);
        const std::vector<int> row = ColumnsOnRow(bench.image.Picture(), c.row);
        ASSERT_FALSE(row.empty()) << c.focal;
        if (c.focal < 0 && c.row == 118) {
            // Only the two inner edges are near the lens position.
            std::vector<int> inner;
            for (int x : row)
                if (x > WideX(1500 - 30) && x < WideX(1500 + 30))
                    inner.push_back(x);
            ASSERT_FALSE(inner.empty());
            EXPECT_EQ(inner.front(), c.columns[0]);
            EXPECT_EQ(inner.back(), c.columns[1]);
            continue;
        }
        EXPECT_EQ(row.front(), c.columns[0]) << c.focal << " row " << c.row;
        EXPECT_EQ(row.back(), c.columns[1]) << c.focal << " row " << c.row;
    }
}

TEST(BenchViewDrawing, GlyphPenStyleAndWidthComeFromArguments) {
    auto ink = [](int width, draw::PenStyle style) {
        Bench bench(679);
        bench.view.DrawLens(0, 0, width, style); // a box at columns 18..22
        int n = 0;
        for (int y = 0; y < 237; ++y)
            for (int x = 0; x < 679; ++x)
                n += bench.At(x, y) != White;
        return n;
    };
    EXPECT_LT(ink(1, draw::PenStyle::Dotted), ink(1, draw::PenStyle::Solid));
    EXPECT_GT(ink(3, draw::PenStyle::Solid), ink(1, draw::PenStyle::Solid));
}

// ---- Rays ----

TEST(BenchViewDrawing, RaysArePolylinesThroughTheirPoints) {
    Bench bench(3020); // one column per millimetre
    bench.image.Canvas().SetPenColor(Green);
    bench.image.Canvas().SetPenStyle(platform::PenStyle::Dotted);
    auto rays = Rays({{3000, 0}, {3000, 0}, {3000, 0}});
    bench.view.DrawRays(rays);

    QImage expected(3020, 237, QImage::Format_RGB32);
    expected.fill(White);
    platform::Canvas ref(&expected);
    for (int i = 1; i <= 3; ++i) {
        ref.MoveTo(bench.view.BenchX(rays[i][1].x), bench.view.BenchY(rays[i][1].y));
        for (int k = 2; k <= 5; ++k)
            ref.LineTo(bench.view.BenchX(rays[i][k].x), bench.view.BenchY(rays[i][k].y));
    }
    EXPECT_EQ(bench.image.Picture(), expected); // black, solid, whatever the pen was
}

// ---- Erase by redraw ----

struct Figure {
    const char* name;
    bool visible; // false: it lies wholly outside the picture
    std::function<void(BenchView&)> draw;
};

std::vector<Figure> Figures() {
    using draw::PenStyle;
    return {
        {"converging lens", true, [](BenchView& v) { v.DrawLens(400, 200, 1, PenStyle::Solid); }},
        {"long lens dotted", true,
         [](BenchView& v) { v.DrawLens(900, 2000, 1, PenStyle::Dotted); }},
        {"diverging lens", true, [](BenchView& v) { v.DrawLens(1200, -200, 1, PenStyle::Solid); }},
        {"short diverging", true, [](BenchView& v) { v.DrawLens(1000, -1, 1, PenStyle::Dotted); }},
        {"plain glass", true, [](BenchView& v) { v.DrawLens(0, 0, 1, PenStyle::Solid); }},
        {"wide pen lens", true, [](BenchView& v) { v.DrawLens(1500, 450, 2, PenStyle::Solid); }},
        {"upright arrow", true, [](BenchView& v) { v.DrawArrow(true, 1575, 1.125); }},
        {"inverted dotted", true, [](BenchView& v) { v.DrawArrow(false, 700, -2.5); }},
        {"object arrow", true, [](BenchView& v) { v.DrawArrow(true, 0, 1); }},
        {"rays", true,
         [](BenchView& v) {
             v.DrawRays(Rays({{3000, 40}, {3000, -3}, {3000, -90}}));
         }},
        {"required line", true, [](BenchView& v) { v.DrawScale(true, 2222.5); }},
        // Far beyond any pixel: clamped, clipped, and still removable.
        {"rays to 1e12", true,
         [](BenchView& v) {
             v.DrawRays(Rays({{3000, 1e12}, {1e9, -1e12}, {-5e11, 3}}));
         }},
        {"arrow x 1e9", true, [](BenchView& v) { v.DrawArrow(true, 1500, 1e9); }},
        {"arrow off bench", false, [](BenchView& v) { v.DrawArrow(false, -1e15, -1e9); }},
        {"lens far away", false,
         [](BenchView& v) { v.DrawLens(INT32_MAX, INT32_MIN, 1, PenStyle::Solid); }},
    };
}

TEST(BenchViewErase, EveryFigureDrawnTwiceLeavesNoTrace) {
    for (const Figure& figure : Figures()) {
        Bench bench(679);
        bench.NotXor();
        bench.view.DrawBench();
        bench.image.Canvas().SetPenColor(Navy);
        const QImage before = bench.image.Picture();
        figure.draw(bench.view);
        EXPECT_EQ(bench.image.Picture() != before, figure.visible) << figure.name;
        figure.draw(bench.view);
        EXPECT_EQ(bench.image.Picture(), before) << figure.name;
    }
}

TEST(BenchViewErase, CrossingFiguresComeOffInAnyOrder) {
    auto figures = Figures();
    std::mt19937 random(20240611);
    for (int round = 0; round < 8; ++round) {
        Bench bench(round % 2 ? 408 : 679);
        bench.NotXor();
        bench.view.DrawBench();
        const QImage before = bench.image.Picture();

        std::vector<size_t> order(12);
        for (size_t& i : order)
            i = random() % figures.size();
        const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 0, 128), qRgb(128, 0, 128)};
        // Each figure in the colour of its lens and on a pen of width 1, as the main window
        // leaves it; the figures that need another width set it themselves.
        auto draw = [&](size_t k) {
            bench.image.Canvas().SetPenColor(colours[k % 3]);
            bench.image.Canvas().SetPenWidth(1);
            figures[order[k]].draw(bench.view);
        };
        for (size_t k = 0; k < order.size(); ++k)
            draw(k);
        // Remove them again, each as it was drawn, in a shuffled order.
        std::vector<size_t> removal(order.size());
        for (size_t k = 0; k < removal.size(); ++k)
            removal[k] = k;
        std::shuffle(removal.begin(), removal.end(), random);
        for (size_t k : removal)
            draw(k);
        EXPECT_EQ(bench.image.Picture(), before) << "round " << round;
    }
}

} // namespace

// ---- At the screen's pixel density ----

// The bench drawn for a screen of 1.5 or 2 device pixels per pixel: the same figures at the
// places the millimetre mapping gives, scaled, with lines of whole device pixels and text at
// the scaled size, not a 1x picture blown up.
TEST(BenchViewAtRatio, FiguresLandWhereTheScaledMappingPutsThem) {
    for (const double ratio : {1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        Bench one(408);
        Bench scaled(408);
        scaled.image.SetScreenRatio(ratio);
        scaled.strip.SetScreenRatio(ratio);
        for (Bench* b : {&one, &scaled}) {
            b->image.NewBitmap();
            b->NotXor();
            b->view.DrawBench();
            b->image.Canvas().SetPenColor(qRgb(0, 0, 128));
            b->view.DrawLens(900, 450, 1, draw::PenStyle::Solid);
            b->view.DrawArrow(true, 1575, 1.125);
        }
        const QImage& picture = scaled.image.Picture();
        ASSERT_EQ(picture.width(), static_cast<int>(std::lround(408 * ratio)));
        ASSERT_EQ(picture.height(), static_cast<int>(std::lround(237 * ratio)));
        // The same drawing, in drawing units, whatever the density.
        EXPECT_EQ(scaled.view.BenchX(900), one.view.BenchX(900));

        // Lens 2's glyph crosses the middle row at its two faces, each a run of whole device
        // pixels about its face's scaled column.
        const int row = static_cast<int>(std::lround(one.view.BenchY(0) * ratio)) - 10;
        std::vector<int> navy;
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, row) == Navy)
                navy.push_back(x);
        ASSERT_FALSE(navy.empty());
        std::vector<int> onePicture;
        for (int x = 0; x < one.image.Picture().width(); ++x)
            if (one.image.Picture().pixel(x, static_cast<int>((row + 0.5) / ratio)) == Navy)
                onePicture.push_back(x);
        ASSERT_FALSE(onePicture.empty());
        EXPECT_NEAR(navy.front(), onePicture.front() * ratio, ratio + 1);
        EXPECT_NEAR(navy.back(), onePicture.back() * ratio + ratio, ratio + 1);

        // The image arrow's shaft: a column of green device pixels, as wide as the pen.
        const int shaft = one.view.BenchX(1575);
        const int arrowRow = static_cast<int>(std::lround(one.view.BenchY(10) * ratio));
        int green = 0;
        for (int x = static_cast<int>(std::floor(shaft * ratio)) - 2;
             x <= static_cast<int>(std::ceil((shaft + 1) * ratio)) + 1; ++x)
            green += picture.pixel(x, arrowRow) == Green;
        EXPECT_EQ(green, std::max(1, static_cast<int>(std::lround(ratio))));

        // "Object" at the scaled size: its ink is about ratio times as tall as at 1x, and
        // it is not the 1x text doubled (there are ink rows the doubling cannot give).
        const auto inkRows = [](const QImage& p, int top, int bottom, int right) {
            int first = -1, last = -1;
            for (int y = top; y < bottom; ++y)
                for (int x = 0; x < right; ++x)
                    if (p.pixel(x, y) == Black) {
                        first = first < 0 ? y : first;
                        last = y;
                        break;
                    }
            return std::pair{first, last};
        };
        const int textTop = one.view.BenchY(0) + 15;
        const auto [oneFirst, oneLast] = inkRows(one.image.Picture(), textTop, textTop + 20, 50);
        const auto [first, last] = inkRows(picture, static_cast<int>(textTop * ratio),
                                           static_cast<int>((textTop + 20) * ratio),
                                           static_cast<int>(50 * ratio));
        ASSERT_GE(oneFirst, 0);
        ASSERT_GE(first, 0);
        EXPECT_NEAR(last - first + 1, (oneLast - oneFirst + 1) * ratio, 2 * ratio);
    }
}
