// Canvas pen figures with any 32-bit coordinates, pen styles, widths, colours and drawing
// ratios on a small picture. For every figure:
//  - drawn in not-xor mode, it changes exactly the pixels that the same figure in copy mode
//    paints (each pixel once: a pixel reached twice would flip back);
//  - drawn a second time in not-xor mode, it gives the picture back bit for bit.
#include "platform/canvas.h"

#include "require.h"

#include <QGuiApplication>
#include <QImage>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>


namespace {

// Coordinates: mostly near the picture, sometimes anywhere in the 32-bit range.
int Coordinate(FuzzedDataProvider& in) {
    if (in.ConsumeBool())
        return in.ConsumeIntegralInRange(-40, 80);
    return in.ConsumeIntegral<int32_t>();
}

// Pen widths: mostly thin, since a wide pen costs its width squared per pixel.
int PenWidth(FuzzedDataProvider& in) {
    const int pick = in.ConsumeIntegralInRange(0, 9);
    if (pick < 5)
        return 1;
    if (pick < 8)
        return in.ConsumeIntegralInRange(2, 9);
    if (pick < 9)
        return in.ConsumeIntegralInRange(10, 200);
    return in.ConsumeIntegral<int32_t>();
}

// Drawing ratios: mostly 1 and the usual screen ratios, sometimes anything, including
// values the canvas holds to its limits.
double Ratio(FuzzedDataProvider& in) {
    static const double usual[] = {1, 1, 1, 1.25, 1.5, 1.75, 2, 2.5, 3, 4};
    const int pick = in.ConsumeIntegralInRange(0, 11);
    if (pick < 10)
        return usual[pick];
    if (pick < 11)
        return in.ConsumeFloatingPointInRange(0.25, 8.0);
    return in.ConsumeFloatingPoint<double>();
}

// One pen figure: a line (from a MoveTo of its own), a box outline or an arc.
struct Figure {
    int kind = 0;
    int c[8] = {};
    void Draw(platform::Canvas& canvas) const {
        switch (kind) {
        case 0:
            canvas.MoveTo(c[0], c[1]);
            canvas.LineTo(c[2], c[3]);
            break;
        case 1:
            canvas.Rectangle(c[0], c[1], c[2], c[3]);
            break;
        default:
            canvas.Arc(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]);
            break;
        }
    }
};

// The picture's pixels, row after row, into `pixels`.
void Pixels(const QImage& image, std::vector<QRgb>& pixels) {
    pixels.clear();
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        pixels.insert(pixels.end(), row, row + image.width());
    }
}

// Which pixels differ between two pictures of the same size, into `changed`.
void Changed(const std::vector<QRgb>& a, const std::vector<QRgb>& b,
             std::vector<std::uint8_t>& changed) {
    changed.assign(a.size(), 0);
    for (std::size_t i = 0; i < a.size(); ++i)
        changed[i] = a[i] != b[i];
}

// What one run works with, made once: the pictures are replaced for every input, and the
// canvases keep pointing at them. Every pen setting is written before each figure.
struct Workspace {
    QImage picture;
    QImage copyPicture;
    platform::Canvas canvas{&picture};
    platform::Canvas copyCanvas{&copyPicture};
    std::vector<QRgb> blank, painted, before, after;
    std::vector<std::uint8_t> expected, changed;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Canvas makes fonts, which need a GUI application; no display is used.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static std::unique_ptr<QGuiApplication> app(new QGuiApplication(*argc, *argv));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Workspace w;
    FuzzedDataProvider in(data, size);
    const int width = in.ConsumeIntegralInRange(1, 40);
    const int height = in.ConsumeIntegralInRange(1, 40);
    w.picture = QImage(width, height, QImage::Format_RGB32);
    w.copyPicture = QImage(width, height, QImage::Format_RGB32);
    // A background of two colours from the input.
    const QRgb background[2] = {in.ConsumeIntegral<uint32_t>() | 0xff000000u,
                                in.ConsumeIntegral<uint32_t>() | 0xff000000u};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            w.picture.setPixel(x, y, background[(x * 7 + y * 3) % 5 == 0]);
    w.canvas.SetPenMode(platform::PenMode::NotXor);
    w.copyCanvas.SetPenMode(platform::PenMode::Copy);
    const double ratio = Ratio(in);
    w.canvas.SetDrawingRatio(ratio);
    w.copyCanvas.SetDrawingRatio(ratio);

    const int figures = in.ConsumeIntegralInRange(1, 8);
    for (int f = 0; f < figures && in.remaining_bytes() > 0; ++f) {
        // A pen that is not white, so that not-xor changes every pixel it reaches.
        const QRgb pen = in.ConsumeIntegral<uint32_t>() & 0xfffffeu;
        const auto style =
            in.ConsumeBool() ? platform::PenStyle::Dotted : platform::PenStyle::Solid;
        const int penWidth = PenWidth(in);
        Figure figure;
        figure.kind = in.ConsumeIntegralInRange(0, 2);
        for (int& c : figure.c)
            c = Coordinate(in);

        for (platform::Canvas* c : {&w.canvas, &w.copyCanvas}) {
            c->SetPenColor(pen);
            c->SetPenStyle(style);
            c->SetPenWidth(penWidth);
        }
        // The pixels this figure paints: those copy mode changes on a picture of another colour.
        w.copyPicture.fill(~pen | 0xff000000u);
        Pixels(w.copyPicture, w.blank);
        figure.Draw(w.copyCanvas);
        Pixels(w.copyPicture, w.painted);
        Changed(w.blank, w.painted, w.expected);

        Pixels(w.picture, w.before);
        figure.Draw(w.canvas);
        Pixels(w.picture, w.after);
        Changed(w.before, w.after, w.changed);
        Require(w.changed == w.expected);
        figure.Draw(w.canvas);
        Pixels(w.picture, w.after);
        Require(w.after == w.before);
    }
    return 0;
}
