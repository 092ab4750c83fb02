// An image control: shows a bitmap (its picture) and offers a Canvas on it, with mouse
// down/move/up and click events in the image's pixels. Used for the bench, the scale
// strip and the three graphs.
#pragma once

#include "platform/canvas.h"

#include <QImage>
#include <QWidget>

#include <functional>

namespace platform {

class ImageControl : public QWidget {
    Q_OBJECT
public:
    // The control starts with a blank white bitmap of width x height pixels.
    ImageControl(QWidget* parent, int width, int height);

    // A fresh, all-white bitmap of the control's current size; the canvas starts again
    // from its defaults. Everything drawn before is gone.
    void NewBitmap();

    platform::Canvas& Canvas() { return canvas_; }
    const QImage& Picture() const { return picture_; }

    int Tag = 0;

    std::function<void(ImageControl*, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)>
        OnMouseDown;
    std::function<void(ImageControl*, Qt::KeyboardModifiers, int x, int y)> OnMouseMove;
    std::function<void(ImageControl*, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)>
        OnMouseUp;
    // A press and release of the left button inside the control.
    std::function<void(ImageControl*)> OnClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    platform::Canvas canvas_;
    bool pressed_ = false;
};

} // namespace platform
