// The canvas's state and its drawing units: figures are mapped to device pixels here and
// rasterised by raster.cpp and rasterarc.cpp; text goes through QPainter.

#include "platform/canvas.h"
#include "platform/fonts.h"


#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

using raster::i64;

// The image ready for drawing: converted to 32-bit RGB if it is not, and its pixels. False
// when there is nothing to draw on.
bool Prepare(QImage* image, raster::Surface& surface) {
    if (image == nullptr || image->isNull())
        return false;
    if (image->format() != QImage::Format_RGB32)
        *image = image->convertToFormat(QImage::Format_RGB32);
    surface.bits = reinterpret_cast<std::uint32_t*>(image->bits());
    surface.stride = image->bytesPerLine() / 4;
    surface.width = image->width();
    surface.height = image->height();
    return true;
}

// Bitmap text: no antialiasing, so that pictures compare exactly from run to run.
QFont BitmapFont(QFont font) {
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// The largest whole number at most x, for |x| below 2^62: a truncation and a comparison,
// cheaper than a call to floor for every coordinate of every figure.
i64 Floor(double x) {
    const i64 t = i64(x);
    return double(t) > x ? t - 1 : t;
}

} // namespace

Canvas::Canvas(QImage* image)
    : image_(image), font_(BitmapFont(MakeFont(platform::SansFace, 8))),
      deviceFont_(font_) {}

void Canvas::SetDrawingRatio(double ratio) {
    ratio_ = std::isfinite(ratio) && ratio > 0 ? std::clamp(ratio, 1.0 / 64, 64.0) : 1.0;
    dash_ = ratio_ == 1 ? 1 : std::max<i64>(1, std::llround(ratio_));
    UpdateNib();
    UpdateDeviceFont();
}

void Canvas::SetPenWidth(int width) {
    penWidth_ = width < 1 ? 1 : width;
    UpdateNib();
}

void Canvas::UpdateNib() {
    nib_ = ratio_ == 1 ? penWidth_ : std::max<i64>(1, std::llround(penWidth_ * ratio_));
}

void Canvas::SetFont(const QString& face, int points, bool bold) {
    font_ = BitmapFont(MakeFont(face, points, bold));
    UpdateDeviceFont();
}

void Canvas::SetFontSize(int points) {
    SetFont(font_.family(), points, font_.bold());
}

void Canvas::UpdateDeviceFont() {
    deviceFont_ = font_;
    if (ratio_ != 1)
        deviceFont_.setPixelSize(int(std::max(1.0, std::round(font_.pixelSize() * ratio_))));
}

raster::Pen Canvas::DevicePen(const raster::Surface& surface) const {
    raster::Pen pen;
    pen.color = penColor_;
    pen.notXor = penMode_ == platform::PenMode::NotXor;
    pen.dotted = penStyle_ == platform::PenStyle::Dotted;
    pen.runNib = penWidth_ == 1;
    pen.width = nib_;
    pen.dash = dash_;
    // Wider than this, a square on any pixel inside the image covers the whole image; holding
    // the width here keeps the work bounded by the image size.
    pen.width = std::min(pen.width, 2 * std::max(surface.width, surface.height) + 1);
    return pen;
}

i64 Canvas::Thin(int p, i64 nib) const {
    if (ratio_ == 1)
        return p - (nib - 1) / 2;
    return Floor(((2.0 * p + 1) * ratio_ - double(nib) + 1) / 2);
}

i64 Canvas::Edge(i64 x) const {
    if (ratio_ == 1)
        return x;
    return Floor(double(x) * ratio_ + 0.5);
}

void Canvas::MoveTo(int x, int y) {
    curX_ = x;
    curY_ = y;
}

void Canvas::LineTo(int x, int y) {
    const int x0 = curX_, y0 = curY_;
    curX_ = x;
    curY_ = y;
    raster::Surface surface;
    if (!Prepare(image_, surface))
        return;
    const raster::Pen pen = DevicePen(surface);
    raster::Line(surface, pen, scratch_, Thin(x0, pen.width), Thin(y0, pen.width),
                 Thin(x, pen.width), Thin(y, pen.width));
}

void Canvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    raster::Surface surface;
    if (x1 == x2 || y1 == y2 || !Prepare(image_, surface))
        return;
    const raster::Pen pen = DevicePen(surface);
    // The box's outermost logical pixels: its right and bottom edges are exclusive.
    const int left = std::min(x1, x2), right = int(std::max<i64>(x1, x2) - 1);
    const int top = std::min(y1, y2), bottom = int(std::max<i64>(y1, y2) - 1);
    const i64 w = pen.width;
    raster::Arc(surface, pen, scratch_, Thin(left, w), Thin(top, w), Thin(right, w),
                Thin(bottom, w), Thin(x3, w), Thin(y3, w), Thin(x4, w), Thin(y4, w));
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
    raster::Surface surface;
    if (x1 == x2 || y1 == y2 || !Prepare(image_, surface))
        return;
    const raster::Pen pen = DevicePen(surface);
    const int left = std::min(x1, x2), right = int(std::max<i64>(x1, x2) - 1);
    const int top = std::min(y1, y2), bottom = int(std::max<i64>(y1, y2) - 1);
    const i64 w = pen.width;
    raster::Rectangle(surface, pen, scratch_, Thin(left, w), Thin(top, w), Thin(right, w),
                      Thin(bottom, w));
}

void Canvas::TextOut(int x, int y, const QString& text) {
    raster::Surface surface;
    if (!Prepare(image_, surface))
        return;
    const QFontMetrics metrics(font_, image_);
    // The text box in drawing units, then in device pixels.
    const i64 width = metrics.horizontalAdvance(text), height = metrics.height();
    const i64 left = Edge(x), top = Edge(y), right = Edge(x + width), bottom = Edge(y + height);
    // Text wholly outside the image is left out, which also keeps far-off coordinates away
    // from the text engine's fixed-point arithmetic.
    if (left >= image_->width() || top >= image_->height() || right <= 0 || bottom <= 0)
        return;
    // The painter works on the pixels at device resolution: on an image that says it is for
    // a high-density screen, Qt would otherwise scale everything drawn by that density.
    QImage view;
    QImage* target = image_;
    if (image_->devicePixelRatio() != 1) {
        view = QImage(image_->bits(), image_->width(), image_->height(), image_->bytesPerLine(),
                      QImage::Format_RGB32);
        target = &view;
    }
    QPainter painter(target);
    int ascent = metrics.ascent();
    i64 boxRight = right, boxBottom = bottom;
    if (ratio_ != 1) {
        // The scaled font may reach a pixel or so past the scaled box; the brush covers both.
        const QFontMetrics device(deviceFont_, target);
        ascent = device.ascent();
        boxRight = std::max<i64>(right, left + device.horizontalAdvance(text));
        boxBottom = std::max<i64>(bottom, top + device.height());
    }
    if (brushStyle_ == platform::BrushStyle::Solid)
        painter.fillRect(QRect(int(left), int(top), int(boxRight - left), int(boxBottom - top)),
                         QColor::fromRgb(brushColor_));
    painter.setFont(deviceFont_);
    painter.setPen(QColor::fromRgb(fontColor_));
    painter.drawText(QPoint(int(left), int(top) + ascent), text);
}

int Canvas::TextWidth(const QString& text) const {
    return QFontMetrics(font_, image_).horizontalAdvance(text);
}

int Canvas::TextHeight(const QString& /*text*/) const {
    return QFontMetrics(font_, image_).height();
}

} // namespace platform
