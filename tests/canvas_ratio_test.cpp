// The canvas at drawing ratios other than 1 (a 125 % to 300 % screen, or a zoom): figures in
// whole device pixels where the scaled formulas put them, not-xor erase at every ratio,
// clipping that keeps the figure, and text drawn with the font scaled, not pixels doubled.
#include "platform/canvas.h"
#include "platform/fonts.h"
#include "pictures.h"

#include <QFontMetrics>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

using pictures::Blank;
using pictures::Bounds;
using pictures::Busy;
using pictures::Diff;
using pictures::kBlack;
using pictures::kWhite;
using pictures::Painted;
using platform::Canvas;
using platform::PenMode;
using platform::PenStyle;

namespace {

// The thin pixel of logical coordinate p for a nib `nib` device pixels wide, as canvas.h
// gives it: the top-left pixel of the nib centred on the logical pixel's centre.
int Thin(int p, double r, int nib) {
    return int(std::floor(((2.0 * p + 1) * r - nib + 1) / 2));
}

Canvas CanvasAt(QImage* image, double ratio, PenMode mode = PenMode::Copy) {
    Canvas canvas(image);
    canvas.SetDrawingRatio(ratio);
    canvas.SetPenMode(mode);
    return canvas;
}

// ---- Random figures at every ratio ----

// One pen figure from a seeded generator: a line, a polyline, an arc between two radials, a
// whole ellipse or a box; solid or dotted; mostly thin pens; coordinates mostly near the
// picture, partly off it, now and then far away.
struct RandomFigure {
    int kind = 0;
    std::vector<int> c;
    PenStyle style = PenStyle::Solid;
    int width = 1;
    QRgb color = 0;

    RandomFigure(std::mt19937& random, int w, int h) {
        auto pick = [&](int lo, int hi) {
            return std::uniform_int_distribution<int>(lo, hi)(random);
        };
        auto coordinate = [&](int size) {
            const int k = pick(0, 19);
            if (k < 16)
                return pick(-size / 3, size + size / 3);
            if (k < 19)
                return pick(-100000, 100000);
            return k % 2 ? INT_MAX - pick(0, 3) : INT_MIN + pick(0, 3);
        };
        kind = pick(0, 4);
        const int points = kind == 1 ? 2 * pick(3, 6) : 8;
        for (int i = 0; i < points; ++i)
            c.push_back(coordinate(i % 2 ? h : w));
        if (kind == 3) { // whole ellipse: both radials through one point
            c[6] = c[4];
            c[7] = c[5];
        }
        style = pick(0, 2) == 0 ? PenStyle::Dotted : PenStyle::Solid;
        const int k = pick(0, 9);
        width = k < 6 ? 1 : k < 9 ? pick(2, 4) : pick(5, 30);
        color = std::uint32_t(random()) & 0xfffffeu; // never white: not-xor changes every pixel
    }

    // Each call on the canvas that the figure makes, so that each can be checked alone.
    std::vector<std::function<void(Canvas&)>> Calls() const {
        std::vector<std::function<void(Canvas&)>> calls;
        switch (kind) {
        case 0:
        case 1:
            for (std::size_t i = 2; i < c.size(); i += 2)
                calls.push_back([this, i](Canvas& canvas) {
                    canvas.MoveTo(c[i - 2], c[i - 1]);
                    canvas.LineTo(c[i], c[i + 1]);
                });
            break;
        case 4:
            calls.push_back([this](Canvas& canvas) { canvas.Rectangle(c[0], c[1], c[2], c[3]); });
            break;
        default:
            calls.push_back([this](Canvas& canvas) {
                canvas.Arc(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]);
            });
        }
        return calls;
    }

    void Pen(Canvas& canvas) const {
        canvas.SetPenColor(color);
        canvas.SetPenStyle(style);
        canvas.SetPenWidth(width);
    }

    void Draw(Canvas& canvas) const {
        Pen(canvas);
        for (const auto& call : Calls())
            call(canvas);
    }
};

class AtRatio : public ::testing::TestWithParam<double> {};

// Each call changes each pixel once: not-xor on a background changes exactly the pixels that
// copy mode paints on a picture of another colour.
TEST_P(AtRatio, EachFigureTouchesEachPixelOnce) {
    std::mt19937 random(7000 + int(GetParam() * 100));
    for (int round = 0; round < 150; ++round) {
        const int w = 10 + int(random() % 40), h = 10 + int(random() % 40);
        const RandomFigure figure(random, w, h);
        QImage copied = Blank(int(w * GetParam()), int(h * GetParam()), kWhite);
        QImage toggled = Blank(copied.width(), copied.height(), kWhite);
        Canvas copy = CanvasAt(&copied, GetParam());
        Canvas notXor = CanvasAt(&toggled, GetParam(), PenMode::NotXor);
        figure.Pen(copy);
        figure.Pen(notXor);
        for (const auto& call : figure.Calls()) {
            copied.fill(kWhite);
            toggled.fill(kWhite);
            call(copy);
            call(notXor);
            ASSERT_EQ(Diff(copied, toggled), std::vector<std::string>{}) << "round " << round;
        }
    }
}

TEST_P(AtRatio, RandomFiguresDrawnTwiceRestoreThePicture) {
    std::mt19937 random(9000 + int(GetParam() * 100));
    for (int round = 0; round < 40; ++round) {
        const int w = 20 + int(random() % 60), h = 20 + int(random() % 60);
        std::vector<RandomFigure> figures;
        for (int i = 0; i < 8; ++i)
            figures.emplace_back(random, w, h);
        const QImage before = Busy(int(std::ceil(w * GetParam())), int(std::ceil(h * GetParam())));
        QImage image = before;
        Canvas canvas = CanvasAt(&image, GetParam(), PenMode::NotXor);
        for (const RandomFigure& f : figures)
            f.Draw(canvas);
        EXPECT_FALSE(Diff(before, image).empty()) << "round " << round;
        for (const RandomFigure& f : figures)
            f.Draw(canvas);
        ASSERT_EQ(Diff(before, image), std::vector<std::string>{}) << "round " << round;
    }
}

// A figure cut by the image edge puts exactly the device pixels inside that it puts on a
// larger image where it lies wholly inside (moved by a whole number of device pixels).
TEST_P(AtRatio, ClippingKeepsThePixelsOfTheWholeFigure) {
    const double r = GetParam();
    const int d = 80; // drawing units; d * r is a whole number of device pixels
    std::mt19937 random(11000 + int(r * 100));
    for (int round = 0; round < 60; ++round) {
        RandomFigure figure(random, 40, 40);
        for (int& v : figure.c)
            v = std::clamp(v, -60, 100); // the shifted figure must stay on the larger image
        if (figure.kind == 2 || figure.kind == 3)
            figure.style = PenStyle::Solid; // an arc's dots are counted inside the image
        const int small = int(40 * r), shift = int(d * r);
        QImage clipped = Blank(small, small), whole = Blank(small + 2 * shift, small + 2 * shift);
        Canvas a = CanvasAt(&clipped, r), b = CanvasAt(&whole, r);
        figure.Draw(a);
        for (int& v : figure.c)
            v += d;
        figure.Draw(b);
        ASSERT_EQ(Diff(clipped, whole.copy(shift, shift, small, small)), std::vector<std::string>{})
            << "round " << round << " kind " << figure.kind;
    }
}

INSTANTIATE_TEST_SUITE_P(Canvas, AtRatio, ::testing::Values(1.25, 1.5, 2.0, 3.0),
                         [](const auto& info) {
                             return std::to_string(int(info.param * 100)) + "percent";
                         });

// ---- What a user sees ----

TEST(CanvasRatio, PenWidthsAreWholeDevicePixels) {
    struct Case {
        double ratio;
        int units;
        int pixels; // rows a horizontal line covers
    } const cases[] = {{1, 1, 1}, {1.25, 1, 1}, {1.5, 1, 2}, {2, 1, 2},   {3, 1, 3},
                       {2, 3, 6}, {1.5, 3, 5},  {0.5, 1, 1}, {0.5, 4, 2}, {1.25, 2, 3}};
    for (const Case& c : cases) {
        QImage image = Blank(200, 200);
        Canvas canvas = CanvasAt(&image, c.ratio);
        canvas.SetPenWidth(c.units);
        canvas.MoveTo(5, 20);
        canvas.LineTo(40, 20);
        const QRect box = Bounds(Painted(image));
        SCOPED_TRACE(std::to_string(c.ratio) + " x " + std::to_string(c.units));
        EXPECT_EQ(box.height(), c.pixels);
        EXPECT_EQ(box.top(), Thin(20, c.ratio, c.pixels));
        EXPECT_EQ(int(Painted(image).size()), box.width() * box.height()); // no holes
    }
}

// Lines in a one-unit pen: each step along the line is a run of whole device pixels across
// it, and the line runs between the thin pixels of its ends.
TEST(CanvasRatio, LinesAreRunsOfWholeDevicePixels) {
    struct Case {
        double ratio;
        QPoint from, to;
        QRect bounds;
    } const cases[] = {
        {2, {2, 5}, {12, 5}, {4, 10, 20, 2}},  // horizontal: rows 10 and 11
        {2, {5, 2}, {5, 12}, {10, 4, 2, 20}},  // vertical: columns 10 and 11
        {2, {12, 5}, {2, 5}, {5, 10, 20, 2}},  // leftwards: from 24 down to 5
        {2, {2, 2}, {12, 12}, {4, 4, 20, 21}}, // diagonal: runs down from each step
        {1.5, {2, 5}, {12, 5}, {3, 7, 15, 2}}, // from floor(1.5 p + 0.25)
        {1.5, {5, 2}, {5, 12}, {7, 3, 2, 15}}, {3, {1, 1}, {4, 1}, {3, 3, 9, 3}},
    };
    for (const Case& c : cases) {
        QImage image = Blank(60, 60);
        Canvas canvas = CanvasAt(&image, c.ratio);
        canvas.MoveTo(c.from.x(), c.from.y());
        canvas.LineTo(c.to.x(), c.to.y());
        const std::vector<QPoint> painted = Painted(image);
        SCOPED_TRACE(std::to_string(c.ratio) + " to " + std::to_string(c.to.x()));
        EXPECT_EQ(Bounds(painted), c.bounds);
        // One run of `nib` pixels for each step along the longer axis.
        const int nib = int(std::lround(c.ratio));
        const bool flat = std::abs(c.to.x() - c.from.x()) >= std::abs(c.to.y() - c.from.y());
        EXPECT_EQ(int(painted.size()), (flat ? c.bounds.width() : c.bounds.height()) * nib);
    }
}

// A polyline of one-unit lines meets at its corners without a pixel drawn twice, so not-xor
// shows the whole polyline as copy mode does.
TEST(CanvasRatio, PolylineCornersHaveNoNotches) {
    const QPoint ray[] = {{2, 30}, {40, 18}, {80, 35}, {120, 33}, {150, 5}};
    for (double r : {1.5, 2.0, 3.0}) {
        QImage copied = Blank(int(160 * r), int(50 * r)), toggled = copied;
        Canvas copy = CanvasAt(&copied, r), notXor = CanvasAt(&toggled, r, PenMode::NotXor);
        for (Canvas* c : {&copy, &notXor}) {
            c->MoveTo(ray[0].x(), ray[0].y());
            for (const QPoint& p : ray)
                c->LineTo(p.x(), p.y());
        }
        EXPECT_EQ(Diff(copied, toggled), std::vector<std::string>{}) << r;
    }
}

TEST(CanvasRatio, DottedPenKeepsItsDotsAtDeviceScale) {
    struct Case {
        double ratio;
        std::string row; // the first device row of a line from (0, 3) to (10, 3)
    } const cases[] = {{2, "##..##..##..##..##.."},
                       {3, "###...###...###...###...###..."},
                       {1.5, "##..##..##..##."}};
    for (const Case& c : cases) {
        QImage image = Blank(int(c.row.size()), 20);
        Canvas canvas = CanvasAt(&image, c.ratio);
        canvas.SetPenStyle(PenStyle::Dotted);
        canvas.MoveTo(0, 3);
        canvas.LineTo(10, 3);
        const int nib = int(std::lround(c.ratio)), top = Thin(3, c.ratio, nib);
        for (int y = top; y < top + nib; ++y) {
            std::string row;
            for (int x = 0; x < image.width(); ++x)
                row += image.pixel(x, y) == kBlack ? '#' : '.';
            EXPECT_EQ(row, c.row) << c.ratio << " row " << y;
        }
        EXPECT_EQ(int(Painted(image).size()),
                  nib * int(std::count(c.row.begin(), c.row.end(), '#')));
    }
}

// Boxes and ellipses go through the thin pixels of the box's outermost logical pixels, so
// their outline fills the box those pixels map to.
TEST(CanvasRatio, BoxesAndEllipsesFillTheirMappedBox) {
    struct Case {
        double ratio;
        QRect box; // drawing units, right and bottom exclusive as the canvas takes them
    } const cases[] = {{2, {3, 2, 17, 28}},
                       {1.5, {3, 2, 17, 28}},
                       {3, {1, 1, 6, 4}},
                       {1.25, {2, 5, 30, 9}},
                       {2, {4, 4, 1, 20}}};
    for (const Case& c : cases) {
        const int nib = std::max(1, int(std::lround(c.ratio)));
        const QRect device(QPoint(Thin(c.box.x(), c.ratio, nib), Thin(c.box.y(), c.ratio, nib)),
                           QPoint(Thin(c.box.x() + c.box.width() - 1, c.ratio, nib) + nib - 1,
                                  Thin(c.box.y() + c.box.height() - 1, c.ratio, nib) + nib - 1));
        QImage rect = Blank(100, 100), ellipse = Blank(100, 100);
        const int x2 = c.box.x() + c.box.width(), y2 = c.box.y() + c.box.height();
        CanvasAt(&rect, c.ratio).Rectangle(c.box.x(), c.box.y(), x2, y2);
        CanvasAt(&ellipse, c.ratio).Arc(c.box.x(), c.box.y(), x2, y2, 0, 0, 0, 0);
        SCOPED_TRACE(c.ratio);
        EXPECT_EQ(Bounds(Painted(rect)), device);
        EXPECT_EQ(Bounds(Painted(ellipse)), device);
        // The box outline is `nib` pixels wide all round.
        const QRect inside = device.adjusted(nib, nib, -nib, -nib);
        const int hole = inside.isValid() ? inside.width() * inside.height() : 0;
        EXPECT_EQ(int(Painted(rect).size()), device.width() * device.height() - hole);
        // The ellipse is as wide as the nib where it crosses its axes, and mirrors itself.
        const QImage mirrored = ellipse.mirrored(true, true);
        EXPECT_EQ(Diff(ellipse.copy(device),
                       mirrored.copy(QRect(100 - device.right() - 1, 100 - device.bottom() - 1,
                                           device.width(), device.height()))),
                  std::vector<std::string>{});
    }
}

// A whole ellipse drawn at once and as two arcs that meet at their radials paints the same
// pixels: the one is drawn row by row, the others pixel by pixel.
TEST(CanvasRatio, WholeEllipseIsItsTwoHalves) {
    std::mt19937 random(424242);
    for (int round = 0; round < 200; ++round) {
        const double r = std::vector<double>{1, 1.25, 1.5, 2, 3}[random() % 5];
        const int width = random() % 4 == 0 ? 2 + int(random() % 5) : 1;
        const int x1 = int(random() % 30), y1 = int(random() % 30);
        const int x2 = x1 + 1 + int(random() % 40), y2 = y1 + 1 + int(random() % 40);
        const int size = int(80 * r);
        QImage whole = Blank(size, size), halves = Blank(size, size);
        Canvas a = CanvasAt(&whole, r), b = CanvasAt(&halves, r);
        a.SetPenWidth(width);
        b.SetPenWidth(width);
        a.Arc(x1, y1, x2, y2, x1, y1, x1, y1);
        const int mid = (x1 + x2) / 2;
        b.Arc(x1, y1, x2, y2, mid, y1, mid, y2); // the left half, counter-clockwise
        b.Arc(x1, y1, x2, y2, mid, y2, mid, y1); // the right half
        ASSERT_EQ(Diff(whole, halves), std::vector<std::string>{})
            << "round " << round << " ratio " << r << " width " << width;
    }
}

TEST(CanvasRatio, RatioIsHeldToSensibleValues) {
    QImage image = Blank(10, 10);
    Canvas canvas(&image);
    EXPECT_EQ(canvas.DrawingRatio(), 1);
    const double cases[][2] = {{2, 2},    {1.25, 1.25},     {0, 1},   {-3, 1},
                               {1e9, 64}, {1e-9, 1.0 / 64}, {NAN, 1}, {INFINITY, 1}};
    for (const auto& c : cases) {
        canvas.SetDrawingRatio(c[0]);
        EXPECT_EQ(canvas.DrawingRatio(), c[1]) << c[0];
    }
}

// ---- Text ----

// The inked rows and columns of a picture on white.
QRect Ink(const QImage& image) {
    return Bounds(Painted(image));
}

TEST(CanvasRatio, TextIsMeasuredAtRatioOneAndDrawnWithTheScaledFont) {
    const std::string text = "Hg 12";
    QImage one = Blank(200, 60), two = Blank(400, 120);
    Canvas a = CanvasAt(&one, 1), b = CanvasAt(&two, 2);
    for (Canvas* c : {&a, &b}) {
        c->SetFont("Times New Roman", 13); // 10 points
        c->SetBrushStyle(platform::BrushStyle::Clear);
        c->TextOut(5, 4, text);
    }
    EXPECT_EQ(a.TextWidth(text), b.TextWidth(text));
    EXPECT_EQ(a.TextHeight(text), b.TextHeight(text));
    EXPECT_EQ(b.Font().pixelSize(), 13); // the font the layout is measured with

    // The ink is that of the font at twice the size, from twice the position.
    QFont doubled = b.Font();
    doubled.setPixelSize(26);
    const QFontMetrics big(doubled);
    const QRect ink = Ink(two), expected = big.tightBoundingRect(QString::fromStdString(text));
    EXPECT_NEAR(ink.height(), expected.height(), 1);
    EXPECT_NEAR(ink.width(), expected.width(), 2);
    EXPECT_NEAR(ink.top(), 8 + big.ascent() + expected.top(), 1);
    EXPECT_GE(ink.left(), 10);
    EXPECT_LE(ink.left(), 10 + 4);

    // Not the ratio-1 picture with its pixels doubled: a doubled picture has every aligned
    // 2 x 2 block of one colour, and its ink is exactly twice as high.
    int mixedBlocks = 0;
    for (int y = 0; y + 1 < two.height(); y += 2)
        for (int x = 0; x + 1 < two.width(); x += 2) {
            const QRgb p = two.pixel(x, y);
            mixedBlocks += two.pixel(x + 1, y) != p || two.pixel(x, y + 1) != p ||
                           two.pixel(x + 1, y + 1) != p;
        }
    EXPECT_GT(mixedBlocks, 10);
    EXPECT_NE(two, one.scaled(400, 120, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    // Still bitmap text: no colours between ink and paper.
    for (const QPoint& p : Painted(two))
        EXPECT_EQ(two.pixel(p), kBlack);
}

// The brush fills the text box mapped to device pixels, and a little more where the text
// at the scaled size reaches past it, so that the text always stands on the brush.
TEST(CanvasRatio, TextBoxIsTheMappedBox) {
    struct Case {
        double ratio;
        QPoint at;
    } const cases[] = {{2, {4, 5}}, {1.5, {3, 3}}, {1.25, {7, 2}}, {3, {1, 1}}};
    for (const Case& c : cases) {
        QImage image = Blank(300, 100);
        Canvas canvas = CanvasAt(&image, c.ratio);
        canvas.SetBrushColor(qRgb(255, 255, 0));
        canvas.SetFontColor(qRgb(0, 0, 255));
        const std::string text = "Optic axis";
        canvas.TextOut(c.at.x(), c.at.y(), text);
        const int w = canvas.TextWidth(text), h = canvas.TextHeight(text);
        auto edge = [&](int x) { return int(std::floor(x * c.ratio + 0.5)); };
        const QRect box(QPoint(edge(c.at.x()), edge(c.at.y())),
                        QPoint(edge(c.at.x() + w) - 1, edge(c.at.y() + h) - 1));
        const QRect filled = Bounds(Painted(image));
        SCOPED_TRACE(c.ratio);
        EXPECT_EQ(filled.topLeft(), box.topLeft());
        EXPECT_TRUE(filled.contains(box));
        EXPECT_TRUE(box.adjusted(0, 0, 2, 2).contains(filled));
        int ink = 0;
        for (const QPoint& p : Painted(image)) {
            ink += image.pixel(p) == qRgb(0, 0, 255);
            EXPECT_TRUE(image.pixel(p) == qRgb(0, 0, 255) || image.pixel(p) == qRgb(255, 255, 0));
        }
        EXPECT_GT(ink, 20);
    }
}

// On an image that says it is for a 200 % screen the text still lands on device pixels:
// the canvas, not Qt, does the scaling.
TEST(CanvasRatio, TextIgnoresTheImagesOwnPixelRatio) {
    QImage plain = Blank(300, 80), marked = Blank(300, 80);
    marked.setDevicePixelRatio(2);
    for (QImage* image : {&plain, &marked}) {
        Canvas canvas = CanvasAt(image, 2);
        canvas.TextOut(3, 4, "Object");
    }
    plain.setDevicePixelRatio(2);
    EXPECT_EQ(plain, marked);
}

} // namespace
