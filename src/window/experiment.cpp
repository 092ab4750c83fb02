/*
 * Applies the activity's state to the window's controls and graphs, and carries the user's
 * commands and answers back to it. Operations go through driver_.Do, which has also shown their
 * outcome by the time it returns. Show takes every enabled or visible state from one Availability
 * value, so no rule about when a command is usable is decided here. Ask translates between the
 * activity's and the platform's enumerations, and Rescale lends the range dialog a callback that
 * tells it whether to close.
 */
#include "window/experiment.h"

#include "platform/modal.h"
#include "platform/systemlocale.h"
#include "platform/translations.h"
#include "rangedialog/rangedialog.h"
#include "window/activitydriver.h"
#include "window/startpanel.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPlainTextEdit>

namespace {

// Ok leaves the switch for the shared return, which also covers a value that is not listed.
// Without a default label, compilers can warn when a new enumerator is not handled.
platform::MessageButtons ButtonsOf(lab::Buttons buttons) {
    switch (buttons) {
    case lab::Buttons::YesNo:
        return platform::MessageButtons::YesNo;
    case lab::Buttons::YesCancel:
        return platform::MessageButtons::YesCancel;
    case lab::Buttons::Ok:
        break;
    }
    return platform::MessageButtons::Ok;
}

// The three graphs' titles in the user's language, top to bottom: each one's vertical axis,
// its title and the horizontal axis.
std::array<pictures::GraphPictures::Titles, 3> GraphTitles() {
    using lab::TextName;
    // The constructor calls this once and the titles are not looked up again here, so the
    // translations must be loaded before an Experiment is built.
    const auto text = [](TextName name) { return platform::Translated(name).toStdString(); };
    const std::string x = text(TextName::Lens2Axis);
    return {{{text(TextName::MagnificationAxis), text(TextName::MagnificationGraphTitle), x},
             {text(TextName::ImagePositionAxis), text(TextName::ImagePositionGraphTitle), x},
             {text(TextName::Lens3Axis), text(TextName::Lens3GraphTitle), x}}};
}

// The way back from ButtonsOf, built alike: a result that is not listed counts as Ok.
lab::Reply ReplyOf(platform::MessageResult result) {
    switch (result) {
    case platform::MessageResult::Yes:
        return lab::Reply::Yes;
    case platform::MessageResult::No:
        return lab::Reply::No;
    case platform::MessageResult::Cancel:
        return lab::Reply::Cancel;
    case platform::MessageResult::Ok:
        break;
    }
    return lab::Reply::Ok;
}

} // namespace

// Translating a lone "." gives just the language's decimal separator, which the graphs take as
// text. The three graph controls are dereferenced here, so they must already exist.
Experiment::Experiment(ActivityDriver& driver, const Widgets& widgets, QObject* parent)
    : QObject(parent), driver_(driver), widgets_(widgets),
      graphs_({&widgets.graphs[0]->Canvas(), &widgets.graphs[1]->Canvas(),
               &widgets.graphs[2]->Canvas()},
              GraphTitles(), platform::TranslatedDecimals(QStringLiteral(".")).toStdString()) {}

bool Experiment::Running() const {
    return driver_.Activity().Running();
}

const lab::DataPoint& Experiment::Point(int k) const {
    return driver_.Activity().Point(k);
}

// Returns only after the run and the questions it raises are over, because Do works through the
// stepper to the end.
void Experiment::Start() {
    driver_.Do([](lab::Activity& a) { a.Start(); });
}

lab::Reply Experiment::Ask(const lab::Question& question) {
    const QString text = platform::Translated(lab::NameOf(question.text));
    // Only Error gets the error box; every other kind is shown as a warning, and the caption
    // follows the same choice.
    const platform::MessageKind kind = question.kind == lab::Kind::Error
                                           ? platform::MessageKind::Error
                                           : platform::MessageKind::Warning;
    return ReplyOf(platform::Modal().Message(widgets_.window, kind, platform::DefaultCaption(kind),
                                             text, ButtonsOf(question.buttons)));
}

void Experiment::Show(const lab::Activity& activity) {
    const lab::Availability& available = activity.Available();
    widgets_.copyData->setEnabled(available.edit);
    widgets_.optionsMenu->setEnabled(available.options);
    for (int n = 0; n < lab::GraphCount; ++n)
        widgets_.rescale[n]->setEnabled(available.rescale[n]);
    widgets_.varifocalStart->setVisible(available.start[0]);
    widgets_.zoomStart->setVisible(available.start[1]);
    // Both panels are told, the hidden one too, so it is already right when its page makes it
    // visible.
    for (StartPanel* panel : {widgets_.varifocalStart, widgets_.zoomStart})
        panel->ShowSetUpFirst(available.lensSystemEditable);
    widgets_.bench->setEnabled(available.bench);
    // Drawn before the visibility is set below, so a graph that appears now comes up with its
    // current points. Graphs are numbered from 1, the arrays of controls from 0.
    graphs_.Show(activity);
    for (int n = 1; n <= lab::GraphCount; ++n)
        widgets_.graphs[n - 1]->setVisible(available.graphs[n - 1]);
}

// The recorded table on the graphs and on the clipboard: replotting a graph, rescaling it
// through the range dialog, and Copy data.

void Experiment::ReplotGraph(int n) {
    graphs_.Replot(n, driver_.Activity());
}

void Experiment::Rescale(int n) {
    // The callback below holds this local by reference, so it must not be kept or called after
    // Rescale returns.
    lab::Rescaling rescaling = driver_.Rescaling(n);
    if (!rescaling.Opens())
        return;
    RangeDialog& dialog = *widgets_.rangeDialog;
    // Read once and handed to each Take, so both bounds of every attempt are read with the
    // dialog's own separator.
    const char separator = dialog.DecimalSeparator();
    // The dialog shows the range until the activity takes what was typed or the user cancels;
    // each refusal is the activity's warning, shown over the dialog.
    const auto take = [this, separator, &dialog, &rescaling](const std::string& max,
                                                             const std::string& min) {
        // Each attempt starts as not accepted. If Next gives Warn and then Again, one warning is
        // shown and the callback returns false, which keeps the dialog open; only Close returns
        // true.
        lab::RangeStep step = lab::RangeStep::Again;
        // The operation ignores its argument because the flow already holds the activity. Going
        // through Do still matters: it shows the window again after the new range is taken.
        // Pending() must hold a question whenever Next gives Warn, as it is dereferenced without a
        // test.
        driver_.Do([&](lab::Activity&) {
            rescaling.Take(max, min, separator);
            while ((step = rescaling.Next()) == lab::RangeStep::Warn)
                dialog.Warn(RangeDialog::TextOf(driver_.Activity().Pending()->text));
        });
        return step == lab::RangeStep::Close;
    };
    dialog.GetRange(n, rescaling.Range().yMax, rescaling.Range().yMin, take);
}

// The copied numbers use the system's decimal separator, while the graphs use that of the
// program's language, so the two can differ.
void Experiment::CopyData() {
    const QString text =
        QString::fromStdString(driver_.Activity().CopyData(platform::SystemDecimalSeparator()));
    // Kept as given: a plain-text edit would turn the CR LF line ends into LF.
    widgets_.exportText->setPlainText(text);
    QGuiApplication::clipboard()->setText(text);
}
