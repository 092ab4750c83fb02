// The desktop's drawing surface: a raster surface over a 32-bit RGB QImage, which the bench
// view and the graph plotter draw on. Pen figures are rasterised straight into the image's
// pixels by the raster surface (see draw/rastersurface.h for how drawing units map to device
// pixels); text uses QPainter.
//
// Text uses the font at round(pixel size * r) pixels, without antialiasing, so pictures come
// out the same from run to run. Its box runs from round(x * r) to round((x + width) * r), and a
// little further where the scaled text does. TextWidth and TextHeight measure the font at
// ratio 1, so layout made from them is the same at every ratio.
//
// A canvas may have a host, the control that shows its image: the drawing's size, a fresh
// picture and showing what was drawn are then the host's. Without one, the drawing is the
// image's size over the ratio, and a fresh picture is the image filled white.
#pragma once

#include "draw/rastersurface.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>

namespace platform {

using draw::BrushStyle;
using draw::PenMode;
using draw::PenStyle;

// What a canvas asks of the control that shows its image.
class CanvasHost {
public:
    virtual QSize DrawingSize() const = 0;
    // A fresh white image for the canvas, which starts again from its defaults.
    virtual void NewBitmap() = 0;
    // Schedules a repaint of the image.
    virtual void ShowChanges() = 0;

protected:
    ~CanvasHost() = default;
};

class Canvas final : public draw::RasterSurface {
public:
    // Draws into `image`, which must outlive the canvas and be Format_RGB32, shown by `host`
    // if there is one. Starts with the defaults of a fresh surface (draw/surface.h) and
    // drawing ratio 1.
    explicit Canvas(QImage* image, CanvasHost* host = nullptr);

    QImage* Image() const { return image_; }

    int DrawingWidth() const override;
    int DrawingHeight() const override;
    void NewPicture() override;
    void Update() override;

    // Font: face, size in pixels, bold. Font() is the font at ratio 1, the one text is
    // measured with.
    using Surface::SetFont;
    void SetFont(std::string_view face, int pixelSize, bool bold) override;
    const QFont& Font() const { return font_; }

    void TextOut(int x, int y, std::string_view text) override;
    int TextWidth(std::string_view text) const override;
    int TextHeight(std::string_view text) const override;

protected:
    bool Pixels(draw::raster::Pixels& pixels) override;
    void RatioChanged() override;

private:
    void UpdateDeviceFont();

    QImage* image_;
    CanvasHost* host_;
    QFont font_;
    QFont deviceFont_; // font_ scaled to the drawing ratio
};

} // namespace platform
