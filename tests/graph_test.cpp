// The graph plotter: mapping, tick labels, axes, markers and the cases it must survive.
#include "pictures/graph.h"

#include "platform/imagecontrol.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <utility>

namespace {

constexpr QRgb White = 0xffffffffu;
constexpr QRgb Black = 0xff000000u;
constexpr QRgb Red = 0xffff0000u;
constexpr QRgb Navy = 0xff000080u;
constexpr QRgb Grey = 0xffc8c8c8u;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// A graph image as the experiment pages have them: 262 x 152, margins 35.
struct GraphPicture {
    GraphPicture(double xMin, double xMax, double yMin, double yMax) : image(nullptr, 262, 152) {
        graph.Init(xMin, xMax, yMin, yMax, &image.Canvas(), 35, 35, 35, 35);
    }
    QRgb At(int x, int y) const { return image.Picture().pixel(x, y); }
    std::set<std::pair<int, int>> Ink() const {
        std::set<std::pair<int, int>> ink;
        for (int y = 0; y < 152; ++y)
            for (int x = 0; x < 262; ++x)
                if (At(x, y) != White)
                    ink.insert({x, y});
        return ink;
    }

    platform::ImageControl image;
    pictures::Graph graph;
};

// Text sizes in a given font, measured as the canvas measures them.
struct Metrics {
    explicit Metrics(int pixels) : scratch(8, 8, QImage::Format_RGB32), canvas(&scratch) {
        canvas.SetFont("Times New Roman", pixels);
    }
    int Width(const std::string& s) const { return canvas.TextWidth(s); }
    int Height(const std::string& s) const { return canvas.TextHeight(s); }
    QImage scratch;
    platform::Canvas canvas;
};

TEST(Graph, UninitialisedDrawsNothing) {
    platform::ImageControl image(nullptr, 262, 152);
    pictures::Graph graph{};
    graph.DrawAxes("x", "y", "title"); // no image at all
    graph.PlotPoint(1, 1, Red);
    graph.Image = &image.Canvas();
    graph.XMax = graph.YMax = 1;
    graph.DrawAxes("x", "y", "title"); // an image, but never initialised
    graph.PlotPoint(0.5, 0.5, Red);
    EXPECT_EQ(graph.ScaleX(0.5), 0);
    EXPECT_EQ(graph.ScaleY(0.5), 0);
    for (int y = 0; y < 152; ++y)
        for (int x = 0; x < 262; ++x)
            ASSERT_EQ(image.Picture().pixel(x, y), White);
}

TEST(Graph, MapsDataToPixels) {
    struct Case {
        double xMin, xMax, yMin, yMax;
        char axis;
        double value;
        int32_t expected;
    };
    const Case cases[] = {
        {0, 3000, 0, 1, 'x', 0, 35},
        {0, 3000, 0, 1, 'x', 1500, 131},
        {0, 3000, 0, 1, 'x', 3000, 227},
        {0, 3000, 0, 1, 'y', 0, 117},
        {0, 3000, 0, 1, 'y', 1, 35},
        // One pixel per unit: halves go to the even neighbour before the margin is added.
        {0, 192, 0, 82, 'x', 2.5, 37},
        {0, 192, 0, 82, 'x', 3.5, 39},
        {0, 192, 0, 82, 'y', 2.5, 115},
        {0, 192, 0, 82, 'y', 3.5, 113},
        // Outside the range nothing is clamped, until the pixel leaves 32 bits.
        {0, 3000, 0, 1, 'x', -3000, -157},
        {0, 3000, 0, 1, 'y', 2, -47},
        {0, 3000, 0, 1, 'x', 1e300, INT32_MAX},
        {0, 3000, 0, 1, 'y', 1e300, INT32_MIN},
        // A reversed range mirrors the axis.
        {3000, 0, 1, 0, 'x', 0, 227},
        {3000, 0, 1, 0, 'y', 1, 117},
    };
    for (const Case& c : cases) {
        GraphPicture g(c.xMin, c.xMax, c.yMin, c.yMax);
        const int32_t got = c.axis == 'x' ? g.graph.ScaleX(c.value) : g.graph.ScaleY(c.value);
        EXPECT_EQ(got, c.expected) << c.axis << "(" << c.value << ") in x " << c.xMin << ".."
                                   << c.xMax << ", y " << c.yMin << ".." << c.yMax;
    }
}

TEST(Graph, MappingFollowsTheImageSize) {
    GraphPicture g(0, 3000, 0, 1);
    g.image.setFixedSize(362, 252);
    EXPECT_EQ(g.graph.ScaleX(3000), 327);
    EXPECT_EQ(g.graph.ScaleY(0), 217);
}

TEST(Graph, TickLabels) {
    struct Case {
        double value, axisMax;
        const char* expected;
    };
    const Case cases[] = {
        {0, 3000, " 0"},
        {600, 3000, "600"},
        {1200, 3000, "1200"},
        {1800, 3000, "1800"},
        {2400, 3000, "2400"},
        {3000, 3000, "3000"},
        {-1, 1, "-1.0"},
        {-0.6, 1, "-0.6"},
        {-0.19999999999999996, 1, "-0.2"},
        {0.2, 1, "0.2"},
        {1, 1, "1.0"},
        // The decimals follow the top of the axis alone.
        {-50, 5, "-50.0"},
        {-39, 5, "-39.0"},
        {5, 5, "5.0"},
        {0, 10, " 0"},
        {2, 10, " 2"},
        {10, 10, "10"},
        {9.99, 9.99, "10.0"},
        {0.25, 1, "0.3"},
        {-0.25, 1, "-0.3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pictures::Graph::TickLabel(c.value, c.axisMax), c.expected)
            << c.value << " on an axis up to " << c.axisMax;
    // In a language that writes a comma the decimals follow a comma; whole numbers stay.
    for (const Case& c : cases) {
        std::string expected = c.expected;
        if (const std::size_t point = expected.find('.'); point != std::string::npos)
            expected[point] = ',';
        EXPECT_EQ(pictures::Graph::TickLabel(c.value, c.axisMax, ","), expected)
            << c.value << " on an axis up to " << c.axisMax;
    }
    // Far beyond any experiment: some text, and no failure.
    EXPECT_FALSE(pictures::Graph::TickLabel(1e300, 1e300).empty());
    EXPECT_FALSE(pictures::Graph::TickLabel(-1e300, 1).empty());
}

TEST(Graph, AxesTicksLabelsAndTitles) {
    GraphPicture g(0, 3000, -1, 1);
    platform::Canvas& c = g.image.Canvas();
    c.SetBrushColor(Grey); // shows the text boxes
    g.graph.DrawAxes("Position", "Mag", "Magnification");

    // The L of the axes: column 35 from row 35 down, row 117 out to column 227.
    for (int y = 35; y <= 117; ++y)
        EXPECT_EQ(g.At(35, y), Black) << y;
    for (int x = 35; x <= 227; ++x)
        EXPECT_EQ(g.At(x, 117), Black) << x;

    const Metrics small(11), large(13); // 8 and 10 points
    // x ticks reach 2 pixels either side of the axis; labels sit 3 pixels under it.
    const std::pair<int, const char*> xTicks[] = {{35, " 0"},    {73, "600"},   {112, "1200"},
                                                  {150, "1800"}, {189, "2400"}, {227, "3000"}};
    for (const auto& [column, label] : xTicks) {
        EXPECT_EQ(g.At(column, 115), Black) << label;
        EXPECT_EQ(g.At(column, 118), Black) << label;
        EXPECT_EQ(g.At(column, 119), White) << label;
        const int left = column - small.Width(label) / 2;
        const int right = left + small.Width(label) - 1;
        EXPECT_EQ(g.At(left, 120), Grey) << label;
        EXPECT_EQ(g.At(right, 120), Grey) << label;
        EXPECT_NE(g.At(right, 119), Grey) << label;
        if (right + 1 < 262) {
            EXPECT_NE(g.At(right + 1, 120), Grey) << label;
        }
    }
    // y ticks 2 pixels either side of the axis; labels end 3 pixels left of it.
    const std::pair<int, const char*> yTicks[] = {{117, "-1.0"}, {101, "-0.6"}, {84, "-0.2"},
                                                  {68, "0.2"},   {51, "0.6"},   {35, "1.0"}};
    for (const auto& [row, label] : yTicks) {
        for (int x = 33; x <= 36; ++x)
            EXPECT_EQ(g.At(x, row), Black) << label;
        EXPECT_EQ(g.At(32, row), White) << label;
        const int top = row - small.Height(label) / 2;
        const int left = 35 - small.Width(label) - 3;
        EXPECT_EQ(g.At(31, top), Grey) << label;
        EXPECT_NE(g.At(31, top - 1), Grey) << label;
        EXPECT_EQ(g.At(left, top), Grey) << label;
        EXPECT_NE(g.At(left - 1, top), Grey) << label;
    }
    // Titles in 10 points: x title from the end of the x axis one line down, y title beside
    // the top of the y axis, main title centred over the middle with its top on row 1.
    const int xTitleTop = 117 + large.Height("Position") + 3;
    EXPECT_EQ(g.At(227, xTitleTop), Grey);
    EXPECT_NE(g.At(226, xTitleTop), Grey);
    EXPECT_NE(g.At(227, xTitleTop - 1), Grey);
    EXPECT_EQ(g.At(38, 35), Grey);
    EXPECT_NE(g.At(37, 35), Grey);
    EXPECT_NE(g.At(38, 34), Grey);
    const int titleLeft = 131 - large.Width("Magnification") / 2;
    EXPECT_EQ(g.At(titleLeft, 1), Grey);
    EXPECT_NE(g.At(titleLeft - 1, 1), Grey);
    EXPECT_NE(g.At(titleLeft, 0), Grey);

    // The 10-point font stays on the canvas.
    EXPECT_EQ(c.TextWidth("Magnification"), large.Width("Magnification"));
    EXPECT_EQ(c.TextHeight("Magnification"), large.Height("Magnification"));
}

TEST(Graph, MarkersAreDiagonalCrosses) {
    struct Case {
        double x, y;
        int px, py;
    };
    const Case cases[] = {
        {1500, 0.5, 131, 76},
        {0, 0, 35, 117}, // centred on the corner of the axes
        {3000, 1, 227, 35},
        {-750, 0.5, -13, 76}, // outside the image: nothing
        {1e9, 1e9, INT32_MAX, INT32_MIN},
    };
    for (const Case& c : cases) {
        GraphPicture g(0, 3000, 0, 1);
        g.image.Canvas().SetPenColor(Navy);
        g.graph.PlotPoint(c.x, c.y, Red);
        EXPECT_EQ(g.image.Canvas().PenColor(), Navy);

        std::set<std::pair<int, int>> expected;
        for (int k = 0; k < 6; ++k) {
            const long long x1 = c.px - 3LL + k, x2 = c.px + 3LL - k, y = c.py - 3LL + k;
            for (long long x : {x1, x2})
                if (x >= 0 && x < 262 && y >= 0 && y < 152)
                    expected.insert({int(x), int(y)});
        }
        EXPECT_EQ(g.Ink(), expected) << c.x << ", " << c.y;
        for (const auto& [x, y] : expected)
            EXPECT_EQ(g.At(x, y), Red);
    }
}

TEST(Graph, DegenerateRangesDrawNothing) {
    const double ranges[][4] = {
        {5, 5, 0, 1},      {0, 1, 2, 2},    {NaN, 1, 0, 1},   {0, 1, 0, NaN},
        {0, 1e-320, 0, 1}, {0, 1, -Inf, 1}, {Inf, Inf, 0, 1},
    };
    for (const auto& r : ranges) {
        GraphPicture g(r[0], r[1], r[2], r[3]);
        g.graph.DrawAxes("x", "y", "title");
        g.graph.PlotPoint(0.5, 0.5, Red);
        g.graph.PlotPoint(r[0], r[2], Red);
        EXPECT_TRUE(g.Ink().empty()) << r[0] << ".." << r[1] << ", " << r[2] << ".." << r[3];
    }
}

TEST(Graph, HugeRangesStillDraw) {
    const double ranges[][4] = {{0, 1e300, -1e300, 1e300}, {-1e308, 1e308, -1e308, 1e308}};
    for (const auto& r : ranges) {
        GraphPicture g(r[0], r[1], r[2], r[3]);
        g.graph.DrawAxes("x", "y", "title");
        g.graph.PlotPoint(r[1], r[3], Red);
        EXPECT_EQ(g.At(35, 115), Black); // the first x tick
    }
}

} // namespace
