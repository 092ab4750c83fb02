// View > Fit to window on a projector's screen (1920 x 1080, from
// support/projector_screen.json): the window takes the zoom at which it fills the screen's
// room by the layout's fit rule, fits inside it, and the zoom commands go on from there.
#include "windowharness.h"

#include "lab/layout.h"
#include "platform/imagecontrol.h"

#include <QAction>
#include <QMenu>
#include <QScreen>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using Command = MainWindow::Command;

TEST(FitToWindow, TheWindowFillsTheScreenOnEveryPage) {
    for (const lab::Page page : {lab::Page::Introduction, lab::Page::RayTracing, lab::Page::Zoom}) {
        SCOPED_TRACE(int(page));
        WindowHarness w;
        w.Enter(page);
        const QSize natural = w.window.size();
        const QRect room = w.window.screen()->availableGeometry();
        ASSERT_EQ(room.size(), QSize(1920, 1080));

        QAction* fit = w.window.Action(Command::FitToWindow);
        EXPECT_EQ(fit->text(), QStringLiteral("Fit to &window"));
        EXPECT_TRUE(w.window.ViewMenu()->actions().contains(fit));
        fit->trigger();

        const double zoom = w.window.Zoom();
        EXPECT_DOUBLE_EQ(zoom, lab::layout::FitZoom(natural.width(), natural.height(), 1920, 1080));
        EXPECT_GT(zoom, 1.5);
        EXPECT_EQ(w.window.centralWidget()->size(),
                  QSize(int(std::lround(723 * zoom)), int(std::lround(522 * zoom))));
        // The whole window inside the screen's room, and filling its height (which binds).
        EXPECT_TRUE(room.contains(w.window.frameGeometry())) << w.window.frameGeometry().width() << "x"
                                                             << w.window.frameGeometry().height();
        EXPECT_GT(w.window.frameGeometry().height(), 0.95 * room.height());
        EXPECT_EQ(w.window.BenchPicture()->Picture().height(), int(std::lround(237 * zoom)));

        // Zoom in goes on to the next step, Zoom out back to the one below; Fit again.
        w.window.Action(Command::ZoomIn)->trigger();
        EXPECT_EQ(w.window.Zoom(), 2.0);
        w.window.Action(Command::ZoomOut)->trigger();
        EXPECT_EQ(w.window.Zoom(), 1.5);
        fit->trigger();
        EXPECT_EQ(w.window.Zoom(), zoom);
        w.window.Action(Command::ActualSize)->trigger();
        EXPECT_EQ(w.window.size(), natural);
    }
}

} // namespace
