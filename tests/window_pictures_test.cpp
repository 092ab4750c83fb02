// The window as a student sees it, pixel for pixel, against pictures saved from the program:
// the Ray tracing page at the start values, a varifocal run and a zoom run. Everything below
// the menu bar is compared, so a change anywhere in the window's look shows up here.
//
// To save new pictures after a deliberate change of the window's look, run the test with
// ZOOMLENS_SAVE_PICTURES=1 and look at every picture before committing it.
#include "window/benchcontroller.h"
#include "window/experiment.h"
#include "window/lenspanel.h"
#include "window/mainwindow.h"
#include "platform/notebook.h"
#include "scriptedmodal.h"

#include <QDir>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

struct Scene {
    const char* name;
    std::function<void(MainWindow&)> act;
};

void Enter(MainWindow& form, Page page) {
    QTabBar* tabs = form.Pages()->TabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(static_cast<int>(page)).center());
}

void StepLens2(MainWindow& form, Qt::Key key, int times) {
    for (int i = 0; i < times; ++i)
        QTest::keyClick(form.Lenses()->Position(2), key);
}

const Scene kScenes[] = {
    {"raytracing", [](MainWindow& form) { Enter(form, Page::RayTracing); }},
    {"varifocal",
     [](MainWindow& form) {
         Enter(form, Page::Varifocal);
         QTest::mouseClick(form.StartButton(Page::Varifocal), Qt::LeftButton);
         StepLens2(form, Qt::Key_Up, 3);
     }},
    {"zoom",
     [](MainWindow& form) {
         Enter(form, Page::Zoom);
         QTest::mouseClick(form.StartButton(Page::Zoom), Qt::LeftButton);
         StepLens2(form, Qt::Key_Up, 2);
     }},
};

// The window below its menu bar.
QImage Picture(MainWindow& form) {
    const int top = form.menuBar()->height();
    return form.grab(QRect(0, top, form.width(), form.height() - top)).toImage().convertToFormat(
        QImage::Format_RGB32);
}

int DifferentPixels(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

void PrintTo(const Scene& scene, std::ostream* out) {
    *out << scene.name;
}

class WindowPictures : public ::testing::TestWithParam<Scene> {};

TEST_P(WindowPictures, LookExactlyAsSaved) {
    const Scene& scene = GetParam();
    platform::ScriptedModal modal;
    MainWindow form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    scene.act(form);
    ASSERT_TRUE(modal.shown.empty()) << "a message box interrupted the scene";
    const QImage shown = Picture(form);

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
        const QString failed = QDir::temp().filePath(QString::fromLatin1(scene.name) + "-shown.png");
        shown.save(failed);
        FAIL() << differ << " pixels differ from " << path.toStdString() << "; the window as shown is in "
               << failed.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, WindowPictures, ::testing::ValuesIn(kScenes),
                         [](const ::testing::TestParamInfo<Scene>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
