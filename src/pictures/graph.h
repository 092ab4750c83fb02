// A small x-y plotter drawing on a surface: L-shaped axes with six labelled ticks each, axis
// titles, a main title and cross markers. A plain value type: zero-initialised it is inactive
// and draws nothing. The experiments have three (top, middle, bottom graph). The titles come
// from the front end, already in the user's language.
#pragma once

#include "draw/surface.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace pictures {

struct Graph {
    double XMin = 0;
    double XMax = 0;
    double YMin = 0;
    double YMax = 0;
    draw::Surface* Image = nullptr;
    bool Active = false;
    int32_t LeftMargin = 0;
    int32_t RightMargin = 0;
    int32_t TopMargin = 0;
    int32_t BottomMargin = 0;

    // Copies every argument into its field and makes the graph active; draws nothing.
    void Init(double xMin, double xMax, double yMin, double yMax, draw::Surface* image,
              int32_t leftMargin, int32_t rightMargin, int32_t topMargin, int32_t bottomMargin);
    // Data value to pixel column / row of the image, from the image's current size.
    int32_t ScaleX(double x) const;
    int32_t ScaleY(double y) const;
    // Axes, ticks, tick labels and the three titles, with the surface's current pen and brush;
    // the tick labels write their decimals after `separator`, as the user's language does.
    void DrawAxes(std::string_view xTitle, std::string_view yTitle, std::string_view title,
                  std::string_view separator = ".");
    // A diagonal cross in `colour` at (x, y); the pen colour is restored afterwards.
    void PlotPoint(double x, double y, draw::Rgb colour);
    // `text` centred on (x, y) of `image`, in the surface's current font.
    static void CentreText(draw::Surface* image, int32_t x, int32_t y, std::string_view text);
    // The label of a tick at `value` on an axis whose top end is `axisMax`: at least two
    // characters wide, no decimals when the axis reaches 10, one decimal otherwise, written
    // after `separator`.
    static std::string TickLabel(double value, double axisMax, std::string_view separator = ".");
};

} // namespace pictures
