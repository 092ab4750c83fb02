// Pictures for the canvas tests: blank and busy images, and what differs or is painted.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include <cstdint>
#include <string>
#include <vector>

namespace pictures {

constexpr QRgb kWhite = 0xffffffffu;
constexpr QRgb kBlack = 0xff000000u;

inline QImage Blank(int w, int h, QRgb color = kWhite) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// Every pixel a different-looking colour, so that a wrong touch cannot go unnoticed.
inline QImage Busy(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    std::uint32_t seed = 12345;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            image.setPixel(x, y, 0xff000000u | (seed >> 8));
        }
    return image;
}

// The pixels where two images differ, as "x,y" strings (readable in failure messages).
inline std::vector<std::string> Diff(const QImage& a, const QImage& b) {
    std::vector<std::string> out;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                out.push_back(std::to_string(x) + "," + std::to_string(y));
    return out;
}

inline std::vector<QPoint> Painted(const QImage& image, QRgb background = kWhite) {
    std::vector<QPoint> out;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                out.emplace_back(x, y);
    return out;
}

inline QRect Bounds(const std::vector<QPoint>& points) {
    QRect r;
    for (const QPoint& p : points)
        r |= QRect(p, QSize(1, 1));
    return r;
}

} // namespace pictures
