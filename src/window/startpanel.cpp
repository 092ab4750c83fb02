/*
 * Builds the instruction panel of either experiment from fixed pixel places: three wrapped texts
 * with the Start button below them. The kind passed to the constructor picks the object names,
 * texts and sizes. Nothing here reacts to a press; the button is handed out through StartButton()
 * for the owner to connect.
 */
#include "window/startpanel.h"

#include "platform/fonts.h"
#include "platform/translations.h"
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
    using lab::TextName;
    const QString pressStart = platform::Translated(TextName::PressStart);
    if (zoom) {
        MakeLabel(this, "zoomWhat", 4, 4, 245, 81, platform::Translated(TextName::ZoomWhat), text,
                  true);
        // Of the three texts this one is kept, because ShowSetUpFirst hides and shows it later.
        setUpFirst_ = MakeLabel(this, "zoomFirst", 4, 88, 241, 97,
                                platform::Translated(TextName::ZoomFirst), text, true);
        MakeLabel(this, "zoomPressStart", 4, 216, 245, 97, pressStart, text, true);
    } else {
        MakeLabel(this, "varifocalWhat", 4, 4, 245, 38,
                  platform::Translated(TextName::VarifocalWhat), text, true);
        setUpFirst_ = MakeLabel(this, "varifocalFirst", 4, 64, 241, 97,
                                platform::Translated(TextName::VarifocalFirst), text, true);
        MakeLabel(this, "varifocalPressStart", 4, 160, 245, 97, pressStart, text, true);
    }
    start_ = Named(new QPushButton(platform::Translated(TextName::StartButton), this),
                   zoom ? "zoomStart" : "varifocalStart");
    // The button ends inside each panel: 320 + 29 = 349 of 357 pixels for zoom, 268 + 29 = 297 of
    // 301 for varifocal. A change of panel height has to move it too.
    start_->setGeometry(8, zoom ? 320 : 268, 237, 29);
    start_->setFont(platform::MakePixelFont(platform::SansFace, 13));
    // Both buttons carry the same caption, so the accessible name is what tells them apart.
    start_->setAccessibleName(
        platform::Translated(zoom ? TextName::StartZoom : TextName::StartVarifocal));
}

void StartPanel::ShowSetUpFirst(bool shown) {
    setUpFirst_->setVisible(shown);
}
