#include "window/introductionpage.h"

#include "platform/fonts.h"
#include "window/widgets.h"

#include <QLabel>

IntroductionPage::IntroductionPage(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("introduction"));
    setFrameStyle(QFrame::WinPanel | QFrame::Raised);
    setLineWidth(1);
    setGeometry(3, 5, 705, 473);
    setAutoFillBackground(true);

    const QFont paragraph = platform::MakePixelFont(platform::SerifFace, 16);
    const QFont heading = platform::MakePixelFont(platform::SerifFace, 16, true);
    struct Text {
        const char* name;
        int x, y, w, h;
        const char* text;
        bool isHeading;
    };
    static const Text texts[] = {
        {"purpose", 8, 8, 681, 41,
         QT_TRANSLATE_NOOP("IntroductionPage", "This program has been designed to allow you to familiarise yourself with how a zoom "
         "lens works. The program is broken down into four parts each accessible via the tabs "
         "at the top of this panel."),
         false},
        {"sections", 8, 64, 681, 41,
         QT_TRANSLATE_NOOP("IntroductionPage", "The three interactive sections of this program allow you to experiment with ray "
         "tracing in a system of up to three lenses, and to investigate the operation of "
         "varifocal and zoom lens systems."),
         false},
        {"rayTracingHeading", 8, 120, 0, 0,
         QT_TRANSLATE_NOOP("IntroductionPage", "Ray tracing"),
         true},
        {"rayTracingText", 16, 144, 673, 41,
         QT_TRANSLATE_NOOP("IntroductionPage", "In the ray tracing section you can vary the position and focal length of a set of "
         "three lenses in order to investigate the effect on imaging . You can also remove "
         "lenses to investigate a one or two lens system."),
         false},
        {"varifocalHeading", 8, 200, 0, 0,
         QT_TRANSLATE_NOOP("IntroductionPage", "Varifocal lens"),
         true},
        {"varifocalText", 16, 224, 673, 41,
         QT_TRANSLATE_NOOP("IntroductionPage", "The varifocal lens works by varying the position of the middle of three lenses. You "
         "can investigate the effect that the movement of the central lens has on the image "
         "position and magnification."),
         false},
        {"zoomHeading", 8, 272, 0, 0,
         QT_TRANSLATE_NOOP("IntroductionPage", "Zoom lens"),
         true},
        {"zoomText", 16, 296, 673, 41,
         QT_TRANSLATE_NOOP("IntroductionPage", "The zoom lens also works by varying the position of the central lens. However, the "
         "third lens moves to compensate and to maintain a constant distance between the "
         "object and the image. Investigate how the image"),
         false},
        {"zoomTextContinued", 16, 336, 673, 41,
         QT_TRANSLATE_NOOP("IntroductionPage", "magnification and the position of lens three changes as lens 2 is moved, while the "
         "object to image distance is kept constant."),
         false},
        {"whereYouAre", 8, 392, 681, 41,
         QT_TRANSLATE_NOOP("IntroductionPage", "You are currently on the Introduction page. To move to any of the other sections of "
         "the program simply click on the appropriate tab."),
         false},
    };
    for (const Text& t : texts) {
        QLabel* label = MakeLabel(this, t.name, t.x, t.y, t.w, t.h, tr(t.text),
                                  t.isHeading ? heading : paragraph, !t.isHeading);
        SetTextColor(label, t.isHeading ? QColor(0, 0, 255) : QColor(0, 0, 0));
    }
}
