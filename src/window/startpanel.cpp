#include "window/startpanel.h"

#include "platform/fonts.h"
#include "window/widgets.h"

#include <QLabel>
#include <QPushButton>

StartPanel::StartPanel(Kind kind, QWidget* parent) : QFrame(parent) {
    const bool zoom = kind == Kind::Zoom;
    setObjectName(zoom ? QStringLiteral("zoomStartPanel") : QStringLiteral("varifocalStartPanel"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setAutoFillBackground(true);
    // The zoom panel floats over the window's client area, the varifocal one sits in the
    // bench panel; both end up at the same place on screen.
    if (zoom) {
        setGeometry(440, 92, 253, 357);
    } else {
        setGeometry(424, 92, 253, 301);
    }

    const QFont text = platform::MakePixelFont(platform::SerifFace, 16);
    const QString pressStart = tr("To make the computer print graphs of image position and magnification versus the "
        "position of lens 2, press the \"Start\" button and vary the position of lens 2 using "
        "the buttons.");
    if (zoom) {
        MakeLabel(this, "zoomWhat", 4, 4, 245, 81,
                  tr("In a zoom lens system, you vary the position of lens 2. Lens 3 "
                                 "moves to compensate and bring the image back to its original "
                                 "position."),
                  text, true);
        MakeLabel(this, "zoomFirst", 4, 88, 241, 97,
                  tr("You should first set the positions and focal lengths of the "
                                 "lens system to your required values, pay particular attention "
                                 "to the position of the image at these initial values."),
                  text, true);
        MakeLabel(this, "zoomPressStart", 4, 216, 245, 97, pressStart, text, true);
    } else {
        MakeLabel(this, "varifocalWhat", 4, 4, 245, 38,
                  tr("In a varifocal lens only the position of lens 2 can be varied. "),
                  text, true);
        MakeLabel(this, "varifocalFirst", 4, 64, 241, 97,
                  tr("Firstly, set the positions and focal lengths of the lens system "
                                 "to your required values. Having done this you should vary the "
                                 "position of lens 2 from near lens 1 to near lens 3. "),
                  text, true);
        MakeLabel(this, "varifocalPressStart", 4, 160, 245, 97, pressStart, text, true);
    }
    start_ = Named(new QPushButton(tr("&Start"), this),
                   zoom ? "zoomStart" : "varifocalStart");
    start_->setGeometry(8, zoom ? 320 : 268, 237, 29);
    start_->setFont(platform::MakePixelFont(platform::SansFace, 13));
    start_->setAccessibleName(zoom ? tr("Start the zoom experiment")
                                   : tr("Start the varifocal experiment"));
}
