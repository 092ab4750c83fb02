#include "platform/imagecontrol.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Units times a ratio, rounded half up: the device pixel where the edge at `units` lies, the
// same rounding the canvas uses for text boxes.
int Scaled(int units, double ratio) {
    return int(std::floor(std::max(0, units) * ratio + 0.5));
}

QImage BlankBitmap(QSize drawing, double ratio) {
    QImage image(Scaled(drawing.width(), ratio), Scaled(drawing.height(), ratio),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace

ImageControl::ImageControl(QWidget* parent, int width, int height)
    : QWidget(parent), drawingSize_(std::max(0, width), std::max(0, height)),
      picture_(BlankBitmap(drawingSize_, DrawingRatio())), canvas_(&picture_, this) {
    picture_.setDevicePixelRatio(ScreenRatio());
    canvas_.SetDrawingRatio(DrawingRatio());
    Show(drawingSize_);
    // The picture covers the whole control, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize ImageControl::DrawingSize() const {
    if (size() == shownSize_)
        return drawingSize_;
    // The control was resized directly (setFixedSize and the like): the drawing follows it.
    return {int(std::floor(width() / zoom_)), int(std::floor(height() / zoom_))};
}

void ImageControl::SetDrawingSize(int width, int height) {
    Show({std::max(0, width), std::max(0, height)});
}

void ImageControl::SetZoom(double zoom) {
    const QSize drawing = DrawingSize();
    zoom_ = std::isfinite(zoom) && zoom > 0 ? std::clamp(zoom, 1.0 / 16, 16.0) : 1.0;
    Show(drawing);
}

void ImageControl::Show(QSize drawing) {
    drawingSize_ = drawing;
    setFixedSize(Scaled(drawing.width(), zoom_), Scaled(drawing.height(), zoom_));
    shownSize_ = size();
}

double ImageControl::ScreenRatio() const {
    return screenRatio_ > 0 ? screenRatio_ : devicePixelRatioF();
}

void ImageControl::SetScreenRatio(double ratio) {
    screenRatio_ = std::isfinite(ratio) && ratio > 0 ? std::clamp(ratio, 1.0 / 16, 16.0) : 0.0;
}

void ImageControl::NewBitmap() {
    const double ratio = DrawingRatio();
    picture_ = BlankBitmap(DrawingSize(), ratio);
    picture_.setDevicePixelRatio(ScreenRatio());
    canvas_ = platform::Canvas(&picture_, this);
    canvas_.SetDrawingRatio(ratio);
    update();
}

void ImageControl::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Anything the picture does not cover (the control was made larger than its bitmap)
    // shows white, as a fresh bitmap would.
    painter.fillRect(event->rect(), Qt::white);
    // The picture says which screen ratio it was made for, so Qt copies its pixels one to one
    // onto the device pixels of the control.
    painter.drawImage(QPointF(0, 0), picture_);
}

QPoint ImageControl::DrawingPoint(const QMouseEvent* event) const {
    const QPointF p = event->position() / zoom_;
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

void ImageControl::mousePressEvent(QMouseEvent* event) {
    const QPoint p = DrawingPoint(event);
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
    if (OnMouseDown)
        OnMouseDown(this, event->button(), event->modifiers(), p.x(), p.y());
}

void ImageControl::mouseMoveEvent(QMouseEvent* event) {
    // Without mouse tracking Qt sends moves only while a button is held, and then also
    // outside the control (the pressed control grabs the mouse).
    const QPoint p = DrawingPoint(event);
    if (OnMouseMove)
        OnMouseMove(this, event->modifiers(), p.x(), p.y());
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = DrawingPoint(event);
    const Qt::MouseButton button = event->button();
    if (button == Qt::LeftButton) {
        const bool wasPressed = pressed_;
        pressed_ = false;
        // A click is a left press and release inside; it is reported before the release.
        const QPointF at = event->position();
        const QPoint pixel(int(std::floor(at.x())), int(std::floor(at.y())));
        if (wasPressed && rect().contains(pixel) && OnClick)
            OnClick(this);
    }
    if (OnMouseUp)
        OnMouseUp(this, button, event->modifiers(), p.x(), p.y());
}

} // namespace platform
