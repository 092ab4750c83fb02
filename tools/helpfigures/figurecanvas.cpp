/*
 * Backs a canvas in drawing units with an image in device pixels and copies finished pictures onto
 * it.
 */
#include "figurecanvas.h"

#include <QPainter>

#include <cmath>

namespace {

int DevicePixels(int units, double ratio) {
    return int(std::lround(units * ratio));
}

} // namespace

// The canvas is built on image_, so image_ must stay declared before it.
FigureCanvas::FigureCanvas(int width, int height, double ratio)
    : image_(DevicePixels(width, ratio), DevicePixels(height, ratio), QImage::Format_RGB32),
      canvas_(&image_) {
    canvas_.SetDrawingRatio(ratio);
    canvas_.NewPicture();
}

void FigureCanvas::Place(const FigureCanvas& part, int x, int y) {
    QPainter painter(&image_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(DevicePixels(x, Ratio()), DevicePixels(y, Ratio())), part.image_);
}
