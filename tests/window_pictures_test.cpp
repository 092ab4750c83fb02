// The window as a student sees it, pixel for pixel, against pictures saved from the program:
// the Ray tracing page at the start values, a varifocal run and a zoom run. Everything below
// the menu bar is compared, so a change anywhere in the window's look shows up here.
//
// To save new pictures after a deliberate change of the window's look, run the test with
// ZOOMLENS_SAVE_PICTURES=1 and look at every picture before committing it.
#include "windowharness.h"

#include "platform/spinedit.h"

#include <QDir>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

struct Scene {
    const char* name;
    std::function<void(WindowHarness&)> act;
};

void StepLens2(WindowHarness& h, Qt::Key key, int times) {
    for (int i = 0; i < times; ++i)
        QTest::keyClick(h.Position(2), key);
}

const Scene kScenes[] = {
    {"raytracing", [](WindowHarness& h) { h.ClickTab(lab::Page::RayTracing); }},
    {"varifocal",
     [](WindowHarness& h) {
         h.ClickTab(lab::Page::Varifocal);
         QTest::mouseClick(h.window.StartButton(lab::Page::Varifocal), Qt::LeftButton);
         StepLens2(h, Qt::Key_Up, 3);
     }},
    {"zoom",
     [](WindowHarness& h) {
         h.ClickTab(lab::Page::Zoom);
         QTest::mouseClick(h.window.StartButton(lab::Page::Zoom), Qt::LeftButton);
         StepLens2(h, Qt::Key_Up, 2);
     }},
};

// The window below its menu bar.
QImage Picture(MainWindow& window) {
    const int top = window.menuBar()->height();
    return window.grab(QRect(0, top, window.width(), window.height() - top))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

void PrintTo(const Scene& scene, std::ostream* out) {
    *out << scene.name;
}

class WindowPictures : public ::testing::TestWithParam<Scene> {};

TEST_P(WindowPictures, LookExactlyAsSaved) {
    const Scene& scene = GetParam();
    WindowHarness h;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&h.window));
    scene.act(h);
    ASSERT_TRUE(h.modal.shown.empty()) << "a message box interrupted the scene";
    const QImage shown = Picture(h.window);

    const QString path =
        QDir(QStringLiteral(ZOOMLENS_PICTURES)).filePath(QString::fromLatin1(scene.name) + ".png");
    if (qEnvironmentVariableIsSet("ZOOMLENS_SAVE_PICTURES")) {
        ASSERT_TRUE(shown.save(path)) << path.toStdString();
        GTEST_SKIP() << "saved " << path.toStdString();
    }
    QImage saved(path);
    ASSERT_FALSE(saved.isNull()) << "no saved picture " << path.toStdString();
    saved = saved.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), saved.size());
    const int differ = DifferentPixels(shown, saved);
    if (differ != 0) {
        const QString failed =
            QDir::temp().filePath(QString::fromLatin1(scene.name) + "-shown.png");
        shown.save(failed);
        FAIL() << differ << " pixels differ from " << path.toStdString()
               << "; the window as shown is in " << failed.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, WindowPictures, ::testing::ValuesIn(kScenes),
                         [](const ::testing::TestParamInfo<Scene>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
