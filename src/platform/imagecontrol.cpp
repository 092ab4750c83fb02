#include "platform/imagecontrol.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace platform {

namespace {

QImage BlankBitmap(int width, int height) {
    QImage image(width < 0 ? 0 : width, height < 0 ? 0 : height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The pixel under the mouse: the picture is shown unscaled at the widget's origin.
QPoint PixelOf(const QMouseEvent* event) {
    const QPointF p = event->position();
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

} // namespace

ImageControl::ImageControl(QWidget* parent, int width, int height)
    : QWidget(parent), picture_(BlankBitmap(width, height)), canvas_(&picture_) {
    setFixedSize(width, height);
    // The picture covers the whole control, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageControl::NewBitmap() {
    picture_ = BlankBitmap(width(), height());
    canvas_ = platform::Canvas(&picture_);
    update();
}

void ImageControl::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    // Anything the picture does not cover (the control was made larger than its bitmap)
    // shows white, as a fresh bitmap would.
    painter.fillRect(area, Qt::white);
    painter.drawImage(area, picture_, area);
}

void ImageControl::mousePressEvent(QMouseEvent* event) {
    const QPoint p = PixelOf(event);
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
    if (OnMouseDown)
        OnMouseDown(this, event->button(), event->modifiers(), p.x(), p.y());
}

void ImageControl::mouseMoveEvent(QMouseEvent* event) {
    // Without mouse tracking Qt sends moves only while a button is held, and then also
    // outside the control (the pressed control grabs the mouse).
    const QPoint p = PixelOf(event);
    if (OnMouseMove)
        OnMouseMove(this, event->modifiers(), p.x(), p.y());
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = PixelOf(event);
    const Qt::MouseButton button = event->button();
    if (button == Qt::LeftButton) {
        const bool wasPressed = pressed_;
        pressed_ = false;
        // A click is a left press and release inside; it is reported before the release.
        if (wasPressed && rect().contains(p) && OnClick)
            OnClick(this);
    }
    if (OnMouseUp)
        OnMouseUp(this, button, event->modifiers(), p.x(), p.y());
}

} // namespace platform
