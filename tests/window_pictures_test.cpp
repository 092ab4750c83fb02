// The window as a student sees it, pixel for pixel, against pictures saved from the program:
// the Ray tracing page at the start values, a varifocal run and a zoom run. Everything below
// the menu bar is compared, so a change anywhere in the window's look shows up here.
//
// To save new pictures after a deliberate change of the window's look, run the test with
// ZOOMLENS_SAVE_PICTURES=1 and look at every picture before committing it.
#include "mainform.h"
#include "max_mindlg.h"
#include "modal.h"

#include <QDir>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

struct Scene {
    const char* name;
    std::function<void(TmainForm&)> act;
};

void Enter(TmainForm& form, int page) {
    QTabBar* tabs = form.TabbedNotebook1->TabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
}

void StepLens2(TmainForm& form, Qt::Key key, int times) {
    for (int i = 0; i < times; ++i)
        QTest::keyClick(form.p2, key);
}

const Scene kScenes[] = {
    {"raytracing", [](TmainForm& form) { Enter(form, 1); }},
    {"varifocal",
     [](TmainForm& form) {
         Enter(form, 2);
         QTest::mouseClick(form.Button2, Qt::LeftButton);
         StepLens2(form, Qt::Key_Up, 3);
     }},
    {"zoom",
     [](TmainForm& form) {
         Enter(form, 3);
         QTest::mouseClick(form.Button1, Qt::LeftButton);
         StepLens2(form, Qt::Key_Up, 2);
     }},
};

// The window below its menu bar.
QImage Picture(TmainForm& form) {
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

class WindowPictures : public ::testing::TestWithParam<Scene> {};

TEST_P(WindowPictures, LookExactlyAsSaved) {
    const Scene& scene = GetParam();
    platform::ScriptedModal modal;
    TmainForm form;
    TMax_minDlg dialog(&form);
    Max_minDlg = &dialog;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    scene.act(form);
    ASSERT_TRUE(modal.shown.empty()) << "a message box interrupted the scene";
    const QImage shown = Picture(form);
    Max_minDlg = nullptr;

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
