// A small x-y plotter drawing on an image control: L-shaped axes with six labelled ticks
// each, axis titles, a main title and cross markers. A plain value type: zero-initialised it
// is inactive and draws nothing. The main window embeds three (top, middle, bottom graph).
#pragma once

#include "platform/imagecontrol.h"

#include <QRgb>
#include <QString>

#include <cstdint>

struct Graph {
    double XMin = 0;
    double XMax = 0;
    double YMin = 0;
    double YMax = 0;
    platform::ImageControl* Image = nullptr;
    bool Active = false;
    int32_t LeftMargin = 0;
    int32_t RightMargin = 0;
    int32_t TopMargin = 0;
    int32_t BottomMargin = 0;

    // Copies every argument into its field and makes the graph active; draws nothing.
    void Init(double xMin, double xMax, double yMin, double yMax, platform::ImageControl* image,
              int32_t leftMargin, int32_t rightMargin, int32_t topMargin, int32_t bottomMargin);
    // Data value to pixel column / row of the image, from the image's current size.
    int32_t ScaleX(double x) const;
    int32_t ScaleY(double y) const;
    // Axes, ticks, tick labels and the three titles, with the canvas's current pen and brush.
    void DrawAxes(const QString& xTitle, const QString& yTitle, const QString& title);
    // A diagonal cross in `colour` at (x, y); the pen colour is restored afterwards.
    void PlotPoint(double x, double y, QRgb colour);
    // `text` centred on (x, y) of `image`, in the canvas's current font.
    static void CentreText(platform::ImageControl* image, int32_t x, int32_t y,
                           const QString& text);
    // The label of a tick at `value` on an axis whose top end is `axisMax`: at least two
    // characters wide, no decimals when the axis reaches 10, one decimal otherwise.
    static QString TickLabel(double value, double axisMax);
};
