// A picture for the help, drawn at a drawing ratio: a white image `width` x `height` drawing
// units large at `ratio` device pixels per unit, with the desktop's canvas on it. The parts
// the program draws on pictures of their own (the bench, its scale, a graph) are drawn on
// figure canvases of their size and placed whole; labels and leader lines are drawn on top.
#pragma once

#include "platform/canvas.h"

#include <QImage>

class FigureCanvas {
public:
    FigureCanvas(int width, int height, double ratio);
    FigureCanvas(const FigureCanvas&) = delete;
    FigureCanvas& operator=(const FigureCanvas&) = delete;

    // The canvas on the image: the drawing is `width` x `height` units.
    platform::Canvas& Surface() { return canvas_; }
    double Ratio() const { return canvas_.DrawingRatio(); }
    // Copies the whole of `part` (drawn at the same ratio) with its top-left corner at (x, y).
    void Place(const FigureCanvas& part, int x, int y);
    const QImage& Image() const { return image_; }

private:
    QImage image_;
    platform::Canvas canvas_;
};
