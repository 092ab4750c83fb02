// An image control: shows a bitmap (its picture) and offers a Canvas on it, with mouse
// down/move/up and click events in drawing units. Used for the bench, the scale strip and the
// three graphs.
//
// Three sizes meet here. The drawing has a size in drawing units, which is what figures are
// laid out in (DrawingWidth, DrawingHeight). The control shows the drawing at Zoom() times
// that size, in the widget's own pixels. The screen has ScreenRatio() device pixels to a
// widget pixel (2 on a 200 % screen). NewBitmap makes the picture at the drawing size times
// Zoom() x ScreenRatio() and sets the canvas to draw at that ratio, so the picture holds one
// pixel for every device pixel of the control and is shown without scaling: sharp on every
// screen and at every zoom.
//
// To make a picture at a zoom:
//     control->SetDrawingSize(400, 200); // drawing units
//     control->SetZoom(1.5);             // the control becomes 600 x 300 widget pixels
//     control->NewBitmap();              // and draw on control->Canvas() in drawing units
// The canvas is the control's draw::Surface: its drawing size is the control's, its
// NewPicture is NewBitmap and its Update schedules a repaint.
// With nothing set the zoom is 1 and the drawing size is the control's own size: a caller
// may size the control with setFixedSize or setFixedWidth, call NewBitmap and lay out with
// width() and height(), as long as the zoom stays 1. Callers that zoom read the drawing size
// from DrawingWidth() and DrawingHeight().
#pragma once

#include "platform/canvas.h"

#include <QImage>
#include <QSize>
#include <QWidget>

#include <functional>

namespace platform {

class ImageControl : public QWidget, private CanvasHost {
    Q_OBJECT
public:
    // The control starts with a drawing of width x height units at zoom 1, and a blank white
    // bitmap for it.
    ImageControl(QWidget* parent, int width, int height);

    // The drawing's size in drawing units. Setting it resizes the control to the size times
    // the zoom; the picture keeps its size until the next NewBitmap.
    int DrawingWidth() const { return DrawingSize().width(); }
    int DrawingHeight() const { return DrawingSize().height(); }
    QSize DrawingSize() const override;
    void SetDrawingSize(int width, int height);

    // Widget pixels per drawing unit, 1 unless set. Setting it keeps the drawing size and
    // resizes the control; the picture keeps its size until the next NewBitmap. Anything
    // that is not a positive finite number counts as 1; the zoom is held between 1/16 and 16.
    double Zoom() const { return zoom_; }
    void SetZoom(double zoom);

    // Device pixels per widget pixel that bitmaps are made for: the screen's
    // devicePixelRatioF() unless a ratio was set. Setting one (0 goes back to the screen's)
    // makes pictures at another resolution than the screen's, as an off-screen picture for
    // printing or a test would.
    double ScreenRatio() const;
    void SetScreenRatio(double ratio);

    // Device pixels per drawing unit of the next bitmap: Zoom() x ScreenRatio().
    double DrawingRatio() const { return zoom_ * ScreenRatio(); }

    // A fresh, all-white bitmap of the drawing size at the drawing ratio; the canvas starts
    // again from its defaults and draws at that ratio. Everything drawn before is gone.
    void NewBitmap() override;

    platform::Canvas& Canvas() { return canvas_; }
    // The picture in device pixels; its devicePixelRatio() is the screen ratio it was made for.
    const QImage& Picture() const { return picture_; }

    int Tag = 0;

    // Mouse positions are in drawing units: widget pixels over the zoom, rounded down.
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
    // The canvas's drawing shown: a repaint scheduled.
    void ShowChanges() override { update(); }
    // Shows the drawing of `drawing` units at the current zoom.
    void Show(QSize drawing);
    QPoint DrawingPoint(const QMouseEvent* event) const;

    QSize drawingSize_;
    QSize shownSize_; // the control's size as Show left it
    double zoom_ = 1;
    double screenRatio_ = 0; // 0: the screen's
    QImage picture_;
    platform::Canvas canvas_;
    bool pressed_ = false;
};

} // namespace platform
