/*
 * Builds a page of static text in one pass: the constructor sets up the frame, walks a table of
 * label descriptions and makes one label per row, with font and colour chosen by whether the row
 * is a heading. No pointer to a label is kept, so the page has no later update step.
 */
#include "window/introductionpage.h"

#include "platform/fonts.h"
#include "platform/translations.h"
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
    using lab::TextName;
    struct Text {
        const char* name;
        int x, y, w, h;
        TextName text;
        bool isHeading;
    };
    // The table is static, so it holds text identifiers and not translated strings; the lookup
    // runs in the loop at each construction. Body texts under a heading start 8 further right but
    // end on the same edge: 16 + 673 = 8 + 681 = 689.
    static const Text texts[] = {
        {"purpose", 8, 8, 681, 41, TextName::IntroductionPurpose, false},
        {"sections", 8, 64, 681, 41, TextName::IntroductionSections, false},
        {"rayTracingHeading", 8, 120, 0, 0, TextName::RayTracingHeading, true},
        {"rayTracingText", 16, 144, 673, 41, TextName::RayTracingText, false},
        {"varifocalHeading", 8, 200, 0, 0, TextName::VarifocalHeading, true},
        {"varifocalText", 16, 224, 673, 41, TextName::VarifocalText, false},
        {"zoomHeading", 8, 272, 0, 0, TextName::ZoomHeading, true},
        {"zoomText", 16, 296, 673, 41, TextName::ZoomText, false},
        {"zoomTextContinued", 16, 336, 673, 41, TextName::ZoomTextContinued, false},
        {"whereYouAre", 8, 392, 681, 41, TextName::WhereYouAre, false},
    };
    for (const Text& t : texts) {
        QLabel* label = MakeLabel(this, t.name, t.x, t.y, t.w, t.h, platform::Translated(t.text),
                                  t.isHeading ? heading : paragraph, !t.isHeading);
        SetTextColor(label, t.isHeading ? QColor(0, 0, 255) : QColor(0, 0, 0));
    }
}
