// The canvas's pixels, its size and its text: figures are rasterised by the raster surface
// into the image's pixels; text goes through QPainter.

#include "platform/canvas.h"
#include "platform/fonts.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

using draw::raster::i64;

// Bitmap text: no antialiasing, so that pictures compare exactly from run to run.
QFont BitmapFont(QFont font) {
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

Canvas::Canvas(QImage* image, CanvasHost* host)
    : image_(image), host_(host), font_(BitmapFont(MakePixelFont(Text(draw::SansFace), 11))),
      deviceFont_(font_) {}

int Canvas::DrawingWidth() const {
    if (host_ != nullptr)
        return host_->DrawingSize().width();
    if (image_ == nullptr)
        return 0;
    return int(std::floor(image_->width() / DrawingRatio() + 0.5));
}

int Canvas::DrawingHeight() const {
    if (host_ != nullptr)
        return host_->DrawingSize().height();
    if (image_ == nullptr)
        return 0;
    return int(std::floor(image_->height() / DrawingRatio() + 0.5));
}

void Canvas::NewPicture() {
    if (host_ != nullptr) {
        // The host gives this canvas a fresh state for its new image.
        host_->NewBitmap();
        return;
    }
    if (image_ != nullptr)
        image_->fill(Qt::white);
    ResetState();
    font_ = BitmapFont(MakePixelFont(Text(draw::SansFace), 11));
    UpdateDeviceFont();
}

void Canvas::Update() {
    if (host_ != nullptr)
        host_->ShowChanges();
}

bool Canvas::Pixels(draw::raster::Pixels& pixels) {
    if (image_ == nullptr || image_->isNull())
        return false;
    if (image_->format() != QImage::Format_RGB32)
        *image_ = image_->convertToFormat(QImage::Format_RGB32);
    pixels.bits = reinterpret_cast<std::uint32_t*>(image_->bits());
    pixels.stride = image_->bytesPerLine() / 4;
    pixels.width = image_->width();
    pixels.height = image_->height();
    return true;
}

void Canvas::RatioChanged() {
    UpdateDeviceFont();
}

void Canvas::SetFont(std::string_view face, int pixelSize, bool bold) {
    font_ = BitmapFont(MakePixelFont(Text(face), pixelSize, bold));
    UpdateDeviceFont();
}

void Canvas::UpdateDeviceFont() {
    deviceFont_ = font_;
    const double ratio = DrawingRatio();
    if (ratio != 1)
        deviceFont_.setPixelSize(int(std::max(1.0, std::round(font_.pixelSize() * ratio))));
}

void Canvas::TextOut(int x, int y, std::string_view utf8) {
    draw::raster::Pixels pixels;
    if (!Pixels(pixels))
        return;
    const QString text = Text(utf8);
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
    if (DrawingRatio() != 1) {
        // The scaled font may reach a pixel or so past the scaled box; the brush covers both.
        const QFontMetrics device(deviceFont_, target);
        ascent = device.ascent();
        boxRight = std::max<i64>(right, left + device.horizontalAdvance(text));
        boxBottom = std::max<i64>(bottom, top + device.height());
    }
    if (BrushStyle() == draw::BrushStyle::Solid)
        painter.fillRect(QRect(int(left), int(top), int(boxRight - left), int(boxBottom - top)),
                         QColor::fromRgb(BrushColor()));
    painter.setFont(deviceFont_);
    painter.setPen(QColor::fromRgb(FontColor()));
    painter.drawText(QPoint(int(left), int(top) + ascent), text);
}

int Canvas::TextWidth(std::string_view text) const {
    return QFontMetrics(font_, image_).horizontalAdvance(Text(text));
}

int Canvas::TextHeight(std::string_view /*text*/) const {
    return QFontMetrics(font_, image_).height();
}

} // namespace platform
