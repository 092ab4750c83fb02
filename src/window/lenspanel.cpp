/*
 * Builds one column of controls per lens and carries data both ways between them and the activity.
 * Input goes out through the callbacks set in Connect, which wrap it in an operation and hand that
 * to the driver; state comes back through Show, which rewrites the controls from the activity. The
 * panel keeps no lens values of its own. The callbacks hold the panel's address and use its driver
 * reference, so Disconnect has to run while both are still alive.
 */
#include "window/lenspanel.h"

#include "platform/fonts.h"
#include "platform/translations.h"
#include "lab/activity.h"
#include "lab/layout.h"
#include "window/activitydriver.h"
#include "pictures/colours.h"
#include "window/widgets.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

LensPanel::LensPanel(ActivityDriver& driver, QWidget* parent) : QFrame(parent), driver_(driver) {
    setObjectName(QStringLiteral("lensPanel"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    // These are coordinates in the window's client area. The status panel sits at 8, 292 in a
    // bench panel placed at 16, 38, so x = 16 + 8 = 24 lines up with it, and y = 356 is just below
    // its bottom edge, 38 + 292 + 25 = 355.
    setGeometry(24, 356, lab::layout::BenchColumnWidth, 101);
    setAutoFillBackground(true);

    const QFont captionFont = platform::MakePixelFont(platform::SansFace, 13);
    MakeLabel(this, "focalCaption", 8, 40, 0, 0, platform::Translated(lab::TextName::FocalCaption),
              captionFont, false);
    // Right-aligned against the edits; a language with a longer word grows it to the left.
    const QString position = platform::Translated(lab::TextName::PositionCaption);
    // The right edge stays at 89 whatever the width: a word of 50 gets the minimum 58 and starts
    // at 31, one of 70 starts at 19.
    const int positionWidth = std::max(58, QFontMetrics(captionFont).horizontalAdvance(position));
    auto* positionCaption = MakeLabel(this, "positionCaption", 89 - positionWidth, 68,
                                      positionWidth, 16, position, captionFont, false);
    positionCaption->setAlignment(Qt::AlignRight | Qt::AlignTop);

    // The columns of the lenses' panels, left to right.
    const int columns[] = {92, 192, 292};
    const QFont editFont = platform::MakePixelFont(platform::SansFace, 13, true);
    // Lens numbers count from 1, as in the activity's operations, while the arrays count from 0.
    // The columns and the lens colours both need an entry for each number up to LensCount.
    for (int n = 1; n <= lab::LensCount; ++n) {
        Lens& lens = lenses_[n - 1];
        const QByteArray prefix = "lens" + QByteArray::number(n);
        lens.panel = MakePanel(this, (prefix + "Panel").constData(), columns[n - 1], 4, 97, 93);

        lens.inSystem =
            Named(new platform::CheckBox(
                      platform::Translated(lab::TextName::LensInSystemCaption).arg(n), lens.panel),
                  (prefix + "InSystem").constData());
        lens.inSystem->setGeometry(4, 8, 85, 17);
        lens.inSystem->setFont(captionFont);
        lens.inSystem->setChecked(true);
        lens.inSystem->setAccessibleName(platform::Translated(lab::TextName::LensInSystem).arg(n));

        // This is a copy, so the panel keeps its own colours. Base and Text colour the edit's
        // field, Button and ButtonText its buttons.
        QPalette palette = lens.panel->palette();
        palette.setColor(QPalette::Base, QColor(pictures::LensColours[n - 1]));
        palette.setColor(QPalette::Text, Qt::white);
        palette.setColor(QPalette::Button, QColor(pictures::LensColours[n - 1]));
        palette.setColor(QPalette::ButtonText, Qt::white);

        lens.focal = Named(new platform::SpinEdit(lens.panel), (prefix + "Focal").constData());
        lens.focal->setGeometry(4, 32, lab::layout::FocalEdit.width, 26);
        lens.focal->SetMaxLength(lab::layout::FocalEdit.maxLength);
        lens.focal->SetTypingAllowed(lab::layout::FocalEdit.typing);
        lens.focal->setAccessibleName(platform::Translated(lab::TextName::LensFocal).arg(n));

        lens.position = Named(new platform::SpinEdit(lens.panel), (prefix + "Position").constData());
        lens.position->setGeometry(4, 60, lab::layout::PositionEdit.width, 26);
        lens.position->SetMaxLength(lab::layout::PositionEdit.maxLength);
        lens.position->SetTypingAllowed(lab::layout::PositionEdit.typing);
        // A lens position never leaves the room its neighbours and the bench leave it,
        // whoever writes it.
        lens.position->SetStrictLimits(true);
        lens.position->setAccessibleName(platform::Translated(lab::TextName::LensPosition).arg(n));

        for (platform::SpinEdit* edit : {lens.focal, lens.position}) {
            edit->setPalette(palette);
            edit->setAutoFillBackground(true);
            edit->setFont(editFont);
        }
        // Connect uses the three control pointers, so it has to follow their creation. Coming
        // after the setup, it also keeps the initial tick and the limits set above from reaching
        // the activity as input.
        Connect(n);

        const QString unit = platform::Translated(lab::TextName::Millimetres);
        MakeLabel(lens.panel, "", 72, 36, 0, 0, unit, captionFont, false);
        MakeLabel(lens.panel, "", 72, 64, 0, 0, unit, captionFont, false);
    }
}

void LensPanel::Connect(int n) {
    Lens& lens = lenses_[n - 1];
    using lab::Field;
    // Typing and writes from code change the shown text: the focal length takes the text as
    // typed, a position the number written.
    lens.focal->OnChange = [this, n](platform::SpinEdit* edit) {
        // The text is copied out first, so the operation works on what the edit held when the
        // change came, even if the edit is rewritten meanwhile. The inner lambda only borrows this
        // local, which ends with the handler.
        const std::string text = edit->text().toStdString();
        driver_.Do([&](lab::Activity& a) { a.TypeFocal(n, text); });
    };
    lens.position->OnChange = [this, n](platform::SpinEdit* edit) {
        const int32_t value = edit->Value();
        driver_.Do([&](lab::Activity& a) { a.SetValue({n, Field::Position}, value); });
    };
    for (const auto& [edit, field] : {std::pair{lens.focal, Field::Focal},
                                      std::pair{lens.position, Field::Position}}) {
        // The callbacks outlive the loop and its temporary list of pairs, so they capture this
        // copy by value. For lens 2's position edit it is {2, Field::Position}.
        const lab::Control control{n, field};
        edit->OnStep = [this, control](platform::SpinEdit*, int steps) {
            driver_.Do([&](lab::Activity& a) { a.Step(control, steps); });
        };
        edit->OnLeave = [this, control](platform::SpinEdit*) {
            driver_.Do([&](lab::Activity& a) { a.Leave(control); });
        };
    }
    lens.inSystem->OnClick = [this, n](platform::CheckBox* box) {
        // The activity is given the state the box now has, not a request to toggle, so the two
        // cannot drift apart.
        const bool checked = box->Checked();
        driver_.Do([&](lab::Activity& a) { a.SetInSystem(n, checked); });
    };
}

// MainWindow calls this in its destructor, because the controls live on until the base class
// destroys its children and can still raise events then. Connect runs only in the constructor, so
// input stays cut off afterwards.
void LensPanel::Disconnect() {
    for (Lens& lens : lenses_) {
        for (platform::SpinEdit* edit : {lens.focal, lens.position}) {
            edit->OnChange = nullptr;
            edit->OnStep = nullptr;
            edit->OnLeave = nullptr;
        }
        lens.inSystem->OnClick = nullptr;
    }
}

// All the lenses are refreshed on each call, because moving one lens can change the limits of its
// neighbour.
void LensPanel::Show(const lab::Activity& activity) {
    const lab::Lenses& settings = activity.Lens();
    for (int n = 1; n <= lab::LensCount; ++n) {
        Lens& lens = lenses_[n - 1];
        const lab::Setting& focal = settings.Focal(n);
        const lab::Setting& position = settings.Position(n);
        lens.focal->Present(QString::fromStdString(focal.Text()), focal.Min(), focal.Max(),
                            focal.Step());
        lens.position->Present(QString::fromStdString(position.Text()), position.Min(),
                               position.Max(), position.Step());
        lens.inSystem->Present(settings.InSystem(n));
        // Usability is asked for each control separately, so one lens can have some controls
        // enabled and others not.
        lens.focal->setEnabled(activity.Usable({n, lab::Field::Focal}));
        lens.position->setEnabled(activity.Usable({n, lab::Field::Position}));
        lens.inSystem->setEnabled(activity.Usable({n, lab::Field::InSystem}));
    }
}
