// The canvas: where pen figures put their pixels, that not-xor drawing can be undone exactly,
// that clipping is cheap and exact, and how text and fonts come out.
#include "platform/canvas.h"
#include "platform/fonts.h"
#include "pictures.h"

#include <QFontInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using platform::Canvas;
using platform::PenMode;
using platform::PenStyle;

namespace {

using pictures::Blank;
using pictures::Bounds;
using pictures::Busy;
using pictures::Diff;
using pictures::kBlack;
using pictures::kWhite;
using pictures::Painted;

// Moves the pen to the first point and draws from there; the canvas leaves the last pixel
// unpainted, so (0, 2) to (20, 2) covers columns 0 to 19.
void Line(Canvas& c, int x0, int y0, int x1, int y1) {
    c.MoveTo(x0, y0);
    c.LineTo(x1, y1);
}

using Stroke = std::function<void(Canvas&)>;

// A few strokes in one pen; each stroke touches its pixels once, strokes may overlap.
struct Figure {
    // Becomes part of the gtest name, where punctuation and spaces turn into underscores. Two
    // figures must therefore differ in their letters or digits, not just in punctuation.
    const char* name;
    // Width and height of the image that the tests make for this figure, not the extent of the
    // figure itself.
    QSize size;
    PenStyle style;
    int width;
    // Drawn in this order. Pixels shared by two strokes are touched more than once, which is why
    // the touch-once test takes the strokes one at a time.
    std::vector<Stroke> strokes;

    // Sets only the pen's style and width. Pen mode and colour stay as the caller left them, so
    // the same figure can be drawn again to erase itself.
    void Draw(Canvas& c) const {
        c.SetPenStyle(style);
        c.SetPenWidth(width);
        for (const Stroke& s : strokes)
            s(c);
    }
};

// Captures the numbers by value, so the stroke can be stored in a Figure and run long after this
// call has returned.
Stroke LineStroke(int x0, int y0, int x1, int y1) {
    return [=](Canvas& c) { Line(c, x0, y0, x1, y1); };
}
// The first four numbers are two opposite corners of the box, the next two a point towards the
// start of the arc and the last two a point towards its end. The arc runs counter-clockwise on the
// screen; equal start and end points give the whole ellipse.
Stroke ArcStroke(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    return [=](Canvas& c) { c.Arc(x1, y1, x2, y2, x3, y3, x4, y4); };
}
// The second corner is exclusive: (8, 3) to (29, 25) paints columns 8 to 28 and rows 3 to 24.
Stroke RectStroke(int x1, int y1, int x2, int y2) {
    return [=](Canvas& c) { c.Rectangle(x1, y1, x2, y2); };
}

// Figures of every kind, including the lens glyphs of the bench view (box rows 2 to 235).
const std::vector<Figure>& Figures() {
    // The bench image is 237 rows high because the lens boxes end before row 235 while the closing
    // lines of the diverging lenses are drawn on row 235 itself.
    const QSize small(40, 30), bench(120, 237);
    const PenStyle solid = PenStyle::Solid, dotted = PenStyle::Dotted;
    // Static, so the reference handed out stays valid after the call and the list is built once.
    static const std::vector<Figure> figures = {
        {"lines in all octants",
         small,
         solid,
         1,
         {LineStroke(19, 14, 37, 24), LineStroke(19, 14, 30, 2), LineStroke(19, 14, 2, 5),
          LineStroke(19, 14, 8, 28), LineStroke(19, 14, 33, 15), LineStroke(19, 14, 20, 1),
          LineStroke(19, 14, 1, 14), LineStroke(19, 14, 20, 29)}},
        {"polyline", small, solid, 1, {[](Canvas& c) {
             c.MoveTo(2, 2);
             c.LineTo(35, 9);
             c.LineTo(30, 28);
             c.LineTo(5, 27);
             c.LineTo(2, 2);
         }}},
        {"dotted lines",
         small,
         dotted,
         1,
         {LineStroke(0, 15, 40, 15), LineStroke(3, 29, 36, 0), LineStroke(20, 0, 24, 29)}},
        {"line from outside to outside", small, solid, 1, {LineStroke(-50, -33, 97, 61)}},
        {"wide line", small, solid, 3, {LineStroke(2, 2, 37, 20)}},
        {"whole ellipses",
         small,
         solid,
         1,
         {ArcStroke(3, 4, 24, 25, 3, 4, 3, 4), ArcStroke(3, 4, 33, 28, 0, 0, 0, 0)}},
        {"whole ellipse, dotted", small, dotted, 1, {ArcStroke(3, 4, 33, 28, 40, 15, 40, 15)}},
        {"converging lenses",
         bench,
         solid,
         1,
         {ArcStroke(50, 2, 71, 235, 50, 2, 50, 2), ArcStroke(20, 2, 24, 235, 20, 2, 20, 2)}},
        {"converging lens, dotted", bench, dotted, 1, {ArcStroke(50, 2, 70, 235, 50, 2, 50, 2)}},
        {"diverging lens",
         bench,
         solid,
         1,
         {ArcStroke(65, 2, 93, 235, 79, 2, 79, 235), ArcStroke(27, 2, 55, 235, 41, 235, 41, 2),
          LineStroke(41, 2, 79, 2), LineStroke(41, 235, 79, 235)}},
        {"diverging lens, dotted",
         bench,
         dotted,
         1,
         {ArcStroke(65, 2, 93, 235, 79, 2, 79, 235), ArcStroke(27, 2, 55, 235, 41, 235, 41, 2),
          LineStroke(41, 2, 79, 2), LineStroke(41, 235, 79, 235)}},
        {"arcs between radials",
         small,
         solid,
         1,
         {ArcStroke(2, 2, 38, 28, 38, 15, 20, 0),    // a quarter
          ArcStroke(5, 5, 35, 25, 0, 29, 39, 29),    // across the bottom, the long way
          ArcStroke(30, 10, 10, 20, 20, 0, 21, 0)}}, // corners given the other way round
        {"arcs, dotted",
         small,
         dotted,
         1,
         {ArcStroke(2, 2, 38, 28, 38, 15, 20, 0), ArcStroke(5, 5, 35, 25, 0, 29, 39, 29)}},
        {"thin ellipses",
         small,
         solid,
         1,
         {ArcStroke(1, 1, 2, 20, 0, 0, 0, 0), ArcStroke(4, 1, 6, 20, 0, 0, 0, 0),
          ArcStroke(8, 1, 30, 2, 0, 0, 0, 0), ArcStroke(8, 4, 30, 6, 0, 0, 0, 0),
          ArcStroke(8, 8, 30, 11, 0, 0, 0, 0), ArcStroke(32, 1, 35, 4, 0, 0, 0, 0)}},
        {"wide ellipse", small, solid, 2, {ArcStroke(3, 3, 30, 25, 0, 0, 0, 0)}},
        {"rectangles",
         small,
         solid,
         1,
         {RectStroke(2, 3, 30, 25), RectStroke(35, 2, 36, 20), RectStroke(5, 28, 25, 29),
          RectStroke(-10, 10, 45, 20), RectStroke(33, 22, 37, 24)}},
        {"rectangle, dotted", small, dotted, 1, {RectStroke(8, 3, 29, 25)}},
        {"wide rectangle", small, solid, 4, {RectStroke(8, 3, 29, 25)}},
    };
    return figures;
}

class EveryFigure : public ::testing::TestWithParam<Figure> {};

// Each stroke touches each of its pixels once: not-xor black on white leaves black exactly
// where copy mode paints.
TEST_P(EveryFigure, TouchesEachPixelOnce) {
    const Figure& f = GetParam();
    // A fresh pair of images for each stroke: where two strokes cross, not-xor would turn the
    // shared pixel white again and the comparison would fail for a correct canvas.
    for (const Stroke& stroke : f.strokes) {
        QImage copied = Blank(f.size.width(), f.size.height());
        QImage toggled = copied;
        Canvas copy(&copied), notXor(&toggled);
        // Not-xor stores ~(pen ^ pixel) in each colour channel. With a black pen a white pixel
        // becomes ~(0 ^ 255) = 0, black; a second touch gives ~(0 ^ 0) = 255, white again, and so
        // shows up as a difference from copy mode.
        notXor.SetPenMode(PenMode::NotXor);
        for (Canvas* c : {&copy, &notXor}) {
            c->SetPenStyle(f.style);
            c->SetPenWidth(f.width);
            stroke(*c);
        }
        // Without this a stroke that painted nothing would pass, as two blank images are equal.
        EXPECT_FALSE(Painted(copied).empty());
        EXPECT_EQ(Diff(copied, toggled), std::vector<std::string>{});
    }
}

// Drawing twice touches each pixel an even number of times, even where strokes overlap. With pen
// 128 on a channel of 200 the first touch gives ~(128 ^ 200) = 183 and the second ~(128 ^ 183) =
// 200.
TEST_P(EveryFigure, DrawnTwiceInNotXorRestoresTheImage) {
    const Figure& f = GetParam();
    const QImage before = Busy(f.size.width(), f.size.height());
    QImage image = before;
    Canvas canvas(&image);
    canvas.SetPenMode(PenMode::NotXor);
    canvas.SetPenColor(qRgb(0, 0, 128));
    f.Draw(canvas);
    // Shows that the first drawing left a mark; otherwise a canvas that drew nothing would also
    // restore the image.
    EXPECT_FALSE(Diff(before, image).empty());
    f.Draw(canvas);
    EXPECT_EQ(Diff(before, image), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Canvas, EveryFigure, ::testing::ValuesIn(Figures()), [](const auto& info) {
    std::string name = info.param.name;
    // gtest accepts only letters, digits and underscores here, so "arcs, dotted" becomes
    // "arcs__dotted". The cast matters because isalnum is undefined for negative char values.
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
});

TEST(CanvasLine, PaintsFromStartUpToButNotIncludingTheEnd) {
    // Ends on several sides of the start at (15, 14), among them straight up, straight down, an
    // exact diagonal and the pixel right next to it.
    const int ends[][2] = {{30, 12}, {30, 20}, {27, 29}, {15, 29}, {2, 27},  {0, 20},
                           {0, 3},   {5, 0},   {15, 0},  {29, 1},  {30, 15}, {16, 14}};
    for (const auto& e : ends) {
        // Columns 0 to 30 and rows 0 to 29 hold each of the ends, so the end pixel can be read
        // back and found white rather than lying off the image.
        QImage image = Blank(31, 30);
        Canvas canvas(&image);
        Line(canvas, 15, 14, e[0], e[1]);
        const std::vector<QPoint> painted = Painted(image);
        SCOPED_TRACE(std::to_string(e[0]) + "," + std::to_string(e[1]));
        EXPECT_EQ(image.pixel(15, 14), kBlack);
        EXPECT_EQ(image.pixel(e[0], e[1]), kWhite);
        // One pixel for each step along the longer axis. To (27, 29) the line goes 12 across and
        // 15 down, which makes 15 pixels with the start and without the end.
        EXPECT_EQ(int(painted.size()), std::max(std::abs(e[0] - 15), std::abs(e[1] - 14)));
    }
}

TEST(CanvasLine, PolylinePaintsEachVertexOnceInNotXor) {
    QImage image = Blank(30, 30);
    Canvas canvas(&image);
    canvas.SetPenMode(PenMode::NotXor);
    canvas.SetPenColor(qRgb(255, 0, 0));
    const QPoint vertices[] = {{3, 3}, {25, 6}, {10, 26}, {27, 27}, {3, 20}};
    // The loop below starts with this same vertex, so its first LineTo has no length and must
    // paint nothing; a pixel put there would be turned back to white by the next line.
    canvas.MoveTo(vertices[0].x(), vertices[0].y());
    for (const QPoint& v : vertices)
        canvas.LineTo(v.x(), v.y());
    // Each of these vertices ends one line and starts the next, and only the start is painted.
    // Other pixels are not counted: the last line crosses the second near (12, 23), where a shared
    // pixel goes back to white.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(image.pixel(vertices[i]), qRgb(255, 0, 0)) << i;
    // The last vertex has no line that starts from it, so it stays unpainted.
    EXPECT_EQ(image.pixel(vertices[4]), kWhite);
}

TEST(CanvasNotXor, OnWhiteLeavesThePenColourAndASecondStrokeRestores) {
    QImage image = Blank(20, 5);
    Canvas canvas(&image);
    canvas.SetPenMode(PenMode::NotXor);
    canvas.SetPenColor(qRgb(128, 0, 128));
    Line(canvas, 0, 2, 20, 2);
    // On white, not-xor yields the pen colour itself: for a channel of 128, ~(128 ^ 255) = 128.
    EXPECT_EQ(image.pixel(7, 2), qRgb(128, 0, 128));
    Line(canvas, 0, 2, 20, 2);
    EXPECT_EQ(Painted(image).size(), 0u);
}

TEST(CanvasLine, DottedPaintsEveryOtherPixelFromTheStart) {
    QImage image = Blank(12, 3);
    Canvas canvas(&image);
    canvas.SetPenStyle(PenStyle::Dotted);
    // Drawn from right to left, so the pattern has to count from the start at column 11 and not
    // from the left edge: 11, 9, 7, 5, 3 and 1 are painted, and column 0 is the excluded end.
    Line(canvas, 11, 1, 0, 1);
    std::string row;
    for (int x = 0; x < 12; ++x)
        row += image.pixel(x, 1) == kBlack ? '#' : '.';
    EXPECT_EQ(row, ".#.#.#.#.#.#");
}

TEST(CanvasNotXor, CrossingFiguresEraseInAnyOrder) {
    const QImage before = Busy(40, 30);
    const std::vector<Stroke> strokes = {
        [](Canvas& c) { Line(c, 0, 0, 39, 29); },
        [](Canvas& c) { Line(c, 0, 29, 39, 0); },
        [](Canvas& c) { c.Arc(5, 2, 35, 28, 5, 2, 5, 2); },
        [](Canvas& c) { c.Rectangle(10, 5, 30, 25); },
    };
    // Each order names each of the four strokes exactly twice. Xor does not depend on order, so
    // the image must come back even when other strokes are drawn between the two.
    const std::vector<std::vector<int>> orders = {
        {0, 1, 2, 3, 3, 2, 1, 0}, {0, 1, 2, 3, 0, 1, 2, 3}, {2, 0, 2, 3, 1, 0, 3, 1}};
    for (const auto& order : orders) {
        QImage image = before;
        Canvas canvas(&image);
        canvas.SetPenMode(PenMode::NotXor);
        for (int i : order) {
            // The colour depends on the stroke number alone, so both drawings of a stroke use the
            // same one; a different colour the second time would leave a trace. Numbers 0 to 3
            // keep the channels between 0 and 255.
            canvas.SetPenColor(qRgb(40 * i, 255 - 50 * i, 90));
            strokes[i](canvas);
        }
        EXPECT_EQ(Diff(before, image), std::vector<std::string>{});
    }
}

// A figure cut by the image edge puts exactly the pixels inside that it puts on a larger
// image where it lies wholly inside.
struct Shape {
    const char* name;
    PenStyle style;
    char kind; // 'L'ine, 'R'ectangle, 'A'rc
    // Lines and rectangles use the first four numbers, and the rest are zero. Arcs use all eight,
    // in the order Canvas::Arc takes them.
    int c[8];
};

// Moves the shape by d both across and down. The radial points of an arc move with the box, so its
// angles stay the same and equal points stay equal.
void DrawShifted(Canvas& canvas, const Shape& s, int d) {
    canvas.SetPenStyle(s.style);
    const int* c = s.c;
    if (s.kind == 'L')
        Line(canvas, c[0] + d, c[1] + d, c[2] + d, c[3] + d);
    else if (s.kind == 'R')
        canvas.Rectangle(c[0] + d, c[1] + d, c[2] + d, c[3] + d);
    else
        canvas.Arc(c[0] + d, c[1] + d, c[2] + d, c[3] + d, c[4] + d, c[5] + d, c[6] + d, c[7] + d);
}

TEST(CanvasClipping, KeepsThePixelsOfTheWholeFigure) {
    // Each shape reaches beyond the 40 by 40 image. The dotted line even starts outside, at column
    // 75, so its dots inside come out right only if the part cut off still counts in the pattern.
    const Shape shapes[] = {
        {"line", PenStyle::Solid, 'L', {-30, -7, 70, 50}},
        {"steep line", PenStyle::Solid, 'L', {33, 75, 2, -44}},
        {"dotted line", PenStyle::Dotted, 'L', {75, 3, -37, 31}},
        {"dotted rectangle", PenStyle::Dotted, 'R', {-20, -9, 30, 60}},
        {"ellipse", PenStyle::Solid, 'A', {-20, 5, 30, 60, 0, 0, 0, 0}},
        {"half ellipse", PenStyle::Solid, 'A', {-20, 5, 31, 60, 5, 5, 5, 60}},
    };
    // The coordinates above run from -44 to 75; shifted by 80 they run from 36 to 155 and lie
    // wholly inside the 200 by 200 image.
    const int d = 80;
    for (const Shape& s : shapes) {
        QImage clipped = Blank(40, 40), whole = Blank(200, 200);
        Canvas small(&clipped), large(&whole);
        DrawShifted(small, s, 0);
        DrawShifted(large, s, d);
        EXPECT_FALSE(Painted(clipped).empty()) << s.name;
        // The part of the large image starting at (80, 80) corresponds to (0, 0) of the small one.
        EXPECT_EQ(Diff(clipped, whole.copy(d, d, 40, 40)), std::vector<std::string>{}) << s.name;
    }
}

// Far-off coordinates cost no more than near ones, paint only what lies inside, and erase.
TEST(CanvasClipping, FarCoordinates) {
    const long long far = 1000000000000LL;
    // Narrows to int by stopping at the ends of its range. The ray's far end becomes (INT_MAX,
    // INT_MIN), so it climbs at about 45 degrees and no longer at one in three.
    auto clamp = [](long long v) { return int(std::clamp<long long>(v, INT_MIN, INT_MAX)); };
    const QSize size(60, 40);
    // A span from INT_MIN to INT_MAX is 4294967295, more than an int holds, so differences need
    // wider numbers. Walking such a line pixel by pixel would take over four thousand million
    // steps.
    const std::vector<Figure> figures = {
        {"to the corners of the range",
         size,
         PenStyle::Solid,
         1,
         {LineStroke(5, 5, INT_MAX, INT_MIN), LineStroke(5, 5, INT_MIN, INT_MIN),
          LineStroke(5, 5, INT_MIN, INT_MAX), LineStroke(5, 5, INT_MAX, INT_MAX)}},
        {"a clamped ray",
         size,
         PenStyle::Dotted,
         1,
         {LineStroke(20, 30, clamp(far), clamp(-far / 3))}},
        {"across from far to far",
         size,
         PenStyle::Solid,
         1,
         {LineStroke(INT_MIN, INT_MIN + 30, INT_MAX, INT_MAX - 10)}},
        {"huge arc", size, PenStyle::Dotted, 1, {ArcStroke(INT_MIN, 10, INT_MAX, 50, 0, 0, 0, 0)}},
        {"huge arc between radials",
         size,
         PenStyle::Solid,
         1,
         {ArcStroke(-2100000000, -2000000000, 2100000000, 20, 0, INT_MIN, 10, 0)}},
        {"huge rectangle", size, PenStyle::Dotted, 1, {RectStroke(INT_MIN, 3, INT_MAX, INT_MAX)}},
        {"wide pen",
         size,
         PenStyle::Solid,
         5,
         {LineStroke(INT_MIN, 7, INT_MAX, 9), ArcStroke(INT_MIN, INT_MIN, 20, 30, 0, 0, 0, 0)}},
    };
    for (const Figure& f : figures) {
        const QImage before = Busy(f.size.width(), f.size.height());
        QImage image = before;
        Canvas canvas(&image);
        canvas.SetPenMode(PenMode::NotXor);
        f.Draw(canvas);
        // The figure must reach the visible part; if clipping threw it all away, the check after
        // the second drawing would prove nothing.
        EXPECT_FALSE(Diff(before, image).empty()) << f.name;
        f.Draw(canvas);
        EXPECT_EQ(Diff(before, image), std::vector<std::string>{}) << f.name;
    }
}

TEST(CanvasClipping, FarLineStaysOnItsCourse) {
    QImage image = Blank(60, 40);
    Canvas canvas(&image);
    Line(canvas, 5, 5, INT_MAX, INT_MIN);
    // Widened before the subtraction, since INT_MIN - 5 does not fit in an int. The height is 11
    // greater than the width, so the line moves one row per step.
    const long double dx = (long double)INT_MAX - 5, dy = (long double)INT_MIN - 5;
    const std::vector<QPoint> painted = Painted(image);
    EXPECT_EQ(painted.size(), 6u); // rows 5 down to 0, one pixel each
    for (const QPoint& p : painted) {
        // The cross product divided by the line's length is the distance of the pixel from the
        // true line. A pixel one column aside is about 0.71 away and still allowed; two columns
        // aside is about 1.41 and fails.
        const long double across = ((p.x() - 5) * dy - (p.y() - 5) * dx) / std::hypot(dx, dy);
        EXPECT_LE(std::fabs(across), 0.75L) << p.x() << "," << p.y();
    }
}

// A box far wider than the image: only its top and bottom rows cross the image, flat.
TEST(CanvasClipping, HugeBoxesShowTheirPartInside) {
    QImage image = Blank(60, 40);
    Canvas canvas(&image);
    canvas.Arc(INT_MIN, 10, INT_MAX, 30, 0, 0, 0, 0);
    // The bottom edge at 30 is exclusive, so the rows are 10 and 29: 20 rows in height, and two
    // rows of 60 pixels make the 120 below.
    EXPECT_EQ(Bounds(Painted(image)), QRect(0, 10, 60, 20));
    EXPECT_EQ(Painted(image).size(), 120u);

    // The canvas holds the address of this image, so after the assignment it goes on drawing on
    // the new blank one.
    image = Blank(60, 40);
    canvas.Arc(5, INT_MIN, 15, INT_MAX, 0, 0, 0, 0);
    // The same turned on its side: columns 5 and 14, each 40 pixels high.
    EXPECT_EQ(Bounds(Painted(image)), QRect(5, 0, 10, 40));
    EXPECT_EQ(Painted(image).size(), 80u);
}

// The right and bottom edges of a box lie outside it; a whole ellipse touches all four edges.
TEST(CanvasBoxes, RightAndBottomEdgesAreExclusive) {
    // Given as x, y, width and height. They include boxes one pixel wide or high, the smallest
    // square with four corners, and tall ones as high as a lens.
    const QRect boxes[] = {{2, 3, 6, 6}, {2, 3, 7, 7},    {1, 1, 1, 9},    {1, 1, 9, 1},
                           {1, 1, 2, 2}, {1, 1, 20, 233}, {3, 2, 20, 234}, {0, 0, 31, 25}};
    for (const QRect& r : boxes) {
        const int x2 = r.x() + r.width(), y2 = r.y() + r.height();
        QImage rect = Blank(40, 240), ellipse = Blank(40, 240), reversed = Blank(40, 240);
        Canvas(&rect).Rectangle(r.x(), r.y(), x2, y2);
        Canvas(&ellipse).Arc(r.x(), r.y(), x2, y2, 0, 0, 0, 0);
        // The same two corners swapped; the result must not depend on which is given first.
        Canvas(&reversed).Arc(x2, y2, r.x(), r.y(), 0, 0, 0, 0);
        // Names the failing box by its size: 20 by 233 shows as 20233.
        SCOPED_TRACE(r.width() * 1000 + r.height());
        EXPECT_EQ(Bounds(Painted(rect)), r);
        EXPECT_EQ(Bounds(Painted(ellipse)), r);
        EXPECT_EQ(Diff(ellipse, reversed), std::vector<std::string>{});
        // Four sides less the four corners counted twice: 6 by 6 gives 2 * 12 - 4 = 20. A box at
        // most two pixels wide or high is all edge, so 1 by 9 gives 9, where the formula would say
        // 16.
        const int outline = r.width() <= 2 || r.height() <= 2 ? r.width() * r.height()
                                                              : 2 * (r.width() + r.height()) - 4;
        EXPECT_EQ(int(Painted(rect).size()), outline);
    }
}

// An arc and the arc from its end back to its start make up the whole ellipse; the two
// faces of a diverging lens are the left and the right half.
TEST(CanvasArc, ArcAndItsComplementMakeTheWholeEllipse) {
    struct Case {
        QRect box;
        QPoint start, end;
        // Has some room to spare: the left half of the 28 wide box is 14 columns, while 15 are
        // allowed.
        QRect inside; // where the first arc must lie
    };
    const Case cases[] = {
        {{50, 2, 28, 233}, {64, 2}, {64, 235}, {50, 2, 15, 233}}, // right face: left half
        {{50, 2, 29, 233}, {64, 235}, {64, 2}, {64, 2, 15, 233}}, // left face: right half
        {{2, 2, 36, 26}, {38, 15}, {19, 0}, {19, 2, 19, 13}},     // top-right quarter
        {{2, 2, 36, 26}, {0, 27}, {37, 26}, {4, 20, 32, 8}},      // bottom, short way
        {{2, 2, 37, 27}, {37, 27}, {0, 27}, {2, 2, 37, 25}},      // all but the bottom
    };
    for (const Case& c : cases) {
        const QRect b = c.box;
        QImage whole = Blank(100, 240), first = whole, second = whole;
        // QRect::right() is x + width - 1, the last column inside, so one is added to get the
        // exclusive edge: 50 wide 28 gives 77 + 1 = 78.
        Canvas(&whole).Arc(b.x(), b.y(), b.right() + 1, b.bottom() + 1, 0, 0, 0, 0);
        Canvas(&first).Arc(b.x(), b.y(), b.right() + 1, b.bottom() + 1, c.start.x(), c.start.y(),
                           c.end.x(), c.end.y());
        // Start and end swapped, which gives the rest of the ellipse.
        Canvas(&second).Arc(b.x(), b.y(), b.right() + 1, b.bottom() + 1, c.end.x(), c.end.y(),
                            c.start.x(), c.start.y());
        // The union, not the not-xor, of the two arcs: a pixel that both paint at a joint is
        // allowed, a gap or a pixel off the ellipse is not.
        QImage both = first;
        for (const QPoint& p : Painted(second))
            both.setPixel(p, kBlack);
        SCOPED_TRACE(c.start.x() * 1000 + c.start.y());
        EXPECT_EQ(Diff(both, whole), std::vector<std::string>{});
        EXPECT_TRUE(c.inside.contains(Bounds(Painted(first))));
        // If the first arc were nearly empty and the second the whole ellipse, the union would
        // still match; this demands a real share of the outline from the first.
        EXPECT_GT(Painted(first).size(), Painted(whole).size() / 5);
    }
}

TEST(CanvasText, SolidBrushFillsTheTextBox) {
    QImage image = Blank(80, 30);
    Canvas canvas(&image);
    canvas.SetBrushColor(qRgb(255, 255, 0));
    canvas.SetFontColor(qRgb(0, 0, 255));
    canvas.TextOut(4, 5, "Hg 12");
    // Measured by the canvas itself, so the test holds for whichever font is in use: the filled
    // box must agree with what TextWidth and TextHeight report.
    const QRect box(4, 5, canvas.TextWidth("Hg 12"), canvas.TextHeight("Hg 12"));
    EXPECT_EQ(Bounds(Painted(image)), box);
    int ink = 0;
    for (const QPoint& p : Painted(image)) {
        ink += image.pixel(p) == qRgb(0, 0, 255);
        // Just the two pure colours may appear, so smoothed letter edges that blend blue into
        // yellow would fail.
        EXPECT_TRUE(image.pixel(p) == qRgb(0, 0, 255) || image.pixel(p) == qRgb(255, 255, 0));
    }
    // Tells drawn letters from a box that was merely filled.
    EXPECT_GT(ink, 10);

    image = Blank(80, 30);
    // With a clear brush the box is not filled, so what is painted are the letters alone, in the
    // font colour still set from above.
    canvas.SetBrushStyle(platform::BrushStyle::Clear);
    canvas.TextOut(4, 5, "Hg 12");
    EXPECT_TRUE(box.contains(Bounds(Painted(image))));
    for (const QPoint& p : Painted(image))
        EXPECT_EQ(image.pixel(p), qRgb(0, 0, 255));
}

TEST(CanvasText, PenModeDoesNotAffectText) {
    const QImage background = Busy(80, 30);
    QImage copied = background, notXor = background;
    Canvas copy(&copied), other(&notXor);
    other.SetPenMode(PenMode::NotXor);
    // Both canvases get the same brush, font and text; the pen mode is the one thing that differs.
    for (Canvas* c : {&copy, &other}) {
        c->SetBrushStyle(platform::BrushStyle::Clear);
        c->SetFont("Times New Roman", 13); // 10 points
        c->TextOut(3, 3, "Optic axis");
    }
    // Makes sure that text was drawn at all before the two copies are compared.
    EXPECT_FALSE(Diff(background, copied).empty());
    EXPECT_EQ(Diff(copied, notXor), std::vector<std::string>{});
}

TEST(Fonts, SizesInPixelsAndSubstitutes) {
    struct Case {
        const char* face;
        int points;
        // Points turned into pixels at 96 to the inch and rounded: 8 * 96 / 72 = 10.67 gives 11,
        // 10 gives 13.33 and so 13, and 9 gives exactly 12.
        int pixels;
        const char* family;
    };
    const Case cases[] = {{"MS Sans Serif", 8, 11, "Liberation Sans"},
                          {"Times New Roman", 10, 13, "Liberation Serif"},
                          {"Times New Roman", 8, 11, "Liberation Serif"},
                          {"System", 9, 12, "Liberation Sans"}};
    for (const Case& c : cases) {
        const QFont font = platform::MakeFont(c.face, c.points);
        EXPECT_EQ(font.pixelSize(), c.pixels) << c.face << c.points;
        // QFontInfo reports the font really used, not the one asked for, so the Liberation fonts
        // have to be available where the test runs.
        EXPECT_EQ(QFontInfo(font).family(), c.family) << c.face;
    }
    // The size here is already in pixels and is not converted; the last argument asks for bold.
    EXPECT_EQ(platform::MakePixelFont("System", 15, true).pixelSize(), 15);
    EXPECT_TRUE(platform::MakePixelFont("System", 15, true).bold());

    QImage image = Blank(10, 10);
    const Canvas canvas(&image);
    // A new canvas starts with this font at 11 pixels, the size of 8 points. QFont::family() gives
    // back the requested name, so no substitute shows here.
    EXPECT_EQ(canvas.Font().family(), "MS Sans Serif");
    EXPECT_EQ(canvas.Font().pixelSize(), 11);
}

} // namespace
