// The image control: the picture it shows and the canvas drawing on it, and the mouse it
// passes on in the picture's pixels.
#include "platform/imagecontrol.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr QRgb White = 0xffffffffu;
constexpr QRgb Black = 0xff000000u;
constexpr QRgb Navy = 0xff000080u;

// Every pixel of `picture` is white.
bool AllWhite(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != White)
                return false;
    return true;
}

TEST(ImageControl, NewBitmapIsWhiteWithCanvasDefaults) {
    platform::ImageControl image(nullptr, 30, 20);
    image.Canvas().SetPenMode(platform::PenMode::NotXor);
    image.Canvas().SetPenColor(Navy);
    image.Canvas().MoveTo(0, 5);
    image.Canvas().LineTo(30, 5);
    image.setFixedSize(40, 25);
    image.NewBitmap();
    EXPECT_EQ(image.Picture().size(), QSize(40, 25));
    EXPECT_EQ(image.Picture().format(), QImage::Format_RGB32);
    EXPECT_TRUE(AllWhite(image.Picture()));
    EXPECT_EQ(image.Canvas().PenMode(), platform::PenMode::Copy);
    EXPECT_EQ(image.Canvas().PenColor(), Black);
    EXPECT_EQ(image.Canvas().Image(), &image.Picture());
}

TEST(ImageControl, ForwardsMouseInImagePixels) {
    platform::ImageControl image(nullptr, 50, 40);
    std::vector<std::string> log;
    auto at = [](int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; };
    image.OnMouseDown = [&](platform::ImageControl*, Qt::MouseButton b, Qt::KeyboardModifiers,
                            int x, int y) {
        log.push_back(std::string(b == Qt::LeftButton ? "down" : "down-other") + at(x, y));
    };
    image.OnMouseMove = [&](platform::ImageControl*, Qt::KeyboardModifiers, int x, int y) {
        log.push_back("move" + at(x, y));
    };
    image.OnMouseUp = [&](platform::ImageControl*, Qt::MouseButton, Qt::KeyboardModifiers, int x,
                          int y) { log.push_back("up" + at(x, y)); };
    image.OnClick = [&](platform::ImageControl*) { log.push_back("click"); };

    auto send = [&](QEvent::Type type, QPointF p, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, p, image.mapToGlobal(p), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&image, &event);
    };
    // Press, drag outside, come back and release inside: a click.
    send(QEvent::MouseButtonPress, {5.5, 6}, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, {80, -3}, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {7, 8}, Qt::LeftButton, Qt::NoButton);
    // Press inside, release outside: no click.
    send(QEvent::MouseButtonPress, {1, 1}, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {50, 10}, Qt::LeftButton, Qt::NoButton);
    // The right button never clicks.
    send(QEvent::MouseButtonPress, {2, 2}, Qt::RightButton, Qt::RightButton);
    send(QEvent::MouseButtonRelease, {2, 2}, Qt::RightButton, Qt::NoButton);

    const std::vector<std::string> expected = {"down(5,6)",       "move(80,-3)", "click",
                                               "up(7,8)",         "down(1,1)",   "up(50,10)",
                                               "down-other(2,2)", "up(2,2)"};
    EXPECT_EQ(log, expected);
}

} // namespace
