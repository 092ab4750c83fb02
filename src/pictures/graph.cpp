#include "pictures/graph.h"

#include "numbers/numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pictures {

using numbers::RoundHalfEven;
using numbers::RoundToInt;

namespace {

// The fonts of the tick labels and of the titles: 8 and 10 points at 96 dpi.
constexpr int LabelPixels = 11;
constexpr int TitlePixels = 13;

// Pixels per data unit along one axis: the plot length over the data range.
double AxisScale(int32_t length, int32_t marginA, int32_t marginB, double min, double max) {
    const double pixels = static_cast<double>(int64_t{length} - marginA - marginB);
    return pixels / (max - min);
}

double XScale(const Graph& g) {
    return AxisScale(g.Image->DrawingWidth(), g.LeftMargin, g.RightMargin, g.XMin, g.XMax);
}

double YScale(const Graph& g) {
    return AxisScale(g.Image->DrawingHeight(), g.TopMargin, g.BottomMargin, g.YMin, g.YMax);
}

// Only a graph with an image, finite non-empty ranges on both axes and finite scales
// draws; anything else would divide by zero or map every value to nowhere.
bool CanDraw(const Graph& g) {
    const bool finiteRanges = std::isfinite(g.XMin) && std::isfinite(g.XMax) &&
                              std::isfinite(g.YMin) && std::isfinite(g.YMax);
    return g.Active && g.Image != nullptr && finiteRanges && g.XMax != g.XMin && g.YMax != g.YMin &&
           std::isfinite(XScale(g)) && std::isfinite(YScale(g));
}

// A pixel offset from a pixel that may itself lie far outside the image.
int32_t Offset(int32_t pixel, int64_t delta) {
    const int64_t sum = pixel + delta;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

} // namespace

void Graph::Init(double xMin, double xMax, double yMin, double yMax, draw::Surface* image,
                 int32_t leftMargin, int32_t rightMargin, int32_t topMargin, int32_t bottomMargin) {
    XMin = xMin;
    XMax = xMax;
    YMin = yMin;
    YMax = yMax;
    Image = image;
    LeftMargin = leftMargin;
    RightMargin = rightMargin;
    TopMargin = topMargin;
    BottomMargin = bottomMargin;
    Active = true;
}

int32_t Graph::ScaleX(double x) const {
    if (!Active || Image == nullptr)
        return 0;
    const double s = XScale(*this);
    const long double offset = RoundHalfEven((static_cast<long double>(x) - XMin) * s);
    return RoundToInt(LeftMargin + offset);
}

int32_t Graph::ScaleY(double y) const {
    if (!Active || Image == nullptr)
        return 0;
    const double t = YScale(*this);
    const long double offset = RoundHalfEven((static_cast<long double>(y) - YMin) * t);
    return RoundToInt((int64_t{Image->DrawingHeight()} - BottomMargin) - offset);
}

std::string Graph::TickLabel(double value, double axisMax, std::string_view separator) {
    std::string label = numbers::FormatFixedWidth(value, 2, axisMax >= 10 ? 0 : 1);
    if (const std::size_t point = label.find('.'); point != std::string::npos)
        label.replace(point, 1, separator);
    return label;
}

void Graph::DrawAxes(std::string_view xTitle, std::string_view yTitle, std::string_view title,
                     std::string_view separator) {
    if (!CanDraw(*this))
        return;
    draw::Surface& c = *Image;
    using numbers::DivTrunc;

    // The y axis at the left end of the x range, the x axis along the bottom of the y range.
    const int32_t left = ScaleX(XMin);
    const int32_t bottom = ScaleY(YMin);
    c.MoveTo(left, ScaleY(YMax));
    c.LineTo(left, bottom);
    c.LineTo(ScaleX(XMax), bottom);

    // Six labelled ticks on each axis, both ends included.
    c.SetFont(draw::SerifFace, LabelPixels);
    for (int i = 0; i <= 5; ++i) {
        const double t = (static_cast<long double>(XMax) - XMin) * (i / 5.0L) + XMin;
        const std::string xLabel = TickLabel(t, XMax, separator);
        const int32_t column = ScaleX(t);
        CentreText(Image, column, Offset(bottom, DivTrunc(c.TextHeight(xLabel), 2) + 3), xLabel);
        c.MoveTo(column, Offset(bottom, -2));
        c.LineTo(column, Offset(bottom, 2));

        const double u = (static_cast<long double>(YMax) - YMin) * (i / 5.0L) + YMin;
        const std::string yLabel = TickLabel(u, YMax, separator);
        const int32_t row = ScaleY(u);
        c.TextOut(Offset(left, -int64_t{c.TextWidth(yLabel)} - 3),
                  Offset(row, -DivTrunc(c.TextHeight(yLabel), 2)), yLabel);
        c.MoveTo(Offset(left, -2), row);
        c.LineTo(Offset(left, 2), row);
    }

    // Axis titles one line below the x labels and beside the top of the y axis, then the
    // main title centred over the middle of the x range.
    c.SetFont(draw::SerifFace, TitlePixels);
    c.TextOut(ScaleX(XMax), Offset(bottom, int64_t{c.TextHeight(xTitle)} + 3), xTitle);
    c.TextOut(Offset(left, 3), ScaleY(YMax), yTitle);
    const double middle = (static_cast<long double>(XMax) + XMin) / 2;
    CentreText(Image, ScaleX(middle), DivTrunc(c.TextHeight(title), 2) + 1, title);
    Image->Update();
}

void Graph::PlotPoint(double x, double y, draw::Rgb colour) {
    if (!CanDraw(*this))
        return;
    draw::Surface& c = *Image;
    const draw::Rgb previous = c.PenColor();
    c.SetPenColor(colour);
    const int32_t px = ScaleX(x);
    const int32_t py = ScaleY(y);
    c.MoveTo(Offset(px, -3), Offset(py, -3));
    c.LineTo(Offset(px, 3), Offset(py, 3));
    c.MoveTo(Offset(px, 3), Offset(py, -3));
    c.LineTo(Offset(px, -3), Offset(py, 3));
    c.SetPenColor(previous);
    Image->Update();
}

void Graph::CentreText(draw::Surface* image, int32_t x, int32_t y, std::string_view text) {
    if (image == nullptr)
        return;
    draw::Surface& c = *image;
    c.TextOut(Offset(x, -numbers::DivTrunc(c.TextWidth(text), 2)),
              Offset(y, -numbers::DivTrunc(c.TextHeight(text), 2)), text);
    image->Update();
}

} // namespace pictures
