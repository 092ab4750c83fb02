// The image control's three sizes: the drawing in drawing units, the control at a zoom, and
// the picture at the screen's pixel ratio; mouse positions in drawing units; the picture
// shown one to one on device pixels. CTest runs this file also on a 200 % and a 125 % screen
// (QT_SCALE_FACTOR), where the screen ratio comes from Qt rather than from SetScreenRatio.
#include "platform/imagecontrol.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using platform::ImageControl;

namespace {

int Scaled(int units, double ratio) {
    return int(std::floor(units * ratio + 0.5));
}

TEST(ImageControl, DrawingSizeIsTheControlsSizeUntilOneIsSet) {
    ImageControl image(nullptr, 30, 20);
    EXPECT_EQ(image.DrawingSize(), QSize(30, 20));
    EXPECT_EQ(image.size(), QSize(30, 20));
    EXPECT_EQ(image.Zoom(), 1);
    // Callers that size the control themselves get a drawing of that size.
    image.setFixedWidth(50);
    EXPECT_EQ(image.DrawingSize(), QSize(50, 20));
    image.setFixedSize(40, 25);
    EXPECT_EQ(image.DrawingSize(), QSize(40, 25));
    image.NewBitmap();
    const double screen = image.ScreenRatio();
    EXPECT_EQ(image.Picture().size(), QSize(Scaled(40, screen), Scaled(25, screen)));
    image.SetDrawingSize(12, 7);
    EXPECT_EQ(image.DrawingSize(), QSize(12, 7));
    EXPECT_EQ(image.size(), QSize(12, 7));
}

TEST(ImageControl, ZoomResizesTheControlAndKeepsTheDrawing) {
    struct Case {
        double zoom;
        QSize drawing, control;
    } const cases[] = {{2, {30, 20}, {60, 40}},   {1.5, {31, 21}, {47, 32}},
                       {0.5, {30, 20}, {15, 10}}, {1.25, {679, 237}, {849, 296}},
                       {0, {30, 20}, {30, 20}},   {NAN, {30, 20}, {30, 20}}};
    for (const Case& c : cases) {
        ImageControl image(nullptr, c.drawing.width(), c.drawing.height());
        image.SetZoom(c.zoom);
        SCOPED_TRACE(c.zoom);
        EXPECT_EQ(image.DrawingSize(), c.drawing);
        EXPECT_EQ(image.size(), c.control);
        // Setting the drawing size keeps the zoom.
        image.SetDrawingSize(10, 12);
        EXPECT_EQ(image.size(), QSize(Scaled(10, image.Zoom()), Scaled(12, image.Zoom())));
        EXPECT_EQ(image.DrawingSize(), QSize(10, 12));
    }
}

TEST(ImageControl, NewBitmapIsAtDeviceResolution) {
    struct Case {
        double zoom, screen;
    } const cases[] = {{1, 1}, {2, 1}, {1, 2}, {1.5, 2}, {1, 1.25}, {0.5, 3}, {1, 1.5}};
    for (const Case& c : cases) {
        ImageControl image(nullptr, 70, 45);
        image.SetZoom(c.zoom);
        image.SetScreenRatio(c.screen);
        image.Canvas().SetPenWidth(3);
        image.NewBitmap();
        const double ratio = c.zoom * c.screen;
        SCOPED_TRACE(std::to_string(c.zoom) + " on " + std::to_string(c.screen));
        EXPECT_EQ(image.DrawingRatio(), ratio);
        EXPECT_EQ(image.Picture().size(), QSize(Scaled(70, ratio), Scaled(45, ratio)));
        EXPECT_EQ(image.Picture().devicePixelRatio(), c.screen);
        EXPECT_EQ(image.Picture().format(), QImage::Format_RGB32);
        EXPECT_EQ(image.Canvas().DrawingRatio(), ratio);
        EXPECT_EQ(image.Canvas().PenWidth(), 1); // the canvas starts from its defaults
        EXPECT_EQ(image.Canvas().Image(), &image.Picture());
        // Lines along the drawing's last column and row land in the last pixels of the
        // picture, those that the last drawing unit covers.
        image.Canvas().MoveTo(69, 0);
        image.Canvas().LineTo(69, 45);
        image.Canvas().MoveTo(0, 44);
        image.Canvas().LineTo(70, 44);
        const QImage& p = image.Picture();
        int column = -1, row = -1;
        for (int x = 0; x < p.width(); ++x)
            column = p.pixel(x, p.height() / 3) != 0xffffffffu ? x : column;
        for (int y = 0; y < p.height(); ++y)
            row = p.pixel(p.width() / 3, y) != 0xffffffffu ? y : row;
        EXPECT_GE(column, Scaled(69, ratio));
        EXPECT_LT(column, p.width());
        EXPECT_GE(row, Scaled(44, ratio));
        EXPECT_LT(row, p.height());
    }
}

TEST(ImageControl, ScreenRatioIsTheScreensUnlessSet) {
    ImageControl image(nullptr, 10, 10);
    EXPECT_EQ(image.ScreenRatio(), image.devicePixelRatioF());
    image.SetScreenRatio(2);
    EXPECT_EQ(image.ScreenRatio(), 2);
    image.SetScreenRatio(0);
    EXPECT_EQ(image.ScreenRatio(), image.devicePixelRatioF());
    image.SetScreenRatio(3);
    image.SetScreenRatio(NAN);
    EXPECT_EQ(image.ScreenRatio(), image.devicePixelRatioF());
}

// Positions come in drawing units whatever the zoom, so a hit test in drawing pixels works
// as at zoom 1.
TEST(ImageControl, MouseReportsDrawingUnits) {
    struct Case {
        double zoom;
        QPointF at;
        std::string reported;
    } const cases[] = {{2, {5.5, 7}, "(2,3)"},     {2, {6, 8}, "(3,4)"},
                       {1.5, {15, 2.9}, "(10,1)"}, {1.5, {-1, 3}, "(-1,2)"},
                       {0.5, {9, 10}, "(18,20)"},  {1, {5.5, 6}, "(5,6)"}};
    for (const Case& c : cases) {
        ImageControl image(nullptr, 50, 40);
        image.SetZoom(c.zoom);
        std::vector<std::string> log;
        auto at = [](int x, int y) {
            char text[32];
            std::snprintf(text, sizeof text, "(%d,%d)", x, y);
            return std::string(text);
        };
        image.OnMouseDown = [&](ImageControl*, Qt::MouseButton, Qt::KeyboardModifiers, int x,
                                int y) { log.push_back(at(x, y)); };
        image.OnMouseMove = [&](ImageControl*, Qt::KeyboardModifiers, int x, int y) {
            log.push_back(at(x, y));
        };
        image.OnMouseUp = [&](ImageControl*, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
            log.push_back(at(x, y));
        };
        image.OnClick = [&](ImageControl*) { log.push_back("click"); };
        auto send = [&](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held) {
            QMouseEvent event(type, c.at, image.mapToGlobal(c.at), button, held, Qt::NoModifier);
            QCoreApplication::sendEvent(&image, &event);
        };
        send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
        const bool inside =
            image.rect().contains(QPoint(int(std::floor(c.at.x())), int(std::floor(c.at.y()))));
        std::vector<std::string> expected = {c.reported, c.reported};
        if (inside)
            expected.push_back("click");
        expected.push_back(c.reported);
        EXPECT_EQ(log, expected) << c.zoom;
    }
}

// What the control paints is the picture, pixel for pixel on the device: Qt never scales it.
TEST(ImageControl, ShowsThePictureOneToOne) {
    for (double zoom : {1.0, 2.0, 1.5}) {
        ImageControl image(nullptr, 60, 30);
        image.SetZoom(zoom);
        image.NewBitmap();
        platform::Canvas& c = image.Canvas();
        c.SetPenColor(qRgb(0, 0, 128));
        c.Arc(3, 2, 40, 28, 3, 2, 3, 2);
        c.MoveTo(0, 15);
        c.LineTo(60, 29);
        c.TextOut(30, 4, "Object");
        const QImage shown = image.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QImage picture = image.Picture();
        SCOPED_TRACE(zoom);
        ASSERT_EQ(shown.size(), picture.size());
        picture.setDevicePixelRatio(shown.devicePixelRatio());
        EXPECT_EQ(shown, picture);
    }
}

} // namespace

// The picture a fresh bitmap starts with, and the mouse passed on, at the screen as it is.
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
    // The new size in drawing units, pictured at the screen's ratio as a control made at
    // that size is.
    EXPECT_EQ(image.DrawingSize(), QSize(40, 25));
    EXPECT_EQ(image.Picture().size(), platform::ImageControl(nullptr, 40, 25).Picture().size());
    if (image.devicePixelRatioF() == 1) {
        EXPECT_EQ(image.Picture().size(), QSize(40, 25));
    }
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
